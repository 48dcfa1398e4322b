// A downloaded mod full of path escapes, huge counts, 5000-character lines and binary junk loads without
// a crash, and the world never opens a file outside the mod's own folder.
#include "ai/kezServerAI.h"
#include "ai/kezServerUpkeep.h"
#include "support/kezTestSupport.h"
#include "system/kezSystem.h"
#include "world/kezDns.h"
#include "world/kezWorldTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

// Lexically and on disk: the path names something inside kez-gamemods/<mod>/ (or is the mod file).
bool InsideMod(const std::string& path, const std::string& mod)
{
    if (path == "kez-gamemods/" + mod + ".mod")
        return true;
    const std::string prefix = "kez-gamemods/" + mod + "/";
    if (path.compare(0, prefix.size(), prefix) != 0 || path.find('\\') != std::string::npos)
        return false;
    std::istringstream elements(path.substr(prefix.size()));
    for (std::string element; std::getline(elements, element, '/');)
        if (element == ".." || element == ".")
            return false;
    // Names too long for the file system can't be resolved, nor opened.
    namespace fs = std::filesystem;
    std::error_code error;
    const std::string resolved = fs::weakly_canonical(path, error).string();
    if (error)
        return true;
    const std::string root = fs::weakly_canonical(prefix).string();
    return resolved.compare(0, root.size(), root) == 0;
}

class HostileModTest : public testing::Test {
protected:
    void SetUp() override
    {
        sysInit();
        InstallFixtureMods();
        // What an escape would reach.
        kezWriteFile("kez-gamemods/Secret/level/serverlist", "1\nstolen\n");
        kezWriteFile("kez-gamemods/Secret.mod", "Secret\n1\nlevel\nLevel\n");
    }
    void TearDown() override
    {
        g_DnsCount = 0;
        sysCloseLogs();
    }

    // A few frames of every rule over whatever was loaded.
    void RunFrames()
    {
        for (int frame = 0; frame < 3; ++frame) {
            m_Level->Update(*m_Objectives, *m_Status, 0.5f);
            for (int32_t i = 0; i < m_Level->m_ServerCount; ++i)
                UpdateAI(i, m_Level->m_Servers, m_Level->m_ServerCount, *m_Ticker, 0);
            for (int32_t i = 0; i < m_Level->m_ServerCount; ++i)
                UpdateServer(m_Level->m_Servers[i], 500.0f, *m_Status, 0);
        }
    }

    kezScratchDir m_Dir;
    kezSoftwareCanvas m_Canvas;
    std::unique_ptr<kezGameLevel> m_Level = std::make_unique<kezGameLevel>();
    std::unique_ptr<kezTextWindow> m_Objectives = MakeWindow();
    std::unique_ptr<kezTextWindow> m_Status = MakeWindow();
    std::unique_ptr<kezTextWindow> m_Ticker = MakeWindow();
    kezPlayedSounds m_Sounds;
};

} // namespace

TEST_F(HostileModTest, LoadsWithoutCrashAndOpensNothingOutsideTheMod)
{
    kezOpenedPaths opened;
    m_Level->SetGameMod("Hostile", 0);
    EXPECT_EQ(m_Level->m_LevelCount, kMaxLevels); // 10000 announced
    for (int32_t level = -1; level <= kMaxLevels; ++level) {
        m_Level->LoadLevel(level);
        RunFrames();
    }

    ASSERT_FALSE(opened.Paths().empty());
    for (const std::string& path : opened.Paths())
        EXPECT_TRUE(InsideMod(path, "Hostile")) << path;
    for (const char* refused : {"level folder refused: [../../sys-kez-appdata]", "level folder refused: [..]",
                                "level folder refused: [sub/dir]", "server name refused: [../../../sys-kez-appdata]",
                                "server name refused: [..\\..\\x]", "file name refused: [../../../etc/passwd]",
                                "message data file refused: [../../../../sys-kez-appdata/Kestrune.log]"})
        EXPECT_EQ(CountLogLines(refused), 1) << refused;
}

TEST_F(HostileModTest, JunkLevelsKeepEveryRecordWithinItsBounds)
{
    m_Level->SetGameMod("Hostile", 0);
    m_Level->LoadLevel(1); // level-hostile
    ASSERT_GE(m_Level->m_ServerCount, 1);
    const kezServer& localhost = m_Level->m_Servers[0];
    EXPECT_STREQ(localhost.m_Name, "localhost");
    EXPECT_EQ(localhost.m_Integrity, INT32_MAX); // an overflowing number is clamped
    EXPECT_EQ(localhost.m_CameraView, 1);
    EXPECT_LE(localhost.m_FileCount, kMaxFiles);
    EXPECT_TRUE(localhost.HasFile("ok.txt"));
    for (int32_t f = 0; f < localhost.m_FileCount; ++f) {
        EXPECT_EQ(strpbrk(localhost.m_FileName[f], "/\\"), nullptr);
        EXPECT_EQ(strstr(localhost.m_FileName[f], ".."), nullptr);
    }
    EXPECT_LT(strlen(localhost.m_SwitchText[0]), sizeof localhost.m_SwitchText[0]);
    EXPECT_EQ(m_Level->m_MapWidth, 0); // the world picture is junk
    RunFrames();

    m_Level->LoadLevel(5); // level-script
    EXPECT_LE(m_Level->m_ObjectiveCount, kMaxObjectives);
    EXPECT_LE(m_Level->m_MessageCount, kMaxMessages);
    EXPECT_STREQ(m_Level->m_Messages[0].m_Path, ""); // its data file name climbs out
    EXPECT_EQ(g_AISetting_AIAttackTarget, -1);       // 999 is no server of the level
    EXPECT_EQ(g_AISetting_MoneyDest, -1);
    RunFrames();
    EXPECT_LE(m_Level->m_ReceivedCount, kMaxMessages);
    EXPECT_LE(g_DnsCount, kMaxDnsEntries);
}
