/*
 * Drives the Steam API functions against the simulation in kezSteamSimulation. Tests enable the
 * simulation, call SteamAPI_Init and then use the interface getters. Results reach Listener
 * through kezSteamCallback objects, which are registered while they exist, and through
 * kezSteamCallResult objects bound to one call handle by Set. Deliveries happen inside
 * SteamAPI_RunCallbacks, and the simulation records achievements, uploaded scores and opened web
 * pages for checking. SetUp and TearDown reset the simulation, and after a reset SteamAPI_Init
 * fails until it is enabled again.
 */
#include "platform/kezSteam.h"
#include "platform/kezSteamSimulation.h"

#include <gtest/gtest.h>

namespace {

// Counts each kind of delivery; m_Board keeps the leaderboard handle from a successful find for
// the upload.
struct Listener {
    int m_Received = 0;
    int m_Stored = 0;
    int m_Found = 0;
    int m_Uploaded = 0;
    SteamLeaderboard_t m_Board = 0;
    // Only results equal to k_EResultOK are counted, since the comparison adds 0 or 1.
    void OnReceived(UserStatsReceived_t* r) { m_Received += r->m_eResult == k_EResultOK; }
    void OnStored(UserStatsStored_t*) { ++m_Stored; }
    // Every find delivery is counted, but the handle is taken only when the call did not fail and
    // a board was found.
    void OnFound(LeaderboardFindResult_t* r, bool failure)
    {
        ++m_Found;
        if (!failure && r->m_bLeaderboardFound)
            m_Board = r->m_hSteamLeaderboard;
    }
    void OnUploaded(LeaderboardScoreUploaded_t* r, bool failure) { m_Uploaded += r->m_bSuccess && !failure; }
};

class SteamTest : public testing::Test {
protected:
    void SetUp() override { kezSteamSimulationReset(); }
    void TearDown() override { kezSteamSimulationReset(); }
};

} // namespace

TEST_F(SteamTest, AbsentPlatformGivesNoInterfaces)
{
    EXPECT_FALSE(SteamAPI_Init());
    EXPECT_EQ(SteamFriends(), nullptr);
    EXPECT_EQ(SteamUserStats(), nullptr);
    EXPECT_EQ(SteamUser(), nullptr);
    EXPECT_EQ(SteamUtils(), nullptr);
    SteamAPI_RunCallbacks(); // harmless without a platform
}

TEST_F(SteamTest, CallbacksArriveOnlyInsideRunCallbacksWhileRegistered)
{
    kezSteamSimulationEnable(true);
    ASSERT_TRUE(SteamAPI_Init());
    Listener listener;
    {
        kezSteamCallback<Listener, UserStatsReceived_t> received(&listener, &Listener::OnReceived);
        kezSteamCallback<Listener, UserStatsStored_t> stored(&listener, &Listener::OnStored);
        ASSERT_TRUE(SteamUser()->BLoggedOn());
        EXPECT_FALSE(SteamUserStats()->SetAchievement("ACH_X")); // refused before the stats were asked for
        // Asking for the stats queues the received callback; it reaches the listener at the next
        // RunCallbacks, not here.
        ASSERT_TRUE(SteamUserStats()->RequestCurrentStats());
        EXPECT_EQ(listener.m_Received, 0);
        SteamAPI_RunCallbacks();
        EXPECT_EQ(listener.m_Received, 1);
        EXPECT_TRUE(SteamUserStats()->SetAchievement("ACH_X"));
        EXPECT_TRUE(SteamUserStats()->StoreStats());
        SteamAPI_RunCallbacks();
        EXPECT_EQ(listener.m_Stored, 1);
        // A second RunCallbacks delivers nothing new, so the stored callback arrives once.
        SteamAPI_RunCallbacks();
        EXPECT_EQ(listener.m_Stored, 1);
    }
    // Destroying received and stored at the end of the block unregisters them, yet the achievement
    // stays recorded in the simulation.
    SteamUserStats()->StoreStats();
    SteamAPI_RunCallbacks(); // the callbacks are gone: nothing reaches the listener
    EXPECT_EQ(listener.m_Stored, 1);
    EXPECT_EQ(kezSteamSimulation().m_Achieved.count("ACH_X"), 1u);
}

TEST_F(SteamTest, CallResultsAreDeliveredOnce)
{
    kezSteamSimulationEnable(true);
    ASSERT_TRUE(SteamAPI_Init());
    Listener listener;
    kezSteamCallResult<Listener, LeaderboardFindResult_t> find;
    kezSteamCallResult<Listener, LeaderboardScoreUploaded_t> upload;
    // FindLeaderboard returns a call handle and Set ties it to the listener; the result arrives in
    // the first RunCallbacks and not again in the second.
    find.Set(SteamUserStats()->FindLeaderboard("Kestrune highscores"), &listener, &Listener::OnFound);
    SteamAPI_RunCallbacks();
    SteamAPI_RunCallbacks();
    EXPECT_EQ(listener.m_Found, 1);
    ASSERT_NE(listener.m_Board, 0u);

    // The keep-best upload of 4200 reaches the listener once and is recorded in m_UploadedScores.
    upload.Set(SteamUserStats()->UploadLeaderboardScore(listener.m_Board, k_ELeaderboardUploadScoreMethodKeepBest, 4200,
                                                        nullptr, 0),
               &listener, &Listener::OnUploaded);
    SteamAPI_RunCallbacks();
    EXPECT_EQ(listener.m_Uploaded, 1);
    EXPECT_EQ(kezSteamSimulation().m_UploadedScores, std::vector<int32_t>{4200});

    // A cancelled call is never delivered.
    upload.Set(SteamUserStats()->UploadLeaderboardScore(listener.m_Board, k_ELeaderboardUploadScoreMethodKeepBest, 1,
                                                        nullptr, 0),
               &listener, &Listener::OnUploaded);
    upload.Cancel();
    SteamAPI_RunCallbacks();
    EXPECT_EQ(listener.m_Uploaded, 1);
}

TEST_F(SteamTest, StatsAndOverlayAreRecorded)
{
    kezSteamSimulationEnable(true);
    ASSERT_TRUE(SteamAPI_Init());
    // A stat set through the interface reads back with GetStat, and the overlay request is
    // recorded in m_OpenedWebPages.
    SteamUserStats()->SetStat("kezGamesPlayed", 1);
    int32_t value = 0;
    SteamUserStats()->GetStat("kezGamesPlayed", &value);
    EXPECT_EQ(value, 1);
    SteamFriends()->ActivateGameOverlayToWebPage("https://example.invalid/news");
    EXPECT_EQ(kezSteamSimulation().m_OpenedWebPages.size(), 1u);
    EXPECT_NE(SteamUtils()->GetAppID(), 0u);
}
