// The mission end: the statistics typed after a completed level, the open-world part with its data check
// and web leaderboard lines, the campaign's progress on the storefront, and the way on through the engine.
#include "engine/kezGameEngine.h"
#include "game/kezGameMissionEnd.h"
#include "game/kezOpenWorldChecksums.h"
#include "kezGameTestFixture.h"
#include "online/kezScoreSubmit.h"
#include "platform/kezSteamSimulation.h"

#include <set>

namespace {

// One recorded call of the score-submit hook, with the fields in the hook's argument order so a
// test can compare exactly what the game handed over.
struct Submission {
    std::string nickname, level;
    int32_t score, interval, attacks, seconds;
};

// The opening and the mission's statistics, for every level (a time of 75.35 s).
std::string Statistics(const std::string& flawless, const std::string& score, const std::string& discovered)
{
    // Expected text before any open-world or score lines; the time row is fixed because
    // CompleteAndBuild defaults to 75.35 s, which is 1 minute 15.35 seconds and shows with one
    // decimal as 1:15.3.
    return "/c1Congratulations!"
           "\n/c1You have successfully completed your mission."
           "\n"
           "\n"
           "\n/c1Mission statistics: "
           "\n"
           "\n-Flawless mission:                          " +
           flawless +
           "\n"
           "\n-Score:                                     " +
           score +
           "\n-Time taken to complete the mission:         1:15.3"
           "\n"
           "\n-Discovered all servers:                    " +
           discovered + "\n";
}
// Last line of every mission end; the web-score test finds the end of its slice with rfind on
// this.
const std::string kContinue = "\n/c1press ENTER or click the mouse, to continue...";
// Lines expected while the hook returns kSubmitOff, which is the default s_SubmitResult.
const std::string kNotSubmitted = "\n/c2Score not submitted to online leaderboards."
                                  "\n/c2You can enable this feature from the OPTIONS menu."
                                  "\n";

class MissionEndTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        // The storefront simulation is reset before each test so achievements, scores and stats
        // from an earlier test never count here.
        kezSteamSimulationReset();
        s_Submissions.clear();
        // The submit hook answers kSubmitOff unless a test sets another result, and the hook is
        // installed so no score leaves the process.
        s_SubmitResult = kSubmitOff;
        gameSetSubmitScoreHook(RecordSubmission);
        // Autosubmit on, open-world nickname owplayer and a seven-character state of 'n'; the
        // data-check test expects the character at the played level's index to turn to 'y'.
        kezWriteFile("sys-kez-appdata/settings.ini", "video_fullscreen 0\ngame_autosubmit 1\ngame_ow_name owplayer\n"
                                                     "game_openworld_state nnnnnnn\n");
        g_Settings.Load(sysDataPath("settings.ini"));
        // An earlier level left its counters: the storefront objects are made at each level start.
        kezWriteFile("sys-kez-appdata/achievements.dat", Zeros());
    }
    void TearDown() override
    {
        // The hook is cleared before the static vector it writes to can outlive this test.
        gameSetSubmitScoreHook(nullptr);
        g_Achievements.Reset();
        kezSteamSimulationReset();
        // The engine's screen is put back to the menu so the engine test's switch to the game
        // screen does not leak into the next test.
        g_Engine.m_ScreenState = SCREEN_MENU;
        GameTest::TearDown();
    }
    // Fourteen lines each holding 0, the achievements file that SetUp writes.
    static std::string Zeros()
    {
        std::string text;
        for (int i = 0; i < 14; ++i)
            text += "0\n";
        return text;
    }

    // Static because the hook takes a plain function; its return value is what the game treats as
    // the server's answer, so tests choose the lines shown by setting s_SubmitResult.
    static int32_t RecordSubmission(const char* nickname, const char* level, int32_t score, int32_t interval,
                                    int32_t attacks, int32_t seconds)
    {
        s_Submissions.push_back({nickname, level, score, interval, attacks, seconds});
        return s_SubmitResult;
    }

    // The profile plays level `level` of a mod whose level folders are `levels`.
    static void UseProfile(const std::string& mod, int32_t level)
    {
        // Leaves exactly one profile, named tester, and makes it current; its mod and level are
        // what the campaign achievements and the engine's advance read.
        g_Profiles.Reset();
        kezPlayerProfile& profile = g_Profiles.m_Profiles[0];
        snprintf(profile.m_Name, sizeof profile.m_Name, "tester");
        snprintf(profile.m_ModName, sizeof profile.m_ModName, "%s", mod.c_str());
        profile.m_Level = level;
        g_Profiles.m_ProfileCount = 1;
        g_Profiles.m_CurrentProfile = 0;
    }
    // Starts level `level` of a mod as the engine does; every server is revealed unless `hidden`.
    void StartModLevel(const std::string& mod, const std::vector<std::string>& levels, int32_t level, bool openWorld,
                       bool hidden = false)
    {
        // The last default server is the hidden one, so removing it leaves only servers the player
        // can find, and "Discovered all servers" reads YES.
        std::vector<kezFixtureServer> servers = DefaultServers();
        if (!hidden)
            servers.pop_back(); // the one hidden server
        // Mod file: title line, level count, then a folder name and title per level; for {"l0",
        // "l1"} it reads "Kestrune title", "2", "l0", "Title of l0", "l1", "Title of l1".
        std::string list = mod + " title\n" + std::to_string(levels.size()) + "\n";
        for (const std::string& name : levels) {
            WriteLevel(mod, name, servers);
            list += name + "\nTitle of " + name + "\n";
        }
        kezWriteFile("kez-gamemods/" + mod + ".mod", list);
        g_Game.SetGameMod(mod.c_str(), openWorld ? 1 : 0);
        g_Game.m_CurrentLevel = level;
        // Same order as the engine: setup, reset, load, then the intro, which also creates the
        // storefront objects the progress test checks.
        g_Game.SetupGame();
        g_Game.ResetGame();
        g_Game.LoadLevel(level);
        g_Game.LevelIntro(1);
        Frames(2); // the storefront's answers arrive
    }
    // Completes the level (as "nextlevel" does) and builds the mission end with nothing typed yet; returns
    // everything it is going to type.
    std::string CompleteAndBuild(float seconds = 75.35f)
    {
        // Asks for the next level as the "nextlevel" command does; the following frame must hand
        // back 2 for the mission end to follow.
        g_Game.m_AdvanceRequest = 2;
        EXPECT_EQ(Frame(), 2);
        g_Game.MissionEnd(1);
        // Set between the two MissionEnd calls so the statistics built by MissionEnd(0) show a
        // known time.
        g_Game.m_CompletionTime = seconds;
        // Lets a test change servers, level time or checksum after completion but before the text
        // is built.
        if (m_BeforeBuild)
            m_BeforeBuild();
        // With a zero frame time the typewriter types nothing, so the whole text stays in
        // m_PendingText; the frame time is then put back to one frame.
        g_FrameTime = 0.0f;
        g_Game.MissionEnd(0);
        g_FrameTime = kFrameMs / 1000.0f;
        return g_Game.m_WindowLevelIntro.m_PendingText;
    }
    // An open-world result: 2 firewall attacks and one DOS in 75 seconds.
    static void SetOpenWorldResult()
    {
        // 2 firewall attacks + 1 DOS + 0 EMP = 3 attacks; 75 s / 3 = 25 s between attacks, the
        // numbers in OpenWorldStatistics and the submission checks.
        Server(0).m_FirewallAttacks = 2;
        Server(0).m_DosAttacks = 1;
        Server(0).m_EmpAttacks = 0;
        g_LevelTime = 75.0f;
    }
    static std::string OpenWorldStatistics()
    {
        return "\n/c1Open world statistics:\n"
               "\n-Successful attacks:                        3"
               "\n-Average time between attacks:              25 seconds"
               "\n-Score:                                     400"
               "\n";
    }

    // Empty by default; only the open-world tests set it.
    std::function<void()> m_BeforeBuild;
    // Static inline so the plain-function hook can reach them without a fixture object.
    static inline std::vector<Submission> s_Submissions;
    static inline int32_t s_SubmitResult = kSubmitOff;
};

TEST_F(MissionEndTest, CampaignLevelTypesItsStatisticsInOrder)
{
    UseProfile("Kestrune", 0);
    StartModLevel("Kestrune", {"level-0-tutorial", "level-1"}, 0, false);
    // Nonzero score so the row shows it and the progress test sees 1234 uploaded.
    Server(0).m_Score = 1234;
    EXPECT_EQ(CompleteAndBuild(), Statistics("YES", "1234", "YES") + kContinue);
    // A campaign level sends nothing to the web board.
    EXPECT_TRUE(s_Submissions.empty());
    EXPECT_EQ(g_Game.m_InfoScreenBuilt, 1);

    // A traced player who missed a server: neither flawless nor all discovered.
    StartModLevel("Kestrune", {"level-0-tutorial", "level-1"}, 1, false, true);
    Server(0).m_Score = 1234;
    // Any trace makes the mission not flawless; the hidden server left in makes "Discovered all
    // servers" NO.
    Server(0).m_TraceLevel = 0.5f;
    EXPECT_EQ(CompleteAndBuild(), Statistics("NO", "1234", "NO") + kContinue);
}

TEST_F(MissionEndTest, CampaignProgressReachesTheStorefrontOnlyForTheCampaign)
{
    struct Case {
        const char* name;
        std::string mod;
        bool openWorld;
        std::vector<std::string> levels;
        int32_t level;
        std::set<std::string> achieved;
        std::vector<int32_t> uploaded;
    };
    // Only the first and last campaign levels unlock something; a middle level still uploads its
    // score, while another mod or the open world sends nothing to the storefront.
    const Case cases[] = {
        {"first campaign level", "Kestrune", false, {"l0", "l1", "l2"}, 0, {"ACH_TUTORIAL_COMPLETED"}, {1234}},
        {"middle campaign level", "Kestrune", false, {"l0", "l1", "l2"}, 1, {}, {1234}},
        {"last campaign level", "Kestrune", false, {"l0", "l1", "l2"}, 2, {"ACH_GAME_COMPLETED"}, {1234}},
        {"another mod", "OtherMod", false, {"l0", "l1"}, 0, {}, {}},
        // The profile is on the campaign's second level, but the open world is not the campaign.
        {"open world", "OpenWorld", true, {"ow-1"}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset and enable per case, since the storefront objects are created at each level start
        // and results would add up across cases.
        kezSteamSimulationReset();
        kezSteamSimulationEnable(true);
        // For the open world the profile sits on the campaign's second level, so a score there
        // cannot be mistaken for campaign progress.
        UseProfile(c.openWorld ? "Kestrune" : c.mod, c.openWorld ? 1 : c.level);
        StartModLevel(c.mod, c.levels, c.level, c.openWorld);
        ASSERT_NE(g_Achievements.m_SteamAchievements, nullptr);
        Server(0).m_Score = 1234;
        // Snapshot of the log; only text written after it is searched for the upload line.
        const std::string log = kezReadLog();
        CompleteAndBuild();
        // Two more frames let the simulated storefront answer the uploads.
        Frames(2);
        EXPECT_EQ(kezSteamSimulation().m_Achieved, c.achieved);
        EXPECT_EQ(kezSteamSimulation().m_UploadedScores, c.uploaded);
        // The games-played stat is written once exactly when a score is uploaded, so its count is
        // 1 or 0.
        EXPECT_EQ(kezSteamSimulation().m_IntStats.count("kezGamesPlayed"), c.uploaded.size());
        const bool reported = kezReadLog().size() > log.size() &&
                              kezReadLog().find("STEAM_UploadLeaderboardScore(1234)", log.size()) != std::string::npos;
        EXPECT_EQ(reported, !c.uploaded.empty());
    }
}

TEST_F(MissionEndTest, OpenWorldDataCheckCallsOnlyChangedBuiltInLevelsCheaters)
{
    struct Case {
        const char* name;
        std::string level;
        bool matching;
        bool cheater;
    };
    const Case cases[] = {
        {"built-in level as shipped", "1-assassin-europe", true, false},
        {"built-in level changed", "1-assassin-europe", false, true},
        {"a level of the player's own", "my-own-level", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset every pass because the cheater case rewrites the nickname and each case advances
        // the state string.
        g_Settings.SetString("game_ow_name", "owplayer");
        g_Settings.SetString("game_openworld_state", "nnnnnnn");
        g_Profiles.Reset();
        s_Submissions.clear();
        // Level index 1 of two, so the state goes from nnnnnnn to nynnnnn.
        StartModLevel("OpenWorld", {"0-first", c.level}, 1, true);
        // A built-in level has an entry; when none is found the checksum is left as the level set
        // it.
        const kezOpenWorldChecksum* expected = kezFindOpenWorldChecksum(c.level.c_str());
        // Captures by reference are valid because the hook runs inside this same iteration's
        // CompleteAndBuild.
        m_BeforeBuild = [&] {
            SetOpenWorldResult();
            if (expected)
                g_Game.m_DataChecksum = expected->m_Checksum + (c.matching ? 0 : 1);
        };
        const std::string cheater = c.cheater ? "\n\nYOU IS A CHEATER!\n" : "";
        EXPECT_EQ(CompleteAndBuild(),
                  Statistics("YES", "0", "YES") + OpenWorldStatistics() + cheater + kNotSubmitted + kContinue);

        // A caught player is renamed "cheater" both in the settings and in what is sent.
        const std::string nickname = c.cheater ? "cheater" : "owplayer";
        EXPECT_STREQ(g_Settings.GetString("game_ow_name"), nickname.c_str());
        EXPECT_STREQ(g_Settings.GetString("game_openworld_state"), "nynnnnn");
        // The hook is still called once even though the text says not submitted, because
        // kSubmitOff is what the hook returned.
        ASSERT_EQ(s_Submissions.size(), 1u);
        const Submission& sent = s_Submissions[0];
        EXPECT_EQ(sent.nickname, nickname);
        EXPECT_EQ(sent.level, c.level);
        EXPECT_EQ(sent.score, 400);
        EXPECT_EQ(sent.interval, 25);
        EXPECT_EQ(sent.attacks, 3);
        EXPECT_EQ(sent.seconds, 75);
    }
}

TEST_F(MissionEndTest, WebScoreLinesSaySubmittedOnlyWhenTheServerTookIt)
{
    // Each hook result maps to the lines printed between the open-world statistics and the
    // continue prompt.
    const std::string accepted = std::string("\n/c2Score submitted to online leaderboards.") +
                                 "\n/c2You can see the online leaderboards at " + sysLeaderboardAddress() + "\n";
    const std::string timedOut = std::string("\n/c2Score not submitted to online leaderboards.") + "\n/c2" +
                                 sysSubmitFailureReason(kSubmitTimeout) + "\n";
    const std::pair<int32_t, std::string> cases[] = {
        {kSubmitOff, kNotSubmitted},
        {kSubmitAccepted, accepted},
        {kSubmitTimeout, timedOut},
        {kSubmitNoConnection, std::string("\n/c2Score not submitted to online leaderboards.") + "\n/c2" +
                                  sysSubmitFailureReason(kSubmitNoConnection) + "\n"},
    };
    for (const auto& [result, lines] : cases) {
        SCOPED_TRACE(result);
        s_SubmitResult = result;
        // A level of the player's own, so no cheater line can come between the slices.
        StartModLevel("OpenWorld", {"my-own-level"}, 0, true);
        m_BeforeBuild = SetOpenWorldResult;
        const std::string text = CompleteAndBuild();
        // Slice from just after the open-world statistics up to kContinue; for text S + O + L + C,
        // start is the offset of O and the length is end - start - size(O), which leaves exactly
        // L.
        const size_t end = text.rfind(kContinue);
        ASSERT_NE(end, std::string::npos);
        const size_t start = text.find(OpenWorldStatistics());
        ASSERT_NE(start, std::string::npos);
        EXPECT_EQ(text.substr(start + OpenWorldStatistics().size(), end - start - OpenWorldStatistics().size()), lines);
    }
}

TEST_F(MissionEndTest, EngineShowsTheMissionEndThenTheNextLevel)
{
    UseProfile("Kestrune", 0);
    StartModLevel("Kestrune", {"level-0-tutorial", "level-1"}, 0, false);
    g_Engine.m_ScreenState = SCREEN_GAME;
    // Mouse in the middle of the screen; clicked 1 is the click that moves on.
    auto engineFrame = [](int32_t clicked) {
        g_Engine.UpdateInput(640, 400, clicked, 0, 0);
        g_Engine.RunFrame(static_cast<int32_t>(kFrameMs));
    };
    g_Game.m_AdvanceRequest = 2;
    // One frame turns the advance request into the mission-end screen.
    engineFrame(0);
    ASSERT_EQ(g_Engine.m_ScreenState, SCREEN_MISSION_END);
    EXPECT_EQ(g_Game.m_InfoScreenBuilt, 0); // built afresh on its first draw
    // Sixty frames let the screen build and the typewriter start, but not finish.
    for (int i = 0; i < 60; ++i)
        engineFrame(0);
    EXPECT_EQ(g_Game.m_InfoScreenBuilt, 1);
    EXPECT_EQ(g_Game.m_WindowLevelIntro.IsOpen(), 1);
    // The typewriter is at work: the text starts to show, the rest is still queued.
    EXPECT_STREQ(g_Game.m_WindowLevelIntro.Row(0), "/c1Congratulations!");
    EXPECT_NE(std::string(g_Game.m_WindowLevelIntro.m_PendingText).find("press ENTER"), std::string::npos);

    // A click goes on at any moment, typed or not.
    engineFrame(1);
    EXPECT_EQ(g_Engine.m_ScreenState, SCREEN_LEVEL_INTRO);
    // The click advances the game, the profile and the loaded level together.
    EXPECT_EQ(g_Game.m_CurrentLevel, 1);
    EXPECT_EQ(g_Profiles.Current().m_Level, 1);
    EXPECT_STREQ(g_Game.m_LevelName[g_Game.m_CurrentLevel], "level-1");
}

TEST_F(MissionEndTest, ShippedOpenWorldLevelsMatchTheirChecksums)
{
    // Links the shipped open-world data into the scratch mod folder; a failed link stops the test.
    const std::string data = std::string(KEZ_FIXTURES_DIR) + "/../../data/kez-gamemods/";
    ASSERT_EQ(symlink((data + "OpenWorld").c_str(), "kez-gamemods/OpenWorld"), 0);
    ASSERT_EQ(symlink((data + "OpenWorld.mod").c_str(), "kez-gamemods/OpenWorld.mod"), 0);
    g_Game.SetGameMod("OpenWorld", 1);
    ASSERT_GE(g_Game.m_LevelCount, 1);
    for (int32_t i = 0; i < g_Game.m_LevelCount; ++i) {
        const char* level = g_Game.m_LevelName[i];
        SCOPED_TRACE(level);
        // Loading a level computes its data checksum, which must equal the table's value.
        g_Game.LoadLevel(i);
        const kezOpenWorldChecksum* entry = kezFindOpenWorldChecksum(level);
        ASSERT_NE(entry, nullptr) << "every shipped open-world level is a built-in one";
        EXPECT_TRUE(entry->m_Known) << "the level ships: its placeholder needs the value " << g_Game.m_DataChecksum;
        EXPECT_EQ(entry->m_Checksum, g_Game.m_DataChecksum);
    }
    // The table names each built-in level once.
    std::set<std::string> names;
    for (const kezOpenWorldChecksum& entry : kOpenWorldChecksums)
        names.insert(entry.m_Level);
    // A set drops repeated names, so the count equals seven only when no level appears twice.
    EXPECT_EQ(names.size(), 7u);
}

} // namespace
