// The text grid: sizes, wrapping with colour codes, carriage return, scrolling, files and bad input.
#include "gui/kezGuiTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class TextWindowText : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        m_Window->Create(10, 10, 630, 350); // 90 columns, 23 rows
    }
    // Row returns a C string; wrapping it lets EXPECT_EQ print the two strings when they differ.
    std::string RowText(int row) const { return m_Window->Row(row); }

    std::unique_ptr<kezTextWindow> m_Window = NewWindow();
};

TEST_F(TextWindowText, SizeComesFromCreateOrBackground)
{
    EXPECT_EQ(m_Window->m_Columns, 90);
    EXPECT_EQ(m_Window->m_Rows, 23);
    EXPECT_EQ(m_Window->m_Open, 0);
    EXPECT_EQ(m_Window->m_Font, 2);
    EXPECT_EQ(m_Window->m_TextX, 20);
    EXPECT_EQ(m_Window->m_TextY, 35);

    // Worked: a 630 × 380 image shrinks the grid to 84 × 21 and sets the window to the image's
    // size. It also puts the image in the closed state, so the window opens with its zoom.
    kezWriteSolidPng("frame.png", 630, 380, kezRgba(0, 0, 80));
    kezImage frame;
    ASSERT_EQ(frame.LoadFromFile("frame.png"), 1);
    m_Window->SetBackground(frame);
    EXPECT_EQ(m_Window->m_Columns, 84);
    EXPECT_EQ(m_Window->m_Rows, 21);
    EXPECT_EQ(m_Window->m_Width, 630);
    EXPECT_EQ(m_Window->m_Height, 380);
    // Closed state.
    EXPECT_EQ(frame.m_Alpha, 0.0f);
    EXPECT_EQ(frame.m_Scale, 0.0f);
    EXPECT_EQ(frame.m_AlphaSpeed, -1.0f);
    EXPECT_EQ(frame.m_ScaleSpeed, -2.0f);
}

// Worked: "x/c1" plus 86 'c' is exactly 90 characters, because a code after the row's start counts
// as text. A carriage return restarts the row, so "abc\rxy" leaves "xy" rather than "xyc" and
// drops the colour code too.
TEST_F(TextWindowText, WrapsAtTheColumnCountNotCountingTheColourCode)
{
    struct Case {
        std::string text;
        std::string row0;
        std::string row1;
    } cases[] = {
        {std::string(95, 'a'), std::string(90, 'a'), std::string(5, 'a')},
        {"/c1" + std::string(95, 'b'), "/c1" + std::string(90, 'b'), std::string(5, 'b')},
        {"/c2" + std::string(90, 'r'), "/c2" + std::string(90, 'r'), ""},
        // The code makes room for itself only at the row's start.
        {"x/c1" + std::string(90, 'c'), "x/c1" + std::string(86, 'c'), std::string(4, 'c')},
        {"abc\rxy", "xy", ""},
        {"/c1abcdef\rxy", "xy", ""},
        {"one\ntwo", "one", "two"},
        // A line feed right after the wrap starts no further row; what follows still goes on.
        {std::string(90, 'w') + "\nnext", std::string(90, 'w'), "next"},
        {"100% %s %d", "100% %s %d", ""},
    };
    // Each case starts from a cleared grid, so no cursor or wrap state carries over between cases.
    for (const Case& c : cases) {
        m_Window->Clear();
        m_Window->Print("%s", c.text.c_str());
        EXPECT_EQ(RowText(0), c.row0) << c.text;
        EXPECT_EQ(RowText(1), c.row1) << c.text;
        EXPECT_EQ(RowText(2), "") << c.text;
    }
}

TEST_F(TextWindowText, LineFeedAfterAWrapIsSwallowedAcrossCalls)
{
    // The typewriter prints one character per call; it must lay text out as Print does.
    const std::string text = std::string(90, 'z') + "\nq";
    // Each call prints one character, so the note that a wrap just happened must outlive the call
    // for the line feed to be swallowed.
    for (char c : text)
        m_Window->Print("%c", c);
    EXPECT_EQ(RowText(0), std::string(90, 'z'));
    EXPECT_EQ(RowText(1), "q");
}

TEST_F(TextWindowText, ScrollsWhenTheCursorPassesTheLastRow)
{
    for (int i = 0; i < 23; ++i)
        m_Window->PrintLine("line %d", i);
    // 23 line feeds: the last moved the cursor past row 22, so line 0 went away.
    EXPECT_EQ(RowText(0), "line 1");
    EXPECT_EQ(RowText(21), "line 22");
    EXPECT_EQ(RowText(22), "");
    EXPECT_EQ(m_Window->m_CursorRow, 22);
    EXPECT_EQ(m_Window->m_CursorColumn, 0);

    m_Window->Print("tail");
    EXPECT_EQ(RowText(22), "tail");
    // Another line feed on row 22 scrolls again; "tail" moves up to row 21 and the cursor stays on
    // the last row.
    m_Window->Print("\n");
    EXPECT_EQ(RowText(0), "line 2");
    EXPECT_EQ(RowText(21), "tail");
    EXPECT_EQ(m_Window->m_CursorRow, 22);
}

TEST_F(TextWindowText, ClearEmptiesTheGridButNotTheQueue)
{
    m_Window->PrintLine("kept?");
    m_Window->Type("queued");
    // The grid and cursor reset, but m_PendingText is kept, so queued text still types after a
    // clear.
    m_Window->Clear();
    EXPECT_EQ(RowText(0), "");
    EXPECT_EQ(m_Window->m_CursorRow, 0);
    EXPECT_STREQ(m_Window->m_PendingText, "queued");
}

TEST_F(TextWindowText, LoadTextPrintsEachLineAndNamesAMissingFile)
{
    // CRLF and LF both end lines, and "%s %n" reaches the grid unchanged because lines are not
    // used as formats.
    kezWriteFile("brief.txt", "first line\r\nsecond %s %n line\nthird");
    m_Window->LoadText("brief.txt");
    EXPECT_EQ(RowText(0), "first line");
    EXPECT_EQ(RowText(1), "second %s %n line");
    EXPECT_EQ(RowText(2), "third");
    // The cursor is on row 3 although "third" has no newline, so LoadText ends every line, the
    // last included.
    EXPECT_EQ(m_Window->m_CursorRow, 3);

    m_Window->Clear();
    m_Window->LoadText("nowhere/missing.txt");
    EXPECT_EQ(RowText(0), "File not found : nowhere/missing.txt");
    // The message has no line feed, so the cursor stays on row 0.
    EXPECT_EQ(m_Window->m_CursorRow, 0);
}

TEST_F(TextWindowText, TypeFileQueuesLinesAndIgnoresAMissingFile)
{
    kezWriteFile("story.txt", "alpha\r\nbeta\n");
    // A missing file queues nothing and prints no message; CRLF becomes a plain line feed in the
    // queue.
    m_Window->TypeFile("missing.txt");
    EXPECT_STREQ(m_Window->m_PendingText, "");
    m_Window->TypeFile("story.txt");
    EXPECT_STREQ(m_Window->m_PendingText, "alpha\nbeta\n");
}

TEST_F(TextWindowText, ALineLongerThan999CharactersShowsItsRestAsFurtherRows)
{
    const std::string line = std::string(999, 'a') + std::string(999, 'b') + std::string(502, 'c');
    kezWriteFile("long.txt", line + "\r\nend\n");

    m_Window->TypeFile("long.txt");
    // Worked: 2500 characters read in pieces of 999 give 999 + 999 + 502, each followed by its own
    // line feed.
    EXPECT_EQ(std::string(m_Window->m_PendingText),
              std::string(999, 'a') + "\n" + std::string(999, 'b') + "\n" + std::string(502, 'c') + "\nend\n");

    // A grid wide enough for a whole piece: each piece is a row of its own, nothing is lost.
    m_Window->m_Columns = 1000;
    m_Window->LoadText("long.txt");
    EXPECT_EQ(RowText(0), std::string(999, 'a'));
    EXPECT_EQ(RowText(1), std::string(999, 'b'));
    EXPECT_EQ(RowText(2), std::string(502, 'c'));
    EXPECT_EQ(RowText(3), "end");
    EXPECT_EQ(m_Window->m_CursorRow, 4);
}

TEST_F(TextWindowText, BadFilesStayWithinTheGrid)
{
    // A 5000-character line (read in pieces of 999), a NUL in the middle of a line, binary noise.
    std::string content = std::string(5000, 'L') + "\nbefore";
    content += '\0';
    content += "after\n";
    for (int i = 0; i < 600; ++i)
        content += static_cast<char>((i * 37) % 256);
    kezWriteFile("bad.txt", content);

    m_Window->LoadText("bad.txt");
    for (int r = 0; r < 23; ++r)
        EXPECT_LE(RowText(r).size(), 93u);
    EXPECT_EQ(RowText(23), "");

    m_Window->TypeFile("bad.txt");
    const std::string queued = m_Window->m_PendingText;
    EXPECT_EQ(queued.substr(0, 1000), std::string(999, 'L') + "\n");
    EXPECT_NE(queued.find("\nbefore\n"), std::string::npos);
    // The NUL ends the line at "before", so "after" never reaches the queue.
    EXPECT_EQ(queued.find("after"), std::string::npos);
}

TEST_F(TextWindowText, OverlongTextIsCutToTheBuffers)
{
    const std::string huge(5000, 'h');
    m_Window->Print("%s", huge.c_str());
    // 1023 characters reach the grid: 11 full rows and 33 characters.
    EXPECT_EQ(RowText(11), std::string(33, 'h'));
    EXPECT_EQ(RowText(12), "");

    m_Window->Type("%s", huge.c_str());
    EXPECT_EQ(std::string(m_Window->m_PendingText).size(), 1023u);

    // The queue holds at most 262143 characters.
    for (int i = 0; i < 300; ++i)
        m_Window->Type("%s", huge.c_str());
    EXPECT_EQ(std::string(m_Window->m_PendingText).size(), 262143u);
}

TEST_F(TextWindowText, SizesSetByOwnersStayInsideTheGrid)
{
    // The sizes are zero, negative, far larger than the grid, near its limit and tiny. The
    // 1000-character lines, the carriage return and the line feed drive the wrap, row-restart and
    // scroll paths.
    const int sizes[][2] = {{0, 0}, {-5, -5}, {5000, 5000}, {1020, 1023}, {3, 1}};
    for (const auto& size : sizes) {
        m_Window->Clear();
        m_Window->m_Columns = size[0];
        m_Window->m_Rows = size[1];
        for (int i = 0; i < 40; ++i)
            m_Window->Print("%s\r%s\n", std::string(1000, 'x').c_str(), std::string(1000, 'y').c_str());
        // A cursor forced outside the grid must be pulled back before "safe" is written.
        m_Window->m_CursorRow = 100000;
        m_Window->m_CursorColumn = -7;
        m_Window->Print("safe");
        for (int r = 0; r < kezTextWindow::kGridSize; ++r)
            ASSERT_LT(RowText(r).size(), static_cast<size_t>(kezTextWindow::kGridSize)) << size[0] << " " << r;
    }
}

} // namespace
