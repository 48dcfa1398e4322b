// The window shared by the level intro and the mission end (kezGameLevelIntro.cpp).
#pragma once

#include <cstdint>

class kezGame;

// Builds the window afresh: the skin frame, the level's picture to the left of the text column, empty text.
void BuildInfoScreen(kezGame& game, int32_t font);
// The window and the level's title above it.
void DrawInfoScreen(kezGame& game);
