// The fifteen console commands. Each runs at once against the world and types its lines into the console
// window; every word the player typed, and every name from the level's data, goes out as a "%s" argument.
#include "console/kezCommandConsole.h"

#include "gui/kezTextWindow.h"
#include "system/kezSystem.h"
#include "world/kezDns.h"
#include "world/kezGameLevel.h"

#include <algorithm>
#include <cstring>

namespace {

const char* const kHelpFile = "kez-text/english/help-console.txt";
const char* const kSpoilerFile = "level_spoiler.txt";

constexpr int32_t kKillTracePrice = 1000;
constexpr float kKillTraceAmount = 10.0f;
constexpr float kCrackTraceCost = 5.0f;
constexpr int32_t kCrackDepthLines = 20;

// What one command works with: the window, the world, the selection and the typed words.
struct kezConsoleRun {
    kezTextWindow& m_Out;
    kezGameLevel& m_Level;
    int32_t m_Target; // a server of the level, or -1 when none is selected
    // The five words of the entered line. Words not typed are empty strings, never null.
    const char* m_Word[kezCommandConsole::kMaxTokens];

    // Target() is only meaningful after HasTarget() is true; RunCommand ensures that m_Target is
    // then a server of the level.
    kezServer& Localhost() { return m_Level.m_Servers[m_Level.m_LocalhostIndex]; }
    kezServer& Target() { return m_Level.m_Servers[m_Target]; }
    bool HasTarget() const { return m_Target >= 0; }
};

// The player has hacked server index: the localhost holds its current code and no authentication is left.
bool PlayerHasAccess(const kezGameLevel& level, int32_t index)
{
    const kezServer& localhost = level.m_Servers[level.m_LocalhostIndex];
    // Access is judged by the code the localhost remembers for that server, indexed like
    // m_Servers. A server whose code has changed since then no longer counts as hacked.
    return level.m_Servers[index].HasAccess(localhost.m_KnownAccessCode[index]);
}

// Removes file entry index; the files after it move up one place.
void RemoveFile(kezServer& server, int32_t index)
{
    // Shifts names and paths together so they stay paired. With 3 files, removing index 0 copies 1
    // to 0 and 2 to 1, then the count drops to 2.
    for (int32_t i = index; i + 1 < server.m_FileCount; ++i) {
        memcpy(server.m_FileName[i], server.m_FileName[i + 1], sizeof server.m_FileName[i]);
        memcpy(server.m_FilePath[i], server.m_FilePath[i + 1], sizeof server.m_FilePath[i]);
    }
    --server.m_FileCount;
}

void TypeFileNames(kezTextWindow& out, const kezServer& server)
{
    for (int32_t i = 0; i < server.m_FileCount; ++i)
        out.Type("> %s\n", server.m_FileName[i]);
}

void Ls(kezConsoleRun& run)
{
    run.m_Out.Type("/c1Files on (localhost):\n");
    TypeFileNames(run.m_Out, run.Localhost());
    // The localhost is always listed; the selected server's files are listed only once it is
    // hacked.
    if (run.HasTarget() && PlayerHasAccess(run.m_Level, run.m_Target)) {
        run.m_Out.Type("/c1Files on locked server (%s): \n", run.Target().m_Name);
        TypeFileNames(run.m_Out, run.Target());
    }
}

void Cat(kezConsoleRun& run)
{
    const char* name = run.m_Word[1];
    // The localhost is searched first. A file of the same name on the selected server is reached
    // only when the localhost has none.
    const int32_t local = run.Localhost().FindFile(name);
    if (local >= 0) {
        run.m_Out.Type("/c1Listing contents of [%s]\n", name);
        run.m_Out.TypeFile(run.Localhost().m_FilePath[local]);
    } else {
        run.m_Out.Type("File not found on localhost: [%s]\n", name);
        // A remote file can be read without access.
        const int32_t remote = run.HasTarget() ? run.Target().FindFile(name) : -1;
        if (remote >= 0) {
            run.m_Out.Type("File found on remote server (%s)\n", run.Target().m_Name);
            run.m_Out.Type("/c1Listing contents of [%s]\n", name);
            run.m_Out.TypeFile(run.Target().m_FilePath[remote]);
        }
    }
    run.m_Out.Type("\n");
}

void NextLevel(kezConsoleRun& run)
{
    // Only once the player has been told the level is complete and chose to play on.
    if (run.m_Level.m_LevelCompleted == 1) {
        run.m_Out.Type("Advancing to the next game level...\n");
        run.m_Level.m_AdvanceRequest = 2;
    } else {
        run.m_Out.Type("Unable to advance to the next level. Level not yet completed.\n");
    }
    run.m_Out.Type("---\n");
}

void SysInfo(kezConsoleRun& run)
{
    // Shows the fill times Charge uses, base minus 5 per CPU point. At CPU 2 this gives 60 s and
    // 120 s, the defaults printed beside them.
    const float cpu = static_cast<float>(run.Localhost().m_CPU);
    run.m_Out.Type("System information [localhost]\n");
    run.m_Out.Type("DOS charge time: %ds (default: %ds)\n", static_cast<int32_t>(70.0f - 5.0f * cpu), 60);
    run.m_Out.Type("EMP charge time: %ds (default: %ds)\n", static_cast<int32_t>(130.0f - 5.0f * cpu), 120);
    run.m_Out.Type("---\n");
}

void Scan(kezConsoleRun& run)
{
    const char* name = run.m_Word[1];
    // An empty first word means SCAN was typed alone.
    if (name[0] == '\0') {
        run.m_Out.Type("Error: invalid argument\n");
        run.m_Out.Type("USAGE: SCAN servername\n");
        return;
    }
    run.m_Out.Type("Scanning for [%s]...\n", name);
    const int32_t index = run.m_Level.GetServerIndex(name);
    if (index < 0) {
        run.m_Out.Type("Server NOT found: [%s]\n", name);
        return;
    }
    run.m_Out.Type("Server found...\n");
    // Scanning reveals the server on the map without needing access, which also lets UpdateServer
    // run its upkeep for it.
    run.m_Level.m_Servers[index].m_Revealed = 1;
    run.m_Out.Type("Server revealed on targetmap\n");
}

void TypeBypassUsage(kezTextWindow& out)
{
    out.Type("USAGE: BYPASS voiceprint SERVER password\n");
    out.Type("USAGE: BYPASS retinalscan SERVER password\n");
    out.Type("USAGE: BYPASS encryptionkey SERVER password\n");
}

struct kezBypassKind {
    const char* m_Word;
    // Member pointers pick, for each kind, the server's flag for that authentication and its
    // password field, so one Bypass routine serves all three.
    int32_t kezServer::*m_Present;
    char (kezServer::*m_Password)[kPasswordSize];
    const char* m_NotPresent;
    const char* m_NoPassword;
    const char* m_Bypassing; // "Bypassing %s authentication @ ..."
};

const kezBypassKind kBypassKinds[] = {
    {"voiceprint", &kezServer::m_VoicePrint, &kezServer::m_BypassVoicePrint,
     "/c2Error: Voiceprint authentication not present on this server.\n",
     "/c2Voiceprint authentication can't be bypassed with a password on this server.\n", "voiceprint"},
    {"retinalscan", &kezServer::m_RetinaScan, &kezServer::m_BypassRetinaScan,
     "/c2Error: Retinal scan authentication not present on this server.\n",
     "/c2Retinal scan authentication can't be bypassed with a password on this server.\n", "retina scan"},
    {"encryptionkey", &kezServer::m_EncryptionKey, &kezServer::m_BypassEncryptionKey,
     "/c2Error: Encryption key authentication not present on this server.\n",
     "/c2Encryption key authentication can't be bypassed with a password on this server.\n", "encryption key"},
};

void Bypass(kezConsoleRun& run)
{
    // The checks run in order: server name, kind word, authentication present, password set,
    // password equal. The first failing check ends the command with its own message.
    const char* kindWord = run.m_Word[1];
    const char* serverName = run.m_Word[2];
    const char* password = run.m_Word[3];
    run.m_Out.Type("Authentication bypass initiated...\n");
    const int32_t index = run.m_Level.GetServerIndex(serverName);
    if (index < 0) {
        run.m_Out.Type("/c2Error: server not found (%s)\n", serverName);
        TypeBypassUsage(run.m_Out);
        return;
    }
    const kezBypassKind* kind = nullptr;
    // Kind words are matched exactly. Typed upper-case words match too, because ProcessKey folds
    // letters to lower case.
    for (const kezBypassKind& candidate : kBypassKinds)
        if (strcmp(candidate.m_Word, kindWord) == 0)
            kind = &candidate;
    if (kind == nullptr) {
        run.m_Out.Type("/c2Error: invalid parameter (%s)\n", kindWord);
        TypeBypassUsage(run.m_Out);
        return;
    }

    kezServer& server = run.m_Level.m_Servers[index];
    int32_t& present = server.*(kind->m_Present);
    const char* expected = server.*(kind->m_Password);
    if (present == 0) {
        run.m_Out.Type("%s", kind->m_NotPresent);
        return;
    }
    // The loader's "-" (or nothing) means the authentication has no password.
    if (strnlen(expected, kPasswordSize) < 2) {
        run.m_Out.Type("%s", kind->m_NoPassword);
        return;
    }
    if (strcmp(password, expected) != 0) {
        run.m_Out.Type("/c2Error: Invalid password.\n");
        return;
    }
    run.m_Out.Type("Bypassing %s authentication @ %s ...\n", kind->m_Bypassing, serverName);
    run.m_Out.Type("%s ...\n", password);
    run.m_Out.Type("Successfully completed.\n");
    // Clearing the flag through the reference removes this authentication from the server itself.
    present = 0;
}

void Delete(kezConsoleRun& run)
{
    const char* name = run.m_Word[1];
    if (name[0] == '\0') {
        run.m_Out.Type("/c2Error. No filename specified. Usage: DELETE FILENAME\n");
        return;
    }
    // Without a selection there is no server to delete from, and none to name in the permission line.
    if (!run.HasTarget()) {
        run.m_Out.Type("/c2Error. No server selected. Click a server on the map first.\n");
        return;
    }
    run.m_Out.Type("Checking permissions on %s...(%d/%d)\n", run.Target().m_Name, run.m_Target,
                   run.m_Level.m_LocalhostIndex);
    // The localhost is always the player's own; any other server must be hacked first.
    if (run.m_Target != run.m_Level.m_LocalhostIndex && !PlayerHasAccess(run.m_Level, run.m_Target)) {
        run.m_Out.Type("/c2Access denied. You need to hack this server first.\n");
        return;
    }
    run.m_Out.Type("Permissions OK.\n");
    // The file is looked for on the selected server only, which may be the localhost.
    const int32_t file = run.Target().FindFile(name);
    if (file < 0) {
        run.m_Out.Type("/c2Error. File not found: %s.\n", name);
        run.m_Out.Type("Type LS to view a list of available files.\n");
        return;
    }
    RemoveFile(run.Target(), file);
    run.m_Out.Type("/c2File DELETED: %s.\n", name);
}

void Dns(kezConsoleRun& run)
{
    const char* host = run.m_Word[1];
    if (host[0] == '\0') {
        run.m_Out.Type("/c2Error. No hostname or ip address specified. Usage: DNS hostname/ip_address\n");
        return;
    }
    run.m_Out.Type("Attempting to resolve %s.\n", host);
    bool resolved = false;
    // The shared count is clamped to the table's size before the table is read.
    const int32_t count = std::clamp(g_DnsCount, 0, kMaxDnsEntries);
    // The whole table is scanned, and every entry matching by name or by address is printed, so
    // one query can resolve more than once.
    for (int32_t i = 0; i < count; ++i) {
        const kezDnsEntry& entry = g_DnsTable[i];
        if (strcmp(entry.m_Name, host) == 0) {
            run.m_Out.Type("Resolved [%s] to [%s].\n", host, entry.m_Address);
            resolved = true;
        } else if (strcmp(entry.m_Address, host) == 0) {
            run.m_Out.Type("Resolved [%s] to [%s].\n", host, entry.m_Name);
            resolved = true;
        }
    }
    if (!resolved)
        run.m_Out.Type("Unable to resolve %s.\n", host);
}

void Ping(kezConsoleRun& run)
{
    const char* host = run.m_Word[1];
    if (host[0] == '\0') {
        run.m_Out.Type("/c2Error. No hostname specified. Usage: PING hostname\n");
        return;
    }
    // The host must be a server of the level and must also have a DNS entry; GetServerDNSIndex
    // gives that entry's place in g_DnsTable.
    if (run.m_Level.GetServerIndex(host) < 0) {
        run.m_Out.Type("/c2Error. Server not found: %s\n", host);
        return;
    }
    const int32_t entry = run.m_Level.GetServerDNSIndex(host);
    if (entry < 0) {
        run.m_Out.Type("/c2Error. Unable to resolve %s.\n", host);
        return;
    }
    const char* address = g_DnsTable[entry].m_Address;
    run.m_Out.Type("PING %s (%s) 64 bytes of data.\n", host, address);
    for (int32_t i = 0; i < 3; ++i)
        run.m_Out.Type("64 bytes from (%s) icmp_req=1 ttl=128 time=%2.1f ms\n", address, sysRandom(99) / 10.0);
    run.m_Out.Type("completed.\n");
}

void KillTrace(kezConsoleRun& run)
{
    kezServer& localhost = run.Localhost();
    // A message trigger may have pushed the trace below 0: paying would only raise it.
    if (localhost.m_TraceLevel <= 0.0f) {
        run.m_Out.Type("Your trace level is 0. There is no need to use KILLTRACE.\n");
        return;
    }
    // With trace 7 and $1500, the player pays $1000 and the trace drops to 0, not below.
    if (localhost.m_Money < kKillTracePrice) {
        run.m_Out.Type("/c2Error. Not enough money to use KILLTRACE.\n");
        run.m_Out.Type("You need at least $1000 to reduce your trace level by 10%%.\n");
        return;
    }
    localhost.m_Money -= kKillTracePrice;
    localhost.m_TraceLevel = std::max(localhost.m_TraceLevel - kKillTraceAmount, 0.0f);
    run.m_Out.Type("Killtrace in progress .......... done!\n");
    run.m_Out.Type("Trace level reduced to %3.2f.\n", static_cast<double>(localhost.m_TraceLevel));
}

void Crack(kezConsoleRun& run)
{
    const char* name = run.m_Word[1];
    const int32_t index = run.m_Level.GetServerIndex(name);
    if (index < 0) {
        run.m_Out.Type("/c2Error: server not found (%s)\n", name);
        run.m_Out.Type("USAGE: CRACK SERVER \n");
        run.m_Out.Type("\n");
        run.m_Out.Type("CRACK will reduce the Firewall and Integrity level of a server by 1 point.\n");
        run.m_Out.Type("Your trace level will increase by 5 percent when using the CRACK tool.\n");
        return;
    }
    kezServer& server = run.m_Level.m_Servers[index];
    // The crack still runs on a firewall of 0; the warning only tells the player it cannot go
    // lower.
    if (server.m_Firewall == 0)
        run.m_Out.Type("Warning: server firewall level is already 0.\n");
    run.m_Out.Type("Running CRACK tool on %s\n", name);
    // The depth lines are for display only; the effect is the same whatever kCrackDepthLines is.
    for (int32_t depth = 0; depth < kCrackDepthLines; ++depth)
        run.m_Out.Type("[depth:%2d]............................................................\n", depth);
    run.m_Out.Type("Completed. Your trace level has increased by 5 percent.\n");

    // Firewall and integrity each fall by 1 with a floor of 0. The localhost trace rises by 5 up
    // to 100, so a trace of 98 becomes 100.
    server.m_Firewall = std::max(server.m_Firewall - 1, 0);
    server.m_Integrity = std::max(server.m_Integrity - 1, 0);
    kezServer& localhost = run.Localhost();
    localhost.m_TraceLevel = std::min(localhost.m_TraceLevel + kCrackTraceCost, 100.0f);
}

} // namespace

void kezCommandConsole::RunCommand(int32_t code, kezGameLevel& level, int32_t selectedTarget)
{
    if (m_Output == nullptr) {
        sysLog("kezCommandConsole::RunCommand(%d) - no console window bound.", code);
        return;
    }
    kezTextWindow& out = *m_Output;
    // Only a server of this level counts as a selection; anything else is "none selected".
    const int32_t target = (selectedTarget >= 0 && selectedTarget < level.m_ServerCount) ? selectedTarget : -1;
    // The run holds pointers into m_Tokens, which stay valid until the next line is entered.
    kezConsoleRun run{out, level, target, {m_Tokens[0], m_Tokens[1], m_Tokens[2], m_Tokens[3], m_Tokens[4]}};

    switch (code) {
    // Any unrecognised first word, including a line of only spaces, lands here.
    case kConsoleUnknown:
        out.Type("ERROR. Unknown command. Type HELP to see all available commands.");
        out.Type("\n---\n");
        break;
    case kConsoleHelp: out.TypeFile(kHelpFile); break;
    case kConsoleSpoiler:
        out.TypeFile(level.LevelPath(kSpoilerFile));
        out.Type("---\n");
        break;
    case kConsoleLs: Ls(run); break;
    case kConsoleCat: Cat(run); break;
    case kConsoleNextLevel: NextLevel(run); break;
    case kConsoleSysInfo: SysInfo(run); break;
    case kConsoleCls: out.Clear(); break;
    case kConsoleClose: break; // the world update closes the window before the command runs
    case kConsoleScan: Scan(run); break;
    case kConsoleBypass: Bypass(run); break;
    case kConsoleDelete: Delete(run); break;
    case kConsoleDns: Dns(run); break;
    case kConsolePing: Ping(run); break;
    case kConsoleKillTrace: KillTrace(run); break;
    case kConsoleCrack: Crack(run); break;
    default: break;
    }
}
