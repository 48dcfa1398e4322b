// The main menu with all its pages: options, the new-profile flow (mod, difficulty, nickname), the saved
// profiles and their levels, and the open-world flow (nickname, difficulty, level). The engine runs it
// while the menu screen is shown and acts on the result codes it returns.
#pragma once

#include "gui/kezTextWindow.h"
#include "render/kezImage.h"

#include <cstdint>

// Page codes; the results 0, 1, 4 and 6 share the variable.
enum : int32_t {
    MENU_MAIN = -1,
    MENU_OPTIONS = -2,
    MENU_NEW_PROFILE_NAME = -3,
    MENU_PROFILES = -4,
    MENU_OPENWORLD_LEVELS = -5,
    MENU_OPENWORLD_DIFFICULTY = -6,
    MENU_NEW_PROFILE_DIFFICULTY = -7,
    MENU_PROFILE_LEVELS = -8,
    MENU_OPENWORLD_NAME = -9,
    MENU_NEWS = -10,
    MENU_MODS = -11,
};

// Results the engine acts on.
enum : int32_t {
    MENU_RESULT_START_PROFILE = 0,
    MENU_RESULT_START_OPENWORLD = 1,
    MENU_RESULT_MORE_LEVELS = 4,
    MENU_RESULT_QUIT = 6,
};

// Every fixed note the menu shows in the note box of its panel (two lines of it).
enum kezMenuNote : int32_t {
    NOTE_TOO_MANY_PROFILES,
    NOTE_DELETE_ONE_PROFILE,
    NOTE_NAME_IN_USE,
    NOTE_NAME_TOO_SHORT,
    NOTE_BACKSPACE_DELETES,
    NOTE_MORE_LEVELS_WHERE,
    NOTE_MORE_LEVELS_GUIDE,
    NOTE_NEWS_UNAVAILABLE,
    NOTE_NEWS_WHERE,
    NOTE_COUNT,
};
struct kezMenuNoteText {
    const char* m_Text;
    int32_t m_Font;
};
extern const kezMenuNoteText g_MenuNotes[NOTE_COUNT];

extern char g_NewProfileName[1024];
extern char g_OpenWorldName[1024];
extern char g_NewProfileMod[1024];
extern int32_t g_ReturnHovered;
extern int32_t g_LevelListScroll;
extern int32_t g_MusicSliderValue;
extern int32_t g_FxSliderValue;

class kezGameMenu {
public:
    // Rows shown at most on the profile's level list.
    static constexpr int32_t kLevelListRows = 7;
    static constexpr int32_t kMainRows = 7;
    // The panel's corner relative to the layout corner, and the note box painted into the panel, in
    // panel pixels. Notes start at the list's text column (panel x 70) and must end inside the box.
    static constexpr int32_t kPanelX = 490;
    static constexpr int32_t kPanelY = 295;
    static constexpr int32_t kNoteBoxLeft = 40;
    static constexpr int32_t kNoteBoxTop = 262;
    static constexpr int32_t kNoteBoxRight = 472;
    static constexpr int32_t kNoteBoxBottom = 300;
    static constexpr int32_t kNoteTextX = 70;
    // Room a note's text has, from its first pixel to a small margin before the box's right edge.
    static constexpr int32_t kNoteTextWidth = kNoteBoxRight - 6 - kNoteTextX;
    // The profile page's buttons: picture corners, and their click areas (open intervals) 5 pixels inside
    // the corner, 128 x 32; the pictures cover exactly that much.
    static constexpr int32_t kProfileButtonX = 875;
    static constexpr int32_t kLoadButtonY = 375;
    static constexpr int32_t kDeleteButtonY = 495;

    kezGameMenu() = default;
    kezGameMenu(const kezGameMenu&) = delete;
    kezGameMenu& operator=(const kezGameMenu&) = delete;

    void SetupMenu();
    void UpdateMenu(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown, int32_t key);
    void RenderMenu(float frameSeconds);
    // The page or pending result; back to the main page unless a page that stays open is shown.
    int32_t GetResult();
    // Without the storefront, the entries "Get more levels to play!" (result 4) and "Kestrune NEWS"
    // (-10) show what they can in the note box instead of opening a page.
    void ShowStorefrontNote(int32_t result);
    // Pixels across that text takes in one of the three fonts.
    static int32_t TextWidth(int32_t font, const char* text);
    // The key hints drawn in the panel's footer on a page (or on the main page for a result code).
    static const char* FooterHint(int32_t page);

    int32_t m_Page = MENU_MAIN;
    kezImage m_PanelImage;
    kezImage m_HighlightImage;
    kezImage m_FadeImage;
    int32_t m_Selected = 0;
    int32_t m_LastSelected = 0;
    int32_t m_FadingRow = 0;
    int32_t m_BackgroundX = 0;
    int32_t m_BackgroundY = 0;
    kezTextWindow m_OptionsWindow;
    kezImage m_SliderBaseImage;
    kezImage m_SliderImage;
    kezImage m_CheckImages[2];
    kezImage m_DeleteButtonImage;
    kezImage m_LoadButtonImage;
    // The storefront note shown on the main page (result 4 or -10), 0 for none.
    int32_t m_StorefrontNote = 0;

    // Layout of the list pages, in surface pixels.
    int32_t RowX() const { return m_BackgroundX + 560; }
    int32_t RowY(int32_t row) const { return m_BackgroundY + 354 + 30 * row; }
    // The row under the pointer, or -1.
    int32_t RowAt(int32_t mouseX, int32_t mouseY) const;
    // Rows of the current list page (0 for pages without a list).
    int32_t RowCount() const;
    // The profile's level list: how many rows, and the highest level that may be chosen.
    int32_t ProfileLevelMax() const;

private:
    void SelectRow(int32_t row);
    void ResetSelection();
    void EditName(char* name, int32_t key);
    // Both name-entry pages: on-screen keyboard, Escape back to the main page, editing; true on Enter
    // with a name.
    bool UpdateNameEntry(char* name, int32_t key);

    void UpdateMain(int32_t row, int32_t clicked);
    void UpdateOptions(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown, int32_t key);
    void LeaveOptions();
    void UpdateNewProfileName(int32_t key);
    void UpdateOpenWorldName(int32_t key);
    void UpdateProfiles(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t key);
    void UpdateMods(int32_t clicked, int32_t key);
    void UpdateDifficulty(int32_t clicked, int32_t key);
    void UpdateOpenWorldLevels(int32_t clicked, int32_t key);
    void UpdateProfileLevels(int32_t clicked, int32_t key);

    void RenderPage();
    void DrawPanel();
    void DrawHighlights();
    // A note on line 0 or 1 of the note box; text too wide for the box is shortened with "...".
    void DrawNote(int32_t line, float red, float green, float blue, int32_t font, const char* text);
    void DrawNote(int32_t line, float red, float green, float blue, kezMenuNote note);
    // The key hints of the page, in the panel's footer.
    void DrawFooter();
    void RenderMain();
    void RenderOptions();
    void RenderNewProfileName();
    void RenderOpenWorldName();
    void RenderProfiles();
    void RenderMods();
    void RenderDifficulty();
    void RenderOpenWorldLevels();
    void RenderProfileLevels();
};
