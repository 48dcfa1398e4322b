#include "support/kezTestSupport.h"
#include "system/kezLineReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> ReadAll(const std::string& content, size_t size, int* cutCount = nullptr,
                                 int* nulCount = nullptr)
{
    kezWriteFile("lines.txt", content);
    kezLineReader reader("lines.txt");
    std::vector<std::string> lines;
    std::vector<char> buffer(size);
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
    EXPECT_EQ(ReadAll("a\r\nb\n\nc", 16), (std::vector<std::string>{"a", "b", "", "c"}));
    EXPECT_TRUE(ReadAll("", 16).empty());
}

TEST(LineReader, OverlongLineIsCutAndItsRestSkipped)
{
    kezScratchDir dir;
    int cut = 0;
    const auto lines = ReadAll(std::string(3000, 'x') + "\nnext\n", 1024, &cut);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], std::string(1023, 'x'));
    EXPECT_EQ(lines[1], "next");
    EXPECT_EQ(cut, 1);
}

TEST(LineReader, NulByteEndsTheLine)
{
    kezScratchDir dir;
    int nul = 0;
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
    EXPECT_STREQ(buffer, "");
}
