// The level intro: the level's picture, its title and the briefing typed out before play starts.
#include "game/kezGame.h"

#include "game/kezGameInfoScreen.h"
#include "gui/kezGuiSkin.h"
#include "system/kezScreen.h"

#include <cstdio>

// Builds the window shared by the intro and the mission end: the skin frame, the level's picture as
// item 0 to the left of the text column.
void BuildInfoScreen(kezGame& game, int32_t font)
{
    game.m_InfoScreenBuilt = 1;
    kezTextWindow& window = game.m_WindowLevelIntro;
    window.Create((g_ScreenWidth - 1024) / 2, (g_ScreenHeight - 600) / 2, 1024, 600);
    window.SetBackground(g_Skin.Image(kSkinWindowLevelIntro));
    window.SetTextOffset(330, 60);
    window.m_Font = font;
    window.Toggle();
    game.m_LevelScreenshotImage.LoadFromFile(game.LevelPath("level-screenshot.png"));
    window.SetItem(0, game.m_LevelScreenshotImage, 20, 65, 1);
    window.Clear();
}

void DrawInfoScreen(kezGame& game)
{
    game.m_WindowLevelIntro.Render();
    const int32_t level = game.m_CurrentLevel;
    const char* title = level >= 0 && level < kMaxLevels ? game.m_LevelTitle[level] : "";
    game.m_WindowLevelIntro.DrawText(20, 20, 0.67f, 0.87f, 0.003f, 1, "%s", title);
}

int32_t kezGame::LevelIntro(int32_t mode)
{
    if (mode == 1) {
        m_WindowLevelIntro.Hide();
        return 0;
    }
    char briefing[kTextSize];
    snprintf(briefing, sizeof briefing, "%s", LevelPath("levelintro.txt"));
    if (m_InfoScreenBuilt == 0) {
        BuildInfoScreen(*this, 0);
        if (mode == 0)
            m_WindowLevelIntro.TypeFile(briefing);
    }
    if (mode == -1) {
        // The whole briefing at once: the typewriter forgets what it still had to type.
        m_WindowLevelIntro.m_PendingText[0] = '\0';
        m_WindowLevelIntro.m_TypeTimer = 0.0f;
        m_WindowLevelIntro.m_TypeCount = 0;
        m_WindowLevelIntro.Clear();
        m_WindowLevelIntro.LoadText(briefing);
    }
    DrawInfoScreen(*this);
    return 0;
}
