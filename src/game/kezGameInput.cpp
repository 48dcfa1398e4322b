// One frame of the player's input while a level is played: music keys, pause, the console's focus, the open
// tool's input, Escape, the game's questions, the toolbar, the map scroll and the choice of a target.
#include "game/kezGame.h"

#include "game/kezGameModes.h"
#include "gui/kezGuiSkin.h"
#include "online/kezGameAchievements.h"
#include "persist/kezGameSettings.h"
#include "render/kezFrameTime.h"
#include "sound/kezSound.h"
#include "system/kezKeys.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"
#include "world/kezWorldSound.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace {

// Played when the pointer enters a server's hit box, and each time the map scrolls 100 pixels past
// the last sound position.
constexpr const char* kServerOverSound = "kez-audio/kez-audiofx-serverover.wav";
constexpr const char* kQuitLog = "(kezGameEngine-Game)kezGame::UpdateGame() - quitting to menu";
// The width in pixels of the zones at the left and right screen edges where the pointer scrolls
// the map.
constexpr int32_t kScrollZone = 64;
constexpr float kScrollSpeed = 500.0f;
// Two clicks on one server closer together than this, measured by sysClock, arm its double-click
// flag.
constexpr long kDoubleClickMs = 800;
// The hover glow rises by 27 per 1000 of the server's m_FrameMs while hovered, capped at 8, and
// falls at the same rate down to 0.
constexpr float kHoverGlowMax = 8.0f;
constexpr float kHoverGlowSpeed = 27.0f;

// Returns the part after the last '/', or the whole path if there is none. For example,
// "music/a.ogg" gives "a.ogg".
const char* TrackName(const char* path)
{
    const char* slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

} // namespace

void kezGame::UpdateGame(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown, int32_t key)
{
    // The input is stored before anything else, so the tools read this frame's values through
    // FrameInput.
    m_InputX = mouseX;
    m_InputY = mouseY;
    m_InputClicked = clicked;
    m_InputMouseDown = mouseDown;
    m_InputKey = key;

    // The music keys come before the pause check, so they still work while the game is paused.
    HandleMusicKeys(key);
    // A pause key, or the paused state itself, ends the frame here.
    if (HandlePause(key))
        return;

    // While the console is open it takes the key. Only Escape passes on, so typed letters and the
    // space bar do not also act as shortcuts.
    if (m_WindowConsole.IsOpen()) {
        ConsoleKey(key);
        if (key != KEY_ESCAPE)
            key = KEY_NONE;
    }

    HandleToolInput(mouseX, mouseY, clicked, mouseDown);

    bool escapeUsed = false;
    // When Escape closes a window, the rest of the frame is skipped. Without this, the same press
    // would also open the quit question below.
    if (key == KEY_ESCAPE) {
        escapeUsed = HandleEscapeChain();
        if (escapeUsed)
            return;
    }

    // The game-lost notice takes input only while its mode is active.
    if (m_Mode == MODE_SM_CONFIRM_FAILED)
        HandleGameLostNotice(mouseX, mouseY, clicked, mouseDown);
    HandleNewMessageNotifier(mouseX, mouseY, clicked, mouseDown);
    HandleQuestions(mouseX, mouseY, clicked, mouseDown);

    if (m_Mode == MODE_ATTACK_EMP && m_InputClicked == 1)
        EmpClick();

    // An Escape that closed no window opens or closes the quit question.
    if (key == KEY_ESCAPE)
        HandleEscapeQuestion();

    // The toolbar is blocked while a question or a notice is showing.
    if (!m_WindowQuestion.IsOpen() && !m_WindowNotice.IsOpen())
        HandleToolbar(mouseX, mouseY, clicked, mouseDown, key);

    ScrollMap(mouseX, key);
    // Targets can be chosen only in idle mode, and only while the level is still being played.
    if (m_Mode == MODE_IDLE && m_LevelOutcome == 0)
        SelectTargets(mouseX, mouseY, clicked, key);

    if (key == KEY_F2)
        m_WindowLevelIntro.Toggle();

    // The server offsets are recomputed from this frame's scroll.
    PlaceServersOnMap();
}

void kezGame::HandleMusicKeys(int32_t key)
{
    if (key == KEY_F8)
        g_Sound.PlayList_Pasue();
    if (key == KEY_F9) {
        g_Sound.PlayList_Next(1);
        const int32_t track = g_Sound.m_CurrentTrack;
        // The track index is range-checked. Outside the track table the status line shows an empty
        // name.
        const char* name = track >= 0 && track < g_Sound.m_TrackCount ? TrackName(g_Sound.m_Tracks[track]) : "";
        m_WindowStatus.PrintLine("[MUSIC:%d] %s", track, name);
    }
    // The Up arrow lowers the music volume by 3 and F11 raises it by 3, clamped to 0..100. For
    // example, 98 + 3 gives 100.
    if (key == KEY_UP || key == KEY_F11) {
        int32_t volume = g_Settings.GetInt("sound_volume_music") + (key == KEY_UP ? -3 : 3);
        volume = volume < 0 ? 0 : (volume > 100 ? 100 : volume);
        m_WindowStatus.PrintLine("[MUSIC] Volume: %d", volume);
        g_Settings.SetInt("sound_volume_music", volume);
        g_Sound.ApplyVolumes();
    }
}

bool kezGame::HandlePause(int32_t key)
{
    // Escape while paused restores the mode saved when the pause began.
    if (m_Mode == MODE_PAUSED && key == KEY_ESCAPE) {
        m_Mode = m_SavedMode;
        m_WindowPaused.Toggle();
        return true;
    }
    // 'p' is ignored while the console is open, so typing it into a command does not pause the
    // game. Pausing saves the current mode, and resuming restores it.
    if (key == KEY_PAUSE || (key == 'p' && !m_WindowConsole.IsOpen())) {
        if (m_Mode == MODE_PAUSED) {
            m_Mode = m_SavedMode;
        } else {
            m_SavedMode = m_Mode;
            m_Mode = MODE_PAUSED;
        }
        m_WindowPaused.Toggle();
        return true;
    }
    return m_Mode == MODE_PAUSED;
}

void kezGame::HandleToolInput(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown)
{
    kezTextWindow* window = nullptr;
    // Picks the one window whose input this mode takes. The DOS window takes none while its attack
    // runs, and the interface hands its input to the file viewer while that is showing.
    switch (m_Mode) {
    case MODE_ATTACK_FIREWALL: window = &m_WindowFirewall; break;
    case MODE_ATTACK_DOS: window = DosRunning() ? nullptr : &m_WindowDos; break;
    case MODE_ATTACK_VPTOOL: window = &m_WindowVoicePrint; break;
    case MODE_MESSAGES: window = &m_WindowMessages; break;
    case MODE_HARDWARE: window = &m_WindowHardware; break;
    case MODE_INTERFACE: window = InterfaceFileViewShowing() ? &m_WindowFileView : &m_WindowInterface; break;
    case MODE_ATTACK_KEYCRACK: window = &m_WindowKeyCrack; break;
    case MODE_ATTACK_RETINA: window = &m_WindowRetinalScan; break;
    default: break;
    }
    if (window)
        window->HandleInput(mouseX, mouseY, clicked, mouseDown);
}

bool kezGame::HandleEscapeChain()
{
    // Escape closes only the first open window in this order. These info windows close without
    // touching the mode.
    for (kezTextWindow* window : {&m_WindowObjectives, &m_WindowConsole, &m_WindowHelp, &m_WindowAchievements}) {
        if (window->IsOpen()) {
            window->Toggle();
            return true;
        }
    }
    // Closing the question or the hardware window also returns the mode to idle.
    for (kezTextWindow* window : {&m_WindowQuestion, &m_WindowHardware}) {
        if (window->IsOpen()) {
            window->Toggle();
            m_Mode = MODE_IDLE;
            return true;
        }
    }
    // The firewall attack closes through its own close path.
    if (m_WindowFirewall.IsOpen()) {
        RequestFirewallClose();
        return true;
    }
    if (m_WindowDos.IsOpen()) {
        m_WindowDos.Toggle();
        m_Mode = MODE_IDLE;
        return true;
    }
    // The EMP mode has no window, so Escape just leaves the mode.
    if (m_Mode == MODE_ATTACK_EMP) {
        m_Mode = MODE_IDLE;
        return true;
    }
    for (kezTextWindow* window : {&m_WindowVoicePrint, &m_WindowKeyCrack, &m_WindowRetinalScan, &m_WindowMessages}) {
        if (window->IsOpen()) {
            window->Toggle();
            m_Mode = MODE_IDLE;
            return true;
        }
    }
    if (m_WindowLevelIntro.IsOpen()) {
        m_WindowLevelIntro.Toggle();
        return true;
    }
    return false;
}

void kezGame::HandleGameLostNotice(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown)
{
    m_WindowNotice.HandleInput(mouseX, mouseY, clicked, mouseDown);
    // Button 0 of the notice sets outcome 1 (back to the menu) and saves achievements.
    if (!m_WindowNotice.WasClicked(0))
        return;
    sysLog("(kezGameEngine-Game)kezGame::UpdateGame() - player integrity = 0. quitting to menu");
    m_WindowNotice.Toggle();
    m_Mode = MODE_IDLE;
    m_LevelOutcome = 1;
    g_Achievements.SaveAchievements();
}

void kezGame::HandleNewMessageNotifier(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown)
{
    if (!m_WindowNewMessage.IsOpen())
        return;
    m_WindowNewMessage.HandleInput(mouseX, mouseY, clicked, mouseDown);
    // The notifier opens the messages only when IsBusy returns 0. Otherwise it stays open and
    // IsBusy has already reported why.
    if (m_WindowNewMessage.WasClicked(0) && IsBusy() == 0) {
        m_WindowNewMessage.Toggle();
        m_WindowMessages.Toggle();
        m_Mode = MODE_MESSAGES;
    }
}

void kezGame::HandleQuestions(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown)
{
    // Only the four question modes read the question window.
    if (m_Mode != MODE_SM_EXIT && m_Mode != MODE_SM_EXIT_2 && m_Mode != MODE_FAILED && m_Mode != MODE_COMPLETED)
        return;
    m_WindowQuestion.HandleInput(mouseX, mouseY, clicked, mouseDown);
    const bool yes = m_WindowQuestion.WasClicked(0) != 0;
    // Yes is button 0 and no is button 2. If both report a click, yes wins.
    const bool no = !yes && m_WindowQuestion.WasClicked(2) != 0;
    if (!yes && !no)
        return;
    // The question's mode is kept before the mode returns to idle, because the switch below needs
    // it.
    const int32_t question = m_Mode;
    m_WindowQuestion.Toggle();
    m_Mode = MODE_IDLE;
    int32_t outcome = 0;
    switch (question) {
    // Yes quits to the menu with outcome 1, but ends a deathmatch as completed with outcome 2. No
    // just closes the question.
    case MODE_SM_EXIT:
        if (yes && m_AISetting_Deathmatch == 0) {
            sysLog("%s", kQuitLog);
            outcome = 1;
        } else if (yes) {
            outcome = 2; // a deathmatch ends as completed
        }
        break;
    case MODE_SM_EXIT_2:
        if (no)
            sysLog("%s", kQuitLog);
        // After completion, yes means 2 (completed) and no means 1 (back to the menu).
        outcome = yes ? 2 : 1;
        break;
    case MODE_FAILED: outcome = yes ? 1 : 0; break;
    case MODE_COMPLETED:
        outcome = yes ? 2 : 0;
        // Declining to leave after completion sets m_LevelCompleted, so a later Escape asks the
        // MODE_SM_EXIT_2 question instead.
        if (no)
            m_LevelCompleted = 1;
        break;
    default: break;
    }
    // A zero outcome leaves m_LevelOutcome as it was.
    if (outcome != 0)
        m_LevelOutcome = outcome;
    // Achievements are saved whenever the level ends, and also when the player chooses to stay
    // after completing it.
    if (outcome != 0 || (question == MODE_COMPLETED && no))
        g_Achievements.SaveAchievements();
}

void kezGame::HandleEscapeQuestion()
{
    if (m_Mode == MODE_IDLE) {
        m_WindowQuestion.Toggle();
        // Once the level is completed, Escape asks the MODE_SM_EXIT_2 question instead of
        // MODE_SM_EXIT.
        m_Mode = m_LevelCompleted == 1 ? MODE_SM_EXIT_2 : MODE_SM_EXIT;
    } else if (m_Mode == MODE_SM_EXIT || m_Mode == MODE_SM_EXIT_2) {
        m_WindowQuestion.Toggle();
        m_Mode = MODE_IDLE;
    } else {
        // In any other mode, Escape only prints a wait message.
        m_WindowStatus.PrintLine("Please wait for the current action to complete...");
    }
}

void kezGame::ScrollMap(int32_t mouseX, int32_t key)
{
    float direction = 0.0f;
    // The pointer in an edge zone scrolls by one unit. The arrow keys override this with five
    // units, except while the console is open. EMP mode freezes the map.
    if (mouseX < kScrollZone)
        direction = -1.0f;
    else if (mouseX > g_ScreenWidth - kScrollZone)
        direction = 1.0f;
    if (!m_WindowConsole.IsOpen()) {
        if (key == KEY_LEFT)
            direction = -5.0f;
        else if (key == KEY_RIGHT)
            direction = 5.0f;
    }
    if (m_Mode == MODE_ATTACK_EMP)
        direction = 0.0f;
    const float range = MapScrollRange();
    // With a direction of 5 and a g_FrameTime of 0.02, the scroll moves 5 × 0.02 × 500 = 50.
    m_MapScroll += direction * g_FrameTime * kScrollSpeed;
    // The scroll is clamped to plus or minus MapScrollRange().
    if (m_MapScroll < -range)
        m_MapScroll = -range;
    if (m_MapScroll > range)
        m_MapScroll = range;
    // truncf means a drift of 99.9 does not yet play the sound. Each sound moves the reference
    // point to the current scroll.
    if (fabsf(truncf(m_MapScroll - m_MapScrollSoundPos)) >= 100.0f) {
        m_MapScrollSoundPos = m_MapScroll;
        worldPlaySound(kServerOverSound);
    }
}

void kezGame::SelectTargets(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t key)
{
    if (m_ServerCount <= 0)
        return;
    int32_t x = mouseX;
    int32_t y = mouseY;
    const kezServer* selected = SelectedServer();
    // The localhost is selected and the map centred at a level's first frame, whenever the selected server
    // is destroyed, and on the space key.
    if (key == ' ' || (!m_WindowConsole.IsOpen() && (selected == nullptr || selected->m_Integrity == 0))) {
        // The simulated click on the localhost goes through the same hit test as a real click.
        x = m_Servers[kLocalhost].GetScreenX();
        y = m_Servers[kLocalhost].GetScreenY();
        clicked = 1;
        m_MapScroll = 0.0f;
        m_MapScrollSoundPos = 0.0f;
    }
    bool selectedNow = false;
    for (int32_t i = 0; i < m_ServerCount; ++i) {
        kezServer& server = m_Servers[i];
        // MapHitTest returns 1 only once, on the click that selects a server that was not selected
        // before.
        if (MapHitTest(server, x, y, clicked) != 1)
            continue;
        selectedNow = true;
        // The previous selection is cleared unless it is this same server.
        if (kezServer* previous = SelectedServer(); previous && previous != &server)
            previous->ClearSelection();
        server.m_Selected = 1;
        m_SelectedTarget = i;
        const kezServer& localhost = m_Servers[kLocalhost];
        // The trace delay is tripled when the localhost's known access code for this server gives
        // access. For example, 10 becomes 30.
        m_TraceDelay = GetTraceTime();
        if (server.HasAccess(localhost.m_KnownAccessCode[i]))
            m_TraceDelay *= 3.0f;
        // The countdown starts one above the truncated delay, so 30.0 gives 31 and 12.7 gives 13.
        m_CountdownSecond = static_cast<int32_t>(m_TraceDelay) + 1;
        if (GetCPUPower() >= server.m_Firewall) {
            m_WindowStatus.PrintLine("Press the FIREWALL button to hack this server's firewall.");
        } else {
            // When the CPU power falls short, each fully charged tool prints its own hint, so both
            // the EMP and the DOS hint can appear.
            if (localhost.m_EmpCharge == kChargeFull)
                m_WindowStatus.PrintLine("Not enough CPU power. Use the EMP to attack this server.");
            if (localhost.m_DosCharge == kChargeFull)
                m_WindowStatus.PrintLine("Not enough CPU power. Use the DOS to attack this server.");
        }
        if (server.m_AI == 1)
            m_WindowStatus.PrintLine("[WARNING] AI controlled server.");
    }
    // A click that hit no server, inside the band from y 50 to 100 pixels above the bottom of the
    // screen, restarts the click-circle animation at that spot: scale 0, full alpha, fading out.
    if (!selectedNow && y > 50 && y < g_ScreenHeight - 100 && clicked == 1) {
        m_ClickX = x;
        m_ClickY = y;
        kezImage& circle = *g_Skin.Image(kSkinClickCircle);
        circle.m_Scale = 0.0f;
        circle.m_Alpha = 1.0f;
        circle.m_AlphaSpeed = -1.0f;
    }
}

void kezGame::PlaceServersOnMap()
{
    // The map is centred by integer division, then shifted by the scroll. For a 1440-pixel screen
    // and a 2000-pixel map, (−560)/2 = −280, and a scroll of 100 gives −380.
    const int32_t x = static_cast<int32_t>(static_cast<float>((g_ScreenWidth - m_MapWidth) / 2) - m_MapScroll);
    for (int32_t i = 0; i < m_ServerCount; ++i)
        m_Servers[i].SetOffset(x, 50);
}

int32_t kezGame::MapHitTest(kezServer& server, int32_t x, int32_t y, int32_t clicked)
{
    // Hidden or destroyed servers are never hit, and their hover state is left unchanged.
    if (server.m_Revealed == 0 || server.m_Integrity == 0)
        return 0;
    const int32_t sx = server.GetScreenX();
    const int32_t sy = server.GetScreenY();
    // The box is 310 pixels wide, reaching 285 pixels toward the side of the label and 25 pixels
    // away from it. Vertically it spans from sy − 25 to sy + 50, with all bounds exclusive.
    const int32_t left = server.m_LabelRight ? sx - 25 : sx - 285;
    const int32_t right = server.m_LabelRight ? sx + 285 : sx + 25;
    const bool inside = x > left && x < right && y > sy - 25 && y < sy + 50;

    if (clicked == 1 && inside) {
        server.m_PrevClickTime = server.m_LastClickTime;
        server.m_LastClickTime = static_cast<int32_t>(sysClock());
        const long gap = static_cast<long>(server.m_LastClickTime) - server.m_PrevClickTime;
        // Two clicks less than 800 apart arm the flag and reset both times. While the flag stays
        // armed, the function returns 0 before any hover or selection handling.
        if (gap < kDoubleClickMs && server.m_DoubleClickArmed == 0) {
            server.m_DoubleClickArmed = 1;
            server.m_PrevClickTime = -2000;
            server.m_LastClickTime = 0;
        }
        // The localhost never stays armed.
        if (server.m_IsLocalhost || &server == &m_Servers[kLocalhost])
            server.m_DoubleClickArmed = 0;
    }
    if (server.m_DoubleClickArmed == 1)
        return 0;

    const float step = kHoverGlowSpeed * server.m_FrameMs / 1000.0f;
    if (inside) {
        // Entering the box plays the sound once, sets the label scramble to 0.4 and resets the
        // label to the server's name.
        if (server.m_Hovered == 0) {
            server.m_Hovered = 1;
            worldPlaySound(kServerOverSound);
            server.m_LabelScramble = 0.4f;
            snprintf(server.m_Label, sizeof server.m_Label, "%s", server.m_Name);
        }
        server.m_HoverGlow = server.m_HoverGlow + step > kHoverGlowMax ? kHoverGlowMax : server.m_HoverGlow + step;
        // The first click on an unselected server marks it selected and leaves a pending click.
        // The pending click is returned as 1 below and cleared.
        if (clicked == 1 && server.m_Selected == 0) {
            worldPlaySound("kez-audio/soundfx-voice-accessing.wav");
            server.m_ClickPending = 1;
            server.m_Selected = 1;
        }
        // The count grows on each hovered call. Any server the point lies outside of resets it to
        // 0.
        g_HoverCount += 1;
    } else {
        server.m_HoverGlow = server.m_HoverGlow - step < 0.0f ? 0.0f : server.m_HoverGlow - step;
        g_HoverCount = 0;
        server.m_Hovered = 0;
    }
    if (server.m_ClickPending == 1) {
        server.m_ClickPending = 0;
        return 1;
    }
    return 0;
}
