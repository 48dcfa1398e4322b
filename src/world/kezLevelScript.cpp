// Update: one frame of a level's objectives and scripted message triggers.
#include "world/kezGameLevel.h"

#include "gui/kezGuiSkin.h"
#include "gui/kezTextWindow.h"
#include "system/kezSystem.h"
#include "world/kezWorldSound.h"
#include "world/kezWorldText.h"

namespace {

// Played on each announced objective change: a new completion and a failure both use it.
const char* const kObjectiveSound = "kez-audio/kez-soundfx-click.wav";

// Message type codes: the condition, plus 40 for a reveal action, plus 80 for a trace action.
constexpr int32_t kTraceFlag = 80;
// Update strips the trace flag before the reveal flag: code 86 becomes condition 6 with a trace
// action, 46 becomes condition 6 with a reveal, and 126 becomes 46 and then 6 with a reveal.
constexpr int32_t kRevealFlag = 40;

// Deliver puts the message in the received list, while Reveal and Trace only mark it delivered and
// act on m_Param3.
enum class kezTriggerAction { Deliver, Reveal, Trace };

// A switch number from a level file (1..3) as an index, -1 when it names no switch.
int32_t SwitchIndex(const char* number)
{
    const int32_t n = kezParseInt(number);
    // For example "2" gives index 1, while "0", a number above kMaxSwitches or unparsable text
    // gives -1, which every caller checks before indexing m_SwitchState.
    return (n >= 1 && n <= kMaxSwitches) ? n - 1 : -1;
}

} // namespace

bool kezGameLevel::ServerHasAccess(int32_t index) const
{
    // Access is judged by the code that the localhost knows for this server, held at the same
    // index in its m_KnownAccessCode. Callers pass only indices from GetServerIndex that are
    // already checked to be non-negative.
    return m_Servers[index].HasAccess(m_Servers[kLocalhost].m_KnownAccessCode[index]);
}

void kezGameLevel::UpdateObjective(kezObjective& objective, float dt)
{
    const kezServer& localhost = m_Servers[kLocalhost];
    // Objectives using this helper are re-judged every frame, so they can drop back to pending
    // when their condition stops holding, unlike cases 2, 3 and 101, which latch once completed.
    auto completedWhen = [&objective](bool condition) {
        objective.m_Status = condition ? kObjectiveCompleted : kObjectivePending;
    };

    switch (objective.m_Type) {
    case 1: // time limit
        // A time limit counts as completed while time remains and counts down only in that state.
        // For example, m_Value 30 with dt 0.5 fails after 60 frames, and a failed limit stays
        // failed.
        if (objective.m_Status == kObjectiveCompleted) {
            objective.m_Value -= dt;
            if (objective.m_Value <= 0.0f) {
                objective.m_Value = 0.0f;
                objective.m_Status = kObjectiveFailed;
            }
        }
        break;
    case 2: // hack a server
        if (objective.m_Status == kObjectivePending) {
            const int32_t index = GetServerIndex(objective.m_Param1);
            if (index >= 0 && ServerHasAccess(index))
                objective.m_Status = kObjectiveCompleted;
        }
        break;
    case 3: // destroy a server
        if (objective.m_Status == kObjectivePending) {
            const int32_t index = GetServerIndex(objective.m_Param1);
            if (index >= 0 && m_Servers[index].m_Integrity == 0)
                objective.m_Status = kObjectiveCompleted;
        }
        break;
    case 4: // keep the trace level down
        // This case is re-judged every frame without latching, so it can go from failed back to
        // completed if the trace level falls again.
        objective.m_Status = localhost.m_TraceLevel <= objective.m_Value ? kObjectiveCompleted : kObjectiveFailed;
        break;
    case 5: // earn money, once
        // There is no status check, but this case only ever sets completed, so the objective stays
        // completed even if the money later drops, unlike case 11.
        if (localhost.m_Money >= kezParseInt(objective.m_Param1))
            objective.m_Status = kObjectiveCompleted;
        break;
    case 6: { // a file on a server
        const int32_t index = GetServerIndex(objective.m_Param1);
        completedWhen(index >= 0 && m_Servers[index].HasFile(objective.m_Param2));
        break;
    }
    case 7: // a file on the localhost
        completedWhen(localhost.HasFile(objective.m_Param2));
        break;
    case 8:   // a switch on
    case 9: { // a switch off
        const int32_t index = GetServerIndex(objective.m_Param1);
        const int32_t sw = SwitchIndex(objective.m_Param2);
        const int32_t wanted = objective.m_Type == 8 ? 1 : 0;
        completedWhen(index >= 0 && sw >= 0 && m_Servers[index].m_SwitchState[sw] == wanted);
        break;
    }
    case 10: { // a server holds an amount
        // Here the amount is in m_Param1 and the server name is in m_Param2, the reverse of the
        // other server cases.
        const int32_t index = GetServerIndex(objective.m_Param2);
        completedWhen(index >= 0 && m_Servers[index].m_Money >= kezParseInt(objective.m_Param1));
        break;
    }
    case 11: // hold an amount
        completedWhen(localhost.m_Money >= kezParseInt(objective.m_Param1));
        break;
    case 12: { // a file gone from a server
        const int32_t index = GetServerIndex(objective.m_Param1);
        completedWhen(index >= 0 && !m_Servers[index].HasFile(objective.m_Param2));
        break;
    }
    case 101: // destroy every AI server
        if (objective.m_Status == kObjectivePending) {
            bool anyLeft = false;
            // The loop skips index 0. A level with no live AI servers completes this objective on
            // the first frame it is pending.
            for (int32_t i = 1; i < m_ServerCount; ++i)
                if (m_Servers[i].m_Integrity > 0 && m_Servers[i].m_AI == 1)
                    anyLeft = true;
            if (!anyLeft)
                objective.m_Status = kObjectiveCompleted;
        }
        break;
    default: break;
    }
}

bool kezGameLevel::MessageConditionMet(const kezMessage& message, int32_t condition)
{
    const kezServer& localhost = m_Servers[kLocalhost];
    switch (condition) {
    // Condition 1 fires on the first frame whose accumulated level time exceeds m_Time.
    case 1: return message.m_Time < m_LevelTime;
    case 3: return localhost.m_Money >= kezParseInt(message.m_Param1);
    case 4: return localhost.HasFile(message.m_Param1);
    default: break;
    }
    // Conditions 1, 3 and 4 have already returned, so only codes 2 to 9 go on. Any other code,
    // such as 0 or a leftover 40, is never met.
    if (condition < 2 || condition > 9)
        return false;

    // Every server condition names its server in m_Param1, and an unknown name makes the condition
    // false.
    const int32_t index = GetServerIndex(message.m_Param1);
    if (index < 0)
        return false;
    const kezServer& server = m_Servers[index];
    switch (condition) {
    case 2: return ServerHasAccess(index);
    case 5:
    case 7: {
        const int32_t sw = SwitchIndex(message.m_Param2);
        // Condition 5 wants the switch on (1), and condition 7 wants it off (0).
        return sw >= 0 && server.m_SwitchState[sw] == (condition == 5 ? 1 : 0);
    }
    case 6: return server.HasFile(message.m_Param2);
    case 8: return !server.HasFile(message.m_Param2);
    case 9: return server.m_Integrity == 0;
    default: return false;
    }
}

void kezGameLevel::DeliverMessage(int32_t index)
{
    // The message is marked delivered even when the received list is full, so a message past
    // kMaxMessages is dropped and never retried.
    m_Messages[index].m_Delivered = 1;
    if (m_ReceivedCount >= kMaxMessages)
        return;
    m_NewMessage = 1;
    m_ReceivedMessages[m_ReceivedCount] = index;
    // m_LastReceived is a slot in m_ReceivedMessages, not an index into m_Messages.
    m_LastReceived = m_ReceivedCount;
    ++m_ReceivedCount;
}

void kezGameLevel::Update(kezTextWindow& objectivesWindow, kezTextWindow& statusWindow, float dt)
{
    // The level time is advanced before objectives and triggers are judged, so both see this
    // frame's time.
    m_LevelTime += dt;
    g_LevelTime = m_LevelTime;

    for (int32_t i = 0; i < m_ObjectiveCount; ++i) {
        kezObjective& objective = m_Objectives[i];
        const int32_t oldStatus = objective.m_Status;
        UpdateObjective(objective, dt);
        // Only a change of status is announced. An objective whose status stays the same, frame
        // after frame, prints nothing.
        if (objective.m_Status == oldStatus)
            continue;
        if (oldStatus == kObjectivePending) {
            statusWindow.PrintLine("[INFO] You have completed a new objective:");
            statusWindow.PrintLine("[%s]", objective.m_Title);
            worldPlaySound(kObjectiveSound);
        } else if (oldStatus == kObjectiveCompleted) {
            statusWindow.PrintLine("[INFO] You have failed an objective.");
            worldPlaySound(kObjectiveSound);
        }
    }

    for (int32_t i = 0; i < m_ObjectiveCount && i < kezTextWindow::kMaxItems; ++i) {
        const int32_t mark =
            m_Objectives[i].m_Status == kObjectiveCompleted ? kSkinObjectivesStatus1 : kSkinObjectivesStatus0;
        // Icons stop at kMaxItems. Rows are 40 pixels apart from y 45, so objective 2 sits at y
        // 125.
        objectivesWindow.SetItem(i, g_Skin.Image(mark), 20, 45 + 40 * i, 1);
    }

    for (int32_t i = 0; i < m_MessageCount; ++i) {
        kezMessage& message = m_Messages[i];
        // Skipping delivered messages makes each trigger act at most once. An unmet trigger is
        // tested again every frame.
        if (message.m_Delivered != 0)
            continue;
        int32_t condition = message.m_Type;
        kezTriggerAction action = kezTriggerAction::Deliver;
        if (condition > kTraceFlag) {
            condition -= kTraceFlag;
            action = kezTriggerAction::Trace;
        }
        if (condition > kRevealFlag) {
            condition -= kRevealFlag;
            action = kezTriggerAction::Reveal; // a code with both flags reveals only
        }
        if (!MessageConditionMet(message, condition))
            continue;

        switch (action) {
        case kezTriggerAction::Deliver: DeliverMessage(i); break;
        case kezTriggerAction::Reveal: {
            message.m_Delivered = 1;
            // An unknown server name in m_Param3 still uses up the trigger.
            const int32_t index = GetServerIndex(message.m_Param3);
            if (index >= 0)
                m_Servers[index].m_Revealed = 1;
            break;
        }
        case kezTriggerAction::Trace: {
            message.m_Delivered = 1;
            // The parsed amount may be negative, which lowers the trace level.
            const int32_t amount = kezParseInt(message.m_Param3);
            m_Servers[kLocalhost].m_TraceLevel += static_cast<float>(amount);
            sysLogDebug("kezGameLevel::Update() - Trace adjust trigger (%d)", amount);
            break;
        }
        }
    }
}
