// The command console: the line the player edits in the console window, its history, Tab completion of
// the last word against the command words and the revealed server names, and the fifteen commands.
//
// How the game drives it:
//   Bind(window)                 at each level start, before the level loads (empties the history)
//   Dictionary_Reset(), then Dictionary_Add(name) for every revealed server, when the console opens
//   ProcessKey(key)              every frame while the console window is open (0 when no key)
//   TakeCommand()                at the start of the world update; when not kConsoleNoCommand, close the
//                                window first for kConsoleClose, then RunCommand(code, level, target)
//   GetPromptLine()              every drawn frame while the window is open, drawn at (20, 345)
#pragma once

#include <cstdint>

class kezGameLevel;
class kezTextWindow;

enum kezConsoleCommand : int32_t {
    kConsoleNoCommand = -1,
    kConsoleUnknown = 0,
    kConsoleHelp = 1,
    kConsoleSpoiler = 2,
    kConsoleLs = 3,
    kConsoleCat = 4,
    kConsoleNextLevel = 5,
    kConsoleSysInfo = 6,
    kConsoleCls = 7,
    kConsoleClose = 8,
    kConsoleScan = 9,
    kConsoleBypass = 10,
    kConsoleDelete = 11,
    kConsoleDns = 12,
    kConsolePing = 13,
    kConsoleKillTrace = 14,
    kConsoleCrack = 15,
};

class kezCommandConsole {
public:
    static constexpr int32_t kMaxTokens = 5;
    static constexpr int32_t kLineSize = 1024;
    // Typed characters stop here; the prompt then still fits the console window.
    static constexpr int32_t kMaxTypedLength = 71;
    static constexpr int32_t kHistorySize = 1024;
    // 21 built-in words and at most 50 server names.
    static constexpr int32_t kDictionarySize = 128;
    static constexpr int32_t kDictionaryWordSize = 128;

    kezCommandConsole();
    kezCommandConsole(const kezCommandConsole&) = delete;
    kezCommandConsole& operator=(const kezCommandConsole&) = delete;

    // The console window receives all output (not owned). Empties the history; the line stays.
    void Bind(kezTextWindow& output);

    // One key code of the frame: edits the line, browses the history, completes, or enters the line.
    void ProcessKey(int32_t key);
    // Splits the line into words, recognises the command, echoes and records the line.
    void ExecuteLine();
    // The command waiting to run (kConsoleNoCommand when none); it no longer waits afterwards.
    int32_t TakeCommand();
    // "console/> " with the line and its blinking caret; advances the blink by g_FrameTime.
    const char* GetPromptLine();
    // Runs one command against the level; selectedTarget is the server selected on the map, -1 none.
    void RunCommand(int32_t code, kezGameLevel& level, int32_t selectedTarget);

    void Dictionary_Add(const char* word);
    // Cuts the dictionary back to the built-in words.
    void Dictionary_Reset();
    // The n-th word (from 0, in dictionary order) that begins with the whole prefix; nullptr when fewer match.
    const char* Dictionary_Match(const char* prefix, int32_t n);

    // The code of a command word: the word compared exactly, kConsoleUnknown for any other.
    static int32_t CommandCode(const char* word);

    int32_t m_TokenCount = 0;
    char m_Tokens[kMaxTokens][kLineSize] = {};
    int32_t m_PendingCommand = kConsoleNoCommand;
    kezTextWindow* m_Output = nullptr;
    char m_InputLine[kLineSize] = {};
    char m_PromptLine[kLineSize + 16] = {};
    int32_t m_Cursor = 0;
    float m_BlinkTimer = 0.0f;
    char m_Dictionary[kDictionarySize][kDictionaryWordSize] = {};
    int32_t m_DictionaryCount = 0;
    char m_CompletionPrefix[kLineSize] = {};
    const char* m_CompletionMatch = nullptr;
    int32_t m_CompletionStart = 0;
    int32_t m_CompletionIndex = 0;
    int32_t m_DictionaryBase = 0;
    // One slot more than the entries: the line being edited when browsing began.
    char m_History[kHistorySize + 1][kLineSize] = {};
    int32_t m_HistoryCount = 0;
    int32_t m_HistoryPos = -1;

private:
    void InsertCharacter(char c);
    void HistoryBack();
    void HistoryForward();
    void Complete();
    void Record(const char* line);
    // Makes text the line being edited, the cursor at its end.
    void SetLine(const char* text);
    int32_t LineLength() const;
};
