// The mod list and SetGameMod: level lists and DNS tables.
#include "support/kezTestSupport.h"
#include "system/kezSystem.h"
#include "world/kezDns.h"
#include "world/kezModList.h"
#include "world/kezWorldTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

class GameModTest : public testing::Test {
protected:
    // The DNS table is global and outlives a level object, so its count is zeroed before and after
    // each test to keep one test's entries out of the next.
    void SetUp() override
    {
        sysInit();
        g_DnsCount = 0;
    }
    void TearDown() override
    {
        g_DnsCount = 0;
        sysCloseLogs();
    }
    kezScratchDir m_Dir;
    // On the heap because the level object is large.
    std::unique_ptr<kezGameLevel> m_Level = std::make_unique<kezGameLevel>();
};

} // namespace

TEST_F(GameModTest, OnlyTheOpenWorldModListsNothing)
{
    kezMakeDirs("kez-gamemods");
    // A list of the open-world mod alone counts 0, and adding two other mods gives 2, so
    // OpenWorld.mod is never one of the listed mods.
    kezWriteFile("kez-gamemods/OpenWorld.mod", "Open World\n1\nlevel\nLevel\n");
    kezEnumerateGameMods();
    EXPECT_EQ(g_ModCount, 0);

    kezWriteFile("kez-gamemods/Alpha.mod", "Alpha\n0\n");
    kezWriteFile("kez-gamemods/Zulu.mod", "Zulu\n0\n");
    kezEnumerateGameMods();
    EXPECT_EQ(g_ModCount, 2);
}

TEST_F(GameModTest, ModsAreListedByTheirNameCutAtTheLastDot)
{
    InstallFixtureMods();
    // Neither the folder named like a mod nor "..mod" (which would be cut to "." at its last dot)
    // shows up in the expected set of names.
    kezMakeDirs("kez-gamemods/folder.mod"); // a folder is not a mod
    kezWriteFile("kez-gamemods/..mod", "Sneaky\n0\n");
    kezEnumerateGameMods();
    std::set<std::string> names;
    for (int32_t i = 0; i < g_ModCount; ++i)
        names.insert(g_ModList[i].m_Name);
    EXPECT_EQ(names, (std::set<std::string>{"Fixture", "Hostile", "Plain", "Short", "my.dotted"}));
    for (int32_t i = 0; i < g_ModCount; ++i) {
        // my.dotted.mod keeps everything before its last dot as its name, and its title still
        // comes from the file.
        if (std::string(g_ModList[i].m_Name) == "my.dotted") {
            EXPECT_STREQ(g_ModList[i].m_Title, "Dotted title");
        }
    }
    EXPECT_EQ(CountLogLines("enumerating game mods: (Plain)(Plain mod)"), 1);
}

TEST_F(GameModTest, SetGameModReadsTheLevelListAndTheDnsTable)
{
    InstallFixtureMods();
    // Set to 3 beforehand so that the 0 checked below shows SetGameMod resets the current level.
    m_Level->m_CurrentLevel = 3;
    m_Level->SetGameMod("Fixture", 0);
    EXPECT_STREQ(m_Level->m_ModName, "Fixture");
    EXPECT_STREQ(m_Level->m_ModTitle, "Fixture Campaign");
    EXPECT_EQ(m_Level->m_LevelCount, 4); // "4 levels"
    EXPECT_STREQ(m_Level->m_LevelName[0], "level-basic");
    EXPECT_STREQ(m_Level->m_LevelTitle[0], "Basic training");
    EXPECT_STREQ(m_Level->m_LevelName[3], "level-noobjectives");
    EXPECT_EQ(m_Level->m_CurrentLevel, 0);
    EXPECT_EQ(m_Level->m_OpenWorld, 0);

    // Three words give an entry of the first two; a blank line and a single word are skipped.
    ASSERT_EQ(g_DnsCount, 3);
    EXPECT_STREQ(g_DnsTable[0].m_Name, "alpha.corp.com");
    EXPECT_STREQ(g_DnsTable[0].m_Address, "10.0.0.1");
    // The lookup answers 2 for bravo, while the log line for the same entry prints 1.
    EXPECT_EQ(m_Level->GetServerDNSIndex("bravo"), 2);
    EXPECT_EQ(CountLogLines("    - DNS entry (  1/bravo/10.0.0.2)"), 1);
}

TEST_F(GameModTest, AModWithoutDnsLeavesNoEntriesOfTheLastOne)
{
    InstallFixtureMods();
    m_Level->SetGameMod("Fixture", 0);
    ASSERT_GT(g_DnsCount, 0);
    // The second call uses open-world mode, and it empties the table instead of leaving Fixture's
    // entries behind.
    m_Level->SetGameMod("Plain", 1);
    EXPECT_EQ(g_DnsCount, 0);
    EXPECT_EQ(m_Level->m_OpenWorld, 1);
    EXPECT_EQ(CountLogLines("kezGameLevel::SetGameMod(Plain) - No DNS entries for this mod..."), 1);
}

TEST_F(GameModTest, AShortModFileReadsTheMissingLevelsAsEmpty)
{
    InstallFixtureMods();
    m_Level->SetGameMod("Short", 0);
    EXPECT_EQ(m_Level->m_LevelCount, 3);
    EXPECT_STREQ(m_Level->m_LevelName[0], "only-one");
    EXPECT_STREQ(m_Level->m_LevelName[1], "");
    EXPECT_STREQ(m_Level->m_LevelTitle[2], "");
}

TEST_F(GameModTest, AMissingOrRefusedModChangesNothing)
{
    InstallFixtureMods();
    m_Level->SetGameMod("Fixture", 0);
    m_Level->m_CurrentLevel = 2;
    const int32_t dnsCount = g_DnsCount;

    // An unknown mod keeps the old level list, the current level (2) and the DNS count.
    m_Level->SetGameMod("Nowhere", 0);
    EXPECT_EQ(m_Level->m_LevelCount, 4);
    EXPECT_STREQ(m_Level->m_LevelName[0], "level-basic");
    EXPECT_EQ(m_Level->m_CurrentLevel, 2);
    EXPECT_EQ(g_DnsCount, dnsCount);

    // Installed after the valid loads, so the check below covers only the refused names: none of
    // them opens any path.
    kezOpenedPaths opened;
    for (const char* name : {"../Fixture", "", "..", "a/b", "a\\b"}) {
        m_Level->SetGameMod(name, 0);
        EXPECT_STRNE(m_Level->m_ModName, name);
    }
    EXPECT_TRUE(opened.Paths().empty());
    // Only the first name's refusal line is checked by text.
    EXPECT_EQ(CountLogLines("mod name refused: [../Fixture]"), 1);
    EXPECT_EQ(m_Level->m_LevelCount, 4);
}

TEST_F(GameModTest, CountsBeyondTheStoresKeepTheFirstEntries)
{
    kezMakeDirs("kez-gamemods/Big");
    // 150 levels are announced, against the 100 the log says are kept.
    std::string mod = "Big\n150\n";
    for (int i = 0; i < 150; ++i)
        mod += "level" + std::to_string(i) + "\nTitle " + std::to_string(i) + "\n";
    kezWriteFile("kez-gamemods/Big.mod", mod);
    std::string dns;
    // 5000 lines, past the 4096-entry table.
    for (int i = 0; i < 5000; ++i)
        dns += "host" + std::to_string(i) + " 10.0." + std::to_string(i) + "\n";
    kezWriteFile("kez-gamemods/Big/dns", dns);

    m_Level->SetGameMod("Big", 0);
    EXPECT_EQ(m_Level->m_LevelCount, kMaxLevels);
    EXPECT_STREQ(m_Level->m_LevelName[99], "level99");
    EXPECT_EQ(g_DnsCount, kMaxDnsEntries);
    // Entry 4095 is host4095, so the first lines in file order are the ones kept.
    EXPECT_STREQ(g_DnsTable[4095].m_Name, "host4095");
    EXPECT_EQ(CountLogLines("150 levels announced, only the first 100 are kept"), 1);
    EXPECT_EQ(CountLogLines("more than 4096 DNS entries, the rest is ignored"), 1);
}

TEST_F(GameModTest, AnOverlongDnsNameIsCutAndItsRestIsNotTheAddress)
{
    kezMakeDirs("kez-gamemods/Long");
    kezWriteFile("kez-gamemods/Long.mod", "Long\n0\n");
    // 300 characters, longer than a name field holds.
    const std::string longName(300, 'n');
    kezWriteFile("kez-gamemods/Long/dns", longName + " 10.0.0.5\n" + longName + "\n");

    m_Level->SetGameMod("Long", 0);
    ASSERT_EQ(g_DnsCount, 1); // the second line is one word: skipped
    EXPECT_EQ(std::string(g_DnsTable[0].m_Name), longName.substr(0, 255));
    EXPECT_STREQ(g_DnsTable[0].m_Address, "10.0.0.5");
}
