// The clock of a level: every rule that runs without the player's doing, once per frame after the input.
#include "game/kezGame.h"

#include "ai/kezServerAI.h"
#include "ai/kezServerUpkeep.h"
#include "game/kezGameModes.h"
#include "gui/kezGuiSkin.h"
#include "online/kezGameAchievements.h"
#include "persist/kezPlayerProfileManager.h"
#include "render/kezImage.h"
#include "sound/kezSound.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"
#include "world/kezWorldSound.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr const char* kClickSound = "kez-audio/kez-soundfx-click.wav";
constexpr int32_t kLossPenalty = 5000;
constexpr float kFadeSweepSeconds = 30.0f;

} // namespace

// Returns the level outcome after one frame. A paused game returns 0 at once, so no timer, AI or
// trace advances while paused. frameMs is in milliseconds and dt is in seconds for the per-second
// rates below; a 16 ms frame gives dt 0.016.
int32_t kezGame::UpdateWorld(float frameMs)
{
    if (m_Mode == MODE_PAUSED)
        return 0;
    const float dt = frameMs / 1000.0f;

    RunConsoleCommand();

    Update(m_WindowObjectives, m_WindowStatus, dt);

    // The sound plays and the flag clears only in idle mode. In any other mode the flag stays set,
    // and the notice waits for a later idle frame. Toggle runs only when the window is shut, so
    // this opens the notifier and never closes it.
    if (m_NewMessage == 1 && m_Mode == MODE_IDLE) {
        worldPlaySound("kez-audio/kez-audiofx-incoming-transmission.wav");
        m_NewMessage = 0;
        if (!m_WindowNewMessage.IsOpen())
            m_WindowNewMessage.Toggle();
    }

    for (int32_t i = 0; i < m_ServerCount; ++i) {
        UpdateAI(i, m_Servers, m_ServerCount, m_WindowTicker, m_Mode == MODE_MESSAGES ? 1 : 0);
        kezServer& server = m_Servers[i];
        // Fires only when sysRandom(100000) returns 0. The server must also be an AI one that is
        // revealed and still intact, and the level must not be open-world. It then gains 5
        // hostility at once.
        if (sysRandom(100000) == 0 && server.m_AI == 1 && server.m_Revealed == 1 && server.m_Integrity > 0 &&
            m_OpenWorld == 0) {
            server.AdjustHostility(5.0f);
            m_WindowStatus.PrintLine("[WARNING] %s went ROGUE!", server.m_Name);
        }
    }

    // AI servers in the bounced link grow hostile while the player attacks through them.
    if (kezIsAttackMode(m_Mode))
        for (int32_t k = 0; k < m_BounceCount; ++k)
            m_Servers[m_BounceLink[k]].AdjustHostility(dt * 0.1f);

    // When the timer reaches its limit, the fade bar's slide restarts from x 0 towards the screen
    // width plus 32, at a fifth of the width as speed. On a 1280-wide screen the maximum is 1312
    // and the speed 256. The timer resets, so the sweep repeats every m_FadeTimerLimit seconds.
    if (m_FadeTimerRunning) {
        m_FadeTimer += dt;
        if (m_FadeTimer >= m_FadeTimerLimit) {
            kezImage& bar = *g_Skin.Image(kSkinFadeBar);
            bar.m_SlideX = 0.0f;
            bar.m_SlideXMax = static_cast<float>(g_ScreenWidth + 32);
            bar.m_SlideXSpeed = static_cast<float>(g_ScreenWidth / 5);
            m_FadeTimer = 0.0f;
        }
    }

    UpdateTrace(dt);

    // Win and loss checks run only in idle mode. Each branch there switches the mode away from
    // idle, which stops the checks from firing again on the next frame.
    if (m_Mode == MODE_IDLE)
        UpdateLevelState();

    m_LastFrameMs = frameMs;
    m_PlayTime += frameMs / 1000.0f;

    for (int32_t i = 0; i < m_ServerCount; ++i)
        UpdateServer(m_Servers[i], frameMs, m_WindowStatus, m_Mode);

    UpdateBounceRequests();

    // A warning sounds each time integrity falls below the lowest value seen so far, not on every
    // frame. For example, with a lowest of 100 and integrity dropping to 80, one warning plays and
    // 80 becomes the new lowest; integrity staying at 80 stays silent.
    kezServer& localhost = m_Servers[kLocalhost];
    if (m_ServerCount > 0 && localhost.m_Integrity < m_LowestIntegrity) {
        m_LowestIntegrity = localhost.m_Integrity;
        worldPlaySound(kClickSound);
        m_WindowStatus.PrintLine("[WARNING] Your integrity level is low (%d)", localhost.m_Integrity);
    }

    // An advance request of 2 forces outcome 2, and CompleteLevel runs on every call that finds
    // the outcome at 2.
    if (m_AdvanceRequest == 2)
        m_LevelOutcome = 2;
    if (m_LevelOutcome == 2)
        CompleteLevel();
    return m_LevelOutcome;
}

// Works only while the selected target is a server index from 1 to m_ServerCount - 1. The delay
// counts down to 0, and then the trace grows by 1 + 0.5 × difficulty per second, capped at 100. At
// difficulty 2 that is 2 per second, or 50 s from 0 to 100.
void kezGame::UpdateTrace(float dt)
{
    if (m_SelectedTarget <= 0 || m_SelectedTarget >= m_ServerCount)
        return;
    kezServer& localhost = m_Servers[kLocalhost];
    m_TraceDelay -= dt;
    if (m_TraceDelay < 0.0f)
        m_TraceDelay = 0.0f;
    if (m_TraceDelay == 0.0f) {
        localhost.m_TraceLevel += dt * (1.0f + 0.5f * g_Difficulty);
        if (localhost.m_TraceLevel > 100.0f)
            localhost.m_TraceLevel = 100.0f;
        m_Servers[m_SelectedTarget].AdjustHostility(dt * 0.1f);
    }
    // A tick plays each time the whole-number part of the trace changes, so at most once per trace
    // point.
    const int32_t whole = static_cast<int32_t>(localhost.m_TraceLevel);
    if (whole != m_LastTraceWhole) {
        m_LastTraceWhole = whole;
        worldPlaySound("kez-audio/soundfx-tick.wav");
    }
    // m_Blink is 1 for the first tenth of each second. At 3.05 s, floor(30.5) = 30 and 30 mod 10 =
    // 0, giving 1; at 3.15 s the value is 31, giving 0.
    m_Blink = fmodf(floorf(m_PlayTime * 10.0f), 10.0f) == 0.0f ? 1 : 0;
    // The counter drops by one on each frame where the truncated delay differs from it, so a large
    // jump in the delay is caught up one second per frame. Sounds play only for seconds below 11.
    // With the counter at 11 and a delay of 10.9, second 10 plays 10.wav and the counter becomes
    // 10.
    if (m_TraceDelay < static_cast<float>(m_CountdownSecond)) {
        const int32_t second = static_cast<int32_t>(m_TraceDelay);
        if (second != m_CountdownSecond) {
            if (second < 11) {
                char path[64];
                snprintf(path, sizeof path, "kez-audio/countdown/%d.wav", second);
                worldPlaySound(path);
                sysLog("(kezGameEngine-Game)kezGame::UpdateWorld() - trace countdown %d", second);
            }
            m_CountdownSecond -= 1;
        }
    }
}

void kezGame::LoseScore()
{
    kezServer& localhost = m_Servers[kLocalhost];
    // The score floors at 0 instead of going negative: 12000 becomes 7000, and 3000 becomes 0.
    localhost.m_Score = localhost.m_Score > kLossPenalty ? localhost.m_Score - kLossPenalty : 0;
    m_WindowStatus.PrintLine("You have lost %d score points.", kLossPenalty);
}

void kezGame::UpdateLevelState()
{
    // Order sets priority. All objectives done wins even if integrity or trace hit their limits in
    // the same frame. A localhost loss comes before an objective failure, and m_FailureShown makes
    // the objective failure appear once.
    if (AllObjectivesDone() && m_LevelCompleted == 0) {
        m_WindowQuestion.Toggle();
        m_Mode = MODE_COMPLETED;
        return;
    }
    const kezServer& localhost = m_Servers[kLocalhost];
    if (m_ServerCount > 0 && (localhost.m_Integrity < 1 || localhost.m_TraceLevel >= 100.0f)) {
        m_WindowNotice.Toggle();
        m_Mode = MODE_SM_CONFIRM_FAILED;
        LoseScore();
        return;
    }
    if (AnyObjectiveFailed() && m_FailureShown == 0) {
        m_WindowQuestion.Toggle();
        m_Mode = MODE_FAILED;
        m_LevelCompleted = 0;
        m_FailureShown = 1;
        LoseScore();
    }
}

void kezGame::UpdateBounceRequests()
{
    const kezServer& localhost = m_Servers[kLocalhost];
    // Starts at 1, so localhost is never toggled. Each armed flag is consumed whatever the result.
    // A server joins or leaves the link only when localhost holds its access code and its
    // integrity is not 0.
    for (int32_t i = 1; i < m_ServerCount; ++i) {
        kezServer& server = m_Servers[i];
        if (!server.m_DoubleClickArmed)
            continue;
        server.m_DoubleClickArmed = 0;
        if (server.HasAccess(localhost.m_KnownAccessCode[i]) && server.m_Integrity != 0) {
            if (BounceFind(i) == -1)
                BounceAdd(i);
            else
                BounceRemove(i);
        } else if (server.m_Integrity != 0) {
            ReportError("Unable to bounce through [%s]", server.m_Name);
        } else {
            ReportError("Unable to bounce through [%s] (Integrity = 0).", server.m_Name);
        }
    }
    // A server whose access ran out or that was destroyed drops out of the link.
    for (int32_t k = m_BounceCount - 1; k >= 0; --k) {
        const int32_t index = m_BounceLink[k];
        const kezServer& server = m_Servers[index];
        if (!server.HasAccess(localhost.m_KnownAccessCode[index]) || server.m_Integrity == 0)
            BounceRemove(index);
    }
}

void kezGame::CompleteLevel()
{
    g_Achievements.SaveAchievements();
    m_AllDiscovered = 1;
    for (int32_t i = 0; i < m_ServerCount; ++i)
        if (m_Servers[i].m_Revealed == 0)
            m_AllDiscovered = 0;
    // Flawless needs every server revealed and a trace of exactly 0.
    m_Flawless = m_AllDiscovered && !(m_Servers[kLocalhost].m_TraceLevel > 0.0f) ? 1 : 0;
    m_CompletionTime = m_LevelTime;
    m_WindowLevelIntro.Toggle();
    // Open-world levels stop here and leave the profile untouched. Otherwise the profile advances
    // a level, or marks the mod complete after the last level, then takes localhost's score and
    // saves.
    if (m_OpenWorld != 0)
        return;
    kezPlayerProfile& profile = g_Profiles.Current();
    if (m_CurrentLevel + 1 < m_LevelCount)
        profile.m_Level += 1;
    else
        g_ModCompleted = 1;
    profile.m_Score = m_Servers[kLocalhost].m_Score;
    g_Profiles.SaveProfile(g_Profiles.m_CurrentProfile);
}

void kezGame::BounceAdd(int32_t server)
{
    // A full link ignores the add silently, with no message or sound.
    if (m_BounceCount >= kMaxBounceLink)
        return;
    m_BounceLink[m_BounceCount++] = server;
    m_WindowStatus.PrintLine("Your CPU power has now increased.");
    worldPlaySound(kClickSound);
}

void kezGame::BounceRemove(int32_t server)
{
    const int32_t position = BounceFind(server);
    if (position == -1) {
        sysLog("[ERROR] Trying to remove a server that is not in the bouncelink?");
        return;
    }
    // Shifting down keeps the remaining servers in their link order.
    for (int32_t k = position; k + 1 < m_BounceCount; ++k)
        m_BounceLink[k] = m_BounceLink[k + 1];
    m_BounceCount -= 1;
    // Each removal cuts the trace delay by 5 seconds per CPU unit of the removed server, floored
    // at 0. A server with CPU 3 costs 15 s.
    m_TraceDelay -= 5.0f * static_cast<float>(m_Servers[server].m_CPU);
    if (m_TraceDelay < 0.0f)
        m_TraceDelay = 0.0f;
    m_WindowStatus.PrintLine("Your CPU power has now decreased.");
    worldPlaySound(kClickSound);
}

int32_t kezGame::BounceFind(int32_t server) const
{
    // Returns the position of the last match, or -1. Callers above add a server only after a -1,
    // so no server appears twice.
    for (int32_t k = m_BounceCount - 1; k >= 0; --k)
        if (m_BounceLink[k] == server)
            return k;
    return -1;
}
