/*
 * Drives the main menu as a page machine. m_Page holds either a page that stays open across frames
 * or a one-shot result code, which GetResult hands to the engine once before falling back to
 * MENU_MAIN. Each frame, UpdateMenu turns the mouse position into a list row, moves the
 * cross-faded highlight and calls the current page's handler. A handler may edit a name, change
 * g_Settings, create or load profiles, or choose a mod, difficulty or level, and then moves to the
 * next page. The pages share globals with the game: typed names, the chosen mod, g_Difficulty,
 * g_LevelListScroll and the slider values.
 */
#include "engine/kezGameMenu.h"

#include "game/kezGame.h"
#include "persist/kezGameSettings.h"
#include "persist/kezPlayerProfileManager.h"
#include "render/kezRendererOpenGL.h"
#include "sound/kezSound.h"
#include "system/kezKeys.h"
#include "system/kezLineReader.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"
#include "world/kezModFiles.h"
#include "world/kezModList.h"

#include <SDL.h>

#include <cstdio>
#include <cstring>

// The last four lines form the two-line notes for the more-levels and news results.
const kezMenuNoteText g_MenuNotes[NOTE_COUNT] = {
    {"Too many player profiles created.", 2},         {"Delete at least one before starting a new game.", 2},
    {"Error: Profile name already in use.", 1},       {"Error: nickname too short.", 1},
    {"press BACKSPACE to delete a profile", 0},       {"More levels are mods: put them in kez-gamemods/.", 2},
    {"How to make one: kez-gamemods/MODDING.txt", 2}, {"Kestrune NEWS opens in the storefront's overlay,", 2},
    {"and the storefront is not running.", 2},
};

// 1024-byte buffers for the names typed on the name pages; EditName keeps each name to kNameLimit
// characters.
char g_NewProfileName[1024] = "";
char g_OpenWorldName[1024] = "";
// Holds the mod picked on the mod list until the new profile is created after its difficulty and
// name.
char g_NewProfileMod[1024] = "";
// 1 while the mouse is over the options window's return label.
int32_t g_ReturnHovered = 0;
// First level shown in the profile's level list; the level of a row is its index plus this value.
int32_t g_LevelListScroll = 0;
// Both are -1 until SetupMenu sets them to the knob positions; UpdateOptions compares against them
// to notice a drag.
int32_t g_MusicSliderValue = -1;
int32_t g_FxSliderValue = -1;

namespace {

constexpr const char* kTickSound = "kez-audio/soundfx-tick.wav";
constexpr const char* kErrorSound = "kez-audio/soundfx-voice-error.wav";
// Longest name EditName accepts: a 12-character name takes no more characters but can still lose
// one to Backspace.
constexpr int32_t kNameLimit = 12;

// Options window items.
constexpr int32_t kItemFullscreen = 0;
// Each check box takes two item slots, the check-0 picture at its index and the check-1 picture at
// index + 1, which leaves 4 and 6 free for the slider tracks.
constexpr int32_t kItemSoftTouch = 2;
constexpr int32_t kItemMusicKnob = 5;
constexpr int32_t kItemFxKnob = 7;
constexpr int32_t kItemAutoSubmit = 8;
// A knob travel of 200 pixels covers 0..100 percent at two pixels per percent; positions are
// halved when saved, e.g. a knob at 150 stores 75.
constexpr int32_t kSliderRange = 200;

// Only ASCII letters, digits and the hyphen can go into a name.
bool IsNameCharacter(int32_t key)
{
    return (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9') || key == '-';
}

// A volume setting as a knob position, two pixels per percent. A hand-edited value outside 0..100 would put
// the knob off its track (and a huge one would overflow the doubling).
int32_t VolumeKnob(const char* setting)
{
    const int32_t volume = g_Settings.GetInt(setting);
    const int32_t percent = volume < 0 ? 0 : (volume > 100 ? 100 : volume);
    if (percent != volume)
        sysLog("kezGameMenu::SetupMenu() - %s %d is outside 0..100, the slider shows %d", setting, volume, percent);
    return percent * 2;
}

// A mod can be played when its name is a plain folder name and its mod file can be read.
bool CanLoadMod(const char* name)
{
    // The name is checked before it is put into a path, so a rejected name never opens a file.
    if (!kezModFiles::IsSafeName(name))
        return false;
    char path[1100];
    snprintf(path, sizeof path, "kez-gamemods/%s.mod", name);
    kezLineReader reader(path);
    return reader.IsOpen();
}

// Pages that stay open between frames; any other code is a result delivered once.
bool IsOpenPage(int32_t page)
{
    // Codes in the range from MENU_OPENWORLD_NAME to MENU_OPTIONS, plus MENU_MODS, stay open;
    // every other code counts as a result.
    return (page <= MENU_OPTIONS && page >= MENU_OPENWORLD_NAME) || page == MENU_MODS;
}

} // namespace

void kezGameMenu::SetupMenu()
{
    m_Page = MENU_MAIN;
    m_Selected = m_LastSelected = m_FadingRow = 0;
    m_StorefrontNote = 0;
    // Computed the same way as the engine's origin, so the menu rows and the options window line
    // up with the background picture.
    m_BackgroundX = (g_ScreenWidth - 1440) / 2;
    m_BackgroundY = (g_ScreenHeight - 900) / 2;

    m_PanelImage.LoadFromFile("kez-graphics/res-menu-background.png");
    // The panel is opaque and never fades (the options window shows it at once): copying it without
    // blending keeps a menu frame cheap on the software renderer.
    if (m_PanelImage.m_Texture)
        SDL_SetTextureBlendMode(m_PanelImage.m_Texture, SDL_BLENDMODE_NONE);
    m_HighlightImage.LoadFromFile("kez-graphics/res-menu-cursor.png");
    m_FadeImage.LoadFromFile("kez-graphics/res-menu-cursor.png");
    m_FadeImage.m_Alpha = 0.0f;
    m_FadeImage.m_AlphaSpeed = 0.0f;

    m_OptionsWindow.Create(m_BackgroundX + 490, m_BackgroundY + 295, 512, 512);
    // The options window is built once at start-up with the opaque panel behind it.
    m_OptionsWindow.SetBackground(m_PanelImage);
    m_OptionsWindow.Show();

    m_SliderBaseImage.LoadFromFile("kez-graphics/menu-options-slider-base.png");
    m_SliderImage.LoadFromFile("kez-graphics/menu-options-slider.png");
    m_CheckImages[0].LoadFromFile("kez-graphics/menu-options-check-0.png");
    m_CheckImages[1].LoadFromFile("kez-graphics/menu-options-check-1.png");

    kezTextWindow& window = m_OptionsWindow;
    const auto setCheckBox = [&](int32_t item, int32_t y, const char* setting) {
        window.SetItem(item, m_CheckImages[0], 70, y, 1);
        window.SetItem(item + 1, m_CheckImages[1], 70, y, 0);
        // Both pictures sit at the same spot, and SetToggle starts the box from its stored
        // setting.
        window.SetToggle(item, g_Settings.GetInt(setting));
    };
    setCheckBox(kItemFullscreen, 55, "video_fullscreen");
    setCheckBox(kItemSoftTouch, 85, "input_softtouch");
    const int32_t music = VolumeKnob("sound_volume_music");
    const int32_t fx = VolumeKnob("sound_volume_fx");
    window.SetItem(4, m_SliderBaseImage, 70, 118, 1);
    window.SetItem(kItemMusicKnob, m_SliderImage, 70, 118, 1);
    window.SetSlider(kItemMusicKnob, kSliderRange, music);
    window.SetItem(6, m_SliderBaseImage, 70, 148, 1);
    window.SetItem(kItemFxKnob, m_SliderImage, 70, 148, 1);
    window.SetSlider(kItemFxKnob, kSliderRange, fx);
    // Recorded so that the first UpdateOptions sees no change and doesn't rewrite the settings.
    g_MusicSliderValue = music;
    g_FxSliderValue = fx;
    setCheckBox(kItemAutoSubmit, 205, "game_autosubmit");

    m_DeleteButtonImage.LoadFromFile("kez-graphics/res-menu-button-profile-delete.png");
    m_LoadButtonImage.LoadFromFile("kez-graphics/res-menu-button-profile-load.png");
}

// Returns the page code as it stood; after a one-shot result the menu is back on MENU_MAIN for the
// next frame.
int32_t kezGameMenu::GetResult()
{
    const int32_t result = m_Page;
    if (!IsOpenPage(m_Page))
        m_Page = MENU_MAIN;
    return result;
}

void kezGameMenu::ShowStorefrontNote(int32_t result)
{
    // Only the more-levels and news codes raise a note, and any other value clears it; UpdateMenu
    // clears it again as soon as the page leaves MENU_MAIN.
    m_StorefrontNote = result == MENU_RESULT_MORE_LEVELS || result == MENU_NEWS ? result : 0;
}

int32_t kezGameMenu::TextWidth(int32_t font, const char* text)
{
    if (font < 0 || font >= kezRendererOpenGL::kFontCount)
        return 0;
    const kezRendererFont& face = g_KezRenderer.m_Fonts[font];
    float width = 0.0f;
    for (const unsigned char* c = reinterpret_cast<const unsigned char*>(text); *c; ++c)
        width += face.m_GlyphWidth[*c];
    return static_cast<int32_t>(width);
}

// Rows are 30 pixels tall, starting 347 below the origin, and lie between x0 + 540 and x0 + 840
// with both ends excluded. For example, mouseY = m_BackgroundY + 410 gives row 2. There is no
// lower bound here, because SelectRow drops rows past RowCount.
int32_t kezGameMenu::RowAt(int32_t mouseX, int32_t mouseY) const
{
    const int32_t x0 = m_BackgroundX;
    const int32_t top = m_BackgroundY + 347;
    if (mouseX <= x0 + 540 || mouseX >= x0 + 840 || mouseY < top)
        return -1;
    return (mouseY - top) / 30;
}

// Highest level index the current profile may pick, or -1 with no profiles; e.g. a remembered 7 in
// a five-level mod gives 4.
int32_t kezGameMenu::ProfileLevelMax() const
{
    if (g_Profiles.m_ProfileCount == 0)
        return -1;
    int32_t highest = g_Profiles.m_Profiles[g_Profiles.m_CurrentProfile].m_MaxLevel;
    // A profile may remember more levels than its mod now has: only real levels are offered.
    if (highest > g_Game.m_LevelCount - 1)
        highest = g_Game.m_LevelCount - 1;
    return highest;
}

int32_t kezGameMenu::RowCount() const
{
    switch (m_Page) {
    case MENU_MAIN: return kMainRows;
    // The extra row is the return entry below the profiles.
    case MENU_PROFILES: return g_Profiles.m_ProfileCount + 1;
    case MENU_MODS: return g_ModCount;
    case MENU_OPENWORLD_DIFFICULTY:
    case MENU_NEW_PROFILE_DIFFICULTY: return 3;
    case MENU_OPENWORLD_LEVELS: return g_Game.m_LevelCount;
    case MENU_PROFILE_LEVELS: {
        // Rows shown in the level list, at most kLevelListRows; with no profiles there are no
        // rows.
        const int32_t rows = ProfileLevelMax() + 1;
        return rows < kLevelListRows ? rows : kLevelListRows;
    }
    default: return 0;
    }
}

void kezGameMenu::ResetSelection()
{
    m_Selected = m_LastSelected = m_FadingRow = 0;
}

void kezGameMenu::SelectRow(int32_t row)
{
    // An out-of-range row, including -1 off the list, is ignored so the last selection stays;
    // reselecting the same row doesn't restart the fade.
    if (row < 0 || row >= RowCount())
        return;
    m_Selected = row;
    if (row == m_LastSelected)
        return;
    // On a tablet the profile list skips the cross-fade, and the highlight is fully shown at once.
    if (g_TabletPC == 1 && m_Page == MENU_PROFILES) {
        m_FadingRow = row;
        m_FadeImage.m_Alpha = 0.0f;
        m_FadeImage.m_AlphaSpeed = 0.0f;
        m_HighlightImage.m_Alpha = 1.0f;
        m_HighlightImage.m_AlphaSpeed = 0.0f;
    } else {
        // Otherwise the previous row fades out while the new row fades in, both at a rate of 2.
        m_FadingRow = m_LastSelected;
        m_FadeImage.m_Alpha = 1.0f;
        m_FadeImage.m_AlphaSpeed = -2.0f;
        m_HighlightImage.m_Alpha = 0.0f;
        m_HighlightImage.m_AlphaSpeed = 2.0f;
    }
    m_LastSelected = row;
    PlaySound(kTickSound);

    // Selecting the bottom row scrolls down one level until the last allowed level sits on it, and
    // selecting the top row scrolls back up until the scroll reaches 0.
    if (m_Page == MENU_PROFILE_LEVELS) {
        if (row == kLevelListRows - 1 && g_LevelListScroll < ProfileLevelMax() - (kLevelListRows - 1))
            ++g_LevelListScroll;
        else if (row == 0 && g_LevelListScroll > 0)
            --g_LevelListScroll;
    }
}

void kezGameMenu::EditName(char* name, int32_t key)
{
    // The buffer must hold at least kNameLimit + 1 bytes; Backspace on an empty name, and any
    // other key, leave the name unchanged.
    const size_t length = strlen(name);
    if (IsNameCharacter(key) && length < static_cast<size_t>(kNameLimit)) {
        name[length] = static_cast<char>(key);
        name[length + 1] = '\0';
    } else if (key == KEY_BACKSPACE && length > 0) {
        name[length - 1] = '\0';
    }
}

void kezGameMenu::UpdateMenu(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown, int32_t key)
{
    // The profile list moves its selection by clicks only.
    const int32_t row = RowAt(mouseX, mouseY);
    if (m_Page != MENU_PROFILES)
        SelectRow(row);
    if (m_Page != MENU_MAIN)
        m_StorefrontNote = 0;

    switch (m_Page) {
    case MENU_MAIN: UpdateMain(row, clicked); break;
    case MENU_OPTIONS: UpdateOptions(mouseX, mouseY, clicked, mouseDown, key); break;
    case MENU_NEW_PROFILE_NAME: UpdateNewProfileName(key); break;
    case MENU_OPENWORLD_NAME: UpdateOpenWorldName(key); break;
    case MENU_PROFILES: UpdateProfiles(mouseX, mouseY, clicked, key); break;
    case MENU_MODS: UpdateMods(clicked, key); break;
    case MENU_OPENWORLD_DIFFICULTY:
    case MENU_NEW_PROFILE_DIFFICULTY: UpdateDifficulty(clicked, key); break;
    case MENU_OPENWORLD_LEVELS: UpdateOpenWorldLevels(clicked, key); break;
    case MENU_PROFILE_LEVELS: UpdateProfileLevels(clicked, key); break;
    case MENU_NEWS:
        if (clicked || key == KEY_ESCAPE) {
            ResetSelection();
            m_Page = MENU_MAIN;
        }
        break;
    default: break;
    }
}

void kezGameMenu::UpdateMain(int32_t row, int32_t clicked)
{
    // Rows 0 to 5 are new profile, open world, profiles, options, more levels and news; any later
    // row quits.
    if (!clicked || row < 0 || row >= kMainRows)
        return;
    m_StorefrontNote = 0;
    switch (row) {
    case 0:
        // A new profile starts on the mod list with the name filled in; at the profile limit only
        // the error sound plays and the page stays.
        if (g_Profiles.m_ProfileCount < kezPlayerProfileManager::kMaxProfiles) {
            snprintf(g_NewProfileName, sizeof g_NewProfileName, "%s", "kezPlayer");
            m_Page = MENU_MODS;
        } else {
            PlaySound(kErrorSound);
        }
        break;
    case 1: {
        // A settings file without the line starts the name empty.
        const char* stored = g_Settings.GetString("game_ow_name");
        snprintf(g_OpenWorldName, sizeof g_OpenWorldName, "%s", stored ? stored : "");
        ResetSelection();
        g_Game.SetGameMod("OpenWorld", 1);
        m_Page = MENU_OPENWORLD_NAME;
        break;
    }
    case 2:
        ResetSelection();
        m_Page = MENU_PROFILES;
        break;
    case 3: m_Page = MENU_OPTIONS; break;
    // Result codes: GetResult returns each of them once, and RunMenu acts on it.
    case 4: m_Page = MENU_RESULT_MORE_LEVELS; break;
    case 5: m_Page = MENU_NEWS; break;
    default: m_Page = MENU_RESULT_QUIT; break;
    }
}

void kezGameMenu::UpdateOptions(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown, int32_t key)
{
    kezTextWindow& window = m_OptionsWindow;
    window.HandleInput(mouseX, mouseY, clicked, mouseDown);
    const int32_t localX = window.LocalX(mouseX);
    const int32_t localY = window.LocalY(mouseY);
    // Hit box of the return label in window-local pixels, 70..140 across and 239..255 down.
    g_ReturnHovered = localX >= 70 && localX <= 140 && localY >= 239 && localY <= 255 ? 1 : 0;

    // Volumes are heard and saved while the knobs are dragged.
    const int32_t music = window.m_SliderPos[kItemMusicKnob];
    const int32_t fx = window.m_SliderPos[kItemFxKnob];
    // The knob positions are halved into percent before saving, and ApplyVolumes makes the change
    // audible at once.
    if (music != g_MusicSliderValue || fx != g_FxSliderValue) {
        g_MusicSliderValue = music;
        g_FxSliderValue = fx;
        g_Settings.SetInt("sound_volume_music", music / 2);
        g_Settings.SetInt("sound_volume_fx", fx / 2);
        g_Sound.ApplyVolumes();
    }

    if ((clicked && g_ReturnHovered) || key == KEY_ESCAPE)
        LeaveOptions();
}

// Writes every option back as the window holds it, with the volumes halved to percent.
void kezGameMenu::LeaveOptions()
{
    const kezTextWindow& window = m_OptionsWindow;
    m_Page = MENU_MAIN;
    g_Settings.SetInt("video_fullscreen", window.m_ToggleState[kItemFullscreen]);
    g_Settings.SetInt("input_softtouch", window.m_ToggleState[kItemSoftTouch]);
    g_Settings.SetInt("sound_volume_music", window.m_SliderPos[kItemMusicKnob] / 2);
    g_Settings.SetInt("sound_volume_fx", window.m_SliderPos[kItemFxKnob] / 2);
    g_Settings.SetInt("game_autosubmit", window.m_ToggleState[kItemAutoSubmit]);
}

bool kezGameMenu::UpdateNameEntry(char* name, int32_t key)
{
    // On a tablet, name entry raises the touch keyboard; Escape hides it and returns to MENU_MAIN,
    // leaving the typed name in the buffer.
    if (g_TabletPC == 1)
        g_TouchKeyboard = 1;
    if (key == KEY_ESCAPE) {
        m_Page = MENU_MAIN;
        g_TouchKeyboard = 0;
        return false;
    }
    EditName(name, key);
    // True only for Enter on a non-empty name.
    return key == KEY_ENTER && name[0] != '\0';
}

void kezGameMenu::UpdateNewProfileName(int32_t key)
{
    // A name that is already taken just leaves the page waiting for another edit.
    if (!UpdateNameEntry(g_NewProfileName, key) || g_Profiles.FindProfile(g_NewProfileName) >= 0)
        return;

    const int32_t before = g_Profiles.m_ProfileCount;
    g_Profiles.AddProfile(g_NewProfileName, g_NewProfileMod, static_cast<int32_t>(g_Difficulty));
    if (g_Profiles.m_ProfileCount == before) {
        // Refused (the log says why): starting would run someone else's profile.
        PlaySound(kErrorSound);
        return;
    }
    m_Page = MENU_RESULT_START_PROFILE;
    // The new profile is the last one, so it is loaded by that index and its mod is set for the
    // game.
    g_Profiles.LoadProfile(g_Profiles.m_ProfileCount - 1);
    g_Game.SetGameMod(g_Profiles.Current().m_ModName, 0);
    g_TouchKeyboard = 0;
}

void kezGameMenu::UpdateOpenWorldName(int32_t key)
{
    if (!UpdateNameEntry(g_OpenWorldName, key))
        return;
    ResetSelection();
    // Saved so that the next open world starts with this name.
    g_Settings.SetString("game_ow_name", g_OpenWorldName);
    g_TouchKeyboard = 0;
    m_Page = MENU_OPENWORLD_DIFFICULTY;
}

void kezGameMenu::UpdateProfiles(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t key)
{
    const int32_t count = g_Profiles.m_ProfileCount;
    // Escape, Backspace and clicks are handled in that order; Backspace deletes the selected
    // profile but never the return row.
    if (key == KEY_ESCAPE) {
        ResetSelection();
        m_Page = MENU_MAIN;
        return;
    }
    if (key == KEY_BACKSPACE && m_Selected < count) {
        g_Profiles.DeleteProfile(m_Selected);
        return;
    }
    if (!clicked)
        return;

    const int32_t row = RowAt(mouseX, mouseY);
    SelectRow(row);
    // The row past the last profile is the return entry.
    if (row == count) {
        ResetSelection();
        m_Page = MENU_MAIN;
        return;
    }
    if (m_Selected >= count)
        return;
    // The Load and Delete buttons share a 128-pixel column and are 32 pixels tall, with the bounds
    // excluded.
    const int32_t left = m_BackgroundX + kProfileButtonX + 5;
    if (mouseX <= left || mouseX >= left + 128)
        return;
    const int32_t loadTop = m_BackgroundY + kLoadButtonY + 5;
    const int32_t deleteTop = m_BackgroundY + kDeleteButtonY + 5;
    if (mouseY > loadTop && mouseY < loadTop + 32) {
        // The scroll is reset so that the level list opens at its first level.
        g_LevelListScroll = 0;
        g_Profiles.LoadProfile(m_Selected);
        const kezPlayerProfile& profile = g_Profiles.Current();
        if (!CanLoadMod(profile.m_ModName)) {
            // As any mod that can't be loaded: the profile stays as it is, stored mod name included.
            sysLog("kezGameMenu::UpdateMenu() - profile (%s): the mod (%s) can't be loaded", profile.m_Name,
                   profile.m_ModName);
            PlaySound(kErrorSound);
            return;
        }
        g_Difficulty = static_cast<float>(profile.m_Difficulty);
        g_Game.SetGameMod(profile.m_ModName, 0);
        m_Page = MENU_PROFILE_LEVELS;
    } else if (mouseY > deleteTop && mouseY < deleteTop + 32) {
        g_Profiles.DeleteProfile(m_Selected);
    }
}

void kezGameMenu::UpdateMods(int32_t clicked, int32_t key)
{
    if (key == KEY_ESCAPE) {
        ResetSelection();
        m_Page = MENU_MAIN;
        return;
    }
    if (clicked && m_Selected >= 0 && m_Selected < g_ModCount) {
        // The mod name is copied because the profile is created later, after the difficulty and
        // the name have been chosen.
        snprintf(g_NewProfileMod, sizeof g_NewProfileMod, "%s", g_ModList[m_Selected].m_Name);
        m_Page = MENU_NEW_PROFILE_DIFFICULTY;
    }
}

void kezGameMenu::UpdateDifficulty(int32_t clicked, int32_t key)
{
    if (key == KEY_ESCAPE) {
        ResetSelection();
        m_Page = MENU_MODS;
        return;
    }
    // Rows 0..2 become g_Difficulty; the open-world flow goes on to its level list and the
    // new-profile flow to name entry, while Escape from either goes to the mod list.
    if (clicked && m_Selected >= 0 && m_Selected <= 2) {
        g_Difficulty = static_cast<float>(m_Selected);
        m_Page = m_Page == MENU_OPENWORLD_DIFFICULTY ? MENU_OPENWORLD_LEVELS : MENU_NEW_PROFILE_NAME;
    }
}

void kezGameMenu::UpdateOpenWorldLevels(int32_t clicked, int32_t key)
{
    if (key == KEY_ESCAPE) {
        ResetSelection();
        m_Page = MENU_MAIN;
        return;
    }
    // The chosen row is the level index, and RunMenu starts the level from m_CurrentLevel.
    if (clicked && m_Selected >= 0 && m_Selected < g_Game.m_LevelCount) {
        g_Game.m_CurrentLevel = m_Selected;
        m_Page = MENU_RESULT_START_OPENWORLD;
    }
}

void kezGameMenu::UpdateProfileLevels(int32_t clicked, int32_t key)
{
    if (key == KEY_ESCAPE) {
        ResetSelection();
        m_Page = MENU_MAIN;
        return;
    }
    if (clicked && m_Selected >= 0 && m_Selected <= ProfileLevelMax()) {
        // The level is the row plus the list's scroll, e.g. row 2 with a scroll of 3 is level 5;
        // it is stored in the profile too, whose m_Level RunMenu passes to StartLevel.
        const int32_t level = m_Selected + g_LevelListScroll;
        g_Game.m_CurrentLevel = level;
        g_Profiles.Current().m_Level = level;
        m_Page = MENU_RESULT_START_PROFILE;
    }
}
