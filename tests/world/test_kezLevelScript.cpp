// Update: objectives by type, their announcements and marks, and the message triggers.
#include "gui/kezGuiSkin.h"
#include "support/kezTestSupport.h"
#include "system/kezSystem.h"
#include "world/kezWorldTestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

namespace {

const char* const kClick = "kez-audio/kez-soundfx-click.wav";

// Each test gets a fresh four-server level, an objectives window and a status window, and records
// the sounds played. The members are built before SetUp runs, so SetUp can already edit the
// level's servers.
class LevelScriptTest : public testing::Test {
public:
    void SetUp() override
    {
        // Paired with sysCloseLogs in TearDown. The tests that count log lines rely on logging
        // being set up here.
        sysInit();
        // s0 the localhost, s1 a plain server, s2 an AI server, s3 hidden.
        m_Level->m_Servers[3].m_Revealed = 0;
        // This makes s2 the level's only AI server, which the "all AI gone" objective depends on.
        m_Level->m_Servers[2].m_AI = 1;
    }
    void TearDown() override { sysCloseLogs(); }

    // Appends at m_ObjectiveCount and value-initialises the slot. The title "Goal N" makes the
    // completion announcement predictable. Types 1 and 4 read m_Value from param1 and start out
    // completed: AddObjective(1, "90") gives m_Value 90 with status completed.
    kezObjective& AddObjective(int32_t type, const char* param1, const char* param2 = "")
    {
        kezObjective& objective = m_Level->m_Objectives[m_Level->m_ObjectiveCount++];
        objective = {};
        objective.m_Type = type;
        snprintf(objective.m_Param1, sizeof objective.m_Param1, "%s", param1);
        snprintf(objective.m_Param2, sizeof objective.m_Param2, "%s", param2);
        snprintf(objective.m_Title, sizeof objective.m_Title, "Goal %d", type);
        if (type == 1 || type == 4) {
            objective.m_Value = static_cast<float>(atof(param1));
            objective.m_Status = kObjectiveCompleted;
        }
        return objective;
    }
    // Appends a message the same way as AddObjective. m_Time is only set for the timed triggers;
    // it defaults to zero.
    kezMessage& AddMessage(int32_t type, const char* p1, const char* p2, const char* p3, float time = 0.0f)
    {
        kezMessage& message = m_Level->m_Messages[m_Level->m_MessageCount++];
        message = {};
        message.m_Type = type;
        snprintf(message.m_Param1, sizeof message.m_Param1, "%s", p1);
        snprintf(message.m_Param2, sizeof message.m_Param2, "%s", p2);
        snprintf(message.m_Param3, sizeof message.m_Param3, "%s", p3);
        message.m_Time = time;
        return message;
    }
    // Runs one Update step with both windows. Each call adds dt to the level clock, so
    // Frame(0.25f) followed by Frame(0.5f) reaches 0.75.
    void Frame(float dt = 0.1f) { m_Level->Update(*m_Objectives, *m_Status, dt); }
    kezServer& S(int i) { return m_Level->m_Servers[i]; }
    // Copies server i's access code into the localhost's known codes, which is how the tests give
    // s0 access to server i.
    void Hack(int i) { S(0).m_KnownAccessCode[i] = S(i).m_AccessCode; }

    kezScratchDir m_Dir;
    std::unique_ptr<kezGameLevel> m_Level = MakeLevel(4);
    std::unique_ptr<kezTextWindow> m_Objectives = MakeWindow();
    std::unique_ptr<kezTextWindow> m_Status = MakeWindow();
    kezPlayedSounds m_Sounds;
};

} // namespace

TEST_F(LevelScriptTest, TheClockAdvances)
{
    // The member clock and the global g_LevelTime must both sum the steps.
    Frame(0.25f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(m_Level->m_LevelTime, 0.75f);
    EXPECT_FLOAT_EQ(g_LevelTime, 0.75f);
}

TEST_F(LevelScriptTest, ATimeLimitCountsDownAndFails)
{
    // A limit of 90 counts down by the frame time. After 30 s it still holds at 60. After 60 s
    // more it reaches 0 and fails, which prints one message and plays one click.
    kezObjective& limit = AddObjective(1, "90");
    Frame(30.0f);
    EXPECT_EQ(limit.m_Status, kObjectiveCompleted);
    EXPECT_FLOAT_EQ(limit.m_Value, 60.0f);
    EXPECT_EQ(m_Sounds.Count(kClick), 0);
    Frame(60.0f);
    EXPECT_EQ(limit.m_Status, kObjectiveFailed);
    EXPECT_FLOAT_EQ(limit.m_Value, 0.0f);
    EXPECT_EQ(WindowText(*m_Status), "[INFO] You have failed an objective.\n");
    EXPECT_EQ(m_Sounds.Count(kClick), 1);
    EXPECT_TRUE(m_Level->AnyObjectiveFailed());
}

// One row per objective type: a world change that completes it and one that doesn't.
TEST_F(LevelScriptTest, ObjectiveTypesFollowTheWorld)
{
    struct Case {
        const char* what;
        int32_t type;
        const char* param1;
        const char* param2;
        std::function<void(LevelScriptTest&)> before; // leaves it pending
        std::function<void(LevelScriptTest&)> after;  // completes it
    };
    // The param order differs by type. Type 10 puts the amount first and the server second. Switch
    // numbers start at 1, so "2" is m_SwitchState[1] and "3" is m_SwitchState[2]. File names match
    // whatever their case. In the hack row, a voice print of 1 blocks access even with the right
    // code. For type 7, a matching file on s1 does not count.
    const Case cases[] = {
        {"hack", 2, "s1", "",
         [](auto& t) {
             t.S(1).m_VoicePrint = 1;
             t.Hack(1);
         },
         [](auto& t) { t.S(1).m_VoicePrint = 0; }},
        {"destroy", 3, "s1", "", [](auto& t) { t.S(1).m_Integrity = 1; }, [](auto& t) { t.S(1).m_Integrity = 0; }},
        {"money", 5, "1000", "", [](auto& t) { t.S(0).m_Money = 999; }, [](auto& t) { t.S(0).m_Money = 1000; }},
        {"file on server", 6, "s1", "Plans.doc", [](auto&) {}, [](auto& t) { t.S(1).AddFile("plans.DOC", "p"); }},
        {"file on localhost", 7, "ignored", "plans.doc", [](auto& t) { t.S(1).AddFile("plans.doc", "p"); },
         [](auto& t) { t.S(0).AddFile("plans.doc", "p"); }},
        {"switch on", 8, "s1", "2", [](auto& t) { t.S(1).m_SwitchState[0] = 1; },
         [](auto& t) { t.S(1).m_SwitchState[1] = 1; }},
        {"switch off", 9, "s1", "3", [](auto& t) { t.S(1).m_SwitchState[2] = 1; },
         [](auto& t) { t.S(1).m_SwitchState[2] = 0; }},
        {"server money", 10, "500", "s1", [](auto& t) { t.S(1).m_Money = 499; }, [](auto& t) { t.S(1).m_Money = 500; }},
        {"hold money", 11, "500", "", [](auto& t) { t.S(0).m_Money = 10; }, [](auto& t) { t.S(0).m_Money = 501; }},
        {"file gone", 12, "s1", "x.txt", [](auto& t) { t.S(1).AddFile("X.TXT", "p"); },
         [](auto& t) { t.S(1).m_FileCount = 0; }},
        {"all AI gone", 101, "", "", [](auto& t) { t.S(0).m_AI = 1; }, // the localhost never counts
         [](auto& t) { t.S(2).m_Integrity = 0; }},
    };
    // Each row rebuilds the level so that objectives and server edits from earlier rows do not
    // carry over. The rebuilt level needs SetUp's AI flag applied again.
    for (const Case& c : cases) {
        m_Level = MakeLevel(4);
        m_Level->m_Servers[2].m_AI = 1;
        // Only the status window is cleared, so each row's expected text holds just its own
        // announcement.
        m_Status->Clear();
        kezObjective& objective = AddObjective(c.type, c.param1, c.param2);
        c.before(*this);
        Frame();
        EXPECT_EQ(objective.m_Status, kObjectivePending) << c.what;
        c.after(*this);
        Frame();
        EXPECT_EQ(objective.m_Status, kObjectiveCompleted) << c.what;
        // The bracketed title is the "Goal N" that AddObjective wrote.
        const std::string expected =
            "[INFO] You have completed a new objective:\n[Goal " + std::to_string(c.type) + "]\n";
        EXPECT_EQ(WindowText(*m_Status), expected) << c.what;
    }
}

// Money (5) and hack (2) stay completed once reached. The file objective (6) returns to pending
// when its file disappears, and that return is announced as a failure.
TEST_F(LevelScriptTest, OneWayObjectivesStayCompletedAndTwoWayOnesFallBack)
{
    kezObjective& money = AddObjective(5, "1000");
    kezObjective& hack = AddObjective(2, "s1");
    kezObjective& file = AddObjective(6, "s1", "plans.doc");
    S(0).m_Money = 1000;
    Hack(1);
    S(1).AddFile("plans.doc", "p");
    Frame();
    ASSERT_EQ(money.m_Status, kObjectiveCompleted);
    ASSERT_EQ(hack.m_Status, kObjectiveCompleted);
    ASSERT_EQ(file.m_Status, kObjectiveCompleted);
    // Item 2 is the third objective, the file one. Its icon switches between the two status skin
    // images as its state changes.
    EXPECT_EQ(m_Objectives->m_ItemImage[2], g_Skin.Image(kSkinObjectivesStatus1));

    S(0).m_Money = 0;
    // Changing the code makes the localhost's known code stale, so the hack no longer holds, yet
    // the objective stays completed.
    S(1).m_AccessCode += 1;
    S(1).m_FileCount = 0; // the file is deleted
    m_Status->Clear();
    Frame();
    EXPECT_EQ(money.m_Status, kObjectiveCompleted);
    EXPECT_EQ(hack.m_Status, kObjectiveCompleted);
    EXPECT_EQ(file.m_Status, kObjectivePending);
    EXPECT_EQ(WindowText(*m_Status), "[INFO] You have failed an objective.\n");
    EXPECT_EQ(m_Objectives->m_ItemImage[2], g_Skin.Image(kSkinObjectivesStatus0));
    // The test pins the third item's position at x 20, y 125, and requires it to be visible.
    EXPECT_EQ(m_Objectives->m_ItemX[2], 20);
    EXPECT_EQ(m_Objectives->m_ItemY[2], 45 + 80);
    EXPECT_EQ(m_Objectives->m_ItemVisible[2], 1);
}

TEST_F(LevelScriptTest, ATraceLimitFailsAboveItAndRecoversSilently)
{
    // A trace of 50.5 is above the limit of 50 and fails. At exactly 50 the objective counts as
    // met again.
    kezObjective& limit = AddObjective(4, "50");
    S(0).m_TraceLevel = 50.5f;
    Frame();
    EXPECT_EQ(limit.m_Status, kObjectiveFailed);
    EXPECT_EQ(WindowText(*m_Status), "[INFO] You have failed an objective.\n");
    S(0).m_TraceLevel = 50.0f;
    Frame();
    EXPECT_EQ(limit.m_Status, kObjectiveCompleted);
    EXPECT_EQ(WindowText(*m_Status), "[INFO] You have failed an objective.\n"); // nothing more printed
}

// An unknown server name leaves the objective pending instead of matching anything, and switch
// number 4 is never met. The log check allows more than one miss per frame.
TEST_F(LevelScriptTest, UnknownNamesAndSwitchNumbersAreNeverMet)
{
    kezObjective& hack = AddObjective(2, "nobody");
    kezObjective& sw = AddObjective(8, "s1", "4");
    kezObjective& gone = AddObjective(12, "nobody", "x");
    Frame();
    EXPECT_EQ(hack.m_Status, kObjectivePending);
    EXPECT_EQ(sw.m_Status, kObjectivePending);
    EXPECT_EQ(gone.m_Status, kObjectivePending);
    EXPECT_GE(CountLogLines("kezGameLevel::GetServerIndex(nobody) - ERROR. Server not found."), 1);
}

// Message 0 is due at time 0 and arrives on the first frame. Delivering it sets the new-message
// flag, raises m_ReceivedCount and records the message index in m_LastReceived and
// m_ReceivedMessages.
TEST_F(LevelScriptTest, ATimedMessageArrivesInTheFirstFrameAfterItsTime)
{
    AddMessage(1, "0", "", "", 0.0f);
    AddMessage(1, "2", "", "", 2.0f);
    Frame(0.016f);
    EXPECT_EQ(m_Level->m_Messages[0].m_Delivered, 1);
    EXPECT_EQ(m_Level->m_NewMessage, 1);
    EXPECT_EQ(m_Level->m_ReceivedCount, 1);
    EXPECT_EQ(m_Level->m_LastReceived, 0);
    EXPECT_EQ(m_Level->m_Messages[1].m_Delivered, 0);
    m_Level->m_NewMessage = 0;
    Frame(1.984f); // level time exactly 2: not yet
    EXPECT_EQ(m_Level->m_Messages[1].m_Delivered, 0);
    // At 2.016 the level time is now strictly past 2, so message 1 arrives as the second received
    // message.
    Frame(0.016f);
    EXPECT_EQ(m_Level->m_ReceivedCount, 2);
    EXPECT_EQ(m_Level->m_ReceivedMessages[1], 1);
    EXPECT_EQ(m_Level->m_LastReceived, 1);
    Frame(5.0f);
    EXPECT_EQ(m_Level->m_ReceivedCount, 2); // each fires once
}

// One row per trigger condition, each delivering a message once its condition is made true.
TEST_F(LevelScriptTest, TriggerConditions)
{
    // Message trigger numbers have their own meanings. For example, 3 is localhost money here,
    // while objective 3 is a destroyed server.
    struct Case {
        int32_t condition;
        const char* p1;
        const char* p2;
        std::function<void(LevelScriptTest&)> meet;
    };
    const Case cases[] = {
        {2, "s1", "", [](auto& t) { t.Hack(1); }},
        {3, "700", "", [](auto& t) { t.S(0).m_Money = 700; }},
        {4, "loot.zip", "", [](auto& t) { t.S(0).AddFile("LOOT.zip", "p"); }},
        {5, "s1", "2", [](auto& t) { t.S(1).m_SwitchState[1] = 1; }},
        {6, "s1", "loot.zip", [](auto& t) { t.S(1).AddFile("loot.zip", "p"); }},
        {7, "s1", "1", [](auto& t) { t.S(1).m_SwitchState[0] = 0; }},
        {8, "s1", "loot.zip", [](auto& t) { t.S(1).m_FileCount = 0; }},
        {9, "s1", "", [](auto& t) { t.S(1).m_Integrity = 0; }},
    };
    for (const Case& c : cases) {
        m_Level = MakeLevel(4);
        // Each row starts with switch 1 of s1 on and loot.zip on s1, so the switch-off (7) and
        // file-gone (8) rows begin unmet. Row 6 removes the file first so that adding it back is
        // what meets the condition.
        S(1).m_SwitchState[0] = 1;
        S(1).AddFile("loot.zip", "p");
        if (c.condition == 6)
            S(1).m_FileCount = 0;
        AddMessage(c.condition, c.p1, c.p2, "");
        Frame();
        EXPECT_EQ(m_Level->m_Messages[0].m_Delivered, 0) << c.condition;
        c.meet(*this);
        Frame();
        EXPECT_EQ(m_Level->m_Messages[0].m_Delivered, 1) << c.condition;
        EXPECT_EQ(m_Level->m_ReceivedCount, 1) << c.condition;
    }
}

TEST_F(LevelScriptTest, ARevealTriggerShowsAServerAndDeliversNothing)
{
    // The condition is switch 2 on s1, and p3 names the server to reveal.
    AddMessage(45, "s1", "2", "s3");
    Frame();
    EXPECT_EQ(S(3).m_Revealed, 0);
    S(1).m_SwitchState[1] = 1;
    Frame();
    EXPECT_EQ(S(3).m_Revealed, 1);
    // The trigger is marked delivered so it fires only once, but it adds nothing to the received
    // list and raises no new-message flag.
    EXPECT_EQ(m_Level->m_Messages[0].m_Delivered, 1);
    EXPECT_EQ(m_Level->m_ReceivedCount, 0);
    EXPECT_EQ(m_Level->m_NewMessage, 0);
}

// At level time 0.5 the timed trigger due at 1.0 has not fired. At 1.5 it has fired and moved the
// trace by p3, from 30 to 10. Money reaching 100 then adds 95, giving 105, past 100 with no clamp.
// None of these triggers count as received messages.
TEST_F(LevelScriptTest, TraceTriggersMoveTheTraceWithoutLimit)
{
    S(0).m_TraceLevel = 30.0f;
    AddMessage(81, "1", "", "-20", 1.0f);
    AddMessage(83, "100", "", "95");
    AddMessage(121, "1", "", "s3", 1.0f); // both flags: reveal only
    Frame(0.5f);
    EXPECT_FLOAT_EQ(S(0).m_TraceLevel, 30.0f);
    Frame(1.0f);
    EXPECT_FLOAT_EQ(S(0).m_TraceLevel, 10.0f);
    EXPECT_EQ(CountLogLines("kezGameLevel::Update() - Trace adjust trigger (-20)"), 1);
    EXPECT_EQ(S(3).m_Revealed, 1);
    S(0).m_Money = 100;
    Frame();
    EXPECT_FLOAT_EQ(S(0).m_TraceLevel, 105.0f);
    EXPECT_EQ(m_Level->m_ReceivedCount, 0);
}
