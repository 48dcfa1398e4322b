// The achievements, stat and leaderboard on the simulated storefront: what is sent, and the log line each
// of its answers gives.
#include "gui/kezGuiTestSupport.h"
#include "online/kezGameAchievements.h"
#include "online/kezSteamAchievements.h"
#include "online/kezSteamLeaderboards.h"
#include "online/kezSteamStats.h"
#include "platform/kezSteamSimulation.h"
#include "system/kezSystem.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

class SteamOnlineTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Writes 14 zero lines, one flag and one counter for each of the seven achievements.
        // LoadAchievements then finds a sound file and logs no damage.
        sysInit();
        kezSteamSimulationReset();
        g_Achievements.Reset();
        std::string zeros;
        for (int i = 0; i < 14; ++i)
            zeros += "0\n";
        kezWriteFile("sys-kez-appdata/achievements.dat", zeros);
    }
    void TearDown() override
    {
        g_Achievements.Reset();
        kezSteamSimulationReset();
        sysCloseLogs();
    }
    // A level starts with the storefront present, and its first frame delivers the answers.
    static void StartLevel(bool deliver = true)
    {
        // The storefront is enabled before the load, which is what creates the storefront objects.
        kezSteamSimulationEnable(true);
        g_Achievements.LoadAchievements();
        // ASSERT_NE inside this helper only returns from the helper. The calling test carries on
        // after a failure.
        ASSERT_NE(g_Achievements.m_SteamAchievements, nullptr);
        // deliver false leaves the answers waiting, so a test can act before the stats arrive.
        if (deliver)
            SteamAPI_RunCallbacks();
    }
    static bool Logged(const std::string& line) { return kezReadLog().find(line) != std::string::npos; }
    static int CountLogged(const std::string& line)
    {
        const std::string log = kezReadLog();
        int count = 0;
        // Each search starts one past the previous match, so every occurrence is counted.
        for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
            ++count;
        return count;
    }
    // Render without clearing a canvas, since these tests check only logs and storefront state.
    void Frame() { g_Achievements.Render(*m_Window, *m_Status); }

    kezScratchDir m_Dir;
    std::unique_ptr<kezTextWindow> m_Window = NewWindow();
    std::unique_ptr<kezTextWindow> m_Status = NewWindow();
};

TEST_F(SteamOnlineTest, StatsArriveThenUnlocksAreSetAndStored)
{
    // The storefront already holds this achievement before the level starts. Once the stats
    // arrive, the local table must show it as achieved.
    kezSteamSimulation().m_Achieved.insert("ACH_100_DOS_ATTACKS");
    StartLevel(false);
    // Before the stats have arrived nothing is set.
    EXPECT_FALSE(g_Achievements.m_SteamAchievements->SetAchievement("ACH_100_SERVERS_HACKED"));
    SteamAPI_RunCallbacks();

    EXPECT_TRUE(Logged("[Steam achievements] Received stats and achievements from Steam\n"));
    EXPECT_TRUE(Logged("[DEBUG][STEAM stats] Received stats and achievements from Steam\n"));
    EXPECT_TRUE(Logged("[Steam leaderboards] Leaderboard found.\n"));
    EXPECT_TRUE(g_Achievements.m_SteamAchievements->m_StatsReady);
    // Row 2 of the table is ACH_100_DOS_ATTACKS, the one set on the storefront before the level.
    const kezSteamAchievement& dos = g_Achievements.m_SteamAchievementTable[2];
    EXPECT_TRUE(dos.m_Achieved);
    EXPECT_STREQ(dos.m_Name, "Achievement");
    EXPECT_STREQ(dos.m_Description, "An achievement of the game");
    EXPECT_FALSE(g_Achievements.m_SteamAchievementTable[0].m_Achieved);

    // Reaching 100 servers hacked unlocks the storefront achievement by its name in the same
    // frame.
    g_Achievements.m_Counters[0] = 100;
    Frame();
    EXPECT_TRUE(Logged("kezGameAchievements::Render() - Unlocking achievement on STEAM. [ACH_100_SERVERS_HACKED]\n"
                       "kezGameAchievements::Render() - Done!\n"));
    EXPECT_EQ(kezSteamSimulation().m_Achieved.count("ACH_100_SERVERS_HACKED"), 1u);
    // The storefront's answers to the store are delivered during this frame, and are logged by
    // both the achievements object and the stats object.
    Frame(); // the storefront's answers to the store
    EXPECT_TRUE(Logged("[Steam achievements] Stored stats for Steam\n"));
    EXPECT_TRUE(Logged("[Steam achievements] Stored Achievement for Steam\n"));
    EXPECT_TRUE(Logged("[DEBUG][STEAM stats] StoreStats - success\n"));
}

TEST_F(SteamOnlineTest, FailedAnswersAreLogged)
{
    StartLevel();
    // A refused stats request, and an answer meant for another game.
    UserStatsReceived_t failed{g_Achievements.m_SteamAchievements->m_AppId, k_EResultFail};
    g_Achievements.m_SteamAchievements->OnUserStatsReceived(&failed);
    g_Achievements.m_SteamStats->OnUserStatsReceived(&failed);
    EXPECT_TRUE(Logged("[Steam achievements] RequestStats - failed, 2\n"));
    EXPECT_TRUE(Logged("[DEBUG][STEAM stats] RequestStats - failed, 2\n"));
    // An answer for another app id is ignored, so nothing is logged for it.
    UserStatsStored_t elsewhere{g_Achievements.m_SteamAchievements->m_AppId + 1, k_EResultFail};
    g_Achievements.m_SteamAchievements->OnUserStatsStored(&elsewhere);
    EXPECT_FALSE(Logged("StatsStored - failed"));

    // Some values refused: the stats are read back from the storefront.
    kezSteamSimulation().m_StoreResult = k_EResultInvalidParam;
    g_Achievements.STEAM_UploadLeaderboardScore(10);
    // The upload also adds one to the games-played stat.
    EXPECT_EQ(kezSteamSimulation().m_IntStats["kezGamesPlayed"], 1);
    kezSteamSimulation().m_IntStats["kezGamesPlayed"] = 7;
    SteamAPI_RunCallbacks();
    EXPECT_TRUE(Logged("[Steam achievements] StatsStored - failed, 8 \n"));
    EXPECT_TRUE(Logged("[DEBUG][STEAM stats] StoreStats - some failed to validate\n"));
    EXPECT_EQ(g_Achievements.m_SteamStatTable[0].m_IntValue, 7);

    // A plain failure is logged with its result code and nothing is read back.
    kezSteamSimulation().m_StoreResult = k_EResultFail;
    g_Achievements.STEAM_UploadLeaderboardScore(10);
    SteamAPI_RunCallbacks();
    EXPECT_TRUE(Logged("[DEBUG][STEAM stats] StoreStats - failed, 2\n"));
}

TEST_F(SteamOnlineTest, LeaderboardScoreAndGamesPlayedStat)
{
    struct Case {
        const char* name;
        bool exists;
        bool uploadSucceeds;
        std::vector<const char*> lines;
        std::vector<int32_t> uploaded;
    };
    // A score goes up only when the board exists and the upload succeeds. The games-played stat
    // reaches 1 in every case, whatever happens on the leaderboard.
    const Case cases[] = {
        {"uploaded",
         true,
         true,
         {"[Steam leaderboards] Leaderboard found.", "kezGameAchievements::STEAM_UploadLeaderboardScore(4200)",
          "[Steam leaderboards] Score uploaded.\n"},
         {4200}},
        {"upload fails", true, false, {"[Steam leaderboards] Score could not be uploaded to Steam\n"}, {}},
        {"no leaderboard",
         false,
         true,
         {"[Steam leaderboards] Leaderboard could not be found",
          "[DEBUG]CSteamLeaderboards::UploadScore() m_CurrentLeaderBoard = 0"},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The simulation keeps the stats, scores and achievements it received, so each case starts
        // from a reset one.
        kezSteamSimulationReset();
        kezSteamSimulation().m_LeaderboardExists = c.exists;
        kezSteamSimulation().m_UploadSucceeds = c.uploadSucceeds;
        StartLevel();
        g_Achievements.STEAM_UploadLeaderboardScore(4200);
        for (const char* line : c.lines)
            EXPECT_TRUE(Logged(line)) << line;
        EXPECT_EQ(kezSteamSimulation().m_UploadedScores, c.uploaded);
        EXPECT_EQ(kezSteamSimulation().m_IntStats["kezGamesPlayed"], 1);
    }
}

TEST_F(SteamOnlineTest, WithoutTheStorefrontNothingIsSent)
{
    struct Case {
        const char* name;
        bool available;
        bool loggedOn;
    };
    // Logged off, the objects exist but never get the stats, so they set and store nothing.
    for (const Case c : {Case{"absent", false, true}, Case{"logged off", true, false}}) {
        SCOPED_TRACE(c.name);
        kezSteamSimulationReset();
        // Either the storefront is absent altogether, or it is present but its user is logged off.
        kezSteamSimulationEnable(c.available);
        kezSteamSimulation().m_LoggedOn = c.loggedOn;
        g_Achievements.LoadAchievements();
        SteamAPI_RunCallbacks();
        // The storefront objects exist exactly when the storefront is available.
        EXPECT_EQ(g_Achievements.m_SteamAchievements != nullptr, c.available);
        g_Achievements.m_Counters[4] = 100;
        // The counter is already at the goal with the flag clear, so this frame unlocks
        // achievement 4.
        g_Achievements.m_Unlocked[4] = 0;
        Frame();
        EXPECT_EQ(g_Achievements.m_Unlocked[4], 1); // recorded locally all the same
        g_Achievements.UnlockSteamAchievement(kAchievementTutorialCompleted);
        // Sends a score after the frame's unlock. Only its arrival depends on whether the
        // storefront is available.
        g_Achievements.STEAM_UploadLeaderboardScore(99);
        SteamAPI_RunCallbacks();
        EXPECT_TRUE(kezSteamSimulation().m_Achieved.empty());
        EXPECT_TRUE(kezSteamSimulation().m_IntStats.empty());
        // The leaderboard needs no stats: a logged-off player's score still goes up.
        EXPECT_EQ(kezSteamSimulation().m_UploadedScores.empty(), !c.available);
    }
}

TEST_F(SteamOnlineTest, EachLevelReplacesTheStorefrontObjects)
{
    StartLevel();
    StartLevel();
    // Counted after two levels, so the difference isolates what the third level logs.
    const int before = CountLogged("[Steam achievements] Received stats");
    StartLevel();
    // The new objects asked twice (achievements and stats); only the live achievements object answers.
    EXPECT_EQ(CountLogged("[Steam achievements] Received stats") - before, 2);
    // Each of the three levels finds its leaderboard once.
    EXPECT_EQ(CountLogged("[Steam leaderboards] Leaderboard found."), 3);

    // The campaign's two storefront-only achievements are set by name.
    g_Achievements.UnlockSteamAchievement(kAchievementTutorialCompleted);
    g_Achievements.UnlockSteamAchievement(kAchievementGameCompleted);
    g_Achievements.UnlockSteamAchievement(9); // no such row
    // Only the two named achievements reach the storefront. Row 9 adds nothing.
    EXPECT_EQ(kezSteamSimulation().m_Achieved, (std::set<std::string>{"ACH_TUTORIAL_COMPLETED", "ACH_GAME_COMPLETED"}));
}

} // namespace
