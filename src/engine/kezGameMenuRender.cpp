// Drawing of the menu pages over the engine's background, in the centred 1440 x 900 layout area.
#include "engine/kezGameMenu.h"

#include "game/kezGame.h"
#include "lang/kezGameLanguage.h"
#include "persist/kezGameSettings.h"
#include "persist/kezPlayerProfileManager.h"
#include "render/kezRendererOpenGL.h"
#include "world/kezModList.h"

#include <cstdio>
#include <cstring>

namespace {

struct Colour {
    float r, g, b;
};
constexpr Colour kListColour{0.67f, 0.88f, 0.01f};
constexpr Colour kSelectedColour{1.0f, 1.0f, 1.0f};
constexpr Colour kOrange{0.988f, 0.367f, 0.058f};
constexpr Colour kNoteColour{0.5f, 0.5f, 0.5f};
constexpr Colour kErrorColour{0.8f, 0.0f, 0.0f};

// Level titles longer than this are cut and marked with "...".
constexpr size_t kTitleCut = 26;

const char* const kMainEntries[kezGameMenu::kMainRows] = {
    "Play: single player",      "Play: open world", "Load profile", "Options",
    "Get more levels to play!", "Kestrune NEWS",    "Exit",
};
const char* const kDifficultyNames[3] = {"Easy", "Medium", "Hard"};

void Text(int32_t x, int32_t y, Colour colour, int32_t font, const char* text)
{
    g_KezRenderer.RenderText(x, y, colour.r, colour.g, colour.b, font, "%s", text);
}

} // namespace

void kezGameMenu::DrawPanel()
{
    m_PanelImage.Render(m_BackgroundX + 490, m_BackgroundY + 295);
}

void kezGameMenu::DrawHighlights()
{
    m_HighlightImage.Render(m_BackgroundX + 540, m_BackgroundY + 347 + 30 * m_Selected);
    m_FadeImage.Render(m_BackgroundX + 540, m_BackgroundY + 347 + 30 * m_FadingRow);
}

void kezGameMenu::RenderMenu(float)
{
    switch (m_Page) {
    case MENU_OPTIONS: RenderOptions(); break;
    case MENU_NEW_PROFILE_NAME: RenderNewProfileName(); break;
    case MENU_OPENWORLD_NAME: RenderOpenWorldName(); break;
    case MENU_PROFILES: RenderProfiles(); break;
    case MENU_MODS: RenderMods(); break;
    case MENU_OPENWORLD_DIFFICULTY:
    case MENU_NEW_PROFILE_DIFFICULTY: RenderDifficulty(); break;
    case MENU_OPENWORLD_LEVELS: RenderOpenWorldLevels(); break;
    case MENU_PROFILE_LEVELS: RenderProfileLevels(); break;
    default:
        // The main page, and the frame in which it hands a result to the engine.
        RenderMain();
        break;
    }
}

void kezGameMenu::RenderMain()
{
    DrawPanel();
    for (int32_t row = 0; row < kMainRows; ++row) {
        const bool untranslated = row == 4 || row == 5;
        Colour colour = row == m_Selected ? kSelectedColour : kListColour;
        if (untranslated)
            colour = kOrange;
        Text(RowX(), RowY(row), colour, 1, untranslated ? kMainEntries[row] : g_Language.Translate(kMainEntries[row]));
    }
    DrawHighlights();
    if (g_Profiles.m_ProfileCount >= kezPlayerProfileManager::kMaxProfiles) {
        Text(RowX(), m_BackgroundY + 564, kNoteColour, 2, "Too many player profiles created.");
        Text(RowX(), m_BackgroundY + 579, kNoteColour, 2, "Delete at least one before starting a new game.");
    }
}

void kezGameMenu::RenderOptions()
{
    kezTextWindow& window = m_OptionsWindow;
    window.Render();
    const Colour c = kListColour;
    window.DrawText(100, 60, c.r, c.g, c.b, 0, "%s", "Full-screen (requires restart)");
    window.DrawText(100, 90, c.r, c.g, c.b, 0, "%s", "Mouse (touch) assistance");
    window.DrawText(295, 120, c.r, c.g, c.b, 0, "Music volume - %d", window.m_SliderPos[5] / 2);
    window.DrawText(295, 150, c.r, c.g, c.b, 0, "FX volume - %d", window.m_SliderPos[7] / 2);
    window.DrawText(100, 210, c.r, c.g, c.b, 0, "%s", "Submit Open World scores");
    const Colour back = g_ReturnHovered ? kSelectedColour : kListColour;
    window.DrawText(70, 240, back.r, back.g, back.b, 0, "%s", "Return");
}

void kezGameMenu::RenderNewProfileName()
{
    DrawPanel();
    Text(RowX(), RowY(0), kListColour, 1, "Create new player profile.");
    g_KezRenderer.RenderText(RowX(), RowY(1), kListColour.r, kListColour.g, kListColour.b, 1, "Your nickname: %s|",
                             g_NewProfileName);
    if (g_Profiles.FindProfile(g_NewProfileName) >= 0)
        Text(RowX(), m_BackgroundY + 564, kErrorColour, 1, "Error: Profile name already in use.");
}

void kezGameMenu::RenderOpenWorldName()
{
    DrawPanel();
    g_KezRenderer.RenderText(RowX(), RowY(0), kListColour.r, kListColour.g, kListColour.b, 1, "Your nickname: %s|",
                             g_OpenWorldName);
    if (g_OpenWorldName[0] == '\0')
        Text(RowX(), m_BackgroundY + 564, kErrorColour, 1, "Error: nickname too short.");
}

void kezGameMenu::RenderProfiles()
{
    DrawPanel();
    const int32_t count = g_Profiles.m_ProfileCount;
    for (int32_t row = 0; row <= count; ++row) {
        const Colour colour = row == m_Selected ? kSelectedColour : kListColour;
        Text(RowX(), RowY(row), colour, 1,
             row < count ? g_Profiles.m_Profiles[row].m_Name : "...return to the main menu");
    }
    if (m_Selected >= 0 && m_Selected < count) {
        const kezPlayerProfile& profile = g_Profiles.m_Profiles[m_Selected];
        g_KezRenderer.RenderText(RowX(), m_BackgroundY + 564, kNoteColour.r, kNoteColour.g, kNoteColour.b, 0,
                                 "%s / level: %d", profile.m_ModName, profile.m_Level);
    }
    m_LoadButtonImage.Render(m_BackgroundX + 875, m_BackgroundY + 375);
    m_DeleteButtonImage.Render(m_BackgroundX + 875, m_BackgroundY + 495);
    Text(RowX(), m_BackgroundY + 579, kListColour, 0, "press BACKSPACE to delete a profile");
    DrawHighlights();
}

void kezGameMenu::RenderMods()
{
    DrawPanel();
    Text(RowX(), m_BackgroundY + 324, kListColour, 0, "Select game MOD:");
    for (int32_t row = 0; row < g_ModCount; ++row) {
        const Colour colour = row == m_Selected ? kSelectedColour : kListColour;
        Text(RowX(), RowY(row), colour, 0, g_ModList[row].m_Title);
    }
    DrawHighlights();
}

void kezGameMenu::RenderDifficulty()
{
    DrawPanel();
    Text(RowX(), m_BackgroundY + 324, kListColour, 0, "Select difficulty level:");
    for (int32_t row = 0; row < 3; ++row) {
        const Colour colour = row == m_Selected ? kSelectedColour : kListColour;
        Text(RowX(), RowY(row), colour, 1, kDifficultyNames[row]);
    }
    DrawHighlights();
}

void kezGameMenu::RenderOpenWorldLevels()
{
    DrawPanel();
    for (int32_t row = 0; row < g_Game.m_LevelCount; ++row) {
        Colour colour = kListColour;
        if (row == m_Selected)
            colour = kSelectedColour;
        else if (g_Settings.GetChar("game_openworld_state", row) == 'n')
            colour = kNoteColour;
        Text(RowX(), RowY(row), colour, 0, g_Game.m_LevelTitle[row]);
    }
    DrawHighlights();
}

void kezGameMenu::RenderProfileLevels()
{
    DrawPanel();
    const int32_t rows = RowCount();
    for (int32_t row = 0; row < rows; ++row) {
        const int32_t level = g_LevelListScroll + row;
        if (level < 0 || level >= g_Game.m_LevelCount)
            break;
        char title[64];
        const char* full = g_Game.m_LevelTitle[level];
        if (strlen(full) >= kTitleCut)
            snprintf(title, sizeof title, "%.*s...", static_cast<int>(kTitleCut), full);
        else
            snprintf(title, sizeof title, "%s", full);
        const Colour colour = row == m_Selected ? kSelectedColour : kListColour;
        Text(RowX(), RowY(row), colour, 0, title);
    }
    DrawHighlights();
}
