// Firewall attack: a 20 x 20 grid of red cells that vanish one a frame at most, paced by the attack's
// duration (the target's firewall against the player's CPU power). Closing the window once every cell is
// gone hacks the target; closing earlier abandons the attack.
#pragma once

#include <cstdint>

struct kezToolContext;

constexpr int32_t kFirewallGridSize = 20;
constexpr int32_t kFirewallCellCount = kFirewallGridSize * kFirewallGridSize;

struct kezFirewallAttack {
    // 1 = still to bypass; first index the column, second the row.
    int32_t m_FirewallCells[kFirewallGridSize][kFirewallGridSize] = {};
    int32_t m_FirewallCleared = 0;
    float m_FirewallDuration = 0.0f;
    float m_FirewallTimeLeft = 0.0f;
    // Escape: the next frame closes as if the button were clicked.
    int32_t m_CloseRequested = 0;
};

// Seconds the attack takes: 5 per firewall level beyond the CPU power, at least 10.
float FirewallAttackDuration(int32_t firewall, int32_t cpuPower);
// The game has checked the target (not hacked, enough CPU power). Fills the grid and opens the window.
void StartFirewallAttack(kezFirewallAttack& attack, kezToolContext& context);
// Every frame while the tool's mode is on and its window open.
void RunFirewallAttack(kezFirewallAttack& attack, kezToolContext& context);
