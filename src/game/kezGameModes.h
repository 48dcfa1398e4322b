// The game modes: what has control of the game screen. Every mode but idle counts as busy.
#pragma once

#include <cstdint>

enum kezGameMode : int32_t {
    MODE_IDLE = 0,
    MODE_ATTACK_FIREWALL = 1,
    MODE_ATTACK_DOS = 2,
    MODE_ATTACK_EMP = 3,
    MODE_ATTACK_HACK = 4,
    MODE_ATTACK_VPTOOL = 5,
    MODE_ATTACK_RETINA = 6,
    MODE_ATTACK_KEYCRACK = 7,
    MODE_HARDWARE = 8,
    MODE_CONSOLE = 9,
    MODE_OBJECTIVES = 10,
    MODE_INTERFACE = 11,
    MODE_MESSAGES = 12,
    MODE_SM_CONFIRM_FAILED = 13,
    MODE_SM_CONFIRM_MSG = 14,
    MODE_SM_EXIT = 15,
    MODE_SM_EXIT_2 = 16,
    MODE_FAILED = 17,
    MODE_COMPLETED = 18,
    MODE_PAUSED = 19,
};

// The name shown in the diagnostics line; "_PAUSED" for the pause, "" outside the table.
const char* kezGameModeName(int32_t mode);

// Modes in which a hacking tool is at work on the selected target.
inline bool kezIsAttackMode(int32_t mode)
{
    return mode == MODE_ATTACK_FIREWALL || mode == MODE_ATTACK_DOS || mode == MODE_ATTACK_EMP ||
           mode == MODE_ATTACK_VPTOOL || mode == MODE_ATTACK_RETINA || mode == MODE_ATTACK_KEYCRACK ||
           mode == MODE_INTERFACE;
}
