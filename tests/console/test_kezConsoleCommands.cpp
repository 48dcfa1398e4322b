// The fifteen console commands on a small level: what each types into the console window and what it
// changes in the world.
#include "console/kezConsoleTestFixture.h"

#include "render/kezFrameTime.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

// Runs each console command against an eight-server level built in ConsoleCommands::SetUp, with
// files under kLevelFolder, a three-entry DNS table and help and spoiler texts on disk. Table rows
// give the line, the selected server passed to RunCommand, a setup step, the text expected after
// the echo and a check on the level; one parameterised test runs them all through Run. Further
// tests cover ping's varying times, logged lookup errors, rendering into the window grid, literal
// printing of level names and dictionary refill. The last two check the shipped help and spoiler
// files against the window's size.
const std::string kLevelFolder = "kez-gamemods/Fix/level-a/";

// s0 localhost, s1 alpha.corp (files; hacked where a case says so), s2 gamma (a voiceprint of value 2
// and a retinal scan with a capitalised password), s3 vault (hidden, no DNS entry), s4 and s5 twin (both
// hidden), s6 Bravo (a capital letter), s7 delta (authentications without usable passwords).
enum { kLocal = 0, kAlpha = 1, kGamma = 2, kVault = 3, kTwinA = 4, kTwinB = 5, kBravo = 6, kDelta = 7 };

// A server counts as hacked once localhost's known-code slot for it holds its access code; the
// cases that need access set up this state.
void Hack(kezGameLevel& level, int32_t server)
{
    level.m_Servers[kLocal].m_KnownAccessCode[server] = level.m_Servers[server].m_AccessCode;
}

// Writes the file under kLevelFolder/<server name>/files/ with a trailing newline, relative to the
// working directory. It registers name and path on the server so that cat and delete find real
// contents.
void AddFile(kezGameLevel& level, int32_t server, const char* name, const std::string& content)
{
    kezServer& s = level.m_Servers[server];
    const std::string folder = kLevelFolder + s.m_Name + "/files/";
    kezMakeDirs(folder);
    kezWriteFile(folder + name, content + "\n");
    s.AddFile(name, (folder + name).c_str());
}

// The twenty progress lines crack types, depth right-aligned in two columns from "[depth: 0]" to
// "[depth:19]", each followed by the same run of dots.
std::string Depths()
{
    std::string text;
    char line[128];
    for (int depth = 0; depth < 20; ++depth) {
        snprintf(line, sizeof line, "[depth:%2d]............................................................\n", depth);
        text += line;
    }
    return text;
}

// Typed after any bypass error about the server or the kind.
const std::string kBypassUsage = "USAGE: BYPASS voiceprint SERVER password\n"
                                 "USAGE: BYPASS retinalscan SERVER password\n"
                                 "USAGE: BYPASS encryptionkey SERVER password\n";
// Localhost's files in the order AddFile registered them; ls types this first even when a server
// is selected.
const std::string kLocalList = "/c1Files on (localhost):\n> readme.txt\n> shared.txt\n";
// Typed after crack's server-not-found error; the usage line keeps a space before its newline.
const std::string kCrackUsage = "USAGE: CRACK SERVER \n\n"
                                "CRACK will reduce the Firewall and Integrity level of a server by 1 point.\n"
                                "Your trace level will increase by 5 percent when using the CRACK tool.\n";

class ConsoleCommands : public ConsoleTest {
protected:
    // MakeLevel(8) replaces the base fixture's one-server level after Bind, and the names, files
    // and authentications are set on the new one. Two servers share the name "twin" and three are
    // hidden, for the scan cases.
    void SetUp() override
    {
        ConsoleTest::SetUp();
        m_Level = MakeLevel(8);
        kezGameLevel& level = *m_Level;
        snprintf(level.m_ModName, sizeof level.m_ModName, "Fix");
        snprintf(level.m_LevelName[0], sizeof level.m_LevelName[0], "level-a");
        const char* const names[] = {"localhost", "alpha.corp", "gamma", "vault", "twin", "twin", "Bravo", "delta"};
        for (int32_t i = 0; i < 8; ++i)
            snprintf(S(i).m_Name, sizeof S(i).m_Name, "%s", names[i]);
        S(kVault).m_Revealed = S(kTwinA).m_Revealed = S(kTwinB).m_Revealed = 0;

        AddFile(level, kLocal, "readme.txt", "local readme");
        AddFile(level, kLocal, "shared.txt", "local copy");
        AddFile(level, kAlpha, "Notes.TXT", "alpha notes\nsecond line");
        AddFile(level, kAlpha, "shared.txt", "remote copy");

        S(kGamma).m_VoicePrint = 2;
        snprintf(S(kGamma).m_BypassVoicePrint, kPasswordSize, "sesame");
        S(kGamma).m_RetinaScan = 1;
        snprintf(S(kGamma).m_BypassRetinaScan, kPasswordSize, "Secret");
        S(kDelta).m_EncryptionKey = 1; // password "-"
        S(kDelta).m_VoicePrint = 1;
        snprintf(S(kDelta).m_BypassVoicePrint, kPasswordSize, "x");

        // alias has alpha.corp's address, so a reverse lookup finds two names; vault has no entry,
        // so ping cannot resolve it. g_DnsTable is global, and the fixture's TearDown sets
        // g_DnsCount back to 0.
        const char* const dns[][2] = {{"alpha.corp", "10.0.0.1"}, {"gamma", "10.0.0.3"}, {"alias", "10.0.0.1"}};
        g_DnsCount = 0;
        for (const auto& entry : dns) {
            snprintf(g_DnsTable[g_DnsCount].m_Name, 256, "%s", entry[0]);
            snprintf(g_DnsTable[g_DnsCount].m_Address, 256, "%s", entry[1]);
            ++g_DnsCount;
        }

        // The help and spoiler commands read these files; the spoiler path follows the mod and
        // level names set above.
        kezMakeDirs("kez-text/english");
        kezWriteFile("kez-text/english/help-console.txt", "/c1COMMANDS\nLS   files\n");
        kezWriteFile(kLevelFolder + "level_spoiler.txt", "Hack alpha.corp,\nthen read its notes.\n");
    }
    kezServer& S(int32_t i) { return m_Level->m_Servers[i]; }
    // Types out the whole queue the way the window's Render does, one step per frame.
    void TypeOut()
    {
        // Each Render call gets a 0.02 frame time until the queue is empty; g_FrameTime is zeroed
        // afterwards because other tests read it.
        m_Window->Show();
        g_FrameTime = 0.02f;
        while (m_Window->m_PendingText[0] != '\0')
            m_Window->Render();
        g_FrameTime = 0.0f;
    }
};

// m_Target is the selected server handed to RunCommand, -1 for none; m_Setup changes the level
// before the line runs and m_Check inspects it after.
struct CommandCase {
    const char* m_Name;
    const char* m_Line;
    int32_t m_Target;
    std::function<void(kezGameLevel&)> m_Setup;
    std::string m_Output; // typed after the echo
    std::function<void(const kezGameLevel&)> m_Check;
};

const auto kNoSetup = [](kezGameLevel&) {};
const auto kNoCheck = [](const kezGameLevel&) {};

// Rows are grouped by command. cat looks on localhost first, then on the selected server whatever
// its access, ignoring case. scan and crack match names exactly, so "bravo" misses "Bravo". Of two
// servers named twin, scan reveals the later. A password of "-" or of one character cannot bypass.
const CommandCase kCommandCases[] = {
    {"UnknownWord", "foo bar", -1, kNoSetup, "ERROR. Unknown command. Type HELP to see all available commands.\n---\n",
     kNoCheck},
    {"Help", "help", -1, kNoSetup, "/c1COMMANDS\nLS   files\n", kNoCheck},
    {"Spoiler", "spoiler", -1, kNoSetup, "Hack alpha.corp,\nthen read its notes.\n---\n", kNoCheck},
    {"SpoilerMissing", "spoiler", -1, [](kezGameLevel& l) { snprintf(l.m_LevelName[0], 16, "level-b"); }, "---\n",
     kNoCheck},

    {"LsWithoutTarget", "ls", -1, kNoSetup, kLocalList, kNoCheck},
    {"LsTargetWithoutAccess", "ls", kAlpha, kNoSetup, kLocalList, kNoCheck},
    {"LsTargetWithAccess", "ls", kAlpha, [](kezGameLevel& l) { Hack(l, kAlpha); },
     kLocalList + "/c1Files on locked server (alpha.corp): \n> Notes.TXT\n> shared.txt\n", kNoCheck},
    {"LsTargetOutsideTheLevel", "ls", 42, kNoSetup, kLocalList, kNoCheck},

    {"CatLocalFile", "cat readme.txt", -1, kNoSetup, "/c1Listing contents of [readme.txt]\nlocal readme\n\n", kNoCheck},
    {"CatFileOnBothShowsTheLocalCopy", "cat shared.txt", kAlpha, kNoSetup,
     "/c1Listing contents of [shared.txt]\nlocal copy\n\n", kNoCheck},
    {"CatRemoteFileIgnoresCaseAndNeedsNoAccess", "cat notes.txt", kAlpha, kNoSetup,
     "File not found on localhost: [notes.txt]\nFile found on remote server (alpha.corp)\n"
     "/c1Listing contents of [notes.txt]\nalpha notes\nsecond line\n\n",
     kNoCheck},
    {"CatRemoteFileWithoutTarget", "cat notes.txt", -1, kNoSetup, "File not found on localhost: [notes.txt]\n\n",
     kNoCheck},
    {"CatFileNowhere", "cat nothing.txt", kAlpha, kNoSetup, "File not found on localhost: [nothing.txt]\n\n", kNoCheck},

    {"NextLevelBeforePlayingOn", "nextlevel", -1, kNoSetup,
     "Unable to advance to the next level. Level not yet completed.\n---\n",
     [](const kezGameLevel& l) {
         // Every objective may be done, yet without m_LevelCompleted no advance is requested.
         EXPECT_TRUE(l.AllObjectivesDone());
         EXPECT_EQ(l.m_AdvanceRequest, 0);
     }},
    {"NextLevelAfterPlayingOn", "nextlevel", -1, [](kezGameLevel& l) { l.m_LevelCompleted = 1; },
     "Advancing to the next game level...\n---\n", [](const kezGameLevel& l) { EXPECT_EQ(l.m_AdvanceRequest, 2); }},

    {"SysInfo", "sysinfo", -1, [](kezGameLevel& l) { l.m_Servers[kLocal].m_CPU = 3; },
     "System information [localhost]\nDOS charge time: 55s (default: 60s)\n"
     "EMP charge time: 115s (default: 120s)\n---\n",
     kNoCheck},
    {"Close", "close", -1, kNoSetup, "", kNoCheck},

    {"ScanWithoutName", "scan", -1, kNoSetup, "Error: invalid argument\nUSAGE: SCAN servername\n", kNoCheck},
    {"ScanRevealsAHiddenServer", "scan vault", -1, kNoSetup,
     "Scanning for [vault]...\nServer found...\nServer revealed on targetmap\n",
     [](const kezGameLevel& l) { EXPECT_EQ(l.m_Servers[kVault].m_Revealed, 1); }},
    {"ScanOfTwoNamesakesRevealsTheLater", "scan twin", -1, kNoSetup,
     "Scanning for [twin]...\nServer found...\nServer revealed on targetmap\n",
     [](const kezGameLevel& l) {
         // Only the later twin is revealed; the earlier stays hidden.
         EXPECT_EQ(l.m_Servers[kTwinA].m_Revealed, 0);
         EXPECT_EQ(l.m_Servers[kTwinB].m_Revealed, 1);
     }},
    {"ScanIsCaseSensitive", "scan bravo", -1, kNoSetup, "Scanning for [bravo]...\nServer NOT found: [bravo]\n",
     kNoCheck},

    {"BypassUnknownServer", "bypass voiceprint nosuch sesame", -1, kNoSetup,
     "Authentication bypass initiated...\n/c2Error: server not found (nosuch)\n" + kBypassUsage, kNoCheck},
    {"BypassUnknownKind", "bypass fingerprint gamma sesame", -1, kNoSetup,
     "Authentication bypass initiated...\n/c2Error: invalid parameter (fingerprint)\n" + kBypassUsage, kNoCheck},
    {"BypassVoiceprintOfValue2", "bypass voiceprint gamma sesame", -1, kNoSetup,
     "Authentication bypass initiated...\nBypassing voiceprint authentication @ gamma ...\nsesame ...\n"
     "Successfully completed.\n",
     [](const kezGameLevel& l) {
         // A voiceprint of value 2 drops straight to 0 in one bypass, and the trace level is
         // unchanged.
         EXPECT_EQ(l.m_Servers[kGamma].m_VoicePrint, 0);
         EXPECT_EQ(l.m_Servers[kLocal].m_TraceLevel, 0.0f);
     }},
    {"BypassWrongPassword", "bypass voiceprint gamma open", -1, kNoSetup,
     "Authentication bypass initiated...\n/c2Error: Invalid password.\n",
     [](const kezGameLevel& l) { EXPECT_EQ(l.m_Servers[kGamma].m_VoicePrint, 2); }},
    {"BypassPasswordWithCapitalsCannotBeTyped", "bypass retinalscan gamma secret", -1, kNoSetup,
     "Authentication bypass initiated...\n/c2Error: Invalid password.\n",
     [](const kezGameLevel& l) { EXPECT_EQ(l.m_Servers[kGamma].m_RetinaScan, 1); }},
    {"BypassAbsentAuthentication", "bypass encryptionkey gamma sesame", -1, kNoSetup,
     "Authentication bypass initiated...\n/c2Error: Encryption key authentication not present on this server.\n",
     kNoCheck},
    {"BypassWithoutPassword", "bypass encryptionkey delta x", -1, kNoSetup,
     "Authentication bypass initiated...\n"
     "/c2Encryption key authentication can't be bypassed with a password on this server.\n",
     [](const kezGameLevel& l) { EXPECT_EQ(l.m_Servers[kDelta].m_EncryptionKey, 1); }},
    {"BypassOneCharacterPassword", "bypass voiceprint delta x", -1, kNoSetup,
     "Authentication bypass initiated...\n"
     "/c2Voiceprint authentication can't be bypassed with a password on this server.\n",
     kNoCheck},
    {"BypassRetinalScan", "bypass retinalscan vault eye", -1,
     [](kezGameLevel& l) {
         // vault gets a retinal scan, so the bypass is tried on a hidden server.
         l.m_Servers[kVault].m_RetinaScan = 1;
         snprintf(l.m_Servers[kVault].m_BypassRetinaScan, kPasswordSize, "eye");
     },
     "Authentication bypass initiated...\nBypassing retina scan authentication @ vault ...\neye ...\n"
     "Successfully completed.\n",
     [](const kezGameLevel& l) { EXPECT_EQ(l.m_Servers[kVault].m_RetinaScan, 0); }},

    {"DeleteWithoutName", "delete", kLocal, kNoSetup, "/c2Error. No filename specified. Usage: DELETE FILENAME\n",
     kNoCheck},
    {"DeleteWithoutTarget", "delete readme.txt", -1, kNoSetup,
     "/c2Error. No server selected. Click a server on the map first.\n",
     [](const kezGameLevel& l) { EXPECT_EQ(l.m_Servers[kLocal].m_FileCount, 2); }},
    {"DeleteOnTheLocalhost", "delete readme.txt", kLocal, kNoSetup,
     "Checking permissions on localhost...(0/0)\nPermissions OK.\n/c2File DELETED: readme.txt.\n",
     [](const kezGameLevel& l) {
         // The remaining file moves to index 0, name and path together.
         const kezServer& s = l.m_Servers[kLocal];
         ASSERT_EQ(s.m_FileCount, 1);
         EXPECT_STREQ(s.m_FileName[0], "shared.txt");
         EXPECT_EQ(std::string(s.m_FilePath[0]), kLevelFolder + "localhost/files/shared.txt");
     }},
    {"DeleteWithoutAccess", "delete notes.txt", kAlpha, kNoSetup,
     "Checking permissions on alpha.corp...(1/0)\n/c2Access denied. You need to hack this server first.\n",
     [](const kezGameLevel& l) { EXPECT_EQ(l.m_Servers[kAlpha].m_FileCount, 2); }},
    {"DeleteWithAccessIgnoresCase", "delete notes.txt", kAlpha, [](kezGameLevel& l) { Hack(l, kAlpha); },
     "Checking permissions on alpha.corp...(1/0)\nPermissions OK.\n/c2File DELETED: notes.txt.\n",
     [](const kezGameLevel& l) {
         // The lowercase name matched "Notes.TXT"; shared.txt moves up with its path.
         const kezServer& s = l.m_Servers[kAlpha];
         ASSERT_EQ(s.m_FileCount, 1);
         EXPECT_STREQ(s.m_FileName[0], "shared.txt");
         EXPECT_EQ(std::string(s.m_FilePath[0]), kLevelFolder + "alpha.corp/files/shared.txt");
     }},
    {"DeleteMissingFile", "delete missing.txt", kLocal, kNoSetup,
     "Checking permissions on localhost...(0/0)\nPermissions OK.\n/c2Error. File not found: missing.txt.\n"
     "Type LS to view a list of available files.\n",
     kNoCheck},

    {"DnsWithoutName", "dns", -1, kNoSetup,
     "/c2Error. No hostname or ip address specified. Usage: DNS hostname/ip_address\n", kNoCheck},
    {"DnsByName", "dns alpha.corp", -1, kNoSetup,
     "Attempting to resolve alpha.corp.\nResolved [alpha.corp] to [10.0.0.1].\n", kNoCheck},
    {"DnsByAddressPrintsEveryMatch", "dns 10.0.0.1", -1, kNoSetup,
     "Attempting to resolve 10.0.0.1.\nResolved [10.0.0.1] to [alpha.corp].\nResolved [10.0.0.1] to [alias].\n",
     kNoCheck},
    {"DnsUnknown", "dns nowhere", -1, kNoSetup, "Attempting to resolve nowhere.\nUnable to resolve nowhere.\n",
     kNoCheck},

    {"PingWithoutName", "ping", -1, kNoSetup, "/c2Error. No hostname specified. Usage: PING hostname\n", kNoCheck},
    {"PingUnknownServer", "ping alias", -1, kNoSetup, "/c2Error. Server not found: alias\n", kNoCheck},
    {"PingServerWithoutDnsEntry", "ping vault", -1, kNoSetup, "/c2Error. Unable to resolve vault.\n", kNoCheck},

    {"KillTraceAtZero", "killtrace", -1, kNoSetup, "Your trace level is 0. There is no need to use KILLTRACE.\n",
     [](const kezGameLevel& l) { EXPECT_EQ(l.m_Servers[kLocal].m_Money, 0); }},
    {"KillTraceBelowZeroCostsNothing", "killtrace", -1,
     [](kezGameLevel& l) {
         // A negative trace is reported as 0 and left as it is, with no money taken.
         l.m_Servers[kLocal].m_TraceLevel = -5.0f;
         l.m_Servers[kLocal].m_Money = 5000;
     },
     "Your trace level is 0. There is no need to use KILLTRACE.\n",
     [](const kezGameLevel& l) {
         EXPECT_EQ(l.m_Servers[kLocal].m_Money, 5000);
         EXPECT_EQ(l.m_Servers[kLocal].m_TraceLevel, -5.0f);
     }},
    {"KillTraceWith1000", "killtrace", -1,
     [](kezGameLevel& l) {
         // Exactly $1000 is enough; 4.5 ends at 0, not below it.
         l.m_Servers[kLocal].m_TraceLevel = 4.5f;
         l.m_Servers[kLocal].m_Money = 1000;
     },
     "Killtrace in progress .......... done!\nTrace level reduced to 0.00.\n",
     [](const kezGameLevel& l) {
         EXPECT_EQ(l.m_Servers[kLocal].m_Money, 0);
         EXPECT_EQ(l.m_Servers[kLocal].m_TraceLevel, 0.0f);
     }},
    {"KillTraceWith999", "killtrace", -1,
     [](kezGameLevel& l) {
         // $999 is refused, and money and trace stay as they were.
         l.m_Servers[kLocal].m_TraceLevel = 4.5f;
         l.m_Servers[kLocal].m_Money = 999;
     },
     "/c2Error. Not enough money to use KILLTRACE.\nYou need at least $1000 to reduce your trace level by 10%.\n",
     [](const kezGameLevel& l) {
         EXPECT_EQ(l.m_Servers[kLocal].m_Money, 999);
         EXPECT_EQ(l.m_Servers[kLocal].m_TraceLevel, 4.5f);
     }},
    {"KillTraceTakesTen", "killtrace", -1,
     [](kezGameLevel& l) {
         // Each use costs $1000 and takes 10 off: 35.25 becomes 25.25 and 2500 becomes 1500.
         l.m_Servers[kLocal].m_TraceLevel = 35.25f;
         l.m_Servers[kLocal].m_Money = 2500;
     },
     "Killtrace in progress .......... done!\nTrace level reduced to 25.25.\n",
     [](const kezGameLevel& l) { EXPECT_EQ(l.m_Servers[kLocal].m_Money, 1500); }},

    {"CrackUnknownServer", "crack nosuch", -1, kNoSetup, "/c2Error: server not found (nosuch)\n" + kCrackUsage,
     [](const kezGameLevel& l) { EXPECT_EQ(l.m_Servers[kLocal].m_TraceLevel, 0.0f); }},
    {"CrackIsCaseSensitive", "crack bravo", -1, kNoSetup, "/c2Error: server not found (bravo)\n" + kCrackUsage,
     kNoCheck},
    {"CrackLowersFirewallAndIntegrity", "crack vault", -1, kNoSetup,
     "Running CRACK tool on vault\n" + Depths() + "Completed. Your trace level has increased by 5 percent.\n",
     [](const kezGameLevel& l) {
         // After one crack: firewall 3, integrity 9, trace up by 5, and vault still hidden.
         EXPECT_EQ(l.m_Servers[kVault].m_Firewall, 3);
         EXPECT_EQ(l.m_Servers[kVault].m_Integrity, 9);
         EXPECT_EQ(l.m_Servers[kVault].m_Revealed, 0) << "cracking does not reveal";
         EXPECT_EQ(l.m_Servers[kLocal].m_TraceLevel, 5.0f);
     }},
    {"CrackAtFirewall0", "crack gamma", -1, [](kezGameLevel& l) { l.m_Servers[kGamma].m_Firewall = 0; },
     "Warning: server firewall level is already 0.\nRunning CRACK tool on gamma\n" + Depths() +
         "Completed. Your trace level has increased by 5 percent.\n",
     [](const kezGameLevel& l) {
         // At firewall 0 a warning is typed first and the firewall stays at 0, while integrity and
         // trace change as in the previous case.
         EXPECT_EQ(l.m_Servers[kGamma].m_Firewall, 0);
         EXPECT_EQ(l.m_Servers[kGamma].m_Integrity, 9);
         EXPECT_EQ(l.m_Servers[kLocal].m_TraceLevel, 5.0f);
     }},
    {"CrackAtTrace97", "crack localhost", -1,
     [](kezGameLevel& l) {
         // 97 + 5 is capped at 100, and integrity already at 0 stays there.
         l.m_Servers[kLocal].m_TraceLevel = 97.0f;
         l.m_Servers[kLocal].m_Integrity = 0;
     },
     "Running CRACK tool on localhost\n" + Depths() + "Completed. Your trace level has increased by 5 percent.\n",
     [](const kezGameLevel& l) {
         EXPECT_EQ(l.m_Servers[kLocal].m_TraceLevel, 100.0f);
         EXPECT_EQ(l.m_Servers[kLocal].m_Firewall, 3);
         EXPECT_EQ(l.m_Servers[kLocal].m_Integrity, 0);
     }},
};

void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.m_Name;
}

class ConsoleCommandTable : public ConsoleCommands, public testing::WithParamInterface<CommandCase> {};

} // namespace

// Every row must produce the echo "/c2> " plus the line, then its output, and leave no command
// pending after RunCommand.
TEST_P(ConsoleCommandTable, TypesItsLinesAndChangesTheWorld)
{
    const CommandCase& c = GetParam();
    c.m_Setup(*m_Level);
    EXPECT_EQ(Run(c.m_Line, c.m_Target), "/c2> " + std::string(c.m_Line) + "\n" + c.m_Output);
    c.m_Check(*m_Level);
    EXPECT_EQ(m_Console->m_PendingCommand, kConsoleNoCommand);
}

INSTANTIATE_TEST_SUITE_P(Console, ConsoleCommandTable, testing::ValuesIn(kCommandCases),
                         [](const testing::TestParamInfo<CommandCase>& info) { return info.param.m_Name; });

TEST_F(ConsoleCommands, PingTypesThreeRepliesFromTheAddress)
{
    const std::string out = Run("ping gamma");
    // The times vary, so the regex accepts any one-digit time with one decimal in each of the
    // three otherwise identical replies.
    const std::regex expected("/c2> ping gamma\n"
                              "PING gamma \\(10\\.0\\.0\\.3\\) 64 bytes of data\\.\n"
                              "(64 bytes from \\(10\\.0\\.0\\.3\\) icmp_req=1 ttl=128 time=[0-9]\\.[0-9] ms\n){3}"
                              "completed\\.\n");
    EXPECT_TRUE(std::regex_match(out, expected)) << out;
}

TEST_F(ConsoleCommands, UnknownNamesWriteTheLookupErrorToTheLog)
{
    // Each failed lookup must write exactly one error line to the log; ping looks its name up
    // through the DNS index.
    Run("crack nosuch");
    Run("ping vault");
    EXPECT_EQ(CountLogLines("kezGameLevel::GetServerIndex(nosuch) - ERROR. Server not found."), 1);
    EXPECT_EQ(CountLogLines("kezGameLevel::GetServerDNSIndex(vault) - ERROR. Server not found."), 1);
}

TEST_F(ConsoleCommands, OutputIsTypedIntoTheGridInOrder)
{
    // Run clears the queue only before its own line, so the cat output entered next is appended
    // after ls's, and TypeOut renders both in order.
    Run("ls");
    Press("cat readme.txt{enter}");
    m_Console->RunCommand(m_Console->TakeCommand(), *m_Level, -1);
    TypeOut();
    EXPECT_EQ(WindowText(*m_Window), "/c2> ls\n"
                                     "/c1Files on (localhost):\n"
                                     "> readme.txt\n"
                                     "> shared.txt\n"
                                     "/c2> cat readme.txt\n"
                                     "/c1Listing contents of [readme.txt]\n"
                                     "local readme\n");
}

TEST_F(ConsoleCommands, ClsEmptiesTheGridWhileTypingGoesOn)
{
    // cls empties the grid at once, but its own echo is still queued and appears once typed out.
    m_Window->PrintLine("old output");
    EXPECT_EQ(Run("cls"), "/c2> cls\n");
    EXPECT_EQ(WindowText(*m_Window), "");
    TypeOut();
    EXPECT_EQ(WindowText(*m_Window), "/c2> cls\n");
}

TEST_F(ConsoleCommands, NamesFromTheLevelAreNeverFormats)
{
    // A file name and a server name holding printf directives must be typed out character for
    // character.
    snprintf(S(kLocal).m_FileName[0], kTextSize, "100%%n%%s.txt");
    snprintf(S(kAlpha).m_Name, kServerNameSize, "pc%%s%%n");
    EXPECT_EQ(Run("ls"), "/c2> ls\n/c1Files on (localhost):\n> 100%n%s.txt\n> shared.txt\n");
    EXPECT_EQ(Run("delete readme.txt", kAlpha), "/c2> delete readme.txt\nChecking permissions on pc%s%n...(1/0)\n"
                                                "/c2Access denied. You need to hack this server first.\n");
}

TEST_F(ConsoleCommands, AScanRevealedServerJoinsTheDictionaryAtTheNextOpening)
{
    // Scan sets vault's m_Revealed, but the dictionary only gains the name when refilled from
    // revealed servers; then Tab completes "va".
    Run("scan vault");
    // What the game does when the console opens.
    m_Console->Dictionary_Reset();
    for (int32_t i = 0; i < m_Level->m_ServerCount; ++i)
        if (S(i).m_Revealed == 1)
            m_Console->Dictionary_Add(S(i).m_Name);
    Press("cat va{tab}");
    EXPECT_EQ(Line(), "cat vault");
}

TEST_F(ConsoleCommands, AnUnboundConsoleRunsNothing)
{
    // Without Bind the console has no window, and running crack leaves the trace untouched.
    kezCommandConsole unbound;
    unbound.RunCommand(kConsoleCrack, *m_Level, -1);
    EXPECT_EQ(S(kLocal).m_TraceLevel, 0.0f);
}

// The game's own help and spoiler files, as the console window shows them: 84 columns (the colour code not
// counted) and 20 rows, of which the echo of the command takes one.
namespace {

// Lines without their newlines; a missing file gives an empty list, which both callers reject.
std::vector<std::string> FileLines(const std::filesystem::path& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// extraRows are the rows other output takes in the same window. Length counts bytes, and only a
// leading /c1 or /c2 is subtracted, so any other code counts toward the columns.
void ExpectFitsTheConsole(const std::vector<std::string>& lines, size_t extraRows)
{
    // With integer division: (630 - 40) / 7 = 84 columns and 380 / 15 - 4 - 1 = 25 - 5 = 20 rows.
    constexpr size_t kColumns = (630 - 40) / 7;
    constexpr size_t kRows = 380 / 15 - 4 - 1;
    EXPECT_LE(lines.size() + extraRows, kRows);
    for (const std::string& line : lines) {
        const bool coded = line.rfind("/c1", 0) == 0 || line.rfind("/c2", 0) == 0;
        EXPECT_LE(line.size() - (coded ? 3 : 0), kColumns) << line;
    }
}

// The data folder two levels above KEZ_FIXTURES_DIR.
const std::filesystem::path kData = std::filesystem::path(KEZ_FIXTURES_DIR) / ".." / ".." / "data";

} // namespace

TEST(ConsoleData, HelpDocumentsEveryCommandAndFitsTheWindow)
{
    const std::vector<std::string> lines = FileLines(kData / "kez-text/english/help-console.txt");
    ASSERT_FALSE(lines.empty());
    ExpectFitsTheConsole(lines, 1);
    // Each entry must begin some line, followed by two spaces, in exactly this form.
    const char* const syntax[] = {"HELP",        "SPOILER",
                                  "LS",          "CAT file",
                                  "NEXTLEVEL",   "SYSINFO",
                                  "CLS",         "CLOSE",
                                  "SCAN server", "BYPASS kind server pass",
                                  "DELETE file", "DNS name-or-address",
                                  "PING server", "KILLTRACE",
                                  "CRACK server"};
    for (const char* command : syntax) {
        bool found = false;
        for (const std::string& line : lines)
            found = found || line.rfind(std::string(command) + "  ", 0) == 0;
        EXPECT_TRUE(found) << command;
    }
}

TEST(ConsoleData, EveryShippedLevelHasASpoilerThatFitsTheWindow)
{
    int levels = 0;
    for (const auto& mod : std::filesystem::directory_iterator(kData / "kez-gamemods")) {
        if (!mod.is_directory())
            continue;
        for (const auto& level : std::filesystem::directory_iterator(mod.path())) {
            // Only folders holding a serverlist count as levels.
            if (!std::filesystem::exists(level.path() / "serverlist"))
                continue;
            SCOPED_TRACE(level.path().string());
            ++levels;
            const std::vector<std::string> lines = FileLines(level.path() / "level_spoiler.txt");
            EXPECT_FALSE(lines.empty());
            ExpectFitsTheConsole(lines, 2); // the echo above, "---" below
        }
    }
    // At least two levels, so a wrong kData that finds none fails.
    EXPECT_GE(levels, 2);
}
