// UpdateServer: charges, respawn, score, selection animation and access expiry.
#include "ai/kezServerUpkeep.h"
#include "render/kezFrameTime.h"
#include "support/kezTestSupport.h"
#include "system/kezSystem.h"
#include "world/kezWorldTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The voice cue for a full charge; only the localhost plays it.
const char* const kReady = "kez-audio/soundfx-voice-ready.wav";

class UpkeepTest : public testing::Test {
protected:
    void SetUp() override
    {
        sysInit();
        g_FrameTime = 0.1f;
        g_AISetting_Deathmatch = 0;
        g_SelectionProgress = 0.0f;
    }
    void TearDown() override
    {
        g_FrameTime = 1.0f / 60.0f;
        g_AISetting_Deathmatch = 0;
        g_SelectionProgress = 0.0f;
        sysCloseLogs();
    }
    // Frames of 100 ms.
    void Run(kezServer& server, int frames, int32_t mode = 0)
    {
        // UpdateServer takes the frame length in milliseconds; 100 ms matches the g_FrameTime of
        // 0.1 set in SetUp.
        for (int f = 0; f < frames; ++f)
            UpdateServer(server, 100.0f, *m_Status, mode);
    }
    kezServer& S(int i) { return m_Level->m_Servers[i]; }

    kezScratchDir m_Dir;
    std::unique_ptr<kezGameLevel> m_Level = MakeLevel(3);
    std::unique_ptr<kezTextWindow> m_Status = MakeWindow();
    kezPlayedSounds m_Sounds;
};

} // namespace

TEST_F(UpkeepTest, ChargesFillInTheirTimeByCPU)
{
    struct Case {
        int32_t cpu;
        int dosFrames;
        int empFrames;
    } cases[] = {{2, 600, 1200}, {6, 400, 1000}};
    // Fill times seen here are 70 - 5 x CPU seconds for DOS and 130 - 5 x CPU for EMP: CPU 2 gives
    // 60 s and 120 s, and CPU 6 gives 40 s and 100 s, at ten frames per second.
    for (const Case& c : cases) {
        kezServer& server = S(1);
        server.m_CPU = c.cpu;
        server.m_DosCharge = 0.0f;
        server.m_EmpCharge = 0.0f;
        // Stops two frames short of full, and the next four frames pass the fill point.
        Run(server, c.dosFrames - 2);
        EXPECT_LT(server.m_DosCharge, 75.0f) << c.cpu;
        Run(server, 4);
        EXPECT_FLOAT_EQ(server.m_DosCharge, 75.0f) << c.cpu;
        // dosFrames + 2 frames have run so far, so this run stops two frames short of the EMP
        // fill.
        Run(server, c.empFrames - c.dosFrames - 4);
        EXPECT_LT(server.m_EmpCharge, 75.0f) << c.cpu;
        Run(server, 4);
        EXPECT_FLOAT_EQ(server.m_EmpCharge, 75.0f) << c.cpu;
    }
    EXPECT_EQ(m_Sounds.Count(kReady), 0); // only the localhost announces
    EXPECT_EQ(WindowText(*m_Status), "");
}

TEST_F(UpkeepTest, TheLocalhostAnnouncesEachChargeOnce)
{
    // 130 s covers both fill times at the reset CPU of 2, and the 10 s the EMP stays full bring no
    // second cue.
    Run(S(0), 1300);
    EXPECT_EQ(m_Sounds.Count(kReady), 2);
    EXPECT_EQ(WindowText(*m_Status),
              "localhost:// DOS (Denial of Service) attack ready.\nlocalhost:// EMP (ElectroMagnetic Pulse) ready.\n");
}

TEST_F(UpkeepTest, AimingAnAttackPausesOnlyThatCharge)
{
    // kModeEmpAttack holds only the EMP charge at 0 while DOS keeps filling; the DOS mode does the
    // reverse.
    Run(S(1), 10, kModeEmpAttack);
    EXPECT_FLOAT_EQ(S(1).m_EmpCharge, 0.0f);
    EXPECT_GT(S(1).m_DosCharge, 0.0f);
    Run(S(2), 10, kModeDosAttack);
    EXPECT_FLOAT_EQ(S(2).m_DosCharge, 0.0f);
    EXPECT_GT(S(2).m_EmpCharge, 0.0f);
}

TEST_F(UpkeepTest, ACPUBeyondTheFillTimeFillsAtOnce)
{
    struct Case {
        int32_t cpu;
        float dos;
        float emp;
    } cases[] = {{14, 75.0f, 0.125f}, {26, 75.0f, 75.0f}, {100000, 75.0f, 75.0f}};
    // CPU 14 gives a DOS fill of 70 - 70 = 0 s, so it is full at once, and an EMP fill of 60 s, so
    // one 0.1 s frame adds 75 x 0.1 / 60 = 0.125. CPU 26 brings EMP to 0 s as well, and a huge CPU
    // still gives full charges.
    for (const Case& c : cases) {
        S(1).m_CPU = c.cpu;
        S(1).m_DosCharge = 0.0f;
        S(1).m_EmpCharge = 0.0f;
        Run(S(1), 1);
        EXPECT_FLOAT_EQ(S(1).m_DosCharge, c.dos) << c.cpu;
        EXPECT_NEAR(S(1).m_EmpCharge, c.emp, 0.001f) << c.cpu;
    }
}

TEST_F(UpkeepTest, HiddenServersDoNotCharge)
{
    // The other cases charge S(1) without touching m_Revealed, so clearing it here is what stops
    // both the charge and the score display.
    S(1).m_Revealed = 0;
    S(1).m_Score = 5;
    Run(S(1), 10);
    EXPECT_FLOAT_EQ(S(1).m_DosCharge, 0.0f);
    EXPECT_EQ(S(1).m_ShownScore, 0);
}

TEST_F(UpkeepTest, TheShownScoreClimbsOnePerFrame)
{
    S(0).m_Score = 3;
    // Each frame raises the shown score by one, 0 to 1 to 2, and it stops at m_Score, which is 3.
    Run(S(0), 2);
    EXPECT_EQ(S(0).m_ShownScore, 2);
    Run(S(0), 5);
    EXPECT_EQ(S(0).m_ShownScore, 3);
    // m_FrameMs keeps the last frame's milliseconds.
    EXPECT_FLOAT_EQ(S(0).m_FrameMs, 100.0f);
}

TEST_F(UpkeepTest, ADeathmatchServerRespawnsAfterTenSeconds)
{
    g_AISetting_Deathmatch = 1;
    kezServer& server = S(1);
    server.m_Revealed = 0;
    server.m_Integrity = 0;
    server.m_Firewall = 0;
    server.m_StoleMoney = 1;
    // The localhost's hack of s1, checked again after the respawn.
    S(0).m_KnownAccessCode[1] = server.m_AccessCode;
    // 99 frames are 9.9 s, so the server is still dead; two more frames pass the 10 s timer.
    Run(server, 99);
    EXPECT_EQ(server.m_Integrity, 0);
    Run(server, 2);
    EXPECT_EQ(server.m_Integrity, 5);
    EXPECT_EQ(server.m_Firewall, 2);
    EXPECT_EQ(server.m_CPU, 2);
    EXPECT_EQ(server.m_Revealed, 1);
    EXPECT_EQ(server.m_StoleMoney, 0);
    EXPECT_FLOAT_EQ(server.m_RespawnTimer, 10.0f);
    EXPECT_FALSE(server.HasAccess(S(0).m_KnownAccessCode[1])); // the earlier hack no longer counts
    EXPECT_EQ(WindowText(*m_Status), "s1 RESPAWNED!\n");
    EXPECT_EQ(m_Sounds.Count("kez-audio/kez-audiofx-system-activated.wav"), 1);

    g_AISetting_Deathmatch = 0;
    S(2).m_Integrity = 0;
    // Without deathmatch a dead server stays dead, here for 20 s.
    Run(S(2), 200);
    EXPECT_EQ(S(2).m_Integrity, 0);
}

TEST_F(UpkeepTest, HackedAccessRunsOut)
{
    kezServer& server = S(1);
    server.m_AccessTimer = 360.0f;
    S(0).m_KnownAccessCode[1] = server.m_AccessCode;
    // 360 s are 3600 frames: one frame short, access remains, and two more frames pass zero.
    Run(server, 3599);
    EXPECT_TRUE(server.HasAccess(S(0).m_KnownAccessCode[1]));
    Run(server, 2);
    EXPECT_FLOAT_EQ(server.m_AccessTimer, -1.0f);
    // S(0)'s stored code is unchanged, so expiry must change either the server's code or one of
    // its authentications.
    EXPECT_FALSE(server.HasAccess(S(0).m_KnownAccessCode[1]));

    S(2).m_AccessTimer = 365.0f; // an undefended server
    // kAccessNeverExpires is not counted down, even over 500 s.
    Run(S(2), 5000);
    EXPECT_FLOAT_EQ(S(2).m_AccessTimer, 365.0f);

    // A timer that lands exactly on 0 has run out as well, rather than stopping with access kept.
    S(2).m_AccessTimer = 1.0f;
    S(0).m_KnownAccessCode[2] = S(2).m_AccessCode;
    // Two frames of 500 ms take the timer from 1.0 to exactly 0.
    for (int f = 0; f < 2; ++f)
        UpdateServer(S(2), 500.0f, *m_Status, 0);
    EXPECT_FLOAT_EQ(S(2).m_AccessTimer, -1.0f);
    EXPECT_FALSE(S(2).HasAccess(S(0).m_KnownAccessCode[2]));
}

TEST_F(UpkeepTest, TheSelectionAnimationRunsForEightTenthsOfASecond)
{
    S(1).m_Selected = 1;
    S(1).m_Latitude = 40.0f;
    S(2).m_Longitude = -100.0f;
    // 400 ms of the 800 ms animation gives progress 50, and the shown latitude is halfway from 0
    // to 40.
    Run(S(1), 4);
    EXPECT_NEAR(g_SelectionProgress, 50.0f, 0.01f);
    EXPECT_NEAR(S(1).m_ShownLatitude, 20.0f, 0.01f);
    // Three 150 ms frames bring the total to 850 ms; progress stops at 100 and the tick plays
    // once.
    for (int f = 0; f < 3; ++f)
        UpdateServer(S(1), 150.0f, *m_Status, 0);
    EXPECT_FLOAT_EQ(g_SelectionProgress, 100.0f);
    EXPECT_EQ(m_Sounds.Count("kez-audio/soundfx-tick-2.wav"), 1);
    // S(2) is not selected, so its shown longitude takes the real value in one frame.
    Run(S(2), 1);
    EXPECT_FLOAT_EQ(S(2).m_ShownLongitude, -100.0f);
}
