// The toolbar and its keys: each button starts, cancels, opens or closes one tool or window, after the
// checks that every hacking tool shares.
#include "game/kezGame.h"

#include "game/kezGameModes.h"
#include "sound/kezSound.h"
#include "system/kezKeys.h"
#include "tools/kezToolContext.h"
#include "world/kezWorldSound.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

// Shared by the tool checks and the interface button.
constexpr const char* kSelectTarget = "Please select a target. (Click a server on the map)";

// Indices match kToolbarButtons; each is even because its hover image takes the next index.
enum kezToolbarItem : int32_t {
    kItemFirewall = 0,
    kItemDos = 2,
    kItemEmp = 4,
    kItemVoicePrint = 6,
    kItemRetina = 8,
    kItemKeyCrack = 10,
    kItemInterface = 12,
    kItemConsole = 14,
    kItemHardware = 16,
    kItemMessages = 18,
    kItemObjectives = 20,
    kItemAchievements = 22,
    kItemHelp = 24,
};

} // namespace

void kezGame::ReportError(const char* format, ...)
{
    // Formatted into a local buffer first, truncated at kFormatSize, then passed through "%s" so
    // percent signs in the result print as they are.
    char text[kezTextWindow::kFormatSize];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    toolReportError(m_WindowStatus, "%s", text);
}

// Any mode other than idle counts as busy and reports the wait message as a side effect.
int32_t kezGame::IsBusy()
{
    if (m_Mode == MODE_IDLE)
        return 0;
    ReportError("Please wait for the current action to complete...");
    return 1;
}

int32_t kezGame::IsInBounceLink(int32_t server)
{
    // A negative index, meaning no selection, is never treated as in the link.
    if (server < 0 || BounceFind(server) == -1)
        return 0;
    ReportError("Please remove the server from the bounced link (double-click)");
    return 1;
}

int32_t kezGame::GetCPUPower() const
{
    if (m_ServerCount <= 0)
        return 0;
    // Localhost's CPU plus each bounced server's; entries outside kLocalhost+1..m_ServerCount-1
    // are ignored. CPU 2 with bounced servers of CPU 3 and 1 gives 6.
    int32_t power = m_Servers[kLocalhost].m_CPU;
    for (int32_t k = 0; k < m_BounceCount; ++k)
        if (m_BounceLink[k] > kLocalhost && m_BounceLink[k] < m_ServerCount)
            power += m_Servers[m_BounceLink[k]].m_CPU;
    return power;
}

float kezGame::GetTraceTime() const
{
    if (m_ServerCount <= 0)
        return 0.0f;
    // Five seconds per localhost firewall unit plus five per CPU unit of each bounced server,
    // tripled on the two named levels: firewall 2 with one bounced CPU 3 gives 25, or 75 on the
    // tutorial.
    float seconds = 5.0f * static_cast<float>(m_Servers[kLocalhost].m_Firewall);
    for (int32_t k = 0; k < m_BounceCount; ++k)
        if (m_BounceLink[k] > kLocalhost && m_BounceLink[k] < m_ServerCount)
            seconds += 5.0f * static_cast<float>(m_Servers[m_BounceLink[k]].m_CPU);
    const int32_t level = m_CurrentLevel;
    if (level >= 0 && level < kMaxLevels &&
        (strcmp(m_LevelName[level], "level-0-tutorial") == 0 || strcmp(m_LevelName[level], "level-1-money") == 0))
        seconds *= 3.0f;
    return seconds;
}

// Lets a button close its own tool: when that mode runs, it toggles the window, returns to idle
// and returns true so the caller opens nothing.
bool kezGame::CloseIfMode(int32_t mode, kezTextWindow& window)
{
    if (m_Mode != mode)
        return false;
    window.Toggle();
    m_Mode = MODE_IDLE;
    return true;
}

bool kezGame::ToolChecks(bool needAccess)
{
    if (IsBusy() || IsInBounceLink(m_SelectedTarget))
        return false;
    // Localhost itself is never a valid target for these tools.
    if (m_SelectedTarget <= kLocalhost || m_SelectedTarget >= m_ServerCount) {
        ReportError("%s", kSelectTarget);
        return false;
    }
    if (needAccess) {
        const kezServer& target = m_Servers[m_SelectedTarget];
        // Access means localhost's stored code for this target equals the target's current code.
        if (m_Servers[kLocalhost].m_KnownAccessCode[m_SelectedTarget] != target.m_AccessCode) {
            ReportError("Access denied. Firewall needs to be hacked first.");
            return false;
        }
    }
    return true;
}

void kezGame::HandleToolbar(int32_t mouseX, int32_t mouseY, int32_t clicked, int32_t mouseDown, int32_t key)
{
    kezTextWindow& bar = m_WindowToolbar;
    bar.HandleInput(mouseX, mouseY, clicked, mouseDown);
    // A button counts as pressed on a click of its normal item or on its key.
    auto pressed = [&](int32_t item, int32_t itemKey) { return bar.WasClicked(item) || key == itemKey; };
    const kezServer* target = SelectedServer();
    const kezServer& localhost = m_Servers[kLocalhost];

    // Short-circuiting sets the order: a second press closes the running attack before any check.
    // target is non-null once ToolChecks passes.
    if (pressed(kItemFirewall, 'f') && !CloseIfMode(MODE_ATTACK_FIREWALL, m_WindowFirewall) && ToolChecks(false)) {
        if (localhost.m_KnownAccessCode[m_SelectedTarget] == target->m_AccessCode)
            ReportError("Server already hacked.");
        else if (GetCPUPower() < target->m_Firewall)
            ReportError("You don't have enough CPU power to hack this server.");
        else if (StartFirewallAttack())
            m_Mode = MODE_ATTACK_FIREWALL;
    }
    if (pressed(kItemDos, 'd') && !CloseIfMode(MODE_ATTACK_DOS, m_WindowDos)) {
        // The DOS effect is printed before the checks, so it shows even when the attack cannot
        // start.
        m_WindowStatus.PrintLine("DOS attack: Firewall and integrity will decrease by 1 unit.");
        if (ToolChecks(false)) {
            if (localhost.m_DosCharge < kChargeFull)
                ReportError("DOS not yet ready.");
            else if (StartDos())
                m_Mode = MODE_ATTACK_DOS;
        }
    }
    if (pressed(kItemEmp, 'e')) {
        // EMP has no CloseIfMode, so pressing it while an EMP runs goes to ToolChecks, which
        // reports the busy message.
        m_WindowStatus.PrintLine("EMP attack: Firewall and integrity will decrease by 2 units.");
        if (ToolChecks(false)) {
            if (localhost.m_EmpCharge < kChargeFull)
                ReportError("EMP not yet ready.");
            else if (StartEmp())
                m_Mode = MODE_ATTACK_EMP;
        }
    }
    if (pressed(kItemVoicePrint, 'v') && !CloseIfMode(MODE_ATTACK_VPTOOL, m_WindowVoicePrint) && ToolChecks(false)) {
        // Presence is checked first; ToolChecks(true) then repeats the busy and bounce checks and
        // adds the access check.
        if (target->m_VoicePrint == 0)
            ReportError("[Voiceprint Password Authentication] not present.");
        else if (ToolChecks(true) && StartVoicePrint())
            m_Mode = MODE_ATTACK_VPTOOL;
    }
    if (pressed(kItemRetina, 'r') && !CloseIfMode(MODE_ATTACK_RETINA, m_WindowRetinalScan) && ToolChecks(false)) {
        if (target->m_RetinaScan == 0)
            ReportError("[Retinal scan authentication] not present.");
        else if (ToolChecks(true) && StartRetinalScan())
            m_Mode = MODE_ATTACK_RETINA;
    }
    if (pressed(kItemKeyCrack, 'k') && !CloseIfMode(MODE_ATTACK_KEYCRACK, m_WindowKeyCrack) && ToolChecks(false)) {
        if (target->m_EncryptionKey == 0)
            ReportError("[Encryption Key] not present.");
        else if (ToolChecks(true) && StartKeyCrack())
            m_Mode = MODE_ATTACK_KEYCRACK;
    }
    if (pressed(kItemInterface, 'i') && !CloseIfMode(MODE_INTERFACE, m_WindowInterface) && !IsBusy() &&
        !IsInBounceLink(m_SelectedTarget)) {
        // The interface accepts localhost without access; other servers need HasAccess with the
        // code localhost holds.
        if (target == nullptr)
            ReportError("%s", kSelectTarget);
        else if (m_SelectedTarget != kLocalhost && !target->HasAccess(localhost.m_KnownAccessCode[m_SelectedTarget]))
            ReportError("Access denied. You need to hack this server first.");
        else if (OpenInterface())
            m_Mode = MODE_INTERFACE;
    }
    if (pressed(kItemConsole, 'c'))
        OpenConsole();
    if (pressed(kItemHardware, 'h') && !CloseIfMode(MODE_HARDWARE, m_WindowHardware) && !IsBusy() && OpenHardware())
        m_Mode = MODE_HARDWARE;
    // Opening messages also hides the new-message notifier.
    if (pressed(kItemMessages, 'm') && !CloseIfMode(MODE_MESSAGES, m_WindowMessages) && !IsBusy()) {
        m_Mode = MODE_MESSAGES;
        m_WindowMessages.Toggle();
        if (m_WindowNewMessage.IsOpen())
            m_WindowNewMessage.Toggle();
    }
    // Objectives, achievements and help toggle whatever mode is running.
    if (pressed(kItemObjectives, 'o'))
        m_WindowObjectives.Toggle();
    if (pressed(kItemAchievements, 'a'))
        m_WindowAchievements.Toggle();
    if (pressed(kItemHelp, KEY_F1))
        m_WindowHelp.Toggle();
}
