// Voiceprint bypass through whole game frames: the three knobs and their snap, the player's curve, and
// LOGIN's rule.
#include "kezToolsIIFixture.h"

namespace {

class VoicePrintTest : public ToolsIITest {
protected:
    kezVoicePrint& Tool() { return g_Game.m_VoicePrintTool; }
    kezTextWindow& Window() { return g_Game.m_WindowVoicePrint; }

    // The vault speaks at speed 75 with width 20 and shift -3: knobs 225, 200 and 142 match it.
    void OpenVoicePrint(std::initializer_list<int32_t> samples = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50})
    {
        StartVaultLevel(1, 0, 0);
        Hack(kVault);
        kezServer& vault = Server(kVault);
        vault.m_VoiceSpeed = 75;
        vault.m_VoiceWidth = 20;
        vault.m_VoiceShift = -3;
        int32_t i = 0;
        for (int32_t sample : samples)
            vault.m_VoiceSamples[i++] = sample;
        OpenTool('v', Window(), MODE_ATTACK_VPTOOL);
        // Knobs far from every exact place, so that the drags below start clear of the snap.
        for (int32_t item : {kVoiceSliderSpeed, kVoiceSliderWidth, kVoiceSliderShift})
            Window().m_SliderPos[item] = 0;
        Park();
    }
    void DragTo(int32_t item, int32_t position) { DragKnob(Window(), item, position - Window().m_SliderPos[item]); }
    int32_t Knob(int32_t item) { return Window().m_SliderPos[item]; }
};

TEST_F(VoicePrintTest, MatchedKnobsMatchTheCurveAndLoginSucceeds)
{
    StartVaultLevel(1, 0, 0);
    Hack(kVault);
    OpenTool('v', Window(), MODE_ATTACK_VPTOOL);
    EXPECT_EQ(CountSound("kez-audio/kez-audiofx-piy.wav"), 1);
    for (int32_t item : {kVoiceSliderSpeed, kVoiceSliderWidth, kVoiceSliderShift})
        EXPECT_EQ(Window().m_SliderMax[item], 300);

    OpenVoicePrint();
    DragTo(kVoiceSliderSpeed, 225);
    DragTo(kVoiceSliderWidth, 200);
    DragTo(kVoiceSliderShift, 142);
    Park();
    EXPECT_EQ(VoiceShift(Knob(kVoiceSliderShift)), -3);
    EXPECT_EQ(ArraysEqual(Tool().m_VoiceCurve, Server(kVault).m_VoiceSamples, kVoiceSampleCount), 1);

    const int32_t score = Server(0).m_Score;
    ClickItem(Window(), 0);
    EXPECT_EQ(CountSound("kez-audio/soundfx-voice-accepted.wav"), 1);
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    EXPECT_EQ(Server(kVault).m_VoicePrint, 0);
    EXPECT_EQ(Server(0).m_Score, score + 300);
    EXPECT_EQ(g_Achievements.m_Counters[kAchievementVoicePrints], 1);
    EXPECT_EQ(g_Achievements.m_Counters[kAchievementServersHacked], 1);
}

TEST_F(VoicePrintTest, KnobsSnapWithinTwentyOfTheirExactPlace)
{
    OpenVoicePrint();
    struct Case {
        int32_t item, dragged, settled;
    };
    const Case cases[] = {
        {kVoiceSliderSpeed, 210, 225}, // R 70: 3 R = 210 is 15 away
        {kVoiceSliderSpeed, 200, 200}, // R 66: 198 is 27 away
        {kVoiceSliderWidth, 181, 200}, {kVoiceSliderWidth, 180, 180},
        {kVoiceSliderShift, 123, 142}, {kVoiceSliderShift, 122, 122},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << " " << c.dragged);
        Window().m_SliderPos[c.item] = 0;
        Park();
        DragTo(c.item, c.dragged);
        Park();
        EXPECT_EQ(Knob(c.item), c.settled);
    }
}

TEST_F(VoicePrintTest, ShiftKnobAtItsEndsPinsTheCurveToItsLimits)
{
    struct Case {
        int32_t knob, shift; // Z
    };
    for (const Case& c : {Case{0, -60}, Case{300, 60}}) {
        SCOPED_TRACE(c.knob);
        OpenVoicePrint();
        DragTo(kVoiceSliderShift, c.knob);
        Park();
        ASSERT_EQ(Knob(kVoiceSliderShift), c.knob);
        for (int32_t i = 0; i < kVoiceSampleCount; ++i) {
            const int32_t lifted = Server(kVault).m_VoiceSamples[i] - 3 - c.shift;
            EXPECT_EQ(Tool().m_VoiceCurve[i], lifted < 0 ? 0 : (lifted > 60 ? 60 : lifted)) << i;
        }
    }
}

TEST_F(VoicePrintTest, LoginLooksAtTheFirstPointOnly)
{
    // Shift knob 165 (out of the snap's reach) gives Z = 6, above the shift of -3: the curve lies 9 below
    // the recording, and the first point, limited at 0, equals the recorded 0.
    OpenVoicePrint();
    DragTo(kVoiceSliderSpeed, 225);
    DragTo(kVoiceSliderWidth, 200);
    DragTo(kVoiceSliderShift, 165);
    Park();
    ASSERT_EQ(Knob(kVoiceSliderShift), 165);
    EXPECT_EQ(Tool().m_VoiceCurve[0], 0);
    EXPECT_EQ(ArraysEqual(Tool().m_VoiceCurve, Server(kVault).m_VoiceSamples, kVoiceSampleCount), 0);
    ClickItem(Window(), 0);
    EXPECT_EQ(Server(kVault).m_VoicePrint, 0);
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
}

TEST_F(VoicePrintTest, WrongLoginOnlyDeniesAndZeroWidthCollapsesThePlayersPoints)
{
    OpenVoicePrint({30, 30, 30, 30, 30, 30, 30, 30, 30, 30, 30});
    DragTo(kVoiceSliderSpeed, 225);
    DragTo(kVoiceSliderWidth, 0);
    DragTo(kVoiceSliderShift, 142);
    // Both scan lines well clear of the middle column.
    Tool().m_VoiceSweepTarget = 0.0f;
    Tool().m_VoiceSweepPlayer = 0.0f;
    Park();
    ASSERT_EQ(Knob(kVoiceSliderWidth), 0);
    // W is taken as 1: step 0, every point of the player's curve at x = 110 + 149, height 30.
    EXPECT_EQ(LocalPixel(Window(), 259, 135 - 30), kezRgba(255, 0, 0));
    EXPECT_NE(LocalPixel(Window(), 259 + 20, 135 - 30), kezRgba(255, 0, 0));

    ClickItem(Window(), 0);
    EXPECT_EQ(CountSound("kez-audio/soundfx-voice-access-denied.wav"), 1);
    EXPECT_EQ(g_Game.m_Mode, MODE_ATTACK_VPTOOL);
    EXPECT_EQ(Server(kVault).m_VoicePrint, 1);

    ClickItem(Window(), 2);
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    EXPECT_EQ(Server(kVault).m_VoicePrint, 1);
}

} // namespace
