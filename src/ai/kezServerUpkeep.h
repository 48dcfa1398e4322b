// The per-frame upkeep every server shares: deathmatch respawn, DOS and EMP charges, the displayed score,
// the selection animation and the running out of a hacked server's access.
#pragma once

#include <cstdint>

class kezServer;
class kezTextWindow;

// Game modes that pause a charge while the player is aiming that attack.
constexpr int32_t kModeDosAttack = 2;
constexpr int32_t kModeEmpAttack = 3;

void UpdateServer(kezServer& server, float frameMs, kezTextWindow& statusWindow, int32_t mode);
