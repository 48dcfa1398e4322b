// The firewall attack through whole game frames: its duration, the grid losing at most one cell a frame,
// the close button and Escape, and the success effects in their order.
#include "kezToolsITestFixture.h"

#include "online/kezGameAchievements.h"
#include "persist/kezPlayerProfileManager.h"
#include "tools/kezFirewallAttack.h"

namespace {

constexpr uint32_t kCellRed = kezRgba(229, 0, 0);

class FirewallTest : public ToolsTest {
protected:
    static constexpr int32_t kRelay = 1; // firewall 2 against the localhost's CPU 2: a 10-second attack

    kezFirewallAttack& Attack() { return g_Game.m_FirewallAttack; }

    // Selects the server, presses f and waits until the tool runs.
    void StartAttack(int32_t server)
    {
        ClickServer(server);
        ASSERT_EQ(g_Game.m_SelectedTarget, server);
        Key('f');
        ASSERT_EQ(g_Game.m_Mode, MODE_ATTACK_FIREWALL) << StatusText();
        WaitOpen(g_Game.m_WindowFirewall);
        ASSERT_EQ(Attack().m_FirewallCleared, 0);
    }
    void RunUntilCleared()
    {
        for (int i = 0; i < 2000 && Attack().m_FirewallCleared < kFirewallCellCount; ++i)
            ToolFrame();
        ASSERT_EQ(Attack().m_FirewallCleared, kFirewallCellCount);
    }
    uint32_t CellPixel(int column, int row) const
    {
        return m_Canvas.Pixel(kToolX + 117 + 20 * column + 8, kToolY + 77 + 10 * row + 4);
    }
};

TEST_F(FirewallTest, DurationIsFiveSecondsPerLevelAboveTheCpuPowerAndAtLeastTen)
{
    struct Case {
        int32_t firewall, cpu;
        float seconds;
    };
    for (const Case& c : {Case{4, 2, 10.0f}, Case{3, 3, 10.0f}, Case{10, 2, 40.0f}, Case{1, 9, 10.0f}})
        EXPECT_FLOAT_EQ(FirewallAttackDuration(c.firewall, c.cpu), c.seconds) << c.firewall << " vs " << c.cpu;
}

TEST_F(FirewallTest, StartCountsBouncedCpuFillsTheGridAndOpensTheWindow)
{
    StartToolsLevel();
    // The hacked relay (CPU 3) bounced: power 5 against the mail server's firewall 5.
    Hack(kRelay);
    g_Game.BounceAdd(kRelay);
    s_Sounds.clear();
    StartAttack(2);
    EXPECT_FLOAT_EQ(Attack().m_FirewallDuration, 10.0f);
    EXPECT_EQ(CountSound("kez-audio/soundfx-voice-engaging.wav"), 1);
    for (int c = 0; c < kFirewallGridSize; ++c)
        for (int r = 0; r < kFirewallGridSize; ++r)
            ASSERT_EQ(Attack().m_FirewallCells[c][r], 1);
}

TEST_F(FirewallTest, GridLosesOneCellAFrameAtMostSoTenSecondsTakeFourHundredFrames)
{
    StartToolsLevel();
    StartAttack(kRelay);
    EXPECT_FLOAT_EQ(Attack().m_FirewallDuration, 10.0f);
    // 30 frames a second: 1.3 cells fall due each frame, one goes.
    for (int frame = 1; frame <= 399; ++frame) {
        ToolFrame();
        ASSERT_EQ(Attack().m_FirewallCleared, frame);
    }
    EXPECT_FLOAT_EQ(Attack().m_FirewallTimeLeft, 0.0f);
    Frame();
    EXPECT_EQ(Attack().m_FirewallCleared, kFirewallCellCount);
    int left = 0;
    for (int c = 0; c < kFirewallGridSize; ++c)
        for (int r = 0; r < kFirewallGridSize; ++r)
            left += Attack().m_FirewallCells[c][r];
    EXPECT_EQ(left, 0);
    // The tool waits for the player.
    ToolFrames(10);
    EXPECT_EQ(g_Game.m_Mode, MODE_ATTACK_FIREWALL);
}

TEST_F(FirewallTest, LongAttackKeepsPaceWithItsDuration)
{
    // The toolbar never starts an attack the CPU power can't carry, which keeps it at ten seconds; the tool
    // itself paces any duration.
    StartToolsLevel();
    ClickServer(kRelay);
    Server(kRelay).m_Firewall = 10;
    kezToolContext context = g_Game.ToolContext(g_Game.m_WindowFirewall);
    context.m_CpuPower = 2;
    StartFirewallAttack(Attack(), context);
    g_Game.m_Mode = MODE_ATTACK_FIREWALL;
    EXPECT_FLOAT_EQ(Attack().m_FirewallDuration, 40.0f);
    WaitOpen(g_Game.m_WindowFirewall);
    ToolFrames(300); // ten seconds: a quarter of the grid
    EXPECT_GE(Attack().m_FirewallCleared, 99);
    EXPECT_LE(Attack().m_FirewallCleared, 100);
}

TEST_F(FirewallTest, CellsAreDrawnAsRedBoxesUntilBypassed)
{
    StartToolsLevel();
    StartAttack(kRelay);
    Frame();
    int red = 0;
    for (int c = 0; c < kFirewallGridSize; ++c)
        for (int r = 0; r < kFirewallGridSize; ++r)
            if (Attack().m_FirewallCells[c][r] == 1) {
                ASSERT_EQ(CellPixel(c, r), kCellRed) << c << "," << r;
                ++red;
            } else {
                ASSERT_NE(CellPixel(c, r), kCellRed) << c << "," << r;
            }
    EXPECT_EQ(red, 399);
    RunUntilCleared();
    Frame();
    for (int c = 0; c < kFirewallGridSize; ++c)
        for (int r = 0; r < kFirewallGridSize; ++r)
            ASSERT_NE(CellPixel(c, r), kCellRed);
}

TEST_F(FirewallTest, ClosingWithOneCellLeftAbandonsAndTheNextStartBeginsAgain)
{
    StartToolsLevel();
    StartAttack(kRelay);
    ToolFrames(397);
    const int32_t score = Server(0).m_Score;
    // Pointing at the button and clicking it are two more frames of the attack.
    ClickItem(g_Game.m_WindowFirewall, 0);
    ASSERT_EQ(Attack().m_FirewallCleared, 399);
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    EXPECT_NE(Server(0).m_KnownAccessCode[kRelay], Server(kRelay).m_AccessCode);
    EXPECT_EQ(Server(kRelay).m_Integrity, 10);
    EXPECT_EQ(Server(0).m_Score, score);
    EXPECT_EQ(g_Achievements.m_Counters[kAchievementFirewallAttacks], 0);
    WaitClosed(g_Game.m_WindowFirewall);

    Key('f');
    ASSERT_EQ(g_Game.m_Mode, MODE_ATTACK_FIREWALL);
    EXPECT_EQ(Attack().m_FirewallCleared, 0);
    EXPECT_FLOAT_EQ(Attack().m_FirewallTimeLeft, 10.0f);
    // The toolbar key again cancels without a result, even when the grid is clear.
    WaitOpen(g_Game.m_WindowFirewall);
    RunUntilCleared();
    Key('f');
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    EXPECT_NE(Server(0).m_KnownAccessCode[kRelay], Server(kRelay).m_AccessCode);
}

TEST_F(FirewallTest, ClosingACompletedAttackHacksTheTarget)
{
    // An AI server down to its last integrity, and a server that still has an encryption key.
    const std::vector<kezFixtureServer> servers = {
        {"localhost", 512, 256, 1, 0, 1, 10, 4, 2, 0, 0, 0, 1000},
        {"weak.example.net", 200, 150, 1, 1, 1, 1, 2, 3, 0, 0, 0, 0},
        {"keyed.example.net", 300, 400, 1, 0, 1, 10, 2, 2, 0, 0, 1, 0},
        {"mail.example.org", 800, 300, 0, 0, 1, 10, 9, 1, 0, 0, 0, 500},
    };
    struct Case {
        int32_t server;
        int32_t integrityAfter;
        int32_t serversHacked; // withheld while an encryption key is present
        bool escape;
    };
    for (const Case& c : {Case{1, 0, 1, true}, Case{2, 9, 0, false}}) {
        SCOPED_TRACE(c.server);
        g_Achievements.Reset();
        g_Difficulty = 1.0f;
        StartToolsLevel(nullptr, servers);
        Server(c.server).m_Hostile = 20.0f;
        Server(0).m_Score = INT32_MAX - 50; // the score stops at its largest value
        g_Achievements.m_Counters[kAchievementFirewallAttacks] = INT32_MAX;
        StartAttack(c.server);
        RunUntilCleared();
        const float hostility = Server(c.server).m_Hostile;
        if (c.escape)
            Key(KEY_ESCAPE);
        else
            ClickItem(g_Game.m_WindowFirewall, 0);
        EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
        const kezServer& target = Server(c.server);
        EXPECT_EQ(target.m_Integrity, c.integrityAfter);
        EXPECT_FLOAT_EQ(target.m_AccessTimer, 360.0f);
        EXPECT_EQ(Server(0).m_KnownAccessCode[c.server], target.m_AccessCode);
        EXPECT_EQ(Server(0).m_FirewallAttacks, 1);
        EXPECT_EQ(Server(0).m_Score, INT32_MAX);
        EXPECT_EQ(g_Achievements.m_Counters[kAchievementServersHacked], c.serversHacked);
        EXPECT_EQ(g_Achievements.m_Counters[kAchievementFirewallAttacks], INT32_MAX);
        // Medium difficulty: an AI server grows 15 points angrier; others have no hostility.
        if (target.m_AI == 1) {
            EXPECT_NEAR(target.m_Hostile, hostility + 15.0f, 0.01f);
        }
        const std::string status = StatusText();
        const size_t bounce = status.find("Bounce through this server to increase your CPU power.");
        ASSERT_NE(bounce, std::string::npos);
        EXPECT_NE(status.find("Double-click on the server to bounce through it.", bounce), std::string::npos);
        WaitClosed(g_Game.m_WindowFirewall);
    }
}

} // namespace
