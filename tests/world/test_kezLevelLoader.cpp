// LoadLevel over the fixture mod: servers, access, switches, files, geometry, the layout check,
// objectives, messages, AI settings and the load's failure paths.
#include "support/kezTestSupport.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"
#include "world/kezDataChecksum.h"
#include "world/kezWorldTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <iterator>
#include <memory>
#include <string>

namespace {

class LevelLoaderTest : public testing::Test {
protected:
    // Each test starts with the logs open, the fixture mods copied, level-basic's target maps
    // written, and the Fixture mod selected outside open-world mode.
    void SetUp() override
    {
        sysInit();
        InstallFixtureMods();
        // A 900-pixel-high screen: the map is 750 high and a 1024 x 512 picture makes it 1500 wide.
        WriteTargetMaps("Fixture", "level-basic", 1024, 512);
        m_Level->SetGameMod("Fixture", 0);
    }
    void TearDown() override { sysCloseLogs(); }

    int32_t Index(const char* name) const { return m_Level->GetServerIndex(name); }
    const kezServer& Server(const char* name) const { return m_Level->m_Servers[Index(name)]; }

    kezScratchDir m_Dir;
    // A member, so the 1440 x 900 screen exists before SetUp and before any load. Its width gives
    // the scroll range checked below: (1500 - 1440) / 2 = 30.
    kezSoftwareCanvas m_Canvas{1440, 900};
    std::unique_ptr<kezGameLevel> m_Level = std::make_unique<kezGameLevel>();
};

} // namespace

TEST_F(LevelLoaderTest, ServersComeInListOrderWithTheirInfo)
{
    m_Level->LoadLevel(0);
    // Four servers, in the order of the server list, with localhost first.
    ASSERT_EQ(m_Level->m_ServerCount, 4);
    EXPECT_STREQ(m_Level->m_Servers[0].m_Name, "localhost");
    EXPECT_STREQ(m_Level->m_Servers[1].m_Name, "alpha.corp.com");
    EXPECT_STREQ(m_Level->m_Servers[2].m_Name, "bravo");
    EXPECT_EQ(m_Level->m_Servers[0].m_IsLocalhost, 1);
    EXPECT_EQ(m_Level->m_Servers[1].m_IsLocalhost, 0);

    const kezServer& bravo = Server("bravo");
    EXPECT_EQ(bravo.m_LabelRight, 1);
    EXPECT_EQ(bravo.m_AI, 1);
    EXPECT_EQ(bravo.m_Revealed, 0);
    EXPECT_EQ(bravo.m_Integrity, 6);
    // The trailing remark after the number is ignored.
    EXPECT_EQ(bravo.m_Firewall, 7); // "7 // remark"
    EXPECT_EQ(bravo.m_CPU, 4);
    EXPECT_EQ(bravo.m_VoicePrint, 1);
    EXPECT_EQ(bravo.m_Money, 2500);
    EXPECT_EQ(bravo.m_SwitchType[0], 1);
    EXPECT_EQ(bravo.m_SwitchState[0], 1);
    EXPECT_STREQ(bravo.m_SwitchText[1], "Backup");
    EXPECT_STREQ(bravo.m_SwitchText[2], "N/A");
    EXPECT_STREQ(bravo.m_Label, "bravo");
    // The short name of alpha.corp.com is alpha.
    EXPECT_STREQ(Server("alpha.corp.com").m_ShortName, "alpha");
}

TEST_F(LevelLoaderTest, BypassPasswordsTakeTheFirstWordOrStayDashes)
{
    m_Level->LoadLevel(0);
    // Localhost's info ends before the bypass lines, so all three keep the "-" default.
    const kezServer& localhost = Server("localhost"); // its info ends after line 17
    EXPECT_STREQ(localhost.m_BypassVoicePrint, "-");
    EXPECT_STREQ(localhost.m_BypassRetinaScan, "-");
    EXPECT_STREQ(localhost.m_BypassEncryptionKey, "-");
    const kezServer& bravo = Server("bravo");
    EXPECT_STREQ(bravo.m_BypassVoicePrint, "vp-word");
    // An empty line leaves "-"; a line with words keeps only its first word.
    EXPECT_STREQ(bravo.m_BypassRetinaScan, "-"); // an empty line
    EXPECT_STREQ(bravo.m_BypassEncryptionKey, "key-word");
    EXPECT_STREQ(Server("alpha.corp.com").m_BypassRetinaScan, "retinapass");
    EXPECT_EQ(CountLogLines("var(m_BypassVoicePrint)=(vp-word)"), 1);
}

TEST_F(LevelLoaderTest, AnUndefendedServerIsOpenFromTheStart)
{
    m_Level->LoadLevel(0);
    // Alpha has firewall 0 in the checksum table below and starts open: timer 365, and localhost
    // already knows its code. Bravo, with firewall 7, gets -1 for both.
    const int32_t alpha = Index("alpha.corp.com");
    const kezServer& localhost = m_Level->m_Servers[0];
    EXPECT_FLOAT_EQ(m_Level->m_Servers[alpha].m_AccessTimer, 365.0f);
    EXPECT_EQ(localhost.m_KnownAccessCode[alpha], m_Level->m_Servers[alpha].m_AccessCode);
    EXPECT_TRUE(m_Level->m_Servers[alpha].HasAccess(localhost.m_KnownAccessCode[alpha]));
    const int32_t bravo = Index("bravo");
    EXPECT_FLOAT_EQ(m_Level->m_Servers[bravo].m_AccessTimer, -1.0f);
    EXPECT_EQ(localhost.m_KnownAccessCode[bravo], -1);
}

TEST_F(LevelLoaderTest, OnlyACameraSwitchBringsTheCameraPicture)
{
    // Written into camera.srv's folder before the load, so the loader finds it.
    WriteTestPng("kez-gamemods/Fixture/level-basic/camera.srv/camera-view.png", 64, 48);
    m_Level->LoadLevel(0);
    const kezServer& camera = Server("camera.srv");
    EXPECT_EQ(camera.m_CameraView, 1);
    ASSERT_NE(camera.m_CameraViewImage, nullptr);
    EXPECT_EQ(camera.m_CameraViewImage->m_Width, 64);
    EXPECT_EQ(Server("alpha.corp.com").m_CameraView, 0); // types 1 and 3
    EXPECT_EQ(Server("bravo").m_CameraView, 0);
    EXPECT_EQ(CountLogLines("CAMERA VIEW PRESENT: (kez-gamemods/Fixture/level-basic/camera.srv/camera-view.png)"), 1);

    // Loading again replaces the picture.
    m_Level->LoadLevel(0);
    // A second load of the same level still leaves a picture in place.
    EXPECT_NE(Server("camera.srv").m_CameraViewImage, nullptr);
}

TEST_F(LevelLoaderTest, FileListsGiveNamesAndContentPaths)
{
    m_Level->LoadLevel(0);
    const kezServer& alpha = Server("alpha.corp.com"); // it may also hold the hidden flag file
    // The hidden flag file is placed on some server, so either count is allowed.
    ASSERT_EQ(alpha.m_FileCount, alpha.HasFile("file.flag") ? 4 : 3);
    EXPECT_STREQ(alpha.m_FileName[1], "SECRET.doc");
    // A file's content path is the server folder's files/ subfolder plus the file name.
    EXPECT_STREQ(alpha.m_FilePath[2], "kez-gamemods/Fixture/level-basic/alpha.corp.com/files/notes.txt");
    const kezServer& bravo = Server("bravo"); // no file list (it may hold the hidden flag file)
    EXPECT_EQ(bravo.m_FileCount, bravo.HasFile("file.flag") ? 1 : 0);
    // At least 2, because bravo and every other server without a list log this line.
    EXPECT_GE(CountLogLines("kezGameLevel::LoadLevel(level-basic) - NO FILES ON THIS SERVER"), 2);
}

TEST_F(LevelLoaderTest, MapGeometryFollowsTheWorldPicture)
{
    m_Level->LoadLevel(0);
    // The 900 screen gives a 750-high map, and 1024 x 750 / 512 gives the width 1500. The scale is
    // 750 / 1024, about 0.73, as the log line prints.
    EXPECT_EQ(m_Level->m_MapHeight, 750);
    EXPECT_EQ(m_Level->m_MapWidth, 1500);
    const kezServer& localhost = Server("localhost"); // at (512, 256) in its info file
    // 512 x 0.732 = 375 and 256 x 0.732 = 187.5, cut to 187.
    EXPECT_EQ(localhost.m_ScreenX, 375);
    EXPECT_EQ(localhost.m_ScreenY, 187);
    // 375 x 360 / 1500 - 180 = -90.
    EXPECT_FLOAT_EQ(localhost.m_Longitude, 375.0f * 360.0f / 1500.0f - 180.0f);
    EXPECT_FLOAT_EQ(localhost.m_Latitude, 90.0f - 187.0f * 180.0f / 1500.0f);
    EXPECT_EQ(CountLogLines("Targetmap re-adjusted to: (1500,750)(0.73)"), 1);
    EXPECT_FLOAT_EQ(m_Level->MapScrollRange(), 30.0f); // (1500 - 1440) / 2
}

TEST_F(LevelLoaderTest, AMissingWorldPictureGivesAZeroWidthMap)
{
    // With no picture the width stays 0, and server positions and longitudes stay 0.
    m_Level->LoadLevel(1); // level-noai has no pictures
    EXPECT_EQ(m_Level->m_MapWidth, 0);
    EXPECT_EQ(m_Level->m_ServerCount, 2);
    EXPECT_EQ(m_Level->m_Servers[1].m_ScreenX, 0);
    EXPECT_FLOAT_EQ(m_Level->m_Servers[1].m_Longitude, 0.0f);
}

TEST_F(LevelLoaderTest, CloseServersAreReportedOncePerPair)
{
    m_Level->LoadLevel(0);
    // localhost and alpha are 100 and 50 raw pixels apart; no other pair is close.
    EXPECT_EQ(CountLogLines("[MAPCHECK ERROR]"), 1);
    // 100 and 50 raw pixels times 225/512 give 43.9 and 21.97, printed cut to 43 and 21.
    EXPECT_EQ(CountLogLines("[MAPCHECK ERROR] [localhost] overlaps with [alpha.corp.com][43/300][21/95]"), 1);
}

TEST_F(LevelLoaderTest, ObjectivesStartPendingExceptLimits)
{
    m_Level->LoadLevel(0);
    // The type-1 time limit and objective 1 start completed; the others start pending.
    ASSERT_EQ(m_Level->m_ObjectiveCount, 4);
    const kezObjective& timeLimit = m_Level->m_Objectives[0];
    EXPECT_EQ(timeLimit.m_Type, 1);
    EXPECT_EQ(timeLimit.m_Status, kObjectiveCompleted);
    EXPECT_FLOAT_EQ(timeLimit.m_Value, 90.0f);
    EXPECT_STREQ(timeLimit.m_Title, "Get out in time");
    EXPECT_STREQ(timeLimit.m_Detail, "Ninety seconds");
    EXPECT_EQ(m_Level->m_Objectives[1].m_Status, kObjectiveCompleted);
    EXPECT_FLOAT_EQ(m_Level->m_Objectives[1].m_Value, 50.0f);
    EXPECT_EQ(m_Level->m_Objectives[2].m_Status, kObjectivePending);
    EXPECT_STREQ(m_Level->m_Objectives[2].m_Param1, "alpha.corp.com");
    EXPECT_STREQ(m_Level->m_Objectives[2].m_Param2, ""); // a missing word stays empty
    EXPECT_STREQ(m_Level->m_Objectives[3].m_Param2, "secret.doc");
    // FirstTimeLimit gives the 90 of objective 0.
    EXPECT_FLOAT_EQ(m_Level->FirstTimeLimit(), 90.0f);
}

TEST_F(LevelLoaderTest, MessagesReadTheirSubjectAndTime)
{
    m_Level->LoadLevel(0);
    ASSERT_EQ(m_Level->m_MessageCount, 3);
    const kezMessage& welcome = m_Level->m_Messages[0];
    EXPECT_EQ(welcome.m_Type, 1);
    // The message path is the level's data_messages folder plus the file name.
    EXPECT_STREQ(welcome.m_Path, "kez-gamemods/Fixture/level-basic/data_messages/welcome.txt");
    EXPECT_STREQ(welcome.m_Subject, "Welcome aboard");
    EXPECT_EQ(welcome.m_Delivered, 0);
    const kezMessage& reveal = m_Level->m_Messages[1];
    EXPECT_EQ(reveal.m_Type, 45);
    EXPECT_STREQ(reveal.m_Param3, "camera.srv");
    // A missing data file leaves the subject empty and does not stop the load.
    EXPECT_STREQ(reveal.m_Subject, ""); // its data file is missing
    // A time-triggered trace action reads its time too.
    EXPECT_FLOAT_EQ(m_Level->m_Messages[2].m_Time, 5.0f);
}

TEST_F(LevelLoaderTest, AISettingsReachTheGlobalsAndTheFlagFileIsHidden)
{
    m_Level->LoadLevel(0);
    EXPECT_EQ(g_AISetting_AIAttackTarget, -1);
    EXPECT_EQ(g_AISetting_Deathmatch, 1);
    int holders = 0;
    for (int32_t i = 0; i < m_Level->m_ServerCount; ++i) {
        const kezServer& server = m_Level->m_Servers[i];
        // The flag file, whose content lives in data_messages, lands on exactly one server and
        // never on localhost.
        if (server.HasFile("file.flag", "kez-gamemods/Fixture/level-basic/data_messages/file.flag")) {
            EXPECT_NE(i, 0);
            ++holders;
        }
    }
    EXPECT_EQ(holders, 1);
}

TEST_F(LevelLoaderTest, WithoutAnAIFileTheDefaultsHoldAndNoFlagIsPlaced)
{
    // Level 0 is loaded first so that level 1, which has no AI file, must undo level 0's
    // deathmatch 1.
    m_Level->LoadLevel(0);
    m_Level->LoadLevel(1);
    EXPECT_EQ(g_AISetting_AIAttackTarget, -1);
    EXPECT_EQ(g_AISetting_MoneyDest, -1);
    EXPECT_EQ(g_AISetting_MoneySpend, 0);
    EXPECT_EQ(g_AISetting_Deathmatch, 0);
    EXPECT_FALSE(m_Level->m_Servers[1].HasFile("file.flag"));
    EXPECT_EQ(m_Level->m_ObjectiveCount, 0);
    // With no objectives at all, the level counts as all done.
    EXPECT_TRUE(m_Level->AllObjectivesDone());
    EXPECT_EQ(CountLogLines("kezGameLevel::LoadLevel(level-noai) - NO MESSAGES IN THIS LEVEL"), 1);
}

TEST_F(LevelLoaderTest, AMissingInfoFileEndsTheLoadAtThatServer)
{
    m_Level->LoadLevel(0);
    // Set by hand so that an unchanged 1 after the load proves the AI file of level-broken was
    // never read.
    g_AISetting_Deathmatch = 1;
    m_Level->LoadLevel(2); // level-broken: "ghost" has no info
    // The load stops at "ghost": only localhost, listed before it, remains.
    EXPECT_EQ(m_Level->m_ServerCount, 1);
    EXPECT_STREQ(m_Level->m_Servers[0].m_Name, "localhost");
    EXPECT_EQ(m_Level->m_ObjectiveCount, 0);
    EXPECT_EQ(g_AISetting_Deathmatch, 1); // the AI settings were not read
    EXPECT_EQ(CountLogLines("kezGameLevel::LoadLevel(level-broken) - loading objectives"), 0);
}

TEST_F(LevelLoaderTest, AMissingObjectivesFileSkipsMessagesAndAI)
{
    m_Level->LoadLevel(3);
    EXPECT_EQ(m_Level->m_ServerCount, 1);
    // A missing objectives file ends the load there, so messages and AI settings are never
    // started, as the absent log lines show.
    EXPECT_EQ(m_Level->m_ObjectiveCount, 0);
    EXPECT_EQ(m_Level->m_MessageCount, 0);
    EXPECT_EQ(CountLogLines("kezGameLevel::LoadLevel(level-noobjectives) - loading messages"), 0);
    EXPECT_EQ(CountLogLines("kezGameLevel::LoadLevel(level-noobjectives) - loading AI settings"), 0);
}

TEST_F(LevelLoaderTest, TheChecksumIsTheWeightedSumOverTheServers)
{
    m_Level->LoadLevel(0);
    // Summed in uint32_t so that any overflow wraps, then cast to int32_t to compare with the
    // stored checksum; the log prints the unsigned value.
    uint32_t expected = 0;
    // (money, integrity, CPU, firewall) of the four fixture servers.
    const int32_t values[4][4] = {{1000, 10, 2, 4}, {500, 8, 3, 0}, {2500, 6, 4, 7}, {0, 5, 2, 2}};
    for (const auto& v : values)
        expected += static_cast<uint32_t>(v[0]) * kChecksumWeightMoney +
                    static_cast<uint32_t>(v[1]) * kChecksumWeightIntegrity +
                    static_cast<uint32_t>(v[2]) * kChecksumWeightCPU +
                    static_cast<uint32_t>(v[3]) * kChecksumWeightFirewall;
    EXPECT_EQ(m_Level->m_DataChecksum, static_cast<int32_t>(expected));
    EXPECT_EQ(CountLogLines("CHEAT level-basic=" + std::to_string(expected)), 1);
}

TEST_F(LevelLoaderTest, ALevelLoadReplacesThePreviousOne)
{
    m_Level->LoadLevel(0);
    // Each field is set to a nonzero value so that the zeros after the reload show every one of
    // them is reset.
    m_Level->m_LevelTime = 50.0f;
    m_Level->m_NewMessage = 1;
    m_Level->m_ReceivedCount = 2;
    m_Level->m_LevelCompleted = 1;
    m_Level->m_AdvanceRequest = 2;
    m_Level->LoadLevel(1);
    EXPECT_EQ(m_Level->m_CurrentLevel, 1);
    EXPECT_EQ(m_Level->m_ServerCount, 2);
    EXPECT_EQ(m_Level->m_MessageCount, 0);
    EXPECT_EQ(m_Level->m_ReceivedCount, 0);
    EXPECT_EQ(m_Level->m_LastReceived, -1);
    EXPECT_FLOAT_EQ(m_Level->m_LevelTime, 0.0f);
    EXPECT_EQ(m_Level->m_NewMessage, 0);
    EXPECT_EQ(m_Level->m_LevelCompleted, 0);
    EXPECT_EQ(m_Level->m_AdvanceRequest, 0);
    EXPECT_FLOAT_EQ(m_Level->m_Servers[0].m_TraceLevel, 0.0f);
}

TEST_F(LevelLoaderTest, OpenWorldServersStartHostile)
{
    // Open-world mode is chosen at SetGameMod time. The random hostility and countdown are checked
    // only against their ranges.
    m_Level->SetGameMod("Fixture", 1);
    m_Level->LoadLevel(0);
    for (int32_t i = 0; i < m_Level->m_ServerCount; ++i) {
        const kezServer& server = m_Level->m_Servers[i];
        EXPECT_EQ(server.m_OpenWorld, 1);
        EXPECT_GE(server.m_Hostile, 1.0f);
        EXPECT_LE(server.m_Hostile, 14.0f);
        EXPECT_GE(server.m_HostileCountDown, 50.0f);
        EXPECT_LE(server.m_HostileCountDown, 179.0f);
    }
}

TEST_F(LevelLoaderTest, CountsAboveTheLimitsKeepTheFirstEntries)
{
    const std::string level = "kez-gamemods/Fixture/level-big/";
    std::string list = "60\n";
    for (int i = 0; i < 60; ++i) {
        const std::string name = std::string("s") + std::to_string(i);
        list += name + "\n";
        kezMakeDirs(level + name);
        // Just the first eleven info lines plus three switches; each server lists 15 files.
        kezWriteFile(level + name + "/info", "0 0\n1\n0\n1\n10\n4\n2\n0\n0\n0\n0\n0 0\nN/A\n0 0\nN/A\n0 0\nN/A\n");
        std::string files = "15";
        for (int f = 0; f < 15; ++f)
            files += " f" + std::to_string(f);
        kezWriteFile(level + name + "/filelist", files + "\n");
    }
    kezWriteFile(level + "serverlist", list);
    std::string objectives = "30\n";
    for (int i = 0; i < 30; ++i)
        objectives += "2 s" + std::to_string(i) + "\nHack\n-\n";
    kezWriteFile(level + "objectives", objectives);
    std::string messages = "30\n";
    for (int i = 0; i < 30; ++i)
        messages += "1 " + std::to_string(i) + " - -\nm.txt\n";
    kezWriteFile(level + "messages", messages);
    // Slot 0's name is overwritten directly, so LoadLevel(0) reads level-big without a mod file
    // naming it.
    snprintf(m_Level->m_LevelName[0], kTextSize, "level-big");

    m_Level->LoadLevel(0);
    // Every list keeps its first entries up to its limit: server s49, and file f9 on it, survive.
    // The log gives the limits as 50 servers, 20 objectives and 21 messages.
    EXPECT_EQ(m_Level->m_ServerCount, kMaxServers);
    EXPECT_STREQ(m_Level->m_Servers[49].m_Name, "s49");
    EXPECT_EQ(m_Level->m_Servers[49].m_FileCount, kMaxFiles);
    EXPECT_STREQ(m_Level->m_Servers[49].m_FileName[9], "f9");
    EXPECT_EQ(m_Level->m_ObjectiveCount, kMaxObjectives);
    EXPECT_EQ(m_Level->m_MessageCount, kMaxMessages);
    EXPECT_EQ(CountLogLines("60 servers announced, only the first 50 are kept"), 1);
    EXPECT_EQ(CountLogLines("30 objectives announced, only the first 20 are kept"), 1);
    EXPECT_EQ(CountLogLines("30 messages announced, only the first 21 are kept"), 1);
}

// Numbers are read like "%d": a line that holds none leaves the value the field had before.
TEST_F(LevelLoaderTest, LinesWithoutANumberKeepTheStartValues)
{
    const std::string level = "kez-gamemods/Fixture/level-sparse/";
    for (const char* folder : {"localhost", "blank", "other", "data_messages"})
        kezMakeDirs(level + folder);
    // The three names share one line and are read word by word.
    kezWriteFile(level + "serverlist", "3\nlocalhost blank other\n");
    kezWriteFile(level + "localhost/info", "0 0\n1\n0\n1\n10\n4\n2\n0\n0\n0\n0\n");
    // Integrity, firewall, CPU and money left blank or without digits; no authentication.
    kezWriteFile(level + "blank/info", "100 100\n0\n0\n1\n\nnone // forgot\n\n0\n0\n0\n\n");
    kezWriteFile(level + "other/info", "900 900\n0\n0\n1\n10\n4\n2\n0\n0\n0\n0\n");
    kezWriteFile(level + "objectives", "0\n");
    // The data file's name is its whole line, blanks included.
    kezWriteFile(level + "messages", "1\n1 0 - -\nmail one.txt\n");
    kezWriteFile(level + "data_messages/mail one.txt", "Spaced subject\nBody\n");
    // Only the attack target is given: the rest keep the no-file defaults, not the last level's.
    kezWriteFile(level + "ai", "2\n\n");
    snprintf(m_Level->m_LevelName[0], kTextSize, "level-sparse");
    // Nonzero values before the load show that an AI file giving only the target resets the rest
    // to -1 and 0.
    g_AISetting_MoneyDest = 1;
    g_AISetting_Deathmatch = 1;

    m_Level->LoadLevel(0);
    ASSERT_EQ(m_Level->m_ServerCount, 3);
    const kezServer& blank = Server("blank");
    EXPECT_EQ(blank.m_Integrity, 10);
    EXPECT_EQ(blank.m_Firewall, 4);
    EXPECT_EQ(blank.m_CPU, 2);
    EXPECT_EQ(blank.m_Money, 0);
    // Firewall 4 means blank is neither opened by a timer nor known to localhost.
    EXPECT_FLOAT_EQ(blank.m_AccessTimer, -1.0f); // a firewall of 4: not open from the start
    EXPECT_EQ(m_Level->m_Servers[0].m_KnownAccessCode[1], -1);
    EXPECT_EQ(CountLogLines("(blank) info line 6 holds no number, 4 kept"), 1);

    ASSERT_EQ(m_Level->m_MessageCount, 1);
    // The blank in "mail one.txt" stays part of the path.
    EXPECT_STREQ(m_Level->m_Messages[0].m_Path, "kez-gamemods/Fixture/level-sparse/data_messages/mail one.txt");
    EXPECT_STREQ(m_Level->m_Messages[0].m_Subject, "Spaced subject");

    EXPECT_EQ(g_AISetting_AIAttackTarget, 2);
    EXPECT_EQ(g_AISetting_MoneyDest, -1);
    EXPECT_EQ(g_AISetting_MoneySpend, 0);
    EXPECT_EQ(g_AISetting_Deathmatch, 0);
}

// The layout check reports a pair only when it is close both ways: under 300 horizontally and under 80
// vertically, on info-file positions times 225/512. Close in one direction alone is no overlap.
TEST_F(LevelLoaderTest, MapCheckNeedsBothDistancesUnderTheirLimits)
{
    // Info positions scale by 225/512, about 0.4395. For example, 682 gives 299.7 and 181 gives
    // 79.5.
    const std::string level = "kez-gamemods/Fixture/level-layout/";
    const struct {
        const char* name;
        int x, y;
    } servers[] = {
        {"a1", 0, 0},    {"b1", 682, 181},   // 299.7 and 79.5: reported
        {"a2", 0, 1000}, {"b2", 683, 1000},  // 300.2 across: not
        {"a3", 0, 2000}, {"b3", 0, 2183},    // 80.4 down: not
        {"a4", 0, 3000}, {"b4", 1500, 3000}, // the same latitude, far apart: not
        {"a5", 0, 4000}, {"b5", 100, 4182},  // 43.9 and 80.0 less a hair: reported
    };
    // The count comes from the array, 10 servers.
    std::string list = std::to_string(std::size(servers)) + "\n";
    for (const auto& s : servers) {
        list += std::string(s.name) + "\n";
        kezMakeDirs(level + s.name);
        kezWriteFile(level + s.name + "/info",
                     std::to_string(s.x) + " " + std::to_string(s.y) + "\n1\n0\n1\n10\n4\n2\n0\n0\n0\n0\n");
    }
    kezWriteFile(level + "serverlist", list);
    kezWriteFile(level + "objectives", "0\n");
    // Slot 0 is renamed so that LoadLevel(0) reads this folder.
    snprintf(m_Level->m_LevelName[0], kTextSize, "level-layout");

    m_Level->LoadLevel(0);
    ASSERT_EQ(m_Level->m_ServerCount, 10);
    // Only two of the five pairs are reported; the b5 offset 182 x 0.4395 = 79.98 prints as 79.
    EXPECT_EQ(CountLogLines("[MAPCHECK ERROR]"), 2);
    EXPECT_EQ(CountLogLines("[MAPCHECK ERROR] [a1] overlaps with [b1][299/300][79/95]"), 1);
    EXPECT_EQ(CountLogLines("[MAPCHECK ERROR] [a5] overlaps with [b5][43/300][79/95]"), 1);
}

TEST_F(LevelLoaderTest, DotsInsideANameAreAnOrdinaryName)
{
    // Only "/", "\", "." and ".." could leave a folder; "db..old" and "notes..txt" are names like any.
    const std::string level = "kez-gamemods/Dots/lvl..one/";
    // A mod file naming one level, lvl..one.
    kezWriteFile("kez-gamemods/Dots.mod", "Dots\n1\nlvl..one\nDotted level\n");
    kezMakeDirs(level + "data_messages");
    kezMakeDirs(level + "db..old/files");
    kezMakeDirs(level + "localhost");
    const std::string info = "512 256\n1\n0\n1\n10\n4\n2\n0\n0\n0\n1000\n0 0\nN/A\n0 0\nN/A\n0 0\nN/A\n";
    kezWriteFile(level + "serverlist", "2\nlocalhost\ndb..old\n");
    kezWriteFile(level + "localhost/info", info);
    kezWriteFile(level + "db..old/info", info);
    kezWriteFile(level + "db..old/filelist", "1\nnotes..txt\n");
    kezWriteFile(level + "db..old/files/notes..txt", "kept\n");
    kezWriteFile(level + "objectives", "1\n6 db..old notes..txt\nKeep the notes\n-\n");
    kezWriteFile(level + "messages", "1\n6 db..old notes..txt -\nmsg..txt\n");
    kezWriteFile(level + "data_messages/msg..txt", "Subject..line\nBody\n");

    m_Level->SetGameMod("Dots", 0);
    ASSERT_EQ(m_Level->m_LevelCount, 1);
    EXPECT_STREQ(m_Level->m_LevelName[0], "lvl..one");
    m_Level->LoadLevel(0);
    ASSERT_EQ(m_Level->m_ServerCount, 2);
    const kezServer& server = Server("db..old");
    ASSERT_EQ(server.m_FileCount, 1);
    EXPECT_STREQ(server.m_FileName[0], "notes..txt");
    EXPECT_STREQ(m_Level->m_Messages[0].m_Subject, "Subject..line");

    auto objectives = MakeWindow();
    auto status = MakeWindow();
    // One 0.1-second Update is enough to complete the type-6 objective on db..old and notes..txt
    // and to deliver the single message.
    m_Level->Update(*objectives, *status, 0.1f);
    EXPECT_EQ(m_Level->m_Objectives[0].m_Status, kObjectiveCompleted);
    EXPECT_EQ(m_Level->m_ReceivedCount, 1);
    // No name containing ".." inside it was refused anywhere in the log.
    EXPECT_EQ(MainLog().find("refused"), std::string::npos);
}

TEST(ShippedLevels, OpenWorldServersChooseTheirOwnTargets)
{
    // The open-world briefings promise servers that attack each other: no level may fix the AI's target.
    kezScratchDir dir;
    sysInit();
    // The shipped mods are linked into the scratch folder, so the real levels are read as they
    // are.
    ASSERT_EQ(symlink(KEZ_FIXTURES_DIR "/../../data/kez-gamemods", "kez-gamemods"), 0);
    kezSoftwareCanvas canvas(1440, 900);
    auto level = std::make_unique<kezGameLevel>();
    level->SetGameMod("OpenWorld", 1);
    ASSERT_GT(level->m_LevelCount, 0);
    for (int32_t i = 0; i < level->m_LevelCount; ++i) {
        SCOPED_TRACE(level->m_LevelName[i]);
        // Set to 99 before each load, so the -1 after it shows that every level resets or clears
        // the target.
        g_AISetting_AIAttackTarget = 99;
        level->LoadLevel(i);
        ASSERT_GT(level->m_ServerCount, 1);
        EXPECT_EQ(g_AISetting_AIAttackTarget, -1);
    }
    level.reset();
    sysCloseLogs();
}
