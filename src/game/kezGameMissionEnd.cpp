// The mission end: a congratulation and the mission's statistics typed out after a completed level; after
// an open-world level also the open-world statistics, the data check and the web leaderboard. The
// campaign's progress goes to the storefront when the screen is built.
#include "game/kezGame.h"

#include "game/kezGameInfoScreen.h"
#include "game/kezGameMissionEnd.h"
#include "game/kezOpenWorldChecksums.h"
#include "online/kezGameAchievements.h"
#include "online/kezScoreSubmit.h"
#include "persist/kezGameSettings.h"
#include "persist/kezPlayerProfileManager.h"
#include "render/kezRenderMath.h"
#include "system/kezSystem.h"

#include <cstring>

namespace {

constexpr const char* kCampaignMod = "Kestrune";

kezSubmitScoreHook s_SubmitScore = sysSubmitScore;

const char* YesNo(int32_t flag)
{
    return flag ? "YES" : "NO";
}

} // namespace

void gameSetSubmitScoreHook(kezSubmitScoreHook hook)
{
    s_SubmitScore = hook ? hook : sysSubmitScore;
}

int32_t kezGame::MissionEnd(int32_t mode)
{
    if (mode == 1) {
        m_InfoScreenBuilt = 0;
        m_WindowLevelIntro.Hide();
        return 0;
    }
    if (m_InfoScreenBuilt != 0) {
        DrawInfoScreen(*this);
        return 0;
    }

    // Only a level of the main campaign counts as campaign progress; an open-world result stays off the
    // campaign's leaderboard and achievements whatever the current profile plays.
    const kezPlayerProfile& profile = g_Profiles.Current();
    if (m_OpenWorld == 0 && strcmp(profile.m_ModName, kCampaignMod) == 0) {
        g_Achievements.STEAM_UploadLeaderboardScore(m_Servers[kLocalhost].m_Score);
        if (profile.m_Level == 1)
            g_Achievements.UnlockSteamAchievement(kAchievementTutorialCompleted);
        if (g_ModCompleted == 1)
            g_Achievements.UnlockSteamAchievement(kAchievementGameCompleted);
    }

    BuildInfoScreen(*this, 2);
    kezTextWindow& window = m_WindowLevelIntro;
    const kezServer& localhost = m_Servers[kLocalhost];
    // Labels are padded to one column so that the values line up.
    window.Type("/c1Congratulations!");
    window.Type("\n/c1You have successfully completed your mission.");
    window.Type("\n");
    window.Type("\n");
    window.Type("\n/c1Mission statistics: ");
    window.Type("\n");
    window.Type("\n%-44s%s", "-Flawless mission:", YesNo(m_Flawless));
    window.Type("\n");
    window.Type("\n%-44s%d", "-Score:", localhost.m_Score);
    window.Type("\n%-44s%s", "-Time taken to complete the mission:", utilFormatTime(m_CompletionTime));
    window.Type("\n");
    window.Type("\n%-44s%s", "-Discovered all servers:", YesNo(m_AllDiscovered));
    window.Type("\n");

    if (m_OpenWorld == 1) {
        const bool validLevel = m_CurrentLevel >= 0 && m_CurrentLevel < kMaxLevels;
        const char* level = validLevel ? m_LevelName[m_CurrentLevel] : "";
        g_Settings.SetChar("game_openworld_state", m_CurrentLevel, 'y');
        DrawScoreboard(m_WindowObjectives);
        window.Type("\n/c1Open world statistics:\n");
        window.Type("\n%-44s%d", "-Successful attacks:", localhost.m_AttackCount);
        window.Type("\n%-44s%d seconds", "-Average time between attacks:", localhost.m_AttackInterval);
        window.Type("\n%-44s%d", "-Score:", localhost.m_OpenWorldScore);
        window.Type("\n");

        const kezOpenWorldChecksum* expected = kezFindOpenWorldChecksum(level);
        if (expected && !expected->m_Known)
            sysLog("kezGame::MissionEnd() - no data checksum is known yet for (%s), the level is not checked", level);
        if (expected && expected->m_Known && m_DataChecksum != expected->m_Checksum) {
            g_Settings.SetString("game_ow_name", "cheater");
            window.Type("\n");
            window.Type("\nYOU IS A CHEATER!");
            window.Type("\n");
        }

        const char* nickname = g_Settings.GetString("game_ow_name");
        const int32_t result =
            s_SubmitScore(nickname ? nickname : "", level, localhost.m_OpenWorldScore, localhost.m_AttackInterval,
                          localhost.m_AttackCount, kezTruncToInt(m_CompletionTime));
        if (result == kSubmitAccepted) {
            window.Type("\n/c2Score submitted to online leaderboards.");
            window.Type("\n/c2You can see the online leaderboards at %s", sysLeaderboardAddress());
            window.Type("\n");
        } else if (result < 0) {
            // The option is on but the result did not arrive: say why rather than claim it did.
            window.Type("\n/c2Score not submitted to online leaderboards.");
            window.Type("\n/c2%s", sysSubmitFailureReason(result));
            window.Type("\n");
        } else {
            window.Type("\n/c2Score not submitted to online leaderboards.");
            window.Type("\n/c2You can enable this feature from the OPTIONS menu.");
            window.Type("\n");
        }
    }

    window.Type("\n/c1press ENTER or click the mouse, to continue...");
    DrawInfoScreen(*this);
    return 0;
}
