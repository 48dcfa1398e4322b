// The console's input line: editing keys, history, Tab completion, splitting an entered line into words
// and the prompt drawn under the output.
#include "console/kezCommandConsole.h"

#include "gui/kezTextWindow.h"
#include "render/kezFrameTime.h"
#include "system/kezKeys.h"
#include "system/kezSystem.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

// Pairs a word offered to Tab completion with the command code CommandCode returns for it.
struct kezConsoleWord {
    const char* m_Word;
    int32_t m_Code;
};

// The command words in the order Tab offers them. The bypass kinds are words but no commands, and come
// twice: Tab offers each of them a second time after the last command.
constexpr kezConsoleWord kConsoleWords[] = {
    {"help", kConsoleHelp},
    {"spoiler", kConsoleSpoiler},
    {"ls", kConsoleLs},
    {"cat", kConsoleCat},
    {"nextlevel", kConsoleNextLevel},
    {"sysinfo", kConsoleSysInfo},
    {"cls", kConsoleCls},
    {"close", kConsoleClose},
    {"scan", kConsoleScan},
    {"bypass", kConsoleBypass},
    {"voiceprint", kConsoleUnknown},
    {"retinalscan", kConsoleUnknown},
    {"encryptionkey", kConsoleUnknown},
    {"delete", kConsoleDelete},
    {"dns", kConsoleDns},
    {"ping", kConsolePing},
    {"killtrace", kConsoleKillTrace},
    {"crack", kConsoleCrack},
    {"voiceprint", kConsoleUnknown},
    {"retinalscan", kConsoleUnknown},
    {"encryptionkey", kConsoleUnknown},
};

// Only lower-case letters, digits, '.', '-' and space can be typed; ProcessKey has already folded
// upper-case letters down.
bool IsPrintable(int32_t key)
{
    return (key >= 'a' && key <= 'z') || (key >= '0' && key <= '9') || key == '.' || key == '-' || key == ' ';
}

} // namespace

kezCommandConsole::kezCommandConsole()
{
    for (const kezConsoleWord& word : kConsoleWords)
        Dictionary_Add(word.m_Word);
    // Everything added after this count is a server name, so Dictionary_Reset cuts back to exactly
    // the built-in words.
    m_DictionaryBase = m_DictionaryCount;
}

int32_t kezCommandConsole::CommandCode(const char* word)
{
    // The first entry with the word wins, so voiceprint and the other bypass kinds give
    // kConsoleUnknown.
    for (const kezConsoleWord& entry : kConsoleWords)
        if (strcmp(entry.m_Word, word) == 0)
            return entry.m_Code;
    return kConsoleUnknown;
}

void kezCommandConsole::Bind(kezTextWindow& output)
{
    m_Output = &output;
    m_CompletionIndex = 0;
    m_HistoryCount = 0;
    m_HistoryPos = -1;
}

void kezCommandConsole::Dictionary_Add(const char* word)
{
    // Words beyond kDictionarySize are dropped without notice, and snprintf cuts any word longer
    // than the slot.
    if (m_DictionaryCount >= kDictionarySize)
        return;
    snprintf(m_Dictionary[m_DictionaryCount], sizeof m_Dictionary[m_DictionaryCount], "%s", word);
    ++m_DictionaryCount;
}

void kezCommandConsole::Dictionary_Reset()
{
    m_DictionaryCount = m_DictionaryBase;
}

const char* kezCommandConsole::Dictionary_Match(const char* prefix, int32_t n)
{
    sysLogDebug("kezCommandConsole::Dictionary_Match(%s,%d)", prefix, n);
    const size_t length = strlen(prefix);
    int32_t found = 0;
    // Matches are counted in dictionary order, built-ins first. An empty prefix matches every
    // word, so n then just walks the list.
    for (int32_t i = 0; i < m_DictionaryCount; ++i) {
        if (strncmp(m_Dictionary[i], prefix, length) != 0)
            continue;
        if (found == n)
            return m_Dictionary[i];
        ++found;
    }
    sysLogDebug("kezCommandConsole::Dictionary_Match(%s) - NO MATCH.", prefix);
    return nullptr;
}

int32_t kezCommandConsole::LineLength() const
{
    return static_cast<int32_t>(strnlen(m_InputLine, kLineSize - 1));
}

void kezCommandConsole::SetLine(const char* text)
{
    snprintf(m_InputLine, sizeof m_InputLine, "%s", text);
    m_Cursor = LineLength();
}

void kezCommandConsole::InsertCharacter(char c)
{
    const int32_t length = LineLength();
    if (length >= kMaxTypedLength)
        return;
    // Moves the tail together with its terminator one place right. At the 71-character limit
    // nothing is inserted.
    memmove(m_InputLine + m_Cursor + 1, m_InputLine + m_Cursor, static_cast<size_t>(length - m_Cursor + 1));
    m_InputLine[m_Cursor++] = c;
}

void kezCommandConsole::HistoryBack()
{
    if (m_HistoryPos == -1) {
        if (m_HistoryCount == 0)
            return;
        // Kept so that walking forward past the newest entry brings the unfinished line back.
        snprintf(m_History[m_HistoryCount], sizeof m_History[m_HistoryCount], "%s", m_InputLine);
        m_HistoryPos = m_HistoryCount - 1;
    } else if (m_HistoryPos > 0) {
        --m_HistoryPos;
    }
    SetLine(m_History[m_HistoryPos]);
}

void kezCommandConsole::HistoryForward()
{
    // Slot m_HistoryCount holds the saved unfinished line, so walking forward stops there. Walking
    // back clamps at entry 0.
    if (m_HistoryPos == -1 || m_HistoryPos >= m_HistoryCount)
        return;
    ++m_HistoryPos;
    SetLine(m_History[m_HistoryPos]);
}

void kezCommandConsole::Complete()
{
    const int32_t length = LineLength();
    // Completion works only with the cursor at the end of the line.
    if (m_Cursor != length)
        return;
    // A fresh cycle takes the word before the cursor as the prefix. Later Tabs keep that prefix
    // and replace the same word with the next match. With prefix "c", successive Tabs give cat,
    // cls, close, crack, then any server names starting with c. After the last match the line
    // keeps it and Tab changes nothing more.
    if (m_CompletionIndex == 0 || m_CompletionStart > length) {
        int32_t start = m_Cursor;
        while (start > 0 && m_InputLine[start - 1] != ' ')
            --start;
        m_CompletionStart = start;
        snprintf(m_CompletionPrefix, sizeof m_CompletionPrefix, "%s", m_InputLine + start);
    }
    m_CompletionMatch = Dictionary_Match(m_CompletionPrefix, m_CompletionIndex);
    if (m_CompletionMatch == nullptr)
        return;
    snprintf(m_InputLine + m_CompletionStart, sizeof m_InputLine - static_cast<size_t>(m_CompletionStart), "%s",
             m_CompletionMatch);
    m_Cursor = LineLength();
    ++m_CompletionIndex;
}

void kezCommandConsole::ProcessKey(int32_t key)
{
    if (key >= 'A' && key <= 'Z')
        key += 'a' - 'A';
    // Tab and the empty key keep a completion cycle going; any other key starts a new one.
    if (key != KEY_TAB && key != KEY_NONE)
        m_CompletionIndex = 0;

    const int32_t length = LineLength();
    m_Cursor = std::clamp(m_Cursor, 0, length);
    // Special keys reach the switch only as codes of 0 or less. A positive code that is not
    // printable is ignored.
    if (key > 0) {
        if (IsPrintable(key))
            InsertCharacter(static_cast<char>(key));
        return;
    }
    switch (key) {
    case KEY_BACKSPACE:
        if (m_Cursor > 0) {
            memmove(m_InputLine + m_Cursor - 1, m_InputLine + m_Cursor, static_cast<size_t>(length - m_Cursor + 1));
            --m_Cursor;
        }
        break;
    case KEY_DELETE:
        if (m_Cursor < length)
            memmove(m_InputLine + m_Cursor, m_InputLine + m_Cursor + 1, static_cast<size_t>(length - m_Cursor));
        break;
    case KEY_LEFT: m_Cursor = std::max(m_Cursor - 1, 0); break;
    case KEY_RIGHT: m_Cursor = std::min(m_Cursor + 1, length); break;
    case KEY_HOME: m_Cursor = 0; break;
    case KEY_END: m_Cursor = length; break;
    case KEY_UP: HistoryBack(); break;
    case KEY_DOWN: HistoryForward(); break;
    case KEY_TAB: Complete(); break;
    case KEY_ENTER: ExecuteLine(); break;
    default: break;
    }
}

void kezCommandConsole::Record(const char* line)
{
    if (m_HistoryCount < kHistorySize) {
        snprintf(m_History[m_HistoryCount], sizeof m_History[m_HistoryCount], "%s", line);
        ++m_HistoryCount;
    } else {
        // With the history full, the oldest entry falls out and the rest move down one slot.
        memmove(m_History[0], m_History[1], static_cast<size_t>(kHistorySize - 1) * kLineSize);
        snprintf(m_History[kHistorySize - 1], sizeof m_History[kHistorySize - 1], "%s", line);
    }
    m_HistoryPos = -1;
}

void kezCommandConsole::ExecuteLine()
{
    m_TokenCount = 0;
    // Words left unset stay empty strings, which is how the commands see a missing argument.
    for (char* token : m_Tokens)
        token[0] = '\0';
    // An empty line runs nothing and is neither echoed nor recorded.
    if (m_InputLine[0] == '\0')
        return;

    const char* p = m_InputLine;
    // Runs of spaces separate words, and a trailing run yields one empty word: "scan  alpha "
    // gives "scan", "alpha" and "". Beyond five words the rest of the line is not split.
    while (m_TokenCount < kMaxTokens) {
        while (*p == ' ')
            ++p;
        const size_t length = strcspn(p, " ");
        char* token = m_Tokens[m_TokenCount++];
        memcpy(token, p, length);
        token[length] = '\0';
        p += length;
        if (*p == '\0')
            break;
    }

    m_PendingCommand = CommandCode(m_Tokens[0]);
    if (m_Output != nullptr)
        m_Output->Type("/c2> %s\n", m_InputLine);
    // Every line is echoed, but only lines starting with a known command go into the history.
    if (m_PendingCommand != kConsoleUnknown)
        Record(m_InputLine);
    m_InputLine[0] = '\0';
    m_Cursor = 0;
}

int32_t kezCommandConsole::TakeCommand()
{
    const int32_t code = m_PendingCommand;
    m_PendingCommand = kConsoleNoCommand;
    return code;
}

const char* kezCommandConsole::GetPromptLine()
{
    m_BlinkTimer += g_FrameTime;
    // The caret shows during the first half of each second, and the timer wraps at 1 s.
    const char caret = m_BlinkTimer < 0.5f ? '|' : ' ';
    if (m_BlinkTimer >= 1.0f)
        m_BlinkTimer -= 1.0f;
    const int32_t cursor = std::clamp(m_Cursor, 0, LineLength());
    // The caret is drawn inside the line at the cursor, so line "ls" with cursor 1 gives
    // "console/> l|s".
    snprintf(m_PromptLine, sizeof m_PromptLine, "console/> %.*s%c%s", cursor, m_InputLine, caret, m_InputLine + cursor);
    return m_PromptLine;
}
