// The game object: the level's world plus the in-game state (selection, bounced link, trace countdown,
// the open tool) and the game's windows. One instance, g_Game, lives for the whole run.
#pragma once

#include "console/kezCommandConsole.h"
#include "gui/kezTextWindow.h"
#include "render/kezImage.h"
#include "system/kezFrameInput.h"
#include "tools/kezDosAttack.h"
#include "tools/kezEmpAttack.h"
#include "tools/kezFirewallAttack.h"
#include "tools/kezHardware.h"
#include "tools/kezKeyCrack.h"
#include "tools/kezRetinalScan.h"
#include "tools/kezServerInterface.h"
#include "tools/kezToolContext.h"
#include "tools/kezVoicePrint.h"
#include "world/kezGameLevel.h"
#include "world/kezWorldLimits.h"

#include <cstdint>

// Size of the frame-rate graph under the map.
constexpr int32_t kFpsHistorySize = 200;

class kezGame : public kezGameLevel {
public:
    kezGame() = default;

    // Level start: the windows and display state, then the in-game state (before LoadLevel).
    void SetupGame();
    void ResetGame();

    // One frame of play, in this order: the player's input, the world's rules, the drawing.
    void UpdateGame(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown, int32_t key);
    // Returns the level outcome: 0 play on, 1 back to the menu, 2 level completed.
    int32_t UpdateWorld(float frameMs);
    void RenderGame();

    // Level intro screen: 0 draw (building it on the first call), -1 show the briefing whole, 1 close.
    int32_t LevelIntro(int32_t mode);
    // Mission-end screen: 0 draw (building it on the first call), 1 close.
    int32_t MissionEnd(int32_t mode);

    // The bounced link: servers the player routes through, adding their CPU power.
    void BounceAdd(int32_t server);
    void BounceRemove(int32_t server);
    int32_t BounceFind(int32_t server) const;

    // 1 when the server has just been clicked and was not selected before.
    int32_t MapHitTest(kezServer& server, int32_t x, int32_t y, int32_t clicked);
    int32_t GetCPUPower() const;
    // Seconds before a newly selected target starts tracing the player.
    float GetTraceTime() const;
    // Refusals: each reports its error and returns 1 when the action must not go on.
    int32_t IsBusy();
    int32_t IsInBounceLink(int32_t server);
    void ReportError(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // Drawing pieces of the game screen.
    void DrawTargetMap(float scroll);
    void DrawServer(kezServer& server, int32_t knownCode);
    void DrawScoreboard(kezTextWindow& window);

    // The hacking tools, each bridged to its unit in src/tools/ (kezGameToolsI.cpp, kezGameToolsII.cpp).
    // A start returns true when the tool took over (the toolbar then sets its mode); a run is the tool's
    // per-frame step while its mode is on and its window open, drawing the window itself.
    bool StartFirewallAttack();
    void RunFirewallAttack();
    // Escape: the attack closes itself as if its button were clicked.
    void RequestFirewallClose();
    bool StartDos();
    void RunDos();
    // While the attack runs the DOS window takes no input.
    bool DosRunning() const;
    bool StartEmp();
    void RunEmp();
    // A click starts or stops the dish.
    void EmpClick();
    void ResetEmp();
    bool StartVoicePrint();
    void RunVoicePrint();
    bool StartRetinalScan();
    void RunRetinalScan();
    bool StartKeyCrack();
    void RunKeyCrack();
    bool OpenInterface();
    void RunInterface();
    // The interface's file viewer is showing (it then takes the input in place of the interface).
    bool InterfaceFileViewShowing() const;
    bool OpenHardware();
    void RunHardware();
    void RunMessages();

    // What a tool is handed this frame, with its own window.
    kezToolContext ToolContext(kezTextWindow& window);

    // The frame's input as one record, for the tools.
    kezFrameInput FrameInput() const { return {m_InputX, m_InputY, m_InputClicked, m_InputMouseDown, m_InputKey}; }
    // The selected server, or null when none (or an index past the level's servers).
    kezServer* SelectedServer();

    int32_t m_SelectedTarget = -1;
    int32_t m_Mode = 0;
    int32_t m_SavedMode = 0;
    float m_PlayTime = 0.0f;
    float m_TraceDelay = 0.0f;
    int32_t m_CountdownSecond = 0;
    int32_t m_BounceLink[kMaxBounceLink] = {};
    int32_t m_BounceCount = 0;
    int32_t m_LevelOutcome = 0;
    float m_LastFrameMs = 0.0f;
    int32_t m_LowestIntegrity = 4;
    int32_t m_FailureShown = 0;
    int32_t m_LastTraceWhole = 0;
    int32_t m_Blink = 0;
    float m_MapScroll = 0.0f;
    float m_MapScrollSoundPos = 0.0f;
    int32_t m_EmpDishX = 5;
    int32_t m_EmpDishY = 0;
    // The repeating timer of the fade bar's sweep across the map.
    float m_FadeTimer = 0.0f;
    float m_FadeTimerLimit = 30.0f;
    int32_t m_FadeTimerRunning = 0;

    // The frame's input, as the tools read it.
    int32_t m_InputX = 0;
    int32_t m_InputY = 0;
    int32_t m_InputClicked = 0;
    int32_t m_InputMouseDown = 0;
    int32_t m_InputKey = 0;

    // Display state of the game screen.
    int32_t m_ClickX = -100;
    int32_t m_ClickY = -100;
    int32_t m_RenderFrames = 0;
    int32_t m_FpsHistory[kFpsHistorySize] = {};

    kezCommandConsole m_Console;

    // Tool state.
    kezKeyCrack m_KeyCrack;
    kezRetinalScan m_RetinalScan;
    kezVoicePrint m_VoicePrintTool;
    kezDosAttack m_DosAttack;
    kezEmpAttack m_EmpAttack;
    kezFirewallAttack m_FirewallAttack;
    kezHardware m_Hardware;
    kezServerInterface m_Interface;

    // Hints, warnings and errors; the objectives list with its status marks; the AI chat ticker.
    kezTextWindow m_WindowStatus;
    kezTextWindow m_WindowObjectives;
    kezTextWindow m_WindowTicker;
    kezTextWindow m_WindowConsole;
    kezTextWindow m_WindowHelp;
    kezTextWindow m_WindowAchievements;
    kezTextWindow m_WindowToolbar;
    kezTextWindow m_WindowQuestion;
    kezTextWindow m_WindowNotice;
    kezTextWindow m_WindowPaused;
    kezTextWindow m_WindowNewMessage;
    // Tool windows.
    kezTextWindow m_WindowFirewall;
    kezTextWindow m_WindowDos;
    kezTextWindow m_WindowVoicePrint;
    kezTextWindow m_WindowKeyCrack;
    kezTextWindow m_WindowRetinalScan;
    kezTextWindow m_WindowHardware;
    kezTextWindow m_WindowInterface;
    kezTextWindow m_WindowFileView;
    kezTextWindow m_WindowMessages;
    kezTextWindow m_WindowMessageText;

    // Level intro and mission end.
    kezTextWindow m_WindowLevelIntro;
    kezImage m_LevelScreenshotImage;
    int32_t m_InfoScreenBuilt = 0;

private:
    // Input steps (kezGameInput.cpp).
    void HandleMusicKeys(int32_t key);
    // Returns true when the frame's input ends with the pause keys.
    bool HandlePause(int32_t key);
    void HandleToolInput(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown);
    // Returns true when Escape closed a window.
    bool HandleEscapeChain();
    void HandleGameLostNotice(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown);
    void HandleNewMessageNotifier(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown);
    void HandleQuestions(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown);
    void HandleEscapeQuestion();
    void ScrollMap(int32_t mouseX, int32_t key);
    void SelectTargets(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t key);
    void PlaceServersOnMap();
    // Toolbar (kezGameToolbar.cpp).
    void HandleToolbar(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown, int32_t key);
    // Returns true when the common checks for a tool on the selected target pass.
    bool ToolChecks(bool needAccess);
    bool CloseIfMode(int32_t mode, kezTextWindow& window);
    void OpenConsole();
    // The line entered in the console runs one frame later, here (kezGameConsole.cpp).
    void RunConsoleCommand();
    // A key while the console window is open.
    void ConsoleKey(int32_t key);
    // World steps (kezGameWorld.cpp).
    void UpdateTrace(float dt);
    void UpdateLevelState();
    void UpdateBounceRequests();
    void CompleteLevel();
    void LoseScore();
    // Drawing (kezGameRender.cpp).
    // The servers the screen draws: the level's count kept within the server table.
    int32_t DrawnServerCount() const;
    bool IsDrawnServer(int32_t index) const;
    void DrawBottomStrip();
    void DrawLinks();
    // Mode label, frame rate, clock and the frame-rate graph.
    void DrawDiagnostics();
    void DrawTopTexts();
    void DrawChargeStrips();
    void DrawToolWindows();
    // Console, help, achievements and objectives.
    void DrawInfoWindows();
    void DrawDialogs();
    void DrawEdgeArrows();
    static void CopyOpaqueWithoutBlending(kezImage& image);
    // The map picture whose scaled copy the renderer refused (it is then scaled at each draw).
    SDL_Texture* m_MapScaleRefused = nullptr;
};

extern kezGame g_Game;
// Set when the last level of a mod has been completed; read by the mission end.
extern int32_t g_ModCompleted;
