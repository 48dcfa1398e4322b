// The game's submission against the project's own leaderboard server, both in this process on 127.0.0.1.
#include "kezLeaderboardServer.h"
#include "online/kezScoreSubmit.h"
#include "online/kezScoreSubmitFixture.h"
#include "platform/kezHttp.h"

#include <string>
#include <thread>

namespace {

// Starts the project's leaderboard server on port 0, so it takes any free port. Its database sits
// in the scratch folder and it serves on its own thread, and the settings point the game at that
// port.
class ScoreRoundTripTest : public kezScoreSubmitTest {
protected:
    void SetUp() override
    {
        kezScoreSubmitTest::SetUp();
        std::string why;
        // A failed start stops the test here and shows the server's reason.
        ASSERT_TRUE(m_Server.Start("127.0.0.1", 0, m_Dir.Path() + "/scores.db", why)) << why;
        m_Serving = std::thread([this] { m_Server.Run(); });
        UseSettings(1, m_Server.Port());
    }
    void TearDown() override
    {
        // Stop comes first so that Run returns and the join below can finish.
        m_Server.Stop();
        if (m_Serving.joinable())
            m_Serving.join();
        kezScoreSubmitTest::TearDown();
    }

    kezLeaderboardServer m_Server;
    std::thread m_Serving;
};

// Body callback for kezHttpSession::Get. It adds each piece to the string passed as context and
// returns true after every piece.
bool Append(const char* data, size_t size, void* context)
{
    static_cast<std::string*>(context)->append(data, size);
    return true;
}

} // namespace

TEST_F(ScoreRoundTripTest, SubmittedScoreBecomesARowAndShowsOnThePage)
{
    ASSERT_EQ(sysSubmitScore("kezPlayer", "1-assassin-europe", 1500, 12, 7, 345), kSubmitAccepted);
    // The reply file holds the server's own answer to the accepted record.
    EXPECT_EQ(kezReadFile("Kestrune.ow"), "accepted 1\n");

    // Reads back at most 20 of the level's best rows. Exactly one row must exist, with every field
    // as submitted.
    const auto rows = m_Server.Store().Best("1-assassin-europe", 20);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].m_Record.m_Nickname, "kezPlayer");
    EXPECT_EQ(rows[0].m_Record.m_Score, 1500);
    EXPECT_EQ(rows[0].m_Record.m_Interval, 12);
    EXPECT_EQ(rows[0].m_Record.m_Attacks, 7);
    EXPECT_EQ(rows[0].m_Record.m_Seconds, 345);

    // The address the mission end shows is the page that lists it.
    kezHttpSession session("test");
    std::string page;
    // Fetches the address the game shows and looks for the nickname and score in the page's table
    // row.
    ASSERT_EQ(session.Get(sysLeaderboardAddress(), Append, &page, nullptr), kHttpDone);
    EXPECT_NE(page.find("<td class=\"name\">kezPlayer</td><td>1500</td>"), std::string::npos);
}

TEST_F(ScoreRoundTripTest, ResultTheServerRefusesIsNotClaimedAndNotStored)
{
    ASSERT_EQ(sysSubmitScore("kezPlayer", "2-thief-usa", 100, 5, 2, 60), kSubmitAccepted);
    // A nickname of two words (the settings allow one) makes a seven-field record.
    EXPECT_EQ(sysSubmitScore("two words", "2-thief-usa", 100, 5, 2, 60), kSubmitRefused);
    // A nickname with markup is refused as well.
    EXPECT_EQ(sysSubmitScore("<b>x</b>", "2-thief-usa", 100, 5, 2, 60), kSubmitRefused);
    // Only the first, accepted record was stored. The reply file still holds that record's answer.
    EXPECT_EQ(m_Server.Store().Count(), 1);
    EXPECT_EQ(kezReadFile("Kestrune.ow"), "accepted 1\n");
    EXPECT_NE(kezReadLog().find("score not submitted to http://127.0.0.1:"), std::string::npos);
}
