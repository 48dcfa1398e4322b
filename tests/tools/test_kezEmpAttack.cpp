// EMP satellite through whole game frames: the bearing and the start angle, alignment within 5 degrees,
// the blast that pauses and resumes, the wrap past 180 and the attack's effects.
#include "kezToolsIIFixture.h"

#include "gui/kezGuiSkin.h"
#include "render/kezImage.h"
#include "tools/kezEmpAttack.h"

#include <cmath>

namespace {

constexpr const char* kBlastSound = "kez-audio/kez-soundfx-emp.wav";

class EmpTest : public ToolsIITest {
protected:
    kezEmpAttack& Emp() { return g_Game.m_EmpAttack; }
    static kezImage& Dish() { return *g_Skin.Image(kSkinEmpSatellite); }
    static kezImage& Aligned() { return *g_Skin.Image(kSkinEmpSatelliteAligned); }
    static float Progress() { return g_Skin.Image(kSkinEmpBlast)->m_Scale; }

    // The vault is put straight to the right of the dish's centre (a bearing of 90); the charge is full.
    void OpenEmp(int integrity = 5, int firewall = 3)
    {
        StartVaultLevel(0, 0, 0, integrity, firewall);
        kezServer& vault = Server(kVault);
        vault.SetMapPosition(g_Game.m_EmpDishX + 64 + 300 - vault.m_OffsetX, g_Game.m_EmpDishY + 64 - vault.m_OffsetY);
        Server(0).m_EmpCharge = 75.0f;
        Key('e');
        ASSERT_EQ(g_Game.m_Mode, MODE_ATTACK_EMP) << StatusText();
    }
    // The dish stopped at an angle off the bearing.
    static void PointDish(float angle)
    {
        Dish().m_Angle = angle;
        Aligned().m_Angle = angle;
    }
    // Frames with the dish stopped on the bearing until the blast is under way.
    void StartBlast()
    {
        PointDish(90.0f);
        Park();
        ASSERT_EQ(Progress(), 0.0f);
        Park(10);
        ASSERT_GT(Progress(), 0.0f);
    }
};

TEST_F(EmpTest, BearingFromTheDish)
{
    struct Case {
        int dx, dy;
        float bearing;
    };
    const Case cases[] = {{0, -200, 0.0f}, {200, 0, 90.0f}, {-150, 150, -135.0f}, {0, 200, 180.0f}, {-200, 0, -90.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(EmpBearing(69, 549, 69 + c.dx, 549 + c.dy), c.bearing, 0.01f) << c.dx << "," << c.dy;

    OpenEmp();
    EXPECT_NEAR(Emp().m_EmpTargetAngle, 90.0f, 0.01f);
    EXPECT_EQ(CountSound("kez-audio/soundfx-voice-engaging.wav"), 1);
    EXPECT_EQ(Emp().m_EmpRotating, 0);
    EXPECT_GE(std::fabs(Dish().m_Angle - 90.0f), 45.0f);
    EXPECT_EQ(Aligned().m_Angle, Dish().m_Angle);
}

TEST_F(EmpTest, StartAngleIsAWholeDegreeAtLeastFortyFiveFromTheBearing)
{
    for (float bearing = -180.0f; bearing <= 180.0f; bearing += 7.5f) {
        for (int i = 0; i < 200; ++i) {
            const float angle = EmpStartAngle(bearing);
            ASSERT_EQ(angle, std::floor(angle));
            ASSERT_GE(angle, 0.0f);
            ASSERT_LE(angle, 179.0f);
            ASSERT_GE(std::fabs(angle - bearing), 45.0f) << bearing;
        }
    }
}

TEST_F(EmpTest, BlastStartsOnlyWithinFiveDegrees)
{
    struct Case {
        float offset;
        int aligned;
    };
    for (const Case& c : {Case{4.9f, 1}, Case{-4.9f, 1}, Case{5.1f, 0}, Case{-5.1f, 0}}) {
        SCOPED_TRACE(c.offset);
        OpenEmp();
        PointDish(90.0f + c.offset);
        s_Sounds.clear();
        Park(3);
        EXPECT_EQ(Emp().m_EmpAligned, c.aligned);
        EXPECT_EQ(CountSound(kBlastSound), c.aligned);
        EXPECT_EQ(g_Game.m_Mode, MODE_ATTACK_EMP);
    }
}

TEST_F(EmpTest, TurningPausesTheBlastAndStoppingInTheBandResumesIt)
{
    OpenEmp();
    StartBlast();
    Click(kParkX, kParkY); // the dish turns
    ASSERT_EQ(Emp().m_EmpRotating, 1);
    const float paused = Progress();
    Park(4); // about 2 degrees: still in the band, but turning
    EXPECT_EQ(Progress(), paused);
    Click(kParkX, kParkY);
    ASSERT_EQ(Emp().m_EmpRotating, 0);
    Park(3);
    EXPECT_GT(Progress(), paused);
    EXPECT_LT(Progress(), paused + 0.05f); // resumed from where it was, not restarted
    EXPECT_EQ(CountSound(kBlastSound), 1);
}

TEST_F(EmpTest, TurningPastOneEightyWrapsToMinusOneEighty)
{
    OpenEmp();
    PointDish(179.5f);
    Click(kParkX, kParkY); // turns half a degree a frame from this frame on
    Park();
    EXPECT_NEAR(Dish().m_Angle, 180.5f, 0.01f);
    // The next frame takes 360 off first and turns on from just above -180.
    Park();
    EXPECT_NEAR(Dish().m_Angle, -179.0f, 0.01f);
    Park(30);
    EXPECT_NEAR(Dish().m_Angle, -179.0f + 15.0f, 0.01f);
}

TEST_F(EmpTest, SuccessTakesTwoFirewallAndTwoIntegrity)
{
    OpenEmp(3, 1);
    const int32_t score = Server(0).m_Score;
    StartBlast();
    for (int i = 0; i < 200 && g_Game.m_Mode == MODE_ATTACK_EMP; ++i)
        Park();
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    EXPECT_EQ(Server(kVault).m_Firewall, 0);
    EXPECT_EQ(Server(kVault).m_Integrity, 1);
    EXPECT_EQ(Server(0).m_EmpCharge, 0.0f);
    EXPECT_EQ(Server(0).m_EmpAttacks, 1);
    EXPECT_EQ(Server(0).m_Score, score + 250);
    EXPECT_EQ(g_Achievements.m_Counters[kAchievementEmpAttacks], 1);
    EXPECT_EQ(Progress(), 1.0f);
}

TEST_F(EmpTest, EscapeAbandonsAndKeepsTheCharge)
{
    OpenEmp();
    StartBlast();
    Key(KEY_ESCAPE);
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    Park(5);
    EXPECT_EQ(Server(0).m_EmpCharge, 75.0f);
    EXPECT_EQ(Server(kVault).m_Firewall, 3);

    // The next EMP starts its own blast rather than finishing the abandoned one.
    s_Sounds.clear();
    Key('e');
    ASSERT_EQ(g_Game.m_Mode, MODE_ATTACK_EMP);
    PointDish(90.0f);
    Park();
    EXPECT_EQ(CountSound(kBlastSound), 1);
    EXPECT_EQ(Progress(), 0.0f);
}

} // namespace
