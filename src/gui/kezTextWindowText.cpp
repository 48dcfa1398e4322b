// Text into the window: the grid writer with its wrapping, carriage return and scrolling, the files, and
// the typewriter queue.
#include "gui/kezTextWindow.h"

#include "gui/kezGuiSound.h"
#include "render/kezFrameTime.h"
#include "system/kezLineReader.h"
#include "system/kezSystem.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {
constexpr int32_t kFileLineSize = 1000; // 999 characters and the terminator
constexpr int32_t kColorCodeLength = 3; // "/c1", "/c2"
constexpr float kTypeInterval = 1.0f / 66.0f;
constexpr int32_t kTicksEvery = 13;
const char* const kTypeTickSound = "kez-audio/kez-audiofx-typetick.wav";

bool BeginsWithColorCode(const char* text)
{
    return text[0] == '/' && text[1] == 'c';
}
} // namespace

int32_t kezTextWindow::UsableRows() const
{
    return std::clamp(m_Rows, 1, kGridSize - 1);
}

int32_t kezTextWindow::UsableColumns() const
{
    // Room for the colour code and the terminator at the end of the widest row.
    return std::clamp(m_Columns, 1, kGridSize - 1 - kColorCodeLength);
}

const char* kezTextWindow::Row(int32_t row) const
{
    if (row < 0 || row >= kGridSize)
        return "";
    return m_Text[row];
}

void kezTextWindow::PrintText(const char* text)
{
    const int32_t rows = UsableRows();
    // Owners may have shrunk m_Rows or moved the cursor themselves.
    m_CursorRow = std::clamp(m_CursorRow, 0, rows - 1);
    const int32_t extra =
        (BeginsWithColorCode(m_Text[m_CursorRow]) || BeginsWithColorCode(text)) ? kColorCodeLength : 0;
    const int32_t limit = UsableColumns() + extra; // cells per row, colour code included
    m_CursorColumn = std::clamp(m_CursorColumn, 0, kGridSize - 2);

    for (const char* p = text; *p; ++p) {
        const char c = *p;
        char* row = m_Text[m_CursorRow];
        if (c == '\n') {
            if (m_JustWrapped) {
                // The wrap already started the next row.
                m_JustWrapped = false;
                continue;
            }
            row[m_CursorColumn] = '\0';
            m_CursorColumn = 0;
            ++m_CursorRow;
        } else if (c == '\r') {
            memset(row, 0, static_cast<size_t>(limit));
            m_CursorColumn = 0;
            m_JustWrapped = false;
        } else {
            row[m_CursorColumn++] = c;
            m_JustWrapped = false;
            if (m_CursorColumn > limit - 1) {
                memset(row + m_CursorColumn, 0, static_cast<size_t>(kGridSize - m_CursorColumn));
                m_CursorColumn = 0;
                ++m_CursorRow;
                m_JustWrapped = true;
            }
        }
        if (m_CursorRow > rows - 1) {
            m_CursorRow = rows - 1;
            memmove(m_Text[0], m_Text[1], static_cast<size_t>(rows - 1) * kGridSize);
            memset(m_Text[rows - 1], 0, kGridSize);
        }
    }
    m_Text[m_CursorRow][m_CursorColumn] = '\0';
}

void kezTextWindow::Print(const char* format, ...)
{
    char text[kFormatSize];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    PrintText(text);
}

void kezTextWindow::PrintLine(const char* format, ...)
{
    char text[kFormatSize];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    PrintText(text);
    PrintText("\n");
}

void kezTextWindow::LoadText(const char* path)
{
    kezLineReader reader;
    if (!reader.Open(path)) {
        Print("File not found : %s", path);
        return;
    }
    // A line longer than the buffer is shown in pieces, one row each, rather than losing its rest.
    char line[kFileLineSize];
    while (reader.ReadLinePiece(line, sizeof(line))) {
        utilStripNewLine(line);
        Print("%s\n", line);
    }
}

void kezTextWindow::AppendPending(const char* text)
{
    const size_t length = strnlen(m_PendingText, kPendingSize - 1);
    const size_t room = kPendingSize - 1 - length;
    const size_t add = std::min(strlen(text), room);
    memcpy(m_PendingText + length, text, add);
    m_PendingText[length + add] = '\0';
}

void kezTextWindow::Type(const char* format, ...)
{
    char text[kFormatSize];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    AppendPending(text);
}

void kezTextWindow::TypeFile(const char* path)
{
    kezLineReader reader;
    if (!reader.Open(path))
        return;
    char line[kFileLineSize];
    while (reader.ReadLinePiece(line, sizeof(line))) {
        utilStripNewLine(line);
        AppendPending(line);
        AppendPending("\n");
    }
}

void kezTextWindow::Clear()
{
    m_CursorColumn = 0;
    m_CursorRow = 0;
    m_JustWrapped = false;
    memset(m_Text, 0, sizeof(m_Text));
}

void kezTextWindow::TypeStep()
{
    m_TypeTimer += g_FrameTime;
    if (!(m_TypeTimer > kTypeInterval))
        return;
    m_TypeTimer -= kTypeInterval;

    // Owners write the queue directly; never read past its end.
    m_PendingText[kPendingSize - 1] = '\0';
    if (m_PendingText[0] == '\0')
        return;

    // A colour code goes out together with its digit and the first letter, so the row is coloured at once.
    size_t count = BeginsWithColorCode(m_PendingText) ? 4 : 1;
    const size_t length = strlen(m_PendingText);
    count = std::min(count, length);
    for (size_t i = 0; i < count; ++i) {
        const char one[2] = {m_PendingText[i], '\0'};
        PrintText(one);
    }
    memmove(m_PendingText, m_PendingText + count, length - count + 1);

    if (++m_TypeCount > kTicksEvery) {
        m_TypeCount -= kTicksEvery;
        guiPlaySound(kTypeTickSound);
    }
}
