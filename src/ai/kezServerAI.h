// The decisions of AI-controlled servers: hostility countdown, choice of victim and attack, spending of
// stolen money, and their chat in the ticker.
#pragma once

#include <cstdint>

class kezServer;
class kezTextWindow;

// One frame of server index's decisions among servers[0..count-1]. paused (the messages window is open)
// stops the countdown only. 1 when the server attacked this frame.
int32_t UpdateAI(int32_t index, kezServer servers[], int32_t count, kezTextWindow& ticker, int32_t paused);

// Money spent by an AI server (or by the player on hardware) profits the level's money destination:
// its money grows by the amount, its firewall by 1, and in a deathmatch its integrity by 1.
void FundMoneyDestination(kezServer servers[], int32_t count, int32_t amount);

// Seconds an AI server's attack countdown starts from: 180, 150, 120 by difficulty.
float AttackCountDownStart();
