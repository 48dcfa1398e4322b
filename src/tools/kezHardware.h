// Hardware upgrades: the player spends the localhost's money on one more level of firewall, CPU or
// integrity (each at most 10). In the open world the money goes to the level's money destination, which
// grows stronger with every purchase.
#pragma once

#include <cstdint>

struct kezToolContext;

constexpr int32_t kHardwareLevelPrice = 5000;
constexpr int32_t kHardwareIntegrityPrice = 10000;
constexpr int32_t kHardwareMaxLevel = 10;

struct kezHardware {
    // The last result line shown under the buttons.
    char m_HardwareMessage[1024] = "-";
};

// Opens the window with an empty result line.
void OpenHardware(kezHardware& hardware, kezToolContext& context);
// Every frame while the tool's mode is on and its window open.
void RunHardware(kezHardware& hardware, kezToolContext& context);
