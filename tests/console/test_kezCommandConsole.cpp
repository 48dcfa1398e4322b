// The console's input line: editing keys, Tab completion, history, splitting entered lines, the echo and
// the blinking prompt.
#include "console/kezConsoleTestFixture.h"

#include "render/kezFrameTime.h"

#include <string>
#include <vector>

namespace {

// Exercises the console's input line through the ConsoleTest fixture: keys typed with Press, lines
// entered and split into tokens, and the command code TakeCommand hands over. Editing and
// completion run as a table of KeyCase rows. Each row names the keys pressed, the server names
// added to the dictionary first, and the line and cursor expected after. Separate tests cover
// history, the five-token split with its echo, command codes, the blinking prompt driven by
// g_FrameTime, and dictionary reset and debug logging.
struct KeyCase {
    const char* m_Name;
    std::string m_Keys;
    std::vector<std::string> m_Servers; // revealed server names added to the dictionary
    std::string m_Line;
    int32_t m_Cursor;
};

// k71 fills the line to its 71-character limit; k70 leaves room for one more.
const std::string k71(71, 'x');
const std::string k70(70, 'x');

// Each row starts from an empty line and the built-in dictionary. Tab cycles through the matches
// of the last word in dictionary order, built-in words before added servers, and stays on the last
// match. The rows show "v" landing on "voiceprint" for two Tabs before "vault", and "b" never
// reaching "Bravo". Characters such as ':' and '_' are dropped and capitals are lowered.
const KeyCase kKeyCases[] = {
    {"UpperCaseIsLowered", "SCAN", {}, "scan", 4},
    {"RefusedCharactersAreIgnored", "a:_!%/B", {}, "ab", 2},
    {"LineStopsAt71Characters", k71 + "y", {}, k71, 71},
    {"BackspaceMakesRoomAgain", k71 + "{bs}y", {}, k70 + "y", 71},
    {"InsertAtTheCursor", "sn{left}c", {}, "scn", 2},
    {"BackspaceAtTheStartDoesNothing", "ab{home}{bs}", {}, "ab", 0},
    {"DeleteTakesTheCharacterAtTheCursor", "abc{home}{del}", {}, "bc", 0},
    {"DeleteAtTheEndDoesNothing", "abc{del}", {}, "abc", 3},
    {"CursorStaysInsideTheLine", "ab{left}{left}{left}{right}{right}{right}", {}, "ab", 2},
    {"HomeAndEnd", "ab{home}x{end}y", {}, "xaby", 4},
    {"TabCompletesTheFirstMatch", "he{tab}", {}, "help", 4},
    {"VoiceprintIsOfferedTwice", "v{tab}{tab}", {"vault"}, "voiceprint", 10},
    {"ServersComeAfterTheBuiltInWords", "v{tab}{tab}{tab}", {"vault"}, "vault", 5},
    {"TheLastMatchStays", "v{tab}{tab}{tab}", {}, "voiceprint", 10},
    {"TheLastServerStays", "v{tab}{tab}{tab}{tab}", {"vault"}, "vault", 5},
    {"OnlyTheLastWordIsCompleted", "bypass r{tab}", {}, "bypass retinalscan", 18},
    {"AnEmptyPrefixMatchesEveryWord", "scan {tab}", {}, "scan help", 9},
    {"TabAwayFromTheEndDoesNothing", "scan h{left}{tab}", {}, "scan h", 5},
    {"MatchesFollowDictionaryOrder", "c{tab}{tab}{tab}", {}, "close", 5},
    {"AnotherKeyStartsANewCompletion", "c{tab}{tab} {tab}", {}, "cls help", 8},
    {"ServerNamesAreCaseSensitive", "b{tab}{tab}", {"Bravo"}, "bypass", 6},
    {"ServerNamesAreCompleted", "scan vault.{tab}", {"vault.a", "vault.b"}, "scan vault.a", 12},
    {"ServerNamesStepInOrder", "ping va{tab}{tab}", {"vault.a", "vault.b"}, "ping vault.b", 12},
};

// gtest prints a failing parameter through PrintTo; only the case name is shown instead of the
// struct's raw bytes.
void PrintTo(const KeyCase& c, std::ostream* os)
{
    *os << c.m_Name;
}

class ConsoleKeys : public ConsoleTest, public testing::WithParamInterface<KeyCase> {};

} // namespace

TEST_P(ConsoleKeys, EditAndComplete)
{
    const KeyCase& c = GetParam();
    // Added before typing so that Tab finds them after the built-in words.
    for (const std::string& server : c.m_Servers)
        m_Console->Dictionary_Add(server.c_str());
    Press(c.m_Keys);
    EXPECT_EQ(Line(), c.m_Line);
    EXPECT_EQ(m_Console->m_Cursor, c.m_Cursor);
    // Editing keys only change the line; nothing reaches the window until Enter.
    EXPECT_EQ(Queue(), "") << "editing types nothing";
}

// Each instance is named after m_Name, so every name in the table must be unique and made of
// identifier characters.
INSTANTIATE_TEST_SUITE_P(Console, ConsoleKeys, testing::ValuesIn(kKeyCases),
                         [](const testing::TestParamInfo<KeyCase>& info) { return info.param.m_Name; });

TEST_F(ConsoleTest, HistoryWalksBackAndForwardToTheSavedLine)
{
    // History gets "ls" and "cat a.txt"; "he" is left as the unfinished line.
    Press("ls{enter}cat a.txt{enter}foo{enter}{enter}he");
    EXPECT_EQ(m_Console->m_HistoryCount, 2) << "the unknown word and the empty line are not recorded";

    // Up stops at the oldest entry, and Down past the newest brings back the unfinished "he" and
    // stops there; the cursor follows to the line's end each time.
    const struct {
        const char* m_Key;
        const char* m_Line;
    } steps[] = {
        {"{up}", "cat a.txt"}, {"{up}", "ls"},   {"{up}", "ls"},        {"{down}", "cat a.txt"},
        {"{down}", "he"},      {"{down}", "he"}, {"{up}", "cat a.txt"}, {"{down}", "he"},
    };
    for (const auto& step : steps) {
        Press(step.m_Key);
        EXPECT_EQ(Line(), step.m_Line) << "after " << step.m_Key;
        EXPECT_EQ(m_Console->m_Cursor, static_cast<int32_t>(strlen(step.m_Line)));
    }
}

TEST_F(ConsoleTest, HistoryKeysWithoutHistoryChangeNothing)
{
    Press("sc{up}{down}");
    EXPECT_EQ(Line(), "sc");
    // -1 means no history entry is selected.
    EXPECT_EQ(m_Console->m_HistoryPos, -1);
}

TEST_F(ConsoleTest, BindEmptiesTheHistoryButKeepsTheLine)
{
    Press("ls{enter}half");
    // Binding again clears the history but not the line being typed.
    m_Console->Bind(*m_Window);
    Press("{up}");
    EXPECT_EQ(Line(), "half");
    EXPECT_EQ(m_Console->m_HistoryCount, 0);
}

TEST_F(ConsoleTest, HistoryKeepsThe1024NewestLines)
{
    // 1030 lines are entered and 1024 kept, so "ls 0" to "ls 5" are gone and index 0 holds "ls 6".
    for (int i = 0; i < 1030; ++i)
        Press("ls " + std::to_string(i) + "{enter}");
    EXPECT_EQ(m_Console->m_HistoryCount, 1024);
    EXPECT_STREQ(m_Console->m_History[0], "ls 6");
    EXPECT_STREQ(m_Console->m_History[1023], "ls 1029");
    Press("draft{up}");
    EXPECT_EQ(Line(), "ls 1029");
    Press("{down}");
    EXPECT_EQ(Line(), "draft");
}

TEST_F(ConsoleTest, EnteredLinesAreSplitIntoAtMostFiveWords)
{
    // Words past the fifth are dropped. Leading spaces are ignored, but trailing space after the
    // last word leaves an empty token, so "  cat   notes.txt  " splits into three; unused slots up
    // to kMaxTokens stay empty. "voiceprint" is a dictionary word but no command. The echo repeats
    // the line as typed, spaces included.
    const struct {
        const char* m_Line;
        std::vector<std::string> m_Tokens;
        int32_t m_Code;
    } cases[] = {
        {"  cat   notes.txt  ", {"cat", "notes.txt", ""}, kConsoleCat},
        {"a b c d e f g", {"a", "b", "c", "d", "e"}, kConsoleUnknown},
        {"bypass voiceprint gamma sesame", {"bypass", "voiceprint", "gamma", "sesame"}, kConsoleBypass},
        {"ls", {"ls"}, kConsoleLs},
        {"   ", {""}, kConsoleUnknown},
        {"voiceprint", {"voiceprint"}, kConsoleUnknown},
        {"helpme", {"helpme"}, kConsoleUnknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Line);
        m_Window->m_PendingText[0] = '\0';
        Press(std::string(c.m_Line) + "{enter}");
        ASSERT_EQ(m_Console->m_TokenCount, static_cast<int32_t>(c.m_Tokens.size()));
        for (size_t i = 0; i < c.m_Tokens.size(); ++i)
            EXPECT_EQ(m_Console->m_Tokens[i], c.m_Tokens[i]) << "token " << i;
        for (size_t i = c.m_Tokens.size(); i < kezCommandConsole::kMaxTokens; ++i)
            EXPECT_STREQ(m_Console->m_Tokens[i], "") << "token " << i;
        EXPECT_EQ(m_Console->TakeCommand(), c.m_Code);
        EXPECT_EQ(Queue(), "/c2> " + std::string(c.m_Line) + "\n");
        EXPECT_EQ(Line(), "");
        EXPECT_EQ(m_Console->m_Cursor, 0);
    }
}

TEST_F(ConsoleTest, EveryCommandWordHasItsCode)
{
    const char* const words[] = {"help", "spoiler", "ls",     "cat", "nextlevel", "sysinfo",   "cls",  "close",
                                 "scan", "bypass",  "delete", "dns", "ping",      "killtrace", "crack"};
    // Codes 1 to 15 follow the order of words, so the array must keep the command numbering.
    for (int32_t code = 1; code <= 15; ++code) {
        Press(std::string(words[code - 1]) + "{enter}");
        EXPECT_EQ(m_Console->TakeCommand(), code) << words[code - 1];
    }
    Press("LS{enter}");
    EXPECT_EQ(m_Console->TakeCommand(), kConsoleLs) << "typed capitals arrive lower case";
}

TEST_F(ConsoleTest, AnEmptyLineIsNotEchoedAndRunsNothing)
{
    Press("{enter}");
    EXPECT_EQ(Queue(), "");
    EXPECT_EQ(m_Console->TakeCommand(), kConsoleNoCommand);
}

TEST_F(ConsoleTest, OnlyTheLastEnteredCommandWaits)
{
    // A second command entered before TakeCommand replaces the first, and taking it clears it.
    Press("ls{enter}cls{enter}");
    EXPECT_EQ(m_Console->TakeCommand(), kConsoleCls);
    EXPECT_EQ(m_Console->TakeCommand(), kConsoleNoCommand);
}

TEST_F(ConsoleTest, PromptShowsTheCaretForHalfASecond)
{
    // The caret sits at the cursor, two characters in. Each GetPromptLine call adds g_FrameTime to
    // the timer, giving the running sums 0.25, 0.5, 0.99 and 1.0, then 0.25 after the wrap; the
    // caret shows only below 0.5.
    Press("scan{left}{left}");
    const struct {
        float m_FrameTime;
        const char* m_Prompt;
    } frames[] = {
        {0.25f, "console/> sc|an"}, {0.25f, "console/> sc an"},
        {0.49f, "console/> sc an"}, {0.01f, "console/> sc an"}, // the timer reaches 1 and starts over
        {0.25f, "console/> sc|an"},
    };
    for (const auto& frame : frames) {
        g_FrameTime = frame.m_FrameTime;
        EXPECT_STREQ(m_Console->GetPromptLine(), frame.m_Prompt);
    }
    // g_FrameTime is global, so it is reset for the tests that follow.
    g_FrameTime = 0.0f;
}

TEST_F(ConsoleTest, PromptOfAnEmptyLineIsTheCaretAlone)
{
    g_FrameTime = 0.1f;
    EXPECT_STREQ(m_Console->GetPromptLine(), "console/> |");
    g_FrameTime = 0.0f;
}

TEST_F(ConsoleTest, ResetCutsTheDictionaryBackToTheBuiltInWords)
{
    // 21 built-in words; Reset drops "vault", and the one word added after it makes 22.
    EXPECT_EQ(m_Console->m_DictionaryBase, 21);
    m_Console->Dictionary_Add("vault");
    m_Console->Dictionary_Reset();
    m_Console->Dictionary_Add("relay");
    EXPECT_EQ(m_Console->m_DictionaryCount, 22);
    Press("va{tab}");
    EXPECT_EQ(Line(), "va");
    Press("{bs}{bs}rel{tab}");
    EXPECT_EQ(Line(), "relay");
}

TEST_F(ConsoleTest, MatchingWritesItsDebugLines)
{
    // The failed lookup also writes a NO MATCH line naming only the prefix; logging is switched
    // off again before the lines are counted.
    g_DebugLog = 1;
    EXPECT_STREQ(m_Console->Dictionary_Match("sc", 0), "scan");
    EXPECT_EQ(m_Console->Dictionary_Match("zz", 3), nullptr);
    g_DebugLog = 0;
    EXPECT_EQ(CountLogLines("kezCommandConsole::Dictionary_Match(sc,0)"), 1);
    EXPECT_EQ(CountLogLines("kezCommandConsole::Dictionary_Match(zz,3)"), 1);
    EXPECT_EQ(CountLogLines("kezCommandConsole::Dictionary_Match(zz) - NO MATCH."), 1);
    EXPECT_EQ(CountLogLines("kezCommandConsole::Dictionary_Match(sc) - NO MATCH."), 0);
}
