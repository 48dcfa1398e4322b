#include "game/kezGameModes.h"

namespace {

// By mode value; the pause has no name of its own in the table the tools print, so it gets a short one.
constexpr const char* kModeNames[] = {
    "_IDLE",          "_ATTACK_FIREWALL", "_ATTACK_DOS",      "_ATTACK_EMP",        "_ATTACK_HACK",
    "_ATTACK_VPTOOL", "_ATTACK_RETINA",   "_ATTACK_KEYCRACK", "_HARDWARE",          "_CONSOLE",
    "_OBJECTIVES",    "_INTERFACE",       "_MESSAGES",        "_SM_CONFIRM_FAILED", "_SM_CONFIRM_MSG",
    "_SM_EXIT",       "_SM_EXIT_2",       "_FAILED",          "_COMPLETED",         "_PAUSED",
};

constexpr int32_t kModeNameCount = static_cast<int32_t>(sizeof kModeNames / sizeof kModeNames[0]);
static_assert(kModeNameCount == MODE_PAUSED + 1, "one name per game mode");

} // namespace

const char* kezGameModeName(int32_t mode)
{
    if (mode < 0 || mode >= kModeNameCount)
        return "";
    return kModeNames[mode];
}
