#include "game/kezGame.h"

kezGame g_Game;

int32_t kezGame::MissionEnd(int32_t /*mode*/)
{
    return 0;
}
