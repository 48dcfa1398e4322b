// The world records' small operations: files, access, hostility, lookups and the objective tests.
#include "persist/kezPlayerProfileManager.h"
#include "support/kezTestSupport.h"
#include "system/kezSystem.h"
#include "world/kezDns.h"
#include "world/kezModFiles.h"
#include "world/kezWorldTestSupport.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// g_Difficulty is global and several tests change it, so it is reset both before and after each
// test.
class ServerTest : public testing::Test {
protected:
    void SetUp() override
    {
        sysInit();
        g_Difficulty = 0.0f;
    }
    void TearDown() override
    {
        g_Difficulty = 0.0f;
        sysCloseLogs();
    }
    kezScratchDir m_Dir;
};

} // namespace

TEST_F(ServerTest, ResetGivesTheStartValues)
{
    // Difficulty 2 gives a 120 s hostile countdown, against 180 at difficulty 0. Reset must also
    // overwrite the integrity and the known codes set below it.
    g_Difficulty = 2.0f;
    kezServer server;
    server.m_Integrity = 0;
    server.m_KnownAccessCode[7] = 12;
    server.ResetServer();
    EXPECT_EQ(server.m_Integrity, 10);
    EXPECT_EQ(server.m_Firewall, 4);
    EXPECT_EQ(server.m_CPU, 2);
    EXPECT_EQ(server.m_Money, 0);
    EXPECT_FLOAT_EQ(server.m_HostileCountDown, 120.0f);
    EXPECT_FLOAT_EQ(server.m_RespawnTimer, 10.0f);
    EXPECT_FLOAT_EQ(server.m_AccessTimer, -1.0f);
    EXPECT_EQ(server.m_PrevClickTime, -2000);
    EXPECT_STREQ(server.m_SwitchText[2], "N/A");
    EXPECT_STREQ(server.m_BypassEncryptionKey, "-");
    for (int32_t code : server.m_KnownAccessCode)
        EXPECT_EQ(code, -1);
    EXPECT_GE(server.m_AccessCode, 0);
    // The access code and the voice parameters are random, so only their ranges are checked.
    EXPECT_LE(server.m_AccessCode, 98 * 98);
    for (int32_t sample : server.m_VoiceSamples) {
        EXPECT_GE(sample, 0);
        EXPECT_LE(sample, 59);
    }
    EXPECT_GE(server.m_VoiceSpeed, 50);
    EXPECT_LE(server.m_VoiceSpeed, 100);
    EXPECT_GE(server.m_VoiceWidth, 10);
    EXPECT_LE(server.m_VoiceWidth, 30);
    EXPECT_GE(server.m_VoiceShift, -5);
    EXPECT_LE(server.m_VoiceShift, 5);
}

// Servers reset within one level must mostly draw their own voice samples. A few matches with
// server 0 are tolerated, but more than 40 must differ.
TEST_F(ServerTest, ServersResetTogetherDrawDifferentVoiceprints)
{
    auto level = MakeLevel(kMaxServers);
    int differing = 0;
    for (int32_t i = 1; i < kMaxServers; ++i)
        differing += memcmp(level->m_Servers[i].m_VoiceSamples, level->m_Servers[0].m_VoiceSamples,
                            sizeof level->m_Servers[0].m_VoiceSamples) != 0;
    EXPECT_GT(differing, 40);
}

// Names match whatever their case, but a given path must match exactly. FindFile returns the last
// match: index 2 rather than 0.
TEST_F(ServerTest, FilesAreFoundIgnoringCaseAndPathsMustMatchExactly)
{
    kezServer server;
    server.AddFile("readme.txt", "kez-gamemods/m/l/s/files/readme.txt");
    server.AddFile("Other.doc", "p2");
    server.AddFile("README.TXT", "p3");
    EXPECT_TRUE(server.HasFile("README.txt"));
    EXPECT_TRUE(server.HasFile("ReadMe.TXT", "kez-gamemods/m/l/s/files/readme.txt"));
    EXPECT_FALSE(server.HasFile("other.doc", "elsewhere"));
    EXPECT_FALSE(server.HasFile("missing.txt"));
    EXPECT_EQ(server.FindFile("readme.txt"), 2); // the last of that name
    EXPECT_EQ(server.FindFile("nothing"), -1);
}

// Once kMaxFiles files are stored, a further AddFile is dropped without changing the count.
TEST_F(ServerTest, AddFileOnAFullServerChangesNothing)
{
    kezServer server;
    for (int i = 0; i < kMaxFiles; ++i)
        server.AddFile((std::string("f") + std::to_string(i)).c_str(), "p");
    server.AddFile("eleventh", "p");
    EXPECT_EQ(server.m_FileCount, kMaxFiles);
    EXPECT_FALSE(server.HasFile("eleventh"));
}

TEST_F(ServerTest, HasAccessNeedsTheCodeAndNoAuthenticationOfValueOne)
{
    kezServer server;
    server.m_AccessCode = 42;
    EXPECT_TRUE(server.HasAccess(42));
    EXPECT_FALSE(server.HasAccess(41));
    // The pointer to member lets each row set a different authentication field on a fresh server
    // holding the right code. A value of 1 blocks access, 2 lets voice print through, and an
    // encryption key of 0 allows it.
    struct Case {
        int32_t kezServer::*field;
        int32_t value;
        bool access;
    } cases[] = {
        {&kezServer::m_VoicePrint, 1, false},   {&kezServer::m_VoicePrint, 2, true},
        {&kezServer::m_RetinaScan, 1, false},   {&kezServer::m_EncryptionKey, 1, false},
        {&kezServer::m_EncryptionKey, 0, true},
    };
    for (const Case& c : cases) {
        kezServer probe;
        probe.m_AccessCode = 42;
        probe.*c.field = c.value;
        EXPECT_EQ(probe.HasAccess(42), c.access) << c.value;
    }
}

TEST_F(ServerTest, AdjustHostilityOnlyMovesAIServersAndResetsTheCountdownAtZero)
{
    // A server that is not AI ignores hostility changes.
    kezServer plain;
    plain.AdjustHostility(30.0f);
    EXPECT_FLOAT_EQ(plain.m_Hostile, 0.0f);

    struct Case {
        float difficulty;
        float countDown;
    } cases[] = {{0.0f, 180.0f}, {2.0f, 120.0f}};
    for (const Case& c : cases) {
        g_Difficulty = c.difficulty;
        kezServer ai;
        ai.m_AI = 1;
        ai.m_Hostile = 3.0f;
        ai.m_HostileCountDown = 40.0f;
        // Going 5 below 3 clamps to 0 and, at zero, resets the countdown by difficulty. Adding 250
        // clamps at 100.
        ai.AdjustHostility(-5.0f);
        EXPECT_FLOAT_EQ(ai.m_Hostile, 0.0f);
        EXPECT_FLOAT_EQ(ai.m_HostileCountDown, c.countDown);
        ai.AdjustHostility(250.0f);
        EXPECT_FLOAT_EQ(ai.m_Hostile, 100.0f);
    }
}

TEST_F(ServerTest, ShortNameStopsAtTheFirstDot)
{
    kezServer server;
    // The short name is everything before the first dot, or the whole name if it has no dot.
    snprintf(server.m_Name, sizeof server.m_Name, "alpha.corp.com");
    server.BuildShortName();
    EXPECT_STREQ(server.m_ShortName, "alpha");
    snprintf(server.m_Name, sizeof server.m_Name, "plain");
    server.BuildShortName();
    EXPECT_STREQ(server.m_ShortName, "plain");
}

TEST_F(ServerTest, ServerLookupTakesTheLastOfANameAndLogsAMiss)
{
    auto level = MakeLevel(4);
    // Servers 1 and 3 are both named "s1", so the lookup returns the later one, 3. Names are
    // matched case-sensitively, so "S1" misses and logs the name that was asked for.
    snprintf(level->m_Servers[3].m_Name, kServerNameSize, "s1");
    EXPECT_EQ(level->GetServerIndex("s1"), 3);
    EXPECT_EQ(level->GetServerIndex("S1"), -1);
    EXPECT_EQ(CountLogLines("kezGameLevel::GetServerIndex(S1) - ERROR. Server not found."), 1);

    // The DNS table is global. The test fills two equal names, expects the later one, and sets the
    // count back to 0 afterwards.
    g_DnsCount = 2;
    snprintf(g_DnsTable[0].m_Name, 256, "host");
    snprintf(g_DnsTable[1].m_Name, 256, "host");
    EXPECT_EQ(level->GetServerDNSIndex("host"), 1);
    EXPECT_EQ(level->GetServerDNSIndex("nobody"), -1);
    EXPECT_EQ(CountLogLines("kezGameLevel::GetServerDNSIndex(nobody) - ERROR. Server not found."), 1);
    g_DnsCount = 0;
}

TEST_F(ServerTest, ObjectiveSummaries)
{
    auto level = MakeLevel(1);
    // With no objectives, all count as done and none as failed. FirstTimeLimit returns -1 when no
    // time limit exists.
    EXPECT_TRUE(level->AllObjectivesDone()); // no objectives at all
    EXPECT_FALSE(level->AnyObjectiveFailed());
    EXPECT_FLOAT_EQ(level->FirstTimeLimit(), -1.0f);

    level->m_ObjectiveCount = 3;
    level->m_Objectives[0] = {};
    level->m_Objectives[0].m_Type = 2;
    level->m_Objectives[0].m_Status = kObjectiveCompleted;
    level->m_Objectives[1] = {};
    level->m_Objectives[1].m_Type = 1;
    level->m_Objectives[1].m_Value = 42.5f;
    level->m_Objectives[1].m_Status = kObjectiveCompleted;
    level->m_Objectives[2] = {};
    level->m_Objectives[2].m_Type = 1;
    level->m_Objectives[2].m_Value = 7.0f;
    level->m_Objectives[2].m_Status = kObjectiveCompleted;
    EXPECT_TRUE(level->AllObjectivesDone());
    // FirstTimeLimit returns the value of the first type-1 objective, 42.5, not the smaller 7.
    EXPECT_FLOAT_EQ(level->FirstTimeLimit(), 42.5f);

    level->m_Objectives[0].m_Status = kObjectivePending;
    EXPECT_FALSE(level->AllObjectivesDone());
    level->m_Objectives[0].m_Status = kObjectiveFailed;
    EXPECT_FALSE(level->AllObjectivesDone());
    EXPECT_TRUE(level->AnyObjectiveFailed());
}

TEST_F(ServerTest, SafeNames)
{
    // Refused is what can leave the folder the name is joined to, and nothing else.
    const char* refused[] = {"", ".", "..", "../x", "x/..", "a/b", "a\\b", "..\\x", "/"};
    for (const char* name : refused)
        EXPECT_FALSE(kezModFiles::IsSafeName(name)) << name;
    EXPECT_FALSE(kezModFiles::IsSafeName(nullptr));
    // Dots are accepted as long as the whole name is not "." or "..", and it has no slash or
    // backslash.
    const char* accepted[] = {
        "level-0-tutorial", "alpha.corp.com", ".hidden", "a.b", "db..old", "notes..txt", "...", "..x", "x.."};
    for (const char* name : accepted)
        EXPECT_TRUE(kezModFiles::IsSafeName(name)) << name;
}
