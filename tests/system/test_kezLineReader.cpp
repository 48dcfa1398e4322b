/*
 * Tests of kezLineReader against files written into a scratch folder. They cover line endings,
 * overlong lines either cut or read in pieces, NUL bytes, missing files and line counting.
 */
#include "support/kezTestSupport.h"
#include "system/kezLineReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Reads every line through a buffer of the given size. Counters are optional and add one for each
// line that was cut or held a NUL.
std::vector<std::string> ReadAll(const std::string& content, size_t size, int* cutCount = nullptr,
                                 int* nulCount = nullptr)
{
    kezWriteFile("lines.txt", content);
    kezLineReader reader("lines.txt");
    std::vector<std::string> lines;
    std::vector<char> buffer(size);
    // The vector is sized exactly, so the reader's own terminator decides how many characters fit.
    while (reader.ReadLine(buffer.data(), size)) {
        lines.emplace_back(buffer.data());
        if (cutCount)
            *cutCount += reader.LastLineWasCut();
        if (nulCount)
            *nulCount += reader.LastLineHadNul();
    }
    return lines;
}

} // namespace

TEST(LineReader, LineEndsAndLastLineWithoutEnd)
{
    kezScratchDir dir;
    // A CRLF and an LF both end a line, an empty line is kept, and the last line counts even
    // without a line end. An empty file yields no lines.
    EXPECT_EQ(ReadAll("a\r\nb\n\nc", 16), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_TRUE(ReadAll("", 16).empty());
}

TEST(LineReader, OverlongLineIsCutAndItsRestSkipped)
{
    kezScratchDir dir;
    int cut = 0;
    const auto lines = ReadAll(std::string(3000, 'x') + "\nnext\n", 1024, &cut);
    ASSERT_EQ(lines.size(), 2u);
    // A 1024-byte buffer keeps 1023 characters plus the terminator. The other 1977 are skipped, so
    // the next call returns "next".
    EXPECT_EQ(lines[0], std::string(1023, 'x'));
    EXPECT_EQ(lines[1], "next");
    EXPECT_EQ(cut, 1);
}

TEST(LineReader, NulByteEndsTheLine)
{
    kezScratchDir dir;
    int nul = 0;
    // The length 9 keeps the embedded NUL. "cd" after it is dropped with the rest of that line.
    const auto lines = ReadAll(std::string("ab\0cd\nef\n", 9), 16, nullptr, &nul);
    EXPECT_EQ(lines, (std::vector<std::string>{"ab", "ef"}));
    EXPECT_EQ(nul, 1);
}

TEST(LineReader, MissingFileReadsNothing)
{
    kezScratchDir dir;
    kezLineReader reader("absent.txt");
    char buffer[8] = "junk";
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_FALSE(reader.ReadLine(buffer, sizeof buffer));
    // A failed read still writes an empty string into the buffer, so stale contents never look
    // like a line.
    EXPECT_STREQ(buffer, "");
}

namespace {

// Every piece of the file, and how many of them said the line goes on.
std::vector<std::string> ReadPieces(const std::string& content, size_t size, int* cutCount = nullptr)
{
    kezWriteFile("lines.txt", content);
    kezLineReader reader("lines.txt");
    std::vector<std::string> pieces;
    std::vector<char> buffer(size);
    while (reader.ReadLinePiece(buffer.data(), size)) {
        pieces.emplace_back(buffer.data());
        if (cutCount)
            *cutCount += reader.LastLineWasCut();
    }
    return pieces;
}

} // namespace

TEST(LineReader, PiecesKeepTheRestOfAnOverlongLine)
{
    kezScratchDir dir;
    using Pieces = std::vector<std::string>;
    const struct {
        const char* m_Name;
        std::string m_Content;
        Pieces m_Pieces;
        int m_Cuts;
    } cases[] = {
        {"long line in three pieces", std::string(10, 'a') + "\nnext\n", {"aaaa", "aaaa", "aa", "next"}, 2},
        {"a line that fills the piece exactly", "abcd\nnext", {"abcd", "next"}, 0},
        {"crlf at the piece's end", "abcd\r\nnext\r\n", {"abcd", "next"}, 0},
        {"crlf across pieces", "abcde\r\nx\r\n", {"abcd", "e", "x"}, 1},
        {"a lone cr is text", "ab\rcdef\n", {"ab\rc", "def"}, 1},
        {"a lone cr at the piece's end", "abc\rde\n", {"abc\r", "de"}, 1},
        {"nul ends the line", std::string("abcdefgh\0zz\nok\n", 15), {"abcd", "efgh", "ok"}, 1},
        {"empty lines stay", "\n\nx", {"", "", "x"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Name);
        int cuts = 0;
        // With a piece size of 5, each piece holds at most 4 characters. Ten a's give 4, 4 and 2,
        // marked cut twice. A line of exactly 4 characters followed by its line end is not cut,
        // and a CR not followed by LF stays in the text.
        EXPECT_EQ(ReadPieces(c.m_Content, 5, &cuts), c.m_Pieces);
        EXPECT_EQ(cuts, c.m_Cuts);
    }
}

TEST(LineReader, PiecesCountAsOneLine)
{
    kezScratchDir dir;
    kezWriteFile("lines.txt", std::string(2500, 'x') + "\nend\n");
    kezLineReader reader("lines.txt");
    char buffer[1000];
    int pieces = 0;
    // Counts the pieces that said the line goes on. The loop stops on the last piece, which stays
    // in the buffer.
    while (reader.ReadLinePiece(buffer, sizeof buffer) && reader.LastLineWasCut())
        ++pieces;
    EXPECT_EQ(pieces, 2);
    // Pieces hold 999 characters each, so 2500 leaves 2500 - 1998 = 502 for the third piece.
    EXPECT_EQ(std::string(buffer), std::string(2500 - 2 * 999, 'x'));
    EXPECT_EQ(reader.LineNumber(), 1);
    ASSERT_TRUE(reader.ReadLinePiece(buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "end");
    EXPECT_EQ(reader.LineNumber(), 2);
}
