// The web submission the mission end calls: sysSubmitScore, or a stand-in that tests put in its place.
#pragma once

#include <cstdint>

using kezSubmitScoreHook = int32_t (*)(const char* nickname, const char* level, int32_t score, int32_t interval,
                                       int32_t attacks, int32_t seconds);
// nullptr goes back to sysSubmitScore.
void gameSetSubmitScoreHook(kezSubmitScoreHook hook);
