// UpdateAI: the countdown, the choice of victim and attack, the attacks' effects, spending and chat.
#include "ai/kezServerAI.h"
#include "persist/kezPlayerProfileManager.h"
#include "render/kezFrameTime.h"
#include "support/kezTestSupport.h"
#include "system/kezSystem.h"
#include "world/kezWorldTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Plays only when the player is the victim: the forced attack on s2 expects no plays, and the
// theft from s0 expects one.
const char* const kIncoming = "kez-audio/kez-audiofx-incoming.wav";

class ServerAITest : public testing::Test {
protected:
    void SetUp() override
    {
        sysInit();
        Fresh();
    }
    // A new level and settings: each case of a table starts here.
    void Fresh()
    {
        // A new five-server level for each table row, so one case's counters, charges and known
        // codes cannot leak into the next.
        m_Level = MakeLevel(5);
        m_Ticker->Clear();
        // 0.1 s per Step, so ten frames make one second in the frame counts below.
        g_FrameTime = 0.1f;
        // Difficulty 0 gives a full countdown of 180 s.
        g_Difficulty = 0.0f;
        // -1 lets the AI choose its own victim; the forced-target case sets 2 and then 77 instead.
        g_AISetting_AIAttackTarget = -1;
        g_AISetting_MoneyDest = -1;
        g_AISetting_MoneySpend = 0;
        g_AISetting_Deathmatch = 0;
        // s0 the localhost, s1..s3 plain servers, s4 the AI (attacks are due at once).
        for (int i = 0; i < 5; ++i) {
            S(i).m_Firewall = 4;
            S(i).m_Integrity = 10;
            S(i).m_CPU = 2;
        }
        kezServer& ai = S(4);
        ai.m_AI = 1;
        // The countdown equals the hostility; as the timing cases show, an attack falls due when
        // the countdown comes down to the hostility value.
        ai.m_Hostile = 30.0f;
        ai.m_HostileCountDown = 30.0f;
    }
    void TearDown() override
    {
        g_FrameTime = 1.0f / 60.0f;
        g_Difficulty = 0.0f;
        g_AISetting_AIAttackTarget = -1;
        g_AISetting_MoneyDest = -1;
        g_AISetting_MoneySpend = 0;
        sysCloseLogs();
    }
    int32_t Step(int32_t paused = 0)
    {
        // Returns 1 on a frame in which s4 attacked and 0 otherwise; paused is the flag the
        // message-reading case sets.
        return UpdateAI(4, m_Level->m_Servers, m_Level->m_ServerCount, *m_Ticker, paused);
    }
    kezServer& S(int i) { return m_Level->m_Servers[i]; }
    void OpenWorld()
    {
        for (int i = 0; i < 5; ++i)
            S(i).m_OpenWorld = 1;
    }
    // Frames until the AI attacks (at most limit).
    int FramesToAttack(int limit)
    {
        // Counts from frame 1, so a result of 1200 means 120 s at 0.1 s per frame.
        for (int f = 1; f <= limit; ++f)
            if (Step() == 1)
                return f;
        return -1;
    }

    kezScratchDir m_Dir;
    std::unique_ptr<kezGameLevel> m_Level = MakeLevel(5);
    std::unique_ptr<kezTextWindow> m_Ticker = MakeWindow();
    kezPlayedSounds m_Sounds;
};

} // namespace

TEST_F(ServerAITest, AnAngrierServerAttacksSooner)
{
    g_Difficulty = 1.0f; // the countdown starts at 150
    kezServer& ai = S(4);
    // Countdown 150 against hostility 30 from Fresh, so the attack comes after 120 s, which is
    // 1200 frames.
    ai.m_HostileCountDown = 150.0f;
    ai.m_DosCharge = 75.0f;
    EXPECT_NEAR(FramesToAttack(2000), 1200, 1);
    // The attack lowers hostility by 5, from 30 to 25, and restarts the countdown at 150.
    EXPECT_FLOAT_EQ(ai.m_Hostile, 25.0f);
    EXPECT_FLOAT_EQ(ai.m_HostileCountDown, 150.0f);
    // The charge is filled again; with hostility now 25 the next wait is 150 - 25 = 125 s, which
    // is 1250 frames.
    ai.m_DosCharge = 75.0f;
    EXPECT_NEAR(FramesToAttack(2000), 1250, 1);
}

TEST_F(ServerAITest, WithNothingToAttackItWaitsAFullCountdown)
{
    EXPECT_EQ(Step(), 0); // story level, localhost firewall 4, charges empty: nothing to attack
    // The countdown restarts at the full 180 s even when there is no target, so the next chance is
    // 150 s away.
    EXPECT_FLOAT_EQ(S(4).m_HostileCountDown, 180.0f);
    EXPECT_EQ(FramesToAttack(1000), -1); // 100 s of the restarted 150 s to go
    // A charge now is not used at once: the attack waits for the restarted countdown to reach 30.
    S(4).m_DosCharge = 75.0f;
    // The 1000 frames above already ran 100 of those 150 s, which leaves 50 s, or 500 frames.
    EXPECT_NEAR(FramesToAttack(1000), 500, 1);
    EXPECT_EQ(S(4).m_DosAttacks, 1);
    // A DOS attack takes one point of integrity, from 10 to 9.
    EXPECT_EQ(S(0).m_Integrity, 9);
}

TEST_F(ServerAITest, InAStoryLevelTheKindFollowsChargesAndTheTargetsFirewall)
{
    struct Case {
        const char* what;
        float dos;
        float emp;
        int32_t firewall;
        int32_t integrity;
        int32_t dosAttacks, empAttacks, firewallAttacks;
    } cases[] = {
        {"dos", 75.0f, 0.0f, 4, 10, 1, 0, 0},
        {"emp wins over dos", 75.0f, 75.0f, 4, 10, 0, 1, 0},
        {"firewall wins", 75.0f, 75.0f, 0, 10, 0, 0, 1},
        {"destroyed target", 75.0f, 75.0f, 0, 0, 0, 0, 0},
    };
    // Rows: with both charges full, EMP is chosen over DOS; a target with firewall 0 gets a
    // firewall attack instead; a target at integrity 0 gets no attack.
    for (const Case& c : cases) {
        Fresh();
        S(4).m_DosCharge = c.dos;
        S(4).m_EmpCharge = c.emp;
        S(4).m_DosAttacks = S(4).m_EmpAttacks = S(4).m_FirewallAttacks = 0;
        S(0).m_Firewall = c.firewall;
        S(0).m_Integrity = c.integrity;
        // Forgets any code s4 held for the localhost, so the localhost does not count as already
        // hacked.
        S(4).m_KnownAccessCode[0] = -1;
        Step();
        EXPECT_EQ(S(4).m_DosAttacks, c.dosAttacks) << c.what;
        EXPECT_EQ(S(4).m_EmpAttacks, c.empAttacks) << c.what;
        EXPECT_EQ(S(4).m_FirewallAttacks, c.firewallAttacks) << c.what;
    }
}

TEST_F(ServerAITest, AForcedTargetIsAttackedInsteadOfTheLocalhost)
{
    OpenWorld();
    // The forced target applies even in open world, and the DOS takes s2 from 10 to 9.
    g_AISetting_AIAttackTarget = 2;
    S(4).m_DosCharge = 75.0f;
    ASSERT_EQ(Step(), 1);
    EXPECT_EQ(S(4).m_AttackTarget, 2);
    EXPECT_EQ(S(2).m_Integrity, 9);
    EXPECT_EQ(m_Sounds.Count(kIncoming), 0);

    g_AISetting_AIAttackTarget = 77; // not a server: no attack
    // Makes the next attack due again, because the first one restarted the countdown.
    S(4).m_HostileCountDown = S(4).m_Hostile;
    S(4).m_DosCharge = 75.0f;
    EXPECT_EQ(Step(), 0);
}

// Free choice: the firewall pass wants a victim at least as rich as the current choice (starting from the
// localhost), within the AI's CPU power, not hacked yet, alive, and not the AI itself.
TEST_F(ServerAITest, FreeChoicePicksTheRichestReachableVictim)
{
    struct Case {
        const char* what;
        int32_t money[4];
        int32_t expected;
    } cases[] = {
        {"only the localhost is rich enough", {8000, 7999, 100, 0}, 0},
        {"equal money: the lowest index", {8000, 0, 8000, 8000}, 0},
        {"a richer server", {8000, 0, 9000, 8500}, 2},
        {"equals above the localhost", {0, 0, 500, 500}, 2},
    };
    // Ties keep the earlier choice: with 8000 at s0, s2 and s3 the localhost stays, and with 500
    // at s2 and s3 the choice stays at s2.
    for (const Case& c : cases) {
        Fresh();
        OpenWorld();
        for (int i = 0; i < 4; ++i)
            S(i).m_Money = c.money[i];
        // CPU 4 equals the victims' firewall of 4 from Fresh, and an equal power is enough, so
        // every server is in reach.
        S(4).m_CPU = 4;
        ASSERT_EQ(Step(), 1) << c.what;
        EXPECT_EQ(S(4).m_AttackTarget, c.expected) << c.what;
        EXPECT_EQ(S(4).m_FirewallAttacks, 1) << c.what;
    }
}

TEST_F(ServerAITest, FreeChoiceSkipsHackedDeadAndTooStrongVictims)
{
    OpenWorld();
    S(0).m_Firewall = 9;  // beyond the AI's power of 2 + 3 (s3 hacked)
    S(1).m_Integrity = 0; // destroyed
    S(3).m_CPU = 3;
    // A stored code equal to the current code marks s3 as already hacked by s4.
    S(4).m_KnownAccessCode[3] = S(3).m_AccessCode; // already hacked
    // Firewall 5 is exactly the power 2 + 3, so an equal value still allows the attack, and only
    // the hacked s3's CPU makes s2 reachable.
    S(2).m_Firewall = 5;
    ASSERT_EQ(Step(), 1);
    EXPECT_EQ(S(4).m_AttackTarget, 2);
}

TEST_F(ServerAITest, FreeEmpAndDosPassesNeedMoreThanTheLocalhostHas)
{
    struct Case {
        const char* what;
        bool emp;
        int32_t firewall[4];
        int32_t integrity[4];
        int32_t expected; // -1: no attack
    } cases[] = {
        {"strongest firewall", true, {5, 6, 8, 7}, {10, 10, 10, 10}, 2},
        {"then highest integrity", true, {5, 5, 3, 5}, {10, 11, 12, 10}, 2},
        {"never the localhost", false, {9, 5, 5, 5}, {20, 10, 10, 10}, -1},
        {"dos alike", false, {5, 5, 5, 9}, {10, 10, 10, 10}, 3},
    };
    // As in the money pass, the choice starts at the localhost and moves only to a strictly higher
    // value, and a choice left at the localhost means no attack; in row two no firewall beats 5,
    // so integrity decides, and s2's 12 beats s1's 11.
    for (const Case& c : cases) {
        Fresh();
        OpenWorld();
        for (int i = 0; i < 4; ++i) {
            S(i).m_Firewall = c.firewall[i];
            S(i).m_Integrity = c.integrity[i];
        }
        // Only one kind of charge is filled below, so each row tests that pass on its own.
        S(4).m_CPU = 1; // too weak for any firewall
        (c.emp ? S(4).m_EmpCharge : S(4).m_DosCharge) = 75.0f;
        const int32_t attacked = Step();
        if (c.expected < 0) {
            EXPECT_EQ(attacked, 0) << c.what;
            continue;
        }
        ASSERT_EQ(attacked, 1) << c.what;
        EXPECT_EQ(S(4).m_AttackTarget, c.expected) << c.what;
        EXPECT_EQ(c.emp ? S(4).m_EmpAttacks : S(4).m_DosAttacks, 1) << c.what;
    }
}

TEST_F(ServerAITest, AFirewallAttackOnThePlayerTakesAllTheMoney)
{
    OpenWorld();
    // Firewall 2 equals the AI's CPU of 2, so the localhost is in reach, and as the only server
    // with money it is chosen.
    S(0).m_Money = 8000;
    S(0).m_Firewall = 2;
    S(4).m_Money = 100;
    ASSERT_EQ(Step(), 1);
    EXPECT_EQ(S(0).m_Money, 0);
    EXPECT_EQ(S(4).m_Money, 8100);
    EXPECT_EQ(S(0).m_Integrity, 9);
    // 360 s is kAccessAfterHack; the code stored in s4 is what keeps this access valid.
    EXPECT_FLOAT_EQ(S(0).m_AccessTimer, 360.0f);
    EXPECT_EQ(S(4).m_KnownAccessCode[0], S(0).m_AccessCode);
    EXPECT_EQ(S(4).m_StoleMoney, 1);
    EXPECT_FLOAT_EQ(S(4).m_SpendCooldown, 20.0f);
    EXPECT_FLOAT_EQ(S(4).m_Hostile, 25.0f);
    // The attack line starts at 0.01, just above the 0 at which a finished line is left.
    EXPECT_FLOAT_EQ(S(4).m_AttackProgress, 0.01f);
    EXPECT_EQ(m_Sounds.Count(kIncoming), 1);
    const std::string chat = m_Ticker->m_PendingText;
    // The chat starts with a newline and the "s4> " prompt, and later addresses s0 by name.
    EXPECT_EQ(chat.find("\ns4> "), 0u);
    EXPECT_NE(chat.find("\ns4> s0: "), std::string::npos);
}

TEST_F(ServerAITest, AnEmpCanDestroyItsVictim)
{
    g_AISetting_AIAttackTarget = 1;
    // At difficulty 2 the victim's hostility rises to 20 + 10 = 30, and the attacker's countdown
    // restarts at 180 - 60 = 120.
    g_Difficulty = 2.0f;
    S(1).m_AI = 1;
    S(1).m_Firewall = 1;
    S(1).m_Integrity = 2;
    S(4).m_EmpCharge = 75.0f;
    ASSERT_EQ(Step(), 1);
    EXPECT_EQ(S(1).m_Firewall, 0);
    EXPECT_EQ(S(1).m_Integrity, 0);
    EXPECT_FLOAT_EQ(S(1).m_Hostile, 30.0f); // 20 + 5 x difficulty
    EXPECT_FLOAT_EQ(S(4).m_EmpCharge, 0.0f);
    EXPECT_FLOAT_EQ(S(4).m_HostileCountDown, 120.0f);
}

TEST_F(ServerAITest, OpenWorldHostilityNeverFallsBelowOne)
{
    OpenWorld();
    // 3 - 5 would give -2, but open world keeps hostility at 1 or more.
    S(4).m_Hostile = 3.0f;
    S(4).m_HostileCountDown = 3.0f;
    // Firewall 0 puts the localhost within reach of a firewall attack.
    S(0).m_Firewall = 0;
    ASSERT_EQ(Step(), 1);
    EXPECT_FLOAT_EQ(S(4).m_Hostile, 1.0f);
}

TEST_F(ServerAITest, ReadingMessagesStopsOnlyTheCountdown)
{
    OpenWorld();
    g_AISetting_MoneySpend = 1;
    kezServer& ai = S(4);
    ai.m_HostileCountDown = 100.0f;
    ai.m_StoleMoney = 1;
    ai.m_Money = 5000;
    ai.m_Firewall = 2;
    EXPECT_EQ(Step(1), 0);
    EXPECT_FLOAT_EQ(ai.m_HostileCountDown, 100.0f);
    // 5000 buys one firewall step, from 2 to 3.
    EXPECT_EQ(ai.m_Firewall, 3); // spending still happens
    // Makes an attack due while paused stays set.
    ai.m_HostileCountDown = ai.m_Hostile;
    S(1).m_Firewall = 0;
    EXPECT_EQ(Step(1), 1); // an attack already due still happens
}

TEST_F(ServerAITest, SpendingUpgradesAndFundsTheDestination)
{
    struct Case {
        const char* what;
        int32_t money, integrity, firewall, cpu;
        int32_t moneyAfter, integrityAfter, firewallAfter, cpuAfter;
        int32_t funded;
    } cases[] = {
        {"integrity first", 10000, 4, 2, 2, 0, 5, 2, 2, 10000},
        {"then firewall then cpu", 10000, 5, 3, 3, 0, 5, 4, 4, 10000},
        {"all three", 20000, 4, 3, 4, 0, 5, 4, 5, 20000},
        {"cpu when firewall is ahead", 5000, 5, 6, 3, 0, 5, 6, 4, 5000},
        {"too poor", 4999, 5, 3, 3, 4999, 5, 3, 3, 0},
        {"too damaged", 5000, 2, 3, 3, 5000, 2, 3, 3, 0},
    };
    // Prices seen in the rows: 5000 per firewall or CPU step, and 10000 to bring integrity from 4
    // to 5. Firewall is bought before CPU unless it is already ahead. While integrity is low,
    // nothing else is bought until the repair can be paid, so integrity 2 with 5000 buys nothing.
    for (const Case& c : cases) {
        Fresh();
        OpenWorld();
        g_AISetting_MoneySpend = 1;
        g_AISetting_MoneyDest = 1;
        // With deathmatch on and s1 as the money destination, the money the AI spends also goes to
        // s1.
        g_AISetting_Deathmatch = 1;
        kezServer& ai = S(4);
        ai.m_HostileCountDown = 100.0f;
        ai.m_StoleMoney = 1;
        ai.m_Money = c.money;
        ai.m_Integrity = c.integrity;
        ai.m_Firewall = c.firewall;
        ai.m_CPU = c.cpu;
        S(1).m_Money = 0;
        S(1).m_Firewall = 4;
        Step();
        EXPECT_EQ(ai.m_Money, c.moneyAfter) << c.what;
        EXPECT_EQ(ai.m_Integrity, c.integrityAfter) << c.what;
        EXPECT_EQ(ai.m_Firewall, c.firewallAfter) << c.what;
        EXPECT_EQ(ai.m_CPU, c.cpuAfter) << c.what;
        EXPECT_EQ(S(1).m_Money, c.funded) << c.what;
        // s1's firewall rises once per item the AI bought, and a 10000 repair counts as one item,
        // so 20000 with a repair gives 4 - 1 = 3.
        const int32_t purchases = c.funded / 5000 - (c.integrity < 5 && c.money >= 10000 ? 1 : 0);
        EXPECT_EQ(S(1).m_Firewall, 4 + purchases) << c.what;
    }
}

TEST_F(ServerAITest, SpendingWaitsForTheCooldown)
{
    OpenWorld();
    g_AISetting_MoneySpend = 1;
    kezServer& ai = S(4);
    ai.m_HostileCountDown = 100.0f;
    ai.m_StoleMoney = 1;
    ai.m_Money = 5000;
    ai.m_Firewall = 2;
    // After one 0.1 s frame 0.05 s of the cooldown is left, and after the second frame it has run
    // out.
    ai.m_SpendCooldown = 0.15f;
    Step();
    EXPECT_EQ(ai.m_Firewall, 2);
    Step();
    EXPECT_EQ(ai.m_Firewall, 3);
}

TEST_F(ServerAITest, TheAttackLineRunsForTenSecondsAndDeadServersDoNothing)
{
    kezServer& ai = S(4);
    ai.m_HostileCountDown = 100.0f;
    // Progress grows by 10 per second, so 50 frames of 0.1 s add 50.
    ai.m_AttackProgress = 0.01f;
    for (int f = 0; f < 50; ++f)
        Step();
    EXPECT_NEAR(ai.m_AttackProgress, 50.01f, 0.1f);
    // After 100 frames, which is 10 s, the progress passes 100 and is reset to 0.
    for (int f = 0; f < 50; ++f)
        Step();
    EXPECT_FLOAT_EQ(ai.m_AttackProgress, 0.0f);

    ai.m_AttackProgress = 40.0f;
    // A destroyed attacker clears its line and does not attack, even when the attack is due and
    // charged.
    ai.m_Integrity = 0;
    ai.m_HostileCountDown = ai.m_Hostile;
    ai.m_DosCharge = 75.0f;
    EXPECT_EQ(Step(), 0);
    EXPECT_FLOAT_EQ(ai.m_AttackProgress, 0.0f);
}
