// Level start: every game window with its place, picture and buttons, then the in-game state.
#include "game/kezGame.h"

#include "game/kezGameModes.h"
#include "gui/kezGuiSkin.h"
#include "online/kezGameAchievements.h"
#include "persist/kezPlayerProfileManager.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"

namespace {

// RGB of the status window's text.
constexpr float kHighlight[3] = {0.67f, 0.87f, 0.003f};
// RGB of the ticker text.
constexpr float kOrange[3] = {0.98f, 0.64f, 0.07f};

// A button: the normal picture shown, the hover picture shown while the pointer is over it.
void SetButton(kezTextWindow& window, int32_t item, int32_t normalSkin, int32_t hoverSkin, int32_t x, int32_t y)
{
    // A button fills item and item+1, so buttons sit on even indices or must leave the next index
    // free.
    window.SetItem(item, g_Skin.Image(normalSkin), x, y, 1);
    window.SetItem(item + 1, g_Skin.Image(hoverSkin), x, y, 0);
    window.SetHoverPartner(item, item + 1);
}

// A window framed by a skin picture, whose size it takes.
void CreateFramed(kezTextWindow& window, int32_t x, int32_t y, int32_t skin)
{
    // Every framed window is 630 by 380, whichever picture frames it.
    window.Create(x, y, 630, 380);
    window.SetBackground(g_Skin.Image(skin));
}

// One toolbar button: its item index, normal and hover skin images, and position inside the
// toolbar.
struct ToolbarButton {
    int32_t item, normal, hover, x, y;
};

// Items step by two because each button's hover image takes the next index; the top row sits at
// y=20 and the bottom row at y=70.
constexpr ToolbarButton kToolbarButtons[] = {
    {0, kSkinToolbarFirewall, kSkinToolbarFirewallOver, 240, 20},
    {2, kSkinToolbarDos, kSkinToolbarDosOver, 360, 20},
    {4, kSkinToolbarEmp, kSkinToolbarEmpOver, 480, 20},
    {6, kSkinToolbarVoicePrint, kSkinToolbarVoicePrintOver, 600, 20},
    {8, kSkinToolbarRetina, kSkinToolbarRetinaOver, 720, 20},
    {10, kSkinToolbarKeyCrack, kSkinToolbarKeyCrackOver, 840, 20},
    {12, kSkinToolbarInterface, kSkinToolbarInterfaceOver, 960, 20},
    {14, kSkinToolbarConsole, kSkinToolbarConsoleOver, 1080, 20},
    {16, kSkinToolbarHardware, kSkinToolbarHardwareOver, 240, 70},
    {18, kSkinToolbarMessages, kSkinToolbarMessagesOver, 360, 70},
    {20, kSkinToolbarObjectives, kSkinToolbarObjectivesOver, 960, 70},
    {22, kSkinToolbarAchievements, kSkinToolbarAchievementsOver, 1080, 70},
    {24, kSkinToolbarHelp, kSkinToolbarHelpOver, 1140, 70},
};

// The small round buttons (achievements, help) answer over 40 pixels instead of 100.
constexpr int32_t kNarrowButtonFirstItem = 22;
// Applied to items 22 to 25, which are both pictures of the achievements and help buttons.
constexpr int32_t kNarrowButtonWidth = 40;

} // namespace

// Builds every in-game window for the current screen size and resets the map scroll and timers;
// per-level state is left to ResetGame.
void kezGame::SetupGame()
{
    const int32_t w = g_ScreenWidth;
    const int32_t h = g_ScreenHeight;
    // c and d centre the 630-wide tool windows across the screen and within a 530-pixel-tall area
    // pushed 50 down, e.g. w=1280 gives c=325. g and hh centre the 320 by 345 dialogs the same
    // way, and band centres the 1024-wide ticker.
    const int32_t c = (w - 630) / 2;
    const int32_t d = (h - 530) / 2 + 50;
    const int32_t g = (w - 320) / 2;
    const int32_t hh = (h - 345) / 2 + 50;
    const int32_t band = (w - 1024) / 2;

    // Marks the info screen as not built.
    m_InfoScreenBuilt = 0;

    CreateFramed(m_WindowConsole, c, d, kSkinWindowConsole);
    // The console loses one text row relative to what Create gave it, and the help window below
    // gains one.
    m_WindowConsole.m_Rows -= 1;
    // The console is bound only after its window has been created.
    m_Console.Bind(m_WindowConsole);
    CreateFramed(m_WindowObjectives, c, d, kSkinWindowObjectives);
    CreateFramed(m_WindowHelp, c, d, kSkinWindowHelp);
    m_WindowHelp.m_Rows += 1;
    m_WindowHelp.LoadText("kez-text/english/help-game.txt");
    // Logs the help window's text grid once its text is loaded.
    sysLog("m_WindowHelp(%d,%d)", m_WindowHelp.m_Columns, m_WindowHelp.m_Rows);
    CreateFramed(m_WindowAchievements, c, d, kSkinWindowAchievements);

    // The toolbar is 1420 wide, centred, across the bottom 110 pixels of the screen.
    m_WindowToolbar.Create((w - 1420) / 2, h - 110, 1420, 110);
    m_WindowToolbar.SetBackground(g_Skin.Image(kSkinToolbar));
    for (const ToolbarButton& button : kToolbarButtons)
        SetButton(m_WindowToolbar, button.item, button.normal, button.hover, button.x, button.y);
    for (int32_t item = kNarrowButtonFirstItem; item <= kNarrowButtonFirstItem + 3; ++item)
        m_WindowToolbar.m_HoverWidth[item] = kNarrowButtonWidth;
    m_WindowToolbar.Toggle();

    // The status line sits 480 pixels into the toolbar, in its bottom 50 pixels.
    m_WindowStatus.Create((w - 1420) / 2 + 480, h - 50, 460, 45);
    m_WindowStatus.SetTextOffset(10, 1);
    m_WindowStatus.SetTextColor(kHighlight[0], kHighlight[1], kHighlight[2]);
    m_WindowStatus.Show();

    m_WindowQuestion.Create(g, hh, 320, 345);
    m_WindowQuestion.SetBackground(g_Skin.Image(kSkinSystemMessageQuestion));
    // Both the question and notice dialogs use font 0.
    m_WindowQuestion.m_Font = 0;
    SetButton(m_WindowQuestion, 0, kSkinButtonYes, kSkinButtonYesOver, 20, 145);
    SetButton(m_WindowQuestion, 2, kSkinButtonNo, kSkinButtonNoOver, 200, 145);
    m_WindowNotice.Create(g, hh, 320, 345);
    m_WindowNotice.SetBackground(g_Skin.Image(kSkinSystemMessageNotice));
    m_WindowNotice.m_Font = 0;
    SetButton(m_WindowNotice, 0, kSkinButtonOk0, kSkinButtonOk1, 110, 145);

    CreateFramed(m_WindowDos, c, d, kSkinDosWindow);
    // Cancel takes items 0 and 1; the four sliders take items 2 to 5, 30 pixels apart.
    SetButton(m_WindowDos, 0, kSkinButtonCancel, kSkinButtonCancelOver, 510, 54);
    for (int32_t k = 0; k < 4; ++k)
        m_WindowDos.SetItem(2 + k, g_Skin.Image(kSkinSlider), 20, 175 + 30 * k, 1);

    CreateFramed(m_WindowHardware, c, d, kSkinHardwareWindow);
    SetButton(m_WindowHardware, 0, kSkinButtonUpgradeFirewall0, kSkinButtonUpgradeFirewall1, 20, 275);
    SetButton(m_WindowHardware, 2, kSkinButtonUpgradeCpu0, kSkinButtonUpgradeCpu1, 265, 275);
    SetButton(m_WindowHardware, 4, kSkinButtonUpgradeIntegrity0, kSkinButtonUpgradeIntegrity1, 510, 275);

    CreateFramed(m_WindowInterface, c, d, kSkinInterfaceWindow);
    SetButton(m_WindowInterface, 0, kSkinButtonLogout0, kSkinButtonLogout1, 510, 44);
    SetButton(m_WindowInterface, 2, kSkinButtonTransfer0, kSkinButtonTransfer1, 509, 241);
    SetButton(m_WindowInterface, 4, kSkinButtonUpload0, kSkinButtonUpload1, 120, 241);
    SetButton(m_WindowInterface, 6, kSkinButtonDownload0, kSkinButtonDownload1, 20, 241);
    SetButton(m_WindowInterface, 8, kSkinButtonView0, kSkinButtonView1, 220, 241);
    // Delete takes items 17 and 18, clear of the toggle items 10 to 15.
    SetButton(m_WindowInterface, 17, kSkinButtonDelete0, kSkinButtonDelete1, 320, 241);
    for (int32_t k = 0; k < 3; ++k) {
        // Each of the three toggles has two images at the same spot, items 10+2k and 11+2k, both
        // hidden at first.
        m_WindowInterface.SetItem(10 + 2 * k, g_Skin.Image(kSkinToggle0), 20, 285 + 30 * k, 0);
        m_WindowInterface.SetItem(11 + 2 * k, g_Skin.Image(kSkinToggle1), 20, 285 + 30 * k, 0);
    }
    CreateFramed(m_WindowFileView, c, d, kSkinFileViewWindow);
    SetButton(m_WindowFileView, 0, kSkinButtonClose0, kSkinButtonClose1, 510, 333);

    CreateFramed(m_WindowFirewall, c, d, kSkinFirewallAttackWindow);
    SetButton(m_WindowFirewall, 0, kSkinButtonLogout0, kSkinButtonLogout1, 265, 333);
    CreateFramed(m_WindowKeyCrack, c, d, kSkinWindowKeyCrack);
    SetButton(m_WindowKeyCrack, 0, kSkinButtonLogin, kSkinButtonLoginOver, 75, 330);
    SetButton(m_WindowKeyCrack, 2, kSkinButtonCancel, kSkinButtonCancelOver, 455, 330);
    CreateFramed(m_WindowRetinalScan, c, d, kSkinWindowRetinalScan);
    SetButton(m_WindowRetinalScan, 0, kSkinButtonLogin, kSkinButtonLoginOver, 75, 330);
    SetButton(m_WindowRetinalScan, 2, kSkinButtonCancel, kSkinButtonCancelOver, 455, 330);

    CreateFramed(m_WindowMessages, c, d, kSkinWindowMessages);
    SetButton(m_WindowMessages, 0, kSkinButtonClose0, kSkinButtonClose1, 20, 333);
    // The message text sits inside the messages frame, 240 pixels right of and 40 pixels below its
    // corner.
    m_WindowMessageText.Create(c + 240, d + 40, 370, 320);
    m_WindowMessageText.SetTextOffset(5, 5);
    m_WindowMessageText.Show();

    CreateFramed(m_WindowVoicePrint, c, d, kSkinVoicePrintWindow);
    SetButton(m_WindowVoicePrint, 0, kSkinButtonLogin, kSkinButtonLoginOver, 510, 54);
    SetButton(m_WindowVoicePrint, 2, kSkinButtonCancel, kSkinButtonCancelOver, 510, 102);
    // Login and cancel take items 0 to 3, so the three sliders take 4 to 6.
    for (int32_t k = 0; k < 3; ++k)
        m_WindowVoicePrint.SetItem(4 + k, g_Skin.Image(kSkinSlider), 20, 175 + 30 * k, 1);

    // The new-message notifier is centred just above the toolbar.
    m_WindowNewMessage.Create((w - 350) / 2, h - 145, 350, 45);
    m_WindowNewMessage.SetBackground(g_Skin.Image(kSkinNewMessageNotifier));
    SetButton(m_WindowNewMessage, 0, kSkinButtonRead0, kSkinButtonRead1, 235, 11);

    m_WindowPaused.Create(g, hh, 320, 345);
    m_WindowPaused.SetBackground(g_Skin.Image(kSkinWindowPaused));

    m_WindowTicker.Create(band, 37, 1024, 30);
    m_WindowTicker.SetTextOffset(0, 0);
    m_WindowTicker.SetTextColor(kOrange[0], kOrange[1], kOrange[2]);
    // The ticker holds a single row.
    m_WindowTicker.m_Rows = 1;
    m_WindowTicker.Show();

    m_MapScroll = 0.0f;
    m_MapScrollSoundPos = 0.0f;
    m_PlayTime = 0.0f;
    m_Blink = 0;
    m_LastTraceWhole = 0;

    // Achievements are loaded once every window exists.
    g_Achievements.LoadAchievements();
}

// Clears per-level state only; the windows built by SetupGame are kept.
void kezGame::ResetGame()
{
    g_ModCompleted = 0;
    m_LocalhostIndex = kLocalhost;
    // -1 means no target, for which SelectedServer returns null.
    m_SelectedTarget = -1;
    m_LastFrameMs = 0.0f;
    m_PlayTime = 0.0f;

    ResetEmp();
    // The voiceprint's scan lines start over with each level.
    m_VoicePrintTool = kezVoicePrint{};
    m_EmpDishX = 5;
    // The EMP dish sits 5 pixels from the left and 315 pixels above the bottom edge.
    m_EmpDishY = g_ScreenHeight - 315;

    m_FadeTimer = 0.0f;
    // The fade timer starts at 0 and runs toward a limit of 30.
    m_FadeTimerLimit = 30.0f;
    m_FadeTimerRunning = 1;

    m_LevelOutcome = 0;
    m_FailureShown = 0;
    m_Mode = MODE_IDLE;
    m_SavedMode = MODE_IDLE;
    m_BounceCount = 0;
    m_LowestIntegrity = 4;
    m_CountdownSecond = 0;

    // Every objective item loses its image and is hidden.
    for (int32_t i = 0; i < kezTextWindow::kMaxItems; ++i) {
        m_WindowObjectives.m_ItemImage[i] = nullptr;
        m_WindowObjectives.m_ItemVisible[i] = 0;
    }
    m_WindowStatus.Clear();
    m_WindowConsole.Clear();
    m_WindowTicker.Clear();

    m_TraceDelay = 0.0f;

    static const char* const kDifficultyNames[] = {"Easy", "Medium", "Hard"};
    // Below 1 is Easy, below 2 is Medium, anything higher is Hard; 1.5 gives Medium. Printed after
    // the clears, so it is the first status line.
    const int32_t difficulty = g_Difficulty >= 2.0f ? 2 : (g_Difficulty >= 1.0f ? 1 : 0);
    m_WindowStatus.PrintLine("Game difficulty: [%s]", kDifficultyNames[difficulty]);
}

// Null for -1 or any index outside 0..m_ServerCount-1.
kezServer* kezGame::SelectedServer()
{
    if (m_SelectedTarget < 0 || m_SelectedTarget >= m_ServerCount)
        return nullptr;
    return &m_Servers[m_SelectedTarget];
}

kezToolContext kezGame::ToolContext(kezTextWindow& window)
{
    // A fresh context on each call, with CPU power worked out now from localhost and the bounce
    // link.
    return {*this, m_SelectedTarget, window, m_WindowStatus, FrameInput(), m_Mode, GetCPUPower()};
}
