/*
 * Defines the single game object, g_Game, and the mod-completed flag, which starts at 0.
 */
#include "game/kezGame.h"

kezGame g_Game;
int32_t g_ModCompleted = 0;
