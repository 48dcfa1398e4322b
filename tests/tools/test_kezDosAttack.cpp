// Denial of service through whole game frames: the needs and the graph it starts with, the snap, the run
// that ignores the knobs, success and abandoning.
#include "kezToolsIIFixture.h"

#include "tools/kezDosAttack.h"

#include <cstdlib>

namespace {

// Gives each test the shared game's DOS state and its window; OpenDos must run first, since
// SetNeeds and DragTo write into sliders that the opened tool sets up.
class DosTest : public ToolsIITest {
protected:
    kezDosAttack& Dos() { return g_Game.m_DosAttack; }
    kezTextWindow& Window() { return g_Game.m_WindowDos; }

    // The DOS needs no broken firewall; the charge is full.
    void OpenDos(int integrity = 5, int firewall = 3)
    {
        StartVaultLevel(0, 0, 0, integrity, firewall);
        // 75 is the charge that AbandoningKeepsTheCharge expects to find untouched after leaving,
        // and that a finished run drops to 0.
        Server(0).m_DosCharge = 75.0f;
        // 'd' is also the toolbar key that AbandoningKeepsTheCharge presses a second time to leave
        // the tool.
        OpenTool('d', Window(), MODE_ATTACK_DOS);
    }
    // Knobs at 0, needs as given: nothing snaps until a knob is dragged near its need.
    void SetNeeds(std::initializer_list<int32_t> needs)
    {
        int32_t k = 0;
        // Need k goes with slider kDosFirstSlider + k, so the list's order is knob order; only as
        // many knobs as the list names are set.
        for (int32_t need : needs) {
            Dos().m_DosNeeded[k] = need;
            Window().m_SliderPos[kDosFirstSlider + k] = 0;
            ++k;
        }
        Park();
    }
    void DragTo(int32_t k, int32_t position)
    {
        // DragKnob takes a distance, not a target, so the knob's current position is subtracted:
        // from 0, DragTo(0, 185) drags by +185; from 200, DragTo(0, 20) drags by -180.
        const int32_t item = kDosFirstSlider + k;
        DragKnob(Window(), item, position - Window().m_SliderPos[item]);
    }
};

TEST_F(DosTest, NeedsKeepClearOfTheKnobsWithTheSumsOdds)
{
    // Every knob position from 0 to 299 is tried 40 times, since each draw is random.
    for (int32_t knob = 0; knob < 300; ++knob) {
        for (int i = 0; i < 40; ++i) {
            const int32_t need = DosDrawNeed(knob);
            ASSERT_GE(need, 100);
            ASSERT_LE(need, 298);
            // A need never falls within 29 of its knob: a knob at 150 rules out 121 to 179.
            ASSERT_GE(std::abs(need - knob), 30) << knob;
        }
    }
    // A knob at 0 rules nothing out: the needs keep the sum's peak at 199.
    double total = 0.0;
    constexpr int kDraws = 20000;
    for (int i = 0; i < kDraws; ++i)
        total += DosDrawNeed(0);
    // 199 is halfway between 100 and 298; a mean within 2 of it over 20000 draws shows the draws
    // aren't bunched to one side.
    EXPECT_NEAR(total / kDraws, 199.0, 2.0);
}

TEST_F(DosTest, StartPlacesKnobsAndAGraphThatNeverPassesSeventy)
{
    OpenDos();
    EXPECT_EQ(CountSound("kez-audio/soundfx-voice-engaging.wav"), 1);
    EXPECT_EQ(Dos().m_DosRunning, 0);
    // The graph's first column starts between 40 and 69.
    EXPECT_GE(Dos().m_DosGraph[0], 40);
    EXPECT_LT(Dos().m_DosGraph[0], 70);
    for (int32_t i = 1; i < kDosGraphWidth; ++i) {
        ASSERT_LE(Dos().m_DosGraph[i], 70);
        const int32_t step = Dos().m_DosGraph[i] - Dos().m_DosGraph[i - 1];
        // Each column moves one up or one down from the last; it may hold still only once it sits
        // at the ceiling of 70.
        ASSERT_TRUE(step == 1 || step == -1 || (step == 0 && Dos().m_DosGraph[i] == 70)) << i;
    }
    for (int32_t k = 0; k < kDosKnobCount; ++k)
        EXPECT_EQ(Window().m_SliderMax[kDosFirstSlider + k], 300);
}

TEST_F(DosTest, KnobsSnapWithinTwentyOfTheirNeed)
{
    OpenDos();
    SetNeeds({200, 250, 150, 298});
    // 185 is 15 short of 200, inside the snap distance, so the knob jumps to the need.
    DragTo(0, 185);
    Park();
    EXPECT_EQ(Window().m_SliderPos[kDosFirstSlider], 200);
    // 230 is exactly 20 short of 250 and stays put, so a snap needs a gap under 20.
    DragTo(1, 230);
    Park();
    EXPECT_EQ(Window().m_SliderPos[kDosFirstSlider + 1], 230);
}

TEST_F(DosTest, MatchedAttackRunsElevenSecondsWhateverTheKnobsOrTheirSum)
{
    struct Case {
        std::initializer_list<int32_t> needs; // sums 898 and 1100
    };
    // The two lists differ in sum, and the run's length must not depend on it.
    for (const Case& c : {Case{{150, 200, 250, 298}}, Case{{298, 298, 298, 206}}}) {
        // Achievements and sounds are cleared for each case, since both cases expect counts of
        // exactly 1.
        g_Achievements.Reset();
        s_Sounds.clear();
        OpenDos(1, 1);
        SetNeeds(c.needs);
        const int32_t score = Server(0).m_Score;
        int32_t k = 0;
        for (int32_t need : c.needs)
            DragTo(k++, need);
        ASSERT_EQ(Dos().m_DosRunning, 1);
        EXPECT_EQ(CountSound("kez-audio/kez-audiofx-please-hold.wav"), 1);

        // The window takes no input now: a drag leaves the knob where it is.
        DragTo(0, 20);
        EXPECT_EQ(Window().m_SliderPos[kDosFirstSlider], *c.needs.begin());
        // The count starts three frames in; each loop frame passes 100.0f and is counted as 0.1 s,
        // with 20 s as a bound if the run never ends.
        float seconds = 3 * kFrameMs / 1000.0f;
        while (g_Game.m_Mode == MODE_ATTACK_DOS && seconds < 20.0f) {
            Frame(kParkX, kParkY, 0, 0, 100.0f);
            seconds += 0.1f;
        }
        EXPECT_NEAR(seconds, 11.0f, 0.15f);
        EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
        // The vault was opened with integrity 1 and firewall 1; success takes both to 0, uses the
        // whole charge and adds 200 to the score.
        EXPECT_EQ(Server(kVault).m_Firewall, 0);
        EXPECT_EQ(Server(kVault).m_Integrity, 0);
        EXPECT_EQ(Server(0).m_DosCharge, 0.0f);
        EXPECT_EQ(Server(0).m_DosAttacks, 1);
        EXPECT_EQ(Server(0).m_Score, score + 200);
        EXPECT_EQ(g_Achievements.m_Counters[kAchievementDosAttacks], 1);
        EXPECT_EQ(CountSound("kez-audio/soundfx-voice-complete.wav"), 1);
        EXPECT_EQ(Dos().m_DosRunning, 0);
    }
}

TEST_F(DosTest, AbandoningKeepsTheCharge)
{
    enum Way { kCancel, kToolbarKey, kEscape };
    for (Way way : {kCancel, kToolbarKey, kEscape}) {
        SCOPED_TRACE(way);
        OpenDos();
        if (way == kCancel)
            ClickItem(Window(), 0);
        else
            Key(way == kToolbarKey ? int32_t{'d'} : int32_t{KEY_ESCAPE});
        EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
        // IsOpen is read only after Settle, once the mode already reads idle.
        Settle();
        EXPECT_EQ(Window().IsOpen(), 0);
        // The charge, firewall and integrity keep OpenDos's values of 75, 3 and 5.
        EXPECT_EQ(Server(0).m_DosCharge, 75.0f);
        EXPECT_EQ(Server(kVault).m_Firewall, 3);
        EXPECT_EQ(Server(kVault).m_Integrity, 5);
    }
}

} // namespace
