/*
 * Exercises g_Profiles, which keeps up to six player profiles in memory and mirrors them in
 * sys-kez-appdata. The data lives in a list file named profiles, holding a count and then one name
 * per line, and in one name.profile file per profile. Each profile file has five lines: mod name,
 * level, highest level, score and difficulty. AddProfile, SaveProfile and DeleteProfile write
 * these files at once. InitProfiles reads them back, skipping invalid or duplicate names, filling
 * defaults for short or bad profile files and logging each problem. SetUp runs sysInit and Reset
 * so each test starts with no profiles in memory.
 */
#include "persist/kezPlayerProfileManager.h"
#include "support/kezTestSupport.h"
#include "system/kezSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ProfileTest : public testing::Test {
protected:
    void SetUp() override
    {
        sysInit();
        g_Profiles.Reset();
    }
    void TearDown() override { sysCloseLogs(); }
    // Reads a file from the data folder; Log reads the log file the same way.
    static std::string Data(const std::string& name) { return kezReadFile("sys-kez-appdata/" + name); }
    static std::string Log() { return Data("Kestrune.log"); }
    kezScratchDir m_Dir;
};

} // namespace

TEST_F(ProfileTest, CreatingAProfileWritesItsFileAndTheList)
{
    g_Profiles.InitProfiles();
    EXPECT_EQ(g_Profiles.m_ProfileCount, 0);
    g_Profiles.AddProfile("neo", "Kestrune", 2);
    // A new profile stores its mod name, level 0, highest level 0 and score 0, then the difficulty
    // passed in.
    EXPECT_EQ(Data("neo.profile"), "Kestrune\n0\n0\n0\n2\n");
    EXPECT_EQ(Data("profiles"), "1\nneo\n");
    EXPECT_EQ(g_Profiles.m_CurrentProfile, 0);
    EXPECT_FALSE(kezFileExists("sys-kez-appdata/neo.profile.tmp"));
}

TEST_F(ProfileTest, LevelProgressKeepsTheHighestLevelReached)
{
    g_Profiles.AddProfile("neo", "Kestrune", 1);
    kezPlayerProfile& p = g_Profiles.Current();
    // Each pass stores a finished level and 100 more points. After four saves the level and
    // m_MaxLevel are both 4 and the score is 400.
    for (int level = 0; level <= 3; ++level) {
        p.m_Level = level + 1;
        p.m_Score += 100;
        g_Profiles.SaveProfile(0);
    }
    EXPECT_EQ(p.m_Level, 4);
    EXPECT_EQ(p.m_MaxLevel, 4);
    // Continue from level 1 and complete it.
    p.m_Level = 1;
    p.m_Level += 1;
    g_Profiles.SaveProfile(0);
    // Dropping back to level 2 leaves the highest level at 4 in the file.
    EXPECT_EQ(Data("neo.profile"), "Kestrune\n2\n4\n400\n1\n");

    // Reset and InitProfiles read the same values back from the files.
    g_Profiles.Reset();
    g_Profiles.InitProfiles();
    ASSERT_EQ(g_Profiles.m_ProfileCount, 1);
    EXPECT_EQ(g_Profiles.m_Profiles[0].m_Level, 2);
    EXPECT_EQ(g_Profiles.m_Profiles[0].m_MaxLevel, 4);
    EXPECT_EQ(g_Profiles.m_Profiles[0].m_Score, 400);
}

TEST_F(ProfileTest, DeletingTheSecondOfThreeKeepsOrderAndRemovesTheFile)
{
    g_Profiles.AddProfile("alpha", "Kestrune", 0);
    g_Profiles.AddProfile("beta", "Kestrune", 1);
    g_Profiles.AddProfile("gamma", "Other", 2);
    // Deleting index 1 shifts gamma down to index 1, removes beta.profile and rewrites the list.
    g_Profiles.DeleteProfile(1);
    EXPECT_EQ(g_Profiles.m_ProfileCount, 2);
    EXPECT_STREQ(g_Profiles.m_Profiles[0].m_Name, "alpha");
    EXPECT_STREQ(g_Profiles.m_Profiles[1].m_Name, "gamma");
    EXPECT_STREQ(g_Profiles.m_Profiles[1].m_ModName, "Other");
    EXPECT_EQ(g_Profiles.m_CurrentProfile, 0);
    EXPECT_FALSE(kezFileExists("sys-kez-appdata/beta.profile"));
    EXPECT_EQ(Data("profiles"), "2\nalpha\ngamma\n");
    // Indexes outside 0 to count minus 1 are ignored.
    g_Profiles.DeleteProfile(5);
    g_Profiles.DeleteProfile(-1);
    EXPECT_EQ(g_Profiles.m_ProfileCount, 2);
}

TEST_F(ProfileTest, FindIgnoresCaseAndASeventhProfileIsRefused)
{
    const char* names[] = {"a1", "b2", "c3", "d4", "e5", "Mixed-Case"};
    for (const char* name : names)
        g_Profiles.AddProfile(name, "Kestrune", 0);
    // FindProfile compares names without regard to case and returns the index, or -1 when nothing
    // matches.
    EXPECT_EQ(g_Profiles.FindProfile("mixed-CASE"), 5);
    EXPECT_EQ(g_Profiles.FindProfile("zz"), -1);
    // With six profiles loaded a seventh is refused: nothing is added, no file is written and the
    // log names the profile.
    g_Profiles.AddProfile("seventh", "Kestrune", 0);
    EXPECT_EQ(g_Profiles.m_ProfileCount, 6);
    EXPECT_FALSE(kezFileExists("sys-kez-appdata/seventh.profile"));
    EXPECT_NE(Log().find("kezPlayerProfileManager::AddProfile(seventh) - Maximum number of profiles exceeded."),
              std::string::npos);
}

TEST_F(ProfileTest, BadListAndProfileFilesLoadWithDefaults)
{
    // More names announced than the list holds, names that would become paths, a duplicate.
    kezWriteFile("sys-kez-appdata/profiles", "9\ngood\n../../etc/passwd\nthirteenchars\nGOOD\nshort\njunk\nseventh\n");
    // good.profile is complete. short.profile has only two of five lines. junk.profile has a
    // path-like mod name, text where numbers belong, a negative highest level and difficulty 9.
    kezWriteFile("sys-kez-appdata/good.profile", "Kestrune\n3\n5\n1200\n1\n");
    kezWriteFile("sys-kez-appdata/short.profile", "Kestrune\n7\n");
    kezWriteFile("sys-kez-appdata/junk.profile", "../evil\nabc\n-4\nxyz\n9\n");
    g_Profiles.InitProfiles();
    // Seven names are present although the count claims nine. Four of them load: good, short, junk
    // and seventh. The path-like name, the 13-character name and GOOD, a case-insensitive repeat
    // of good, are skipped.
    ASSERT_EQ(g_Profiles.m_ProfileCount, 4);
    EXPECT_STREQ(g_Profiles.m_Profiles[0].m_Name, "good");
    EXPECT_EQ(g_Profiles.m_Profiles[0].m_Level, 3);
    EXPECT_EQ(g_Profiles.m_Profiles[0].m_Score, 1200);
    EXPECT_STREQ(g_Profiles.m_Profiles[3].m_Name, "seventh");

    const kezPlayerProfile& shortOne = g_Profiles.m_Profiles[1];
    EXPECT_STREQ(shortOne.m_Name, "short");
    EXPECT_EQ(shortOne.m_Level, 7);
    // The level reached stays on offer although the file lost the highest-level line.
    EXPECT_EQ(shortOne.m_MaxLevel, 7);
    // The missing score and difficulty lines give 0.
    EXPECT_EQ(shortOne.m_Score, 0);
    EXPECT_EQ(shortOne.m_Difficulty, 0);

    // An unplayable mod name is kept as stored, not replaced by another campaign.
    const kezPlayerProfile& junk = g_Profiles.m_Profiles[2];
    EXPECT_STREQ(junk.m_ModName, "../evil");
    // The unparsable abc gives level 0, the negative highest level becomes 0, and difficulty 9
    // comes back as 2.
    EXPECT_EQ(junk.m_Level, 0);
    EXPECT_EQ(junk.m_MaxLevel, 0);
    EXPECT_EQ(junk.m_Difficulty, 2);
    EXPECT_EQ(g_Profiles.m_CurrentProfile, 0);

    // Each problem found while loading gets its own log line.
    const std::string log = Log();
    EXPECT_NE(log.find("skipping invalid profile name (../../etc/passwd)"), std::string::npos);
    EXPECT_NE(log.find("skipping invalid profile name (thirteenchars)"), std::string::npos);
    EXPECT_NE(log.find("skipping duplicate profile name (GOOD)"), std::string::npos);
    EXPECT_NE(log.find("the list ends after 7 of 9 profiles"), std::string::npos);
    EXPECT_NE(log.find("profile file of (short) is missing or short (2 of 5 lines)"), std::string::npos);
    EXPECT_NE(log.find("the mod name (../evil) of (junk) can't be played"), std::string::npos);
}

TEST_F(ProfileTest, RewritesKeepSkippedNamesAndStoredModNames)
{
    // Two names the loader skips, and a seventh valid one that finds no room.
    kezWriteFile("sys-kez-appdata/profiles", "9\na1\nbad name\nb2\nA1\nc3\nd4\ne5\nf6\ng7\n");
    kezWriteFile("sys-kez-appdata/b2.profile", "../evil\n2\n2\n10\n1\n");
    g_Profiles.InitProfiles();
    // Six profiles load (a1, b2, c3, d4, e5, f6). bad name is invalid, A1 repeats a1, and g7 finds
    // no room, so three names are left out.
    ASSERT_EQ(g_Profiles.m_ProfileCount, 6);
    EXPECT_NE(Log().find("no room for profile (g7), only 6 are loaded"), std::string::npos);

    g_Profiles.DeleteProfile(0);
    // The rewritten list holds the loaded profiles first, then the names left out in their
    // original order, and its count covers them all: 5 + 3 = 8.
    EXPECT_EQ(Data("profiles"), "8\nb2\nc3\nd4\ne5\nf6\nbad name\nA1\ng7\n");
    // Read again, the duplicate of the deleted profile and the seventh profile come back.
    ASSERT_EQ(g_Profiles.m_ProfileCount, 6);
    EXPECT_STREQ(g_Profiles.m_Profiles[5].m_Name, "A1");
    // After the reload only bad name and g7 are left out, and they are written after the loaded
    // names in the next list.
    EXPECT_EQ(g_Profiles.m_SkippedCount, 2);

    g_Profiles.DeleteProfile(5);
    // Deleting A1 keeps bad name and g7 at the end; the reload then brings g7 in as the sixth
    // profile.
    EXPECT_EQ(Data("profiles"), "7\nb2\nc3\nd4\ne5\nf6\nbad name\ng7\n");
    // This second delete at index 5 removes g7. AddProfile then places new after the loaded names
    // and before the skipped bad name.
    g_Profiles.DeleteProfile(5);
    g_Profiles.AddProfile("new", "Kestrune", 0);
    EXPECT_EQ(Data("profiles"), "7\nb2\nc3\nd4\ne5\nf6\nnew\nbad name\n");

    // Saving the profile with an unplayable mod writes its name back unchanged.
    ASSERT_STREQ(g_Profiles.m_Profiles[0].m_ModName, "../evil");
    g_Profiles.SaveProfile(0);
    EXPECT_EQ(Data("b2.profile"), "../evil\n2\n2\n10\n1\n");
}

TEST_F(ProfileTest, ListedProfileWithoutFileGetsDefaults)
{
    // The list also announces more names than it holds.
    kezWriteFile("sys-kez-appdata/profiles", "3\nghost\n");
    // The count says three but only one name follows.
    g_Profiles.InitProfiles();
    ASSERT_EQ(g_Profiles.m_ProfileCount, 1);
    EXPECT_NE(Log().find("the list ends after 1 of 3 profiles"), std::string::npos);
    // ghost has no profile file, so it gets the mod name Kestrune and level 0, and the log reports
    // 0 of 5 lines.
    EXPECT_STREQ(g_Profiles.m_Profiles[0].m_ModName, "Kestrune");
    EXPECT_EQ(g_Profiles.m_Profiles[0].m_Level, 0);
    EXPECT_NE(Log().find("profile file of (ghost) is missing or short (0 of 5 lines)"), std::string::npos);
}
