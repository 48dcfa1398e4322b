/*
 * Tests of the system utilities: countdown formatting, newline stripping, the shared data-path
 * buffer, the logs started by sysInit and closed by sysCloseLogs, and the random number range.
 */
#include "support/kezTestSupport.h"
#include "system/kezSystem.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>

TEST(FormatTime, CountdownTexts)
{
    const struct {
        float seconds;
        const char* text;
    } cases[] = {
        {75.35f, " 1:15.3"}, {5.0f, " 0:05.0"},  {600.0f, "10:00.0"}, {-1.0f, "unlimited"},
        {0.0f, " 0:00.0"},   {9.99f, " 0:09.9"}, {59.5f, " 0:59.5"},  {3599.9f, "59:59.9"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(utilFormatTime(c.seconds), c.text) << c.seconds;
}

TEST(StripNewLine, CutsAtFirstLineEnd)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"abc\r\n", "abc"}, {"abc", "abc"}, {"one\ntwo\n", "one"}, {"\r\n", ""}, {"a\rb", "a"}};
    for (const auto& c : cases) {
        char text[32];
        strcpy(text, c.in);
        utilStripNewLine(text);
        EXPECT_STREQ(text, c.out);
    }
    char empty[4] = "";
    testing::internal::CaptureStdout();
    utilStripNewLine(empty);
    // An empty string is left empty, and a diagnostic is printed to standard output.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "\nutilStripNewLine 0\n");
    EXPECT_STREQ(empty, "");
}

TEST(DataPath, SharedBufferIsReplacedByTheNextCall)
{
    kezScratchDir dir;
    sysInit();
    const char* first = sysDataPath("settings.ini");
    EXPECT_STREQ(first, "sys-kez-appdata/settings.ini");
    const char* second = sysDataPath("profiles");
    // Both calls return the same buffer, so a caller that keeps a path must copy it before the
    // next call.
    EXPECT_EQ(first, second);
    EXPECT_STREQ(first, "sys-kez-appdata/profiles");
    sysCloseLogs();
}

TEST(Logs, NewStartEmptiesMainLogAndKeepsAppendOnlyLogs)
{
    kezScratchDir dir;
    kezWriteFile("sys-kez-appdata/Kestrune.log", "old run\n");
    kezWriteFile("sys-kez-appdata/KEZ-AI.log", "ai history\n");
    kezWriteFile("sys-kez-appdata/KEZ-Player-Activity.log", "player history\n");

    sysInit();
    sysLog("plain %d", 7);
    sysLogDebug("debug %s", "line");
    sysCloseLogs();

    const std::string log = kezReadFile("sys-kez-appdata/Kestrune.log");
    // sysInit empties the main log, while the AI and player activity logs are appended to and keep
    // their old content.
    EXPECT_EQ(log.find("old run"), std::string::npos);
    EXPECT_EQ(log.rfind("(kezSystem) sysInit() - system init\n", 0), 0u);
    EXPECT_NE(log.find("(kezSystem) sysInit() - system init finished.\n"), std::string::npos);
    // A debug line carries a "[DEBUG]" prefix with no space; plain lines have none.
    EXPECT_NE(log.find("\nplain 7\n[DEBUG]debug line\n"), std::string::npos);
    EXPECT_EQ(kezReadFile("sys-kez-appdata/KEZ-AI.log"), "ai history\n");
    EXPECT_EQ(kezReadFile("sys-kez-appdata/KEZ-Player-Activity.log"), "player history\n");
}

TEST(Logs, MissingDataFolderIsReportedAndTheGameGoesOn)
{
    kezScratchDir dir;
    std::filesystem::remove_all("sys-kez-appdata");
    testing::internal::CaptureStdout();
    sysInit();
    sysLog("still running");
    sysCloseLogs();
    const std::string out = testing::internal::GetCapturedStdout();
    // Without the data folder the log file cannot be opened. The error goes to standard output and
    // later messages still appear there.
    EXPECT_NE(out.find("\nERROR: Unable to create log file. Running game from Read-Only media?"), std::string::npos);
    EXPECT_NE(out.find("still running\n"), std::string::npos);
}

TEST(Logs, OverlongMessageIsCutNotOverrun)
{
    kezScratchDir dir;
    sysInit();
    const std::string longText(5000, 'x');
    sysLog("%s", longText.c_str());
    sysCloseLogs();
    const std::string log = kezReadFile("sys-kez-appdata/Kestrune.log");
    // Messages pass through a 1024-byte buffer, so 5000 characters become 1023 and no run of 1024
    // reaches the file.
    EXPECT_NE(log.find(std::string(1023, 'x') + "\n"), std::string::npos);
    EXPECT_EQ(log.find(std::string(1024, 'x')), std::string::npos);
}

TEST(Random, StaysInRangeAndSpreadsInQuickSuccession)
{
    std::set<int> seen;
    int previous = -1, repeats = 0;
    for (int i = 0; i < 1000; ++i) {
        const int value = sysRandom(100);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 100);
        seen.insert(value);
        repeats += value == previous;
        previous = value;
    }
    // Over 90 of the 100 values should appear in 1000 draws, with fewer than 50 repeats in a row,
    // so fast calls are not stuck on one seed.
    EXPECT_GT(seen.size(), 90u);
    EXPECT_LT(repeats, 50);
    // A range of 1 can only give 0.
    EXPECT_EQ(sysRandom(1), 0);
}
