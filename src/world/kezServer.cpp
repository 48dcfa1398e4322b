/*
 * Resets a server to its start values, checks and changes its access code, keeps its file list,
 * adjusts its hostility, and holds the map's two shared selection globals. ResetServer draws a new
 * access code and voiceprint. ChangeAccessCode redraws the code until it differs, so any code
 * stored in another server's m_KnownAccessCode stops passing HasAccess. AdjustHostility acts only
 * on AI servers and restarts the attack countdown whenever hostility reaches 0. ClearSelection
 * clears this server's flag and the shared hover and selection state together.
 */
#include "world/kezServer.h"

#include "persist/kezPlayerProfileManager.h"
#include "system/kezSystem.h"

#include <strings.h>

#include <cstdio>
#include <cstring>

int32_t g_HoverCount = 0;
float g_SelectionProgress = 0.0f;

namespace {

// Seconds an AI server's attack countdown starts from; shorter on harder difficulties.
float CountDownStart()
{
    // Difficulty 0 gives 180 s, 1 gives 150 and 2 gives 120; the AI tests expect exactly these
    // restart values.
    return 180.0f - 30.0f * g_Difficulty;
}

} // namespace

int32_t kezServer::NewAccessCode()
{
    return sysRandom(99) * sysRandom(99);
}

void kezServer::ChangeAccessCode()
{
    // Kept so the loop can reject a redraw equal to the old code, which would otherwise leave
    // every stored copy of the code still valid.
    const int32_t previous = m_AccessCode;
    do
        m_AccessCode = NewAccessCode();
    while (m_AccessCode == previous);
}

void kezServer::ResetServer()
{
    m_Name[0] = '\0';
    m_LabelRight = 0;
    m_AI = 0;
    m_Revealed = 0;
    // Default defences of integrity 10, firewall 4 and CPU 2, the same values the AI tests set by
    // hand.
    m_Integrity = 10;
    m_Firewall = 4;
    m_CPU = 2;
    m_VoicePrint = 0;
    m_RetinaScan = 0;
    m_EncryptionKey = 0;
    m_Money = 0;
    for (int32_t k = 0; k < kMaxSwitches; ++k) {
        m_SwitchType[k] = kSwitchNone;
        m_SwitchState[k] = 0;
        // Every switch slot starts as kSwitchNone and shows "N/A".
        snprintf(m_SwitchText[k], sizeof m_SwitchText[k], "N/A");
    }
    m_FileCount = 0;
    m_CameraView = 0;
    m_OpenWorld = 0;
    snprintf(m_BypassVoicePrint, sizeof m_BypassVoicePrint, "-");
    snprintf(m_BypassRetinaScan, sizeof m_BypassRetinaScan, "-");
    snprintf(m_BypassEncryptionKey, sizeof m_BypassEncryptionKey, "-");
    m_Hostile = 0.0f;
    // Reads g_Difficulty at reset time, so the difficulty must already be set when servers are
    // reset.
    m_HostileCountDown = CountDownStart();
    m_AttackProgress = 0.0f;
    m_AttackTarget = 0;
    m_ShortName[0] = '\0';
    m_StoleMoney = 0;
    m_SpendCooldown = 0.0f;
    // 10 s is the deathmatch respawn delay, which the upkeep test counts down as 100 frames of 0.1
    // s.
    m_RespawnTimer = 10.0f;
    m_FirewallAttacks = 0;
    m_DosAttacks = 0;
    m_EmpAttacks = 0;
    m_OpenWorldScore = 0;
    m_AttackInterval = -1;
    m_AttackCount = 0;
    // Drawn from the well-spread generator: reseeding rand() with the millisecond clock gave every server
    // loaded within the same millisecond the same code and voiceprint.
    m_AccessCode = NewAccessCode();
    // Slot i holds the code this server has learned for server i; -1 means none is known.
    for (int32_t& code : m_KnownAccessCode)
        code = -1;
    // -1 means no access timer is running; expiry in the upkeep tests puts it back to -1.
    m_AccessTimer = -1.0f;
    // Each reset draws the samples, speed, width and shift again, so the voiceprint differs from
    // the previous one.
    for (int32_t& sample : m_VoiceSamples)
        sample = sysRandom(60);
    m_VoiceSpeed = 50 + sysRandom(51);
    m_VoiceWidth = 10 + sysRandom(21);
    m_VoiceShift = sysRandom(11) - 5;
    m_DoubleClickArmed = 0;
    m_Latitude = 0.0f;
    m_Longitude = 0.0f;
    m_ShownLatitude = 0.0f;
    m_ShownLongitude = 0.0f;
    m_EmpCharge = 0.0f;
    m_DosCharge = 0.0f;
    m_TraceLevel = 0.0f;
    m_IsLocalhost = 0;
    m_Label[0] = '\0';
    m_LabelScramble = 0.0f;
    m_Score = 0;
    m_ShownScore = 0;
    m_Selected = 0;
    m_FrameMs = 0.0f;
    m_ClickPending = 0;
    m_PrevClickTime = -2000;
    m_LastClickTime = 0;
    m_HoverGlow = 0.0f;
    m_Hovered = 0;
}

// An authentication blocks access only at exactly 1, so a value of 0 or 2 lets a matching code
// through.
bool kezServer::HasAccess(int32_t code) const
{
    return code == m_AccessCode && m_VoicePrint != 1 && m_EncryptionKey != 1 && m_RetinaScan != 1;
}

// The name comparison ignores case and the path comparison is exact; a nullptr path accepts any
// path, and every duplicate name is checked.
bool kezServer::HasFile(const char* name, const char* path) const
{
    for (int32_t i = 0; i < m_FileCount; ++i) {
        if (strcasecmp(m_FileName[i], name) != 0)
            continue;
        if (path == nullptr || strcmp(m_FilePath[i], path) == 0)
            return true;
    }
    return false;
}

int32_t kezServer::FindFile(const char* name) const
{
    // Keeps scanning after a hit, so with duplicate names the last index wins; -1 when the name is
    // absent.
    int32_t found = -1;
    for (int32_t i = 0; i < m_FileCount; ++i)
        if (strcasecmp(m_FileName[i], name) == 0)
            found = i;
    return found;
}

void kezServer::AddFile(const char* name, const char* path)
{
    // A full or out-of-range count drops the file without notice; snprintf cuts names and paths to
    // kTextSize - 1 characters.
    if (m_FileCount < 0 || m_FileCount >= kMaxFiles)
        return;
    snprintf(m_FileName[m_FileCount], sizeof m_FileName[m_FileCount], "%s", name);
    snprintf(m_FilePath[m_FileCount], sizeof m_FilePath[m_FileCount], "%s", path);
    ++m_FileCount;
}

void kezServer::AdjustHostility(float delta)
{
    if (m_AI == 0)
        return;
    m_Hostile += delta;
    // Clamped to 0..100, so 95 + 10 stays at 100 and 5 - 10 becomes 0.
    if (m_Hostile < 0.0f)
        m_Hostile = 0.0f;
    if (m_Hostile > 100.0f)
        m_Hostile = 100.0f;
    // Reaching exactly 0, clamping included, restarts the countdown from its full start value.
    if (m_Hostile == 0.0f)
        m_HostileCountDown = CountDownStart();
}

void kezServer::ClearSelection()
{
    m_Selected = 0;
    m_HoverGlow = 0.0f;
    // The globals are shared by the whole map, so clearing any server's selection also resets the
    // hover count and progress for all servers.
    g_HoverCount = 0;
    g_SelectionProgress = 0.0f;
}

void kezServer::BuildShortName()
{
    // strcspn gives the whole length when there is no '.', so "s1.net" gives "s1" and "s1" stays
    // "s1".
    const size_t length = strcspn(m_Name, ".");
    snprintf(m_ShortName, sizeof m_ShortName, "%.*s", static_cast<int>(length), m_Name);
}
