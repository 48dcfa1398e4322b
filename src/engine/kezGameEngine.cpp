/*
 * Runs the program's screens from one global engine. Initialize loads the renderer, menu, images,
 * sound, language, profiles and Steam; after that the main loop passes each frame's input to
 * UpdateInput and calls RunFrame. RunFrame dispatches on m_ScreenState, which goes from menu to
 * level intro to game to mission end and on to the next intro. After a mod's last level it goes to
 * the mod-end screen instead, and later back to the menu. The states share g_Game, g_Profiles and
 * g_Sound, and each transition switches the playlist. Clicks and keys are dropped by ClearInput
 * once a state acts on them, and again at the end of each frame that doesn't quit.
 */
#include "engine/kezGameEngine.h"

#include "game/kezGame.h"
#include "gui/kezGuiSkin.h"
#include "gui/kezTextWindow.h"
#include "lang/kezGameLanguage.h"
#include "persist/kezPlayerProfileManager.h"
#include "platform/kezSteam.h"
#include "render/kezFrameTime.h"
#include "render/kezRendererOpenGL.h"
#include "sound/kezSound.h"
#include "system/kezKeys.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"

#include <SDL.h>

#include <cstdio>

kezGameEngine g_Engine;
// Reset by Initialize, by StartLevel and by the intro's second step, so each level intro begins at
// its first stage.
int32_t g_IntroShownInFull = 0;

namespace {

// Menu music plays at start-up and on each return to the menu, intro music plays through level
// intros and mission ends, and the game list starts when an intro is closed.
constexpr const char* kMenuPlaylist = "kez-music/playlist-menu.txt";
constexpr const char* kIntroPlaylist = "kez-music/playlist-levelintro.txt";
constexpr const char* kGamePlaylist = "kez-music/playlist-game.txt";
constexpr const char* kNewsUrl = "https://kestrune.net/news";
// The %u takes the app ID, or 0 when the utils interface is unavailable.
constexpr const char* kMoreLevelsUrlFormat = "https://store.steampowered.com/dlc/%u/";

} // namespace

kezGameEngine::kezGameEngine() = default;
kezGameEngine::~kezGameEngine() = default;

void kezGameEngine::Initialize()
{
    m_ScreenState = SCREEN_MENU;
    m_MouseX = m_MouseY = m_Clicked = 0;
    m_FrameCount = 0;
    g_IntroShownInFull = 0;
    m_ModEndWindow.reset();
    m_ModEndImage.reset();
    // Centres the 1440 x 900 layout area: on 1920 x 1080 this gives (240, 90), and on smaller
    // screens the values go negative.
    m_BackgroundX = (g_ScreenWidth - 1440) / 2;
    m_BackgroundY = (g_ScreenHeight - 900) / 2;

    g_KezRenderer.Init();
    g_KezRenderer.LoadFonts();
    m_Menu.SetupMenu();
    g_Skin.Load("kez-black");

    m_BackgroundImage.LoadFromFile("kez-graphics/res-background-main.png");
    m_BackgroundSideImage.LoadFromFile("kez-graphics/res-background-main-leftright.png");
    m_BackgroundPatternImage.LoadFromFile("kez-graphics/kez-main-bgpattern.png");
    m_MouseCursorImage.LoadFromFile("kez-graphics/res-mousecursor.png");
    m_KeyboardImage.LoadFromFile("kez-graphics/res-keyboard.png");
    m_ButtonsImage.LoadFromFile("kez-graphics/menu-ea-buttons.png");
    m_SpinningLogoImage.LoadFromFile("kez-graphics/res-menu-spinninglogo.png");
    m_SlidingBarImage.LoadFromFile("kez-graphics/res-menu-slidingbar.png");
    m_SlidingWorldMapImage.LoadFromFile("kez-graphics/res-menu-slidingworldmap.png");

    // The backdrop pictures are opaque and never fade: copying them without blending keeps a menu frame
    // cheap on the software renderer.
    for (kezImage* backdrop : {&m_BackgroundImage, &m_BackgroundSideImage, &m_BackgroundPatternImage})
        if (backdrop->m_Texture)
            SDL_SetTextureBlendMode(backdrop->m_Texture, SDL_BLENDMODE_NONE);

    // These limits match RenderBackground, which reverses a speed when its slide reaches 0 or this
    // maximum, so the map and the bar sweep back and forth.
    m_SlidingWorldMapImage.m_SlideXMax = 896.0f;
    m_SlidingWorldMapImage.m_SlideXSpeed = 100.0f;
    m_SpinningLogoImage.m_AngleSpeed = 15.0f;
    m_SlidingBarImage.m_SlideYMax = 580.0f;
    m_SlidingBarImage.m_SlideYSpeed = 100.0f;

    g_Sound.Init();
    g_Sound.PlayList_Load(kMenuPlaylist);
    g_Sound.PlayList_Play();

    g_Game.ResetLevel();

    g_Language.LoadLanguageFile("kez-text/languages.txt");
    g_Language.SetCurrentLanguage("english");

    g_Profiles.InitProfiles();

    // Only the flag is stored here; RunMenu asks SteamFriends() itself each time a store or news
    // page is requested.
    if (SteamAPI_Init()) {
        m_SteamAvailable = 1;
        sysLog("kezGameEngine::Initialize() - SteamAPI_Init() returned OK.");
    } else {
        m_SteamAvailable = 0;
        sysLog("kezGameEngine::Initialize() - SteamAPI_Init() failed.");
    }
}

// The width is ignored, and a 600-pixel-high display only writes a log line; nothing else changes
// here.
void kezGameEngine::SetDisplaySize(int32_t, int32_t height)
{
    if (height == 600)
        sysLog("(kezGameEngine)kezGameEngine::SetDisplaySize() - switching to low quality graphics");
}

// With the touch keyboard up, a click on one of its keys replaces the passed key with that key; a
// click that hits no key leaves the passed key as it was.
void kezGameEngine::UpdateInput(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown, int32_t key)
{
    m_MouseX = mouseX;
    m_MouseY = mouseY;
    m_Clicked = clicked;
    m_MouseDown = mouseDown;
    m_Key = key;
    if (g_TouchKeyboard != 1)
        return;
    if (m_Clicked == 1) {
        const int32_t touched = sysTouchKeyboardKeyAt(m_MouseX, m_MouseY, g_ScreenWidth, g_ScreenHeight);
        if (touched != KEY_NONE)
            m_Key = touched;
    }
    // While the on-screen keyboard is shown, screens take their input as keys only.
    m_Clicked = 0;
}

int32_t kezGameEngine::RunFrame(int32_t frameMilliseconds)
{
    // Frame time is stored in seconds for everything updated this frame, e.g. 16 ms gives 0.016.
    g_FrameTime = static_cast<float>(frameMilliseconds) / 1000.0f;
    // The post-increment makes only the very first frame write the start-up log line.
    if (m_FrameCount++ == 0)
        sysLog("kezGameEngine::RunFrame() - first frame at %u ms", SDL_GetTicks());

    // The animated background lies under every screen except the game.
    if (m_ScreenState != SCREEN_GAME)
        RenderBackground();

    // Each state runs on what the one before left, so a transition shows the new screen in the same frame.
    if (m_ScreenState == SCREEN_MENU && RunMenu() == 0)
        return 0;
    if (m_ScreenState == SCREEN_LEVEL_INTRO)
        RunLevelIntro();
    if (m_ScreenState == SCREEN_MOD_END)
        RunModEnd();
    if (m_ScreenState == SCREEN_MISSION_END)
        RunMissionEnd();
    if (m_ScreenState == SCREEN_GAME)
        RunGame(frameMilliseconds);

    // Reached only when the menu didn't quit; quitting skips the keyboard, the cursor, the
    // playlist step and the input clearing.
    if (g_TouchKeyboard == 1)
        m_KeyboardImage.Render((g_ScreenWidth - 770) / 2, g_ScreenHeight - 265);
    m_MouseCursorImage.Render(m_MouseX, m_MouseY);
    g_Sound.PlayList_Next(0);
    // Clicks and keys last a single frame, while m_MouseDown stays as UpdateInput set it.
    ClearInput();
    return 1;
}

void kezGameEngine::ClearInput()
{
    m_Clicked = 0;
    m_Key = 0;
}

// Does nothing when the Steam friends interface is unavailable.
void kezGameEngine::OpenOverlayPage(const char* url)
{
    kezSteamFriends* friends = SteamFriends();
    if (friends)
        friends->ActivateGameOverlayToWebPage(url);
}

// Updates and draws the menu, then acts on the code GetResult returns; page codes that stay open
// fall through to return 1.
int32_t kezGameEngine::RunMenu()
{
    m_Menu.UpdateMenu(m_MouseX, m_MouseY, m_Clicked, m_MouseDown, m_Key);
    m_Menu.RenderMenu(g_FrameTime);
    const int32_t result = m_Menu.GetResult();
    if ((result == MENU_RESULT_MORE_LEVELS || result == MENU_NEWS) && !SteamFriends()) {
        // Without the storefront there is no overlay to open: the menu's note box says where to look.
        m_Menu.ShowStorefrontNote(result);
        ClearInput();
    } else if (result == MENU_RESULT_MORE_LEVELS) {
        char url[256];
        kezSteamUtils* utils = SteamUtils();
        snprintf(url, sizeof url, kMoreLevelsUrlFormat, utils ? utils->GetAppID() : 0u);
        OpenOverlayPage(url);
        ClearInput();
    } else if (result == MENU_NEWS) {
        OpenOverlayPage(kNewsUrl);
        ClearInput();
    } else if (result == MENU_RESULT_START_OPENWORLD) {
        // Open world starts at the level that the level list stored in m_CurrentLevel.
        StartLevel(g_Game.m_CurrentLevel, true);
    } else if (result == MENU_RESULT_START_PROFILE) {
        kezPlayerProfile& profile = g_Profiles.Current();
        StartLevel(profile.m_Level, true);
        // The difficulty chosen in the menu is written back to the profile after its level has
        // been loaded.
        profile.m_Difficulty = static_cast<int32_t>(g_Difficulty);
    } else if (result == MENU_RESULT_QUIT) {
        return 0;
    }
    return 1;
}

void kezGameEngine::StartLevel(int32_t level, bool introMusic)
{
    // An out-of-range level, e.g. 7 in a five-level mod, is logged and replaced by 0.
    if (level < 0 || level >= g_Game.m_LevelCount) {
        sysLog("kezGameEngine::StartLevel(%d) - the mod (%s) has %d levels, starting level 0", level, g_Game.m_ModName,
               g_Game.m_LevelCount);
        level = 0;
    }
    // Set-up, reset and load run in that order; clearing g_IntroShownInFull makes the new intro
    // start at its first stage.
    g_Game.SetupGame();
    g_Game.ResetGame();
    g_IntroShownInFull = 0;
    g_Game.LoadLevel(level);
    // Campaign levels that have servers carry the profile's score into the local server; open
    // worlds keep their own score.
    if (!g_Game.m_OpenWorld && g_Game.m_ServerCount > 0)
        g_Game.m_Servers[kLocalhost].m_Score = g_Profiles.Current().m_Score;
    // With introMusic false, the playlist already playing is kept.
    if (introMusic)
        g_Sound.PlayList_Load(kIntroPlaylist);
    m_ScreenState = SCREEN_LEVEL_INTRO;
    ClearInput();
}

// Two presses leave the intro: the first shows the briefing in full, and the second closes the
// intro and starts the game with its playlist.
void kezGameEngine::RunLevelIntro()
{
    g_Game.LevelIntro(0);
    if (m_Clicked == 0 && m_Key == 0)
        return;
    if (g_IntroShownInFull == 0) {
        g_Game.LevelIntro(-1);
        g_IntroShownInFull = 1;
    } else {
        g_IntroShownInFull = 0;
        g_Game.LevelIntro(1);
        m_ScreenState = SCREEN_GAME;
        g_Sound.PlayList_Load(kGamePlaylist);
    }
    // Cleared so that the press which closed the intro isn't also passed to RunGame, which runs
    // later in the same frame.
    ClearInput();
}

void kezGameEngine::RunModEnd()
{
    if (m_ModEndWindow)
        m_ModEndWindow->Render();
    if (m_Clicked == 0 && m_Key == 0)
        return;
    // Any click or key frees the window and its picture and returns to the menu at level 0.
    m_ModEndWindow.reset();
    m_ModEndImage.reset();
    m_ScreenState = SCREEN_MENU;
    g_Game.m_CurrentLevel = 0;
    ClearInput();
}

void kezGameEngine::RunMissionEnd()
{
    // MissionEnd(0) runs each frame until a click or key arrives; MissionEnd(1) then closes the
    // mission end.
    g_Game.MissionEnd(0);
    if (m_Clicked == 0 && m_Key == 0)
        return;
    g_Game.MissionEnd(1);
    // Open world returns to the main menu page with menu music. A campaign moves to its next
    // level, or to the mod-end screen after its last: finishing the fifth of five levels makes
    // m_CurrentLevel 5 and ends the mod.
    if (g_Game.m_OpenWorld == 1) {
        m_Menu.m_Page = MENU_MAIN;
        m_ScreenState = SCREEN_MENU;
        g_Game.m_CurrentLevel = 0;
        g_Sound.PlayList_Load(kMenuPlaylist);
    } else {
        g_Game.m_CurrentLevel += 1;
        if (g_Game.m_CurrentLevel < g_Game.m_LevelCount) {
            // The intro music of the mission end plays on.
            StartLevel(g_Profiles.Current().m_Level, false);
        } else {
            BuildModEndScreen();
            m_ScreenState = SCREEN_MOD_END;
        }
    }
    ClearInput();
}

void kezGameEngine::RunGame(int32_t frameMilliseconds)
{
    g_Game.UpdateGame(m_MouseX, m_MouseY, m_Clicked, m_MouseDown, m_Key);
    const int32_t outcome = g_Game.UpdateWorld(static_cast<float>(frameMilliseconds));
    g_Game.RenderGame();
    // UpdateWorld's outcome picks the next state: 1 returns to the main menu at level 0, 2 moves
    // to the mission end, and any other value keeps the game running.
    if (outcome == 1) {
        m_Menu.m_Page = MENU_MAIN;
        m_ScreenState = SCREEN_MENU;
        g_Game.m_CurrentLevel = 0;
        g_Sound.PlayList_Load(kMenuPlaylist);
    } else if (outcome == 2) {
        // Closed first so that the mission end is built afresh.
        g_Game.MissionEnd(1);
        g_Sound.PlayList_Load(kIntroPlaylist);
        m_ScreenState = SCREEN_MISSION_END;
    }
}

void kezGameEngine::BuildModEndScreen()
{
    // Loads the mod's picture and closing text from its folder under kez-gamemods, both named
    // after the mod, and types the text into a 1024 x 600 window centred on the screen.
    m_ModEndWindow = std::make_unique<kezTextWindow>();
    m_ModEndImage = std::make_unique<kezImage>();
    char path[2200];
    snprintf(path, sizeof path, "kez-gamemods/%s/%s.png", g_Game.m_ModName, g_Game.m_ModName);
    const int32_t pictureLoaded = m_ModEndImage->LoadFromFile(path);
    m_ModEndWindow->Create((g_ScreenWidth - 1024) / 2, (g_ScreenHeight - 600) / 2, 1024, 600);
    // A window framed by a picture that didn't load would have no room for the closing text; without a
    // picture the text shows in the created area.
    if (pictureLoaded)
        m_ModEndWindow->SetBackground(m_ModEndImage.get());
    // Font 0 and the text offset apply whether or not the picture loaded.
    m_ModEndWindow->SetTextOffset(20, 60);
    m_ModEndWindow->m_Font = 0;
    m_ModEndWindow->Toggle();
    snprintf(path, sizeof path, "kez-gamemods/%s/%s-end.txt", g_Game.m_ModName, g_Game.m_ModName);
    m_ModEndWindow->TypeFile(path);
}
