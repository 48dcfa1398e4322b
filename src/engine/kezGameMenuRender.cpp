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

// A plain red, green and blue triple, so that one value can be handed to Text in place of three
// floats.
struct Colour {
    float r, g, b;
};
// The colour of unselected list rows and of most labels.
constexpr Colour kListColour{0.67f, 0.88f, 0.01f};
constexpr Colour kSelectedColour{1.0f, 1.0f, 1.0f};
// Used for the two storefront entries of the main page, selected or not.
constexpr Colour kOrange{0.988f, 0.367f, 0.058f};
// Grey, used for informational notes and for open-world levels whose state character is 'n'.
constexpr Colour kNoteColour{0.5f, 0.5f, 0.5f};
constexpr Colour kErrorColour{0.8f, 0.0f, 0.0f};
constexpr Colour kFooterColour{0.36f, 0.42f, 0.45f};

// Level titles longer than this are cut and marked with "...".
constexpr size_t kTitleCut = 26;

// The order matches the row index used by RowY and m_Selected. The same strings also serve as the
// keys passed to g_Language.Translate.
const char* const kMainEntries[kezGameMenu::kMainRows] = {
    "Play: single player",      "Play: open world", "Load profile", "Options",
    "Get more levels to play!", "Kestrune NEWS",    "Exit",
};
const char* const kDifficultyNames[3] = {"Easy", "Medium", "Hard"};

// The text goes in as a "%s" argument, so a '%' inside a level title, mod name or profile name is
// printed rather than read as a format directive.
void Text(int32_t x, int32_t y, Colour colour, int32_t font, const char* text)
{
    g_KezRenderer.RenderText(x, y, colour.r, colour.g, colour.b, font, "%s", text);
}

} // namespace

// The name pages take Enter, the lists a click.
const char* kezGameMenu::FooterHint(int32_t page)
{
    // Pages that take the same input share one hint. The mod, difficulty and level lists all
    // confirm with a click.
    switch (page) {
    case MENU_OPTIONS: return "CLICK: TOGGLE   DRAG: VOLUME   ESC: BACK";
    case MENU_NEW_PROFILE_NAME:
    case MENU_OPENWORLD_NAME: return "TYPE: NICKNAME   ENTER: CONFIRM   ESC: BACK";
    case MENU_PROFILES: return "CLICK: SELECT   LOAD / DELETE: CLICK   ESC: BACK";
    case MENU_MODS:
    case MENU_OPENWORLD_DIFFICULTY:
    case MENU_NEW_PROFILE_DIFFICULTY:
    case MENU_OPENWORLD_LEVELS:
    case MENU_PROFILE_LEVELS: return "POINT: SELECT   CLICK: CONFIRM   ESC: BACK";
    default:
        // The main page, also in the frame in which it hands a result to the engine.
        return "POINT: SELECT   CLICK: CONFIRM";
    }
}

void kezGameMenu::DrawPanel()
{
    // The note box and the footer are positioned from this same corner, so moving kPanelX or
    // kPanelY moves them as well.
    m_PanelImage.Render(m_BackgroundX + kPanelX, m_BackgroundY + kPanelY);
}

void kezGameMenu::DrawNote(int32_t line, float red, float green, float blue, int32_t font, const char* text)
{
    const int32_t x = m_BackgroundX + kPanelX + kNoteTextX;
    const int32_t y = m_BackgroundY + 564 + 15 * line;
    // Text that fits in kNoteTextWidth (472 - 6 - 70 = 396 pixels) is drawn as it is.
    if (TextWidth(font, text) <= kNoteTextWidth) {
        g_KezRenderer.RenderText(x, y, red, green, blue, font, "%s", text);
        return;
    }
    // Data text (a mod's name) can be of any length: it ends with "..." at the box's edge.
    char shortened[256];
    // The copy is capped at 252 characters, so snprintf into the 256-byte buffer never cuts it.
    // Any longer tail is dropped before the measuring starts.
    size_t length = strnlen(text, sizeof shortened - 4);
    const int32_t dots = TextWidth(font, "...");
    // Drops one character at a time until the prefix plus the width of "..." fits in 396 pixels.
    // For example, with "..." 15 pixels wide, the prefix must shrink to 381 pixels. At length 0
    // the loop stops and only "..." is shown.
    for (;;) {
        snprintf(shortened, sizeof shortened, "%.*s", static_cast<int>(length), text);
        if (length == 0 || TextWidth(font, shortened) + dots <= kNoteTextWidth)
            break;
        --length;
    }
    g_KezRenderer.RenderText(x, y, red, green, blue, font, "%s...", shortened);
}

void kezGameMenu::DrawNote(int32_t line, float red, float green, float blue, kezMenuNote note)
{
    // The note index must be below NOTE_COUNT, because it indexes g_MenuNotes directly. The table
    // supplies both the text and the font.
    DrawNote(line, red, green, blue, g_MenuNotes[note].m_Font, g_MenuNotes[note].m_Text);
}

void kezGameMenu::DrawFooter()
{
    // The footer sits 486 pixels down the panel in font 0, taking its hint from the current page
    // code.
    Text(m_BackgroundX + kPanelX + 40, m_BackgroundY + kPanelY + 486, kFooterColour, 0, FooterHint(m_Page));
}

void kezGameMenu::DrawHighlights()
{
    // The bar is drawn 7 pixels above RowY (347 against 354), so it sits on the text of the same
    // row. The second picture is drawn at m_FadingRow with the same formula.
    m_HighlightImage.Render(m_BackgroundX + 540, m_BackgroundY + 347 + 30 * m_Selected);
    m_FadeImage.Render(m_BackgroundX + 540, m_BackgroundY + 347 + 30 * m_FadingRow);
}

// The frame time is not used. The footer is drawn after the page, so it lies on top of whatever
// the page drew.
void kezGameMenu::RenderMenu(float)
{
    RenderPage();
    DrawFooter();
}

void kezGameMenu::RenderPage()
{
    // Both difficulty pages share one drawing. The default covers MENU_MAIN and any result code
    // still held in m_Page.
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
        // The storefront rows 4 and 5 stay orange even when selected, and are never passed through
        // the translator.
        const bool untranslated = row == 4 || row == 5;
        Colour colour = row == m_Selected ? kSelectedColour : kListColour;
        if (untranslated)
            colour = kOrange;
        Text(RowX(), RowY(row), colour, 1, untranslated ? kMainEntries[row] : g_Language.Translate(kMainEntries[row]));
    }
    DrawHighlights();
    const Colour c = kNoteColour;
    // Only one pair of notes is shown. A storefront note takes precedence over the
    // too-many-profiles warning.
    if (m_StorefrontNote == MENU_RESULT_MORE_LEVELS) {
        DrawNote(0, c.r, c.g, c.b, NOTE_MORE_LEVELS_WHERE);
        DrawNote(1, c.r, c.g, c.b, NOTE_MORE_LEVELS_GUIDE);
    } else if (m_StorefrontNote == MENU_NEWS) {
        DrawNote(0, c.r, c.g, c.b, NOTE_NEWS_UNAVAILABLE);
        DrawNote(1, c.r, c.g, c.b, NOTE_NEWS_WHERE);
    } else if (g_Profiles.m_ProfileCount >= kezPlayerProfileManager::kMaxProfiles) {
        DrawNote(0, c.r, c.g, c.b, NOTE_TOO_MANY_PROFILES);
        DrawNote(1, c.r, c.g, c.b, NOTE_DELETE_ONE_PROFILE);
    }
}

void kezGameMenu::RenderOptions()
{
    kezTextWindow& window = m_OptionsWindow;
    window.Render();
    const Colour c = kListColour;
    // Coordinates here are window-relative. The volume labels show half the slider position, so a
    // position of 150 reads as 75.
    window.DrawText(100, 60, c.r, c.g, c.b, 0, "%s", "Full-screen (requires restart)");
    window.DrawText(100, 90, c.r, c.g, c.b, 0, "%s", "Mouse (touch) assistance");
    window.DrawText(295, 120, c.r, c.g, c.b, 0, "Music volume - %d", window.m_SliderPos[5] / 2);
    window.DrawText(295, 150, c.r, c.g, c.b, 0, "FX volume - %d", window.m_SliderPos[7] / 2);
    window.DrawText(100, 210, c.r, c.g, c.b, 0, "%s", "Submit Open World scores");
    // "Return" turns white while g_ReturnHovered is non-zero.
    const Colour back = g_ReturnHovered ? kSelectedColour : kListColour;
    window.DrawText(70, 240, back.r, back.g, back.b, 0, "%s", "Return");
}

void kezGameMenu::RenderNewProfileName()
{
    DrawPanel();
    Text(RowX(), RowY(0), kListColour, 1, "Create new player profile.");
    // The trailing '|' serves as a text cursor after the typed name.
    g_KezRenderer.RenderText(RowX(), RowY(1), kListColour.r, kListColour.g, kListColour.b, 1, "Your nickname: %s|",
                             g_NewProfileName);
    // Checked every frame, so the in-use note appears as soon as the typed name matches an
    // existing profile and disappears once it no longer does.
    if (g_Profiles.FindProfile(g_NewProfileName) >= 0)
        DrawNote(0, kErrorColour.r, kErrorColour.g, kErrorColour.b, NOTE_NAME_IN_USE);
}

void kezGameMenu::RenderOpenWorldName()
{
    DrawPanel();
    g_KezRenderer.RenderText(RowX(), RowY(0), kListColour.r, kListColour.g, kListColour.b, 1, "Your nickname: %s|",
                             g_OpenWorldName);
    if (g_OpenWorldName[0] == '\0')
        DrawNote(0, kErrorColour.r, kErrorColour.g, kErrorColour.b, NOTE_NAME_TOO_SHORT);
}

void kezGameMenu::RenderProfiles()
{
    DrawPanel();
    const int32_t count = g_Profiles.m_ProfileCount;
    // The loop runs to count inclusive. The extra row after the last profile is the return entry,
    // so with 3 profiles there are 4 rows and row 3 returns.
    for (int32_t row = 0; row <= count; ++row) {
        const Colour colour = row == m_Selected ? kSelectedColour : kListColour;
        Text(RowX(), RowY(row), colour, 1,
             row < count ? g_Profiles.m_Profiles[row].m_Name : "...return to the main menu");
    }
    // The detail note appears only when a profile row is selected, not the return row. An
    // over-long mod name is cut by DrawNote.
    if (m_Selected >= 0 && m_Selected < count) {
        const kezPlayerProfile& profile = g_Profiles.m_Profiles[m_Selected];
        char note[1100];
        snprintf(note, sizeof note, "%s / level: %d", profile.m_ModName, profile.m_Level);
        DrawNote(0, kNoteColour.r, kNoteColour.g, kNoteColour.b, 0, note);
    }
    // Both buttons share one x position. The click areas that match these pictures are checked by
    // the update code, not here.
    m_LoadButtonImage.Render(m_BackgroundX + kProfileButtonX, m_BackgroundY + kLoadButtonY);
    m_DeleteButtonImage.Render(m_BackgroundX + kProfileButtonX, m_BackgroundY + kDeleteButtonY);
    DrawNote(1, kListColour.r, kListColour.g, kListColour.b, NOTE_BACKSPACE_DELETES);
    DrawHighlights();
}

void kezGameMenu::RenderMods()
{
    DrawPanel();
    // The heading sits at y 324, 30 pixels above the first row (RowY(0) is 354).
    Text(RowX(), m_BackgroundY + 324, kListColour, 0, "Select game MOD:");
    // One row per entry of g_ModList, up to g_ModCount, in the small font 0.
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
    // The three rows map selection 0, 1 and 2 to Easy, Medium and Hard.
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
    // Screen row r shows level g_LevelListScroll + r. With a scroll of 3, rows 0 to 6 show levels
    // 3 to 9. The loop stops at the first level outside 0 to m_LevelCount - 1.
    const int32_t rows = RowCount();
    for (int32_t row = 0; row < rows; ++row) {
        const int32_t level = g_LevelListScroll + row;
        if (level < 0 || level >= g_Game.m_LevelCount)
            break;
        char title[64];
        const char* full = g_Game.m_LevelTitle[level];
        // A title of 26 or more characters shows its first 26 characters followed by "...". That
        // is at most 29 characters plus the terminator, which fits in the 64-byte buffer.
        if (strlen(full) >= kTitleCut)
            snprintf(title, sizeof title, "%.*s...", static_cast<int>(kTitleCut), full);
        else
            snprintf(title, sizeof title, "%s", full);
        // m_Selected is compared with the screen row, not with the level number.
        const Colour colour = row == m_Selected ? kSelectedColour : kListColour;
        Text(RowX(), RowY(row), colour, 0, title);
    }
    DrawHighlights();
}
