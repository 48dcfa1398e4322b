/*
 * Process-wide services: logging to a main log file and to stdout, data-file paths under a
 * settable prefix, random numbers, a steady millisecond clock and small string helpers. sysInit
 * resets the prefix, reopens the three log files and seeds the generator. sysLog and sysLogDebug
 * both go through one formatter that writes the main log and echoes to the console. sysDataPath
 * and utilFormatTime each return a pointer into one static buffer, so every call overwrites the
 * previous result.
 */
#include "system/kezSystem.h"

#include "platform/kezHighResCounter.h"
#include "platform/kezTabletPC.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

// Non-zero lets sysLogDebug write.
int32_t g_DebugLog = 1;
int32_t g_TabletPC = 0;

namespace {

constexpr size_t kPathSize = 1024;
constexpr size_t kMessageSize = 1024;

// sysInit sets this same value again, so a prefix set before sysInit does not last.
char s_DataPrefix[kPathSize] = "sys-kez-appdata/";
char s_PathBuffer[kPathSize];
char s_TimeBuffer[64];

FILE* s_MainLog = nullptr;
FILE* s_PlayerActivityLog = nullptr;
FILE* s_AILog = nullptr;
// Non-zero copies each message to stdout, without the prefix.
int32_t s_LogEcho = 1;

// A small xorshift generator: the counter alone repeats itself for calls made in quick succession,
// and several callers draw whole sequences.
uint64_t s_RandomState = 0;

// Seeds itself on first use; the | 1 keeps the state non-zero, since a zero state would stay zero
// under the shifts.
uint64_t NextRandom()
{
    if (s_RandomState == 0)
        s_RandomState = platformHighResCounter() | 1;
    uint64_t x = s_RandomState;
    x ^= x << 13;
    x ^= x >> 7;
    x ^= x << 17;
    s_RandomState = x;
    return x * 0x2545F4914F6CDD1DULL;
}

void WriteLogLine(const char* prefix, const char* format, va_list args)
{
    char message[kMessageSize];
    // Messages over 1023 characters are cut.
    vsnprintf(message, sizeof message, format, args);
    if (s_MainLog) {
        fprintf(s_MainLog, "%s%s\n", prefix, message);
        // Flushed after each line so the file holds every message written before the process ends.
        fflush(s_MainLog);
    }
    if (s_LogEcho)
        printf("%s\n", message);
}

void CloseLog(FILE*& log)
{
    if (log)
        fclose(log);
    log = nullptr;
}

} // namespace

void sysSetDataPrefix(const char* prefix)
{
    snprintf(s_DataPrefix, sizeof s_DataPrefix, "%s", prefix);
}

void sysSetLogEcho(int32_t echo)
{
    s_LogEcho = echo;
}

void sysInit()
{
    sysSetDataPrefix("sys-kez-appdata/");
    sysCloseLogs();
    // The main log starts empty each run, while the activity and AI logs are appended to.
    s_MainLog = fopen(sysDataPath("Kestrune.log"), "w");
    s_PlayerActivityLog = fopen(sysDataPath("KEZ-Player-Activity.log"), "a");
    s_AILog = fopen(sysDataPath("KEZ-AI.log"), "a");
    if (!s_MainLog || !s_PlayerActivityLog || !s_AILog)
        printf("\nERROR: Unable to create log file. Running game from Read-Only media?");

    sysLog("(kezSystem) sysInit() - system init");
    srand(static_cast<unsigned>(time(nullptr)));
    s_RandomState = (platformHighResCounter() ^ static_cast<uint64_t>(time(nullptr)) << 32) | 1;
    if (platformIsTabletPC() == 1) {
        g_TabletPC = 1;
        sysLog("(kezSystem) sysInit() - TabletPC detected");
    }
    sysLog("(kezSystem) sysInit() - system init finished.");
}

void sysCloseLogs()
{
    CloseLog(s_MainLog);
    CloseLog(s_PlayerActivityLog);
    CloseLog(s_AILog);
}

void sysLog(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    WriteLogLine("", format, args);
    va_end(args);
}

void sysLogDebug(const char* format, ...)
{
    if (!g_DebugLog)
        return;
    va_list args;
    va_start(args, format);
    WriteLogLine("[DEBUG]", format, args);
    va_end(args);
}

const char* sysDataPath(const char* fileName)
{
    // With the default prefix, "settings.ini" becomes "sys-kez-appdata/settings.ini".
    snprintf(s_PathBuffer, sizeof s_PathBuffer, "%s%s", s_DataPrefix, fileName);
    return s_PathBuffer;
}

void sysSeedRandom(uint64_t seed)
{
    // Zero would mean "not seeded yet".
    s_RandomState = seed != 0 ? seed : 1;
}

int32_t sysRandom(int32_t n)
{
    // n below 1 gives 0, so the modulo never divides by zero; sysRandom(4) returns 0 to 3.
    if (n < 1)
        return 0;
    // Without a high-resolution counter, falls back to rand(), which sysInit seeds with the time.
    if (platformHighResFrequency() == 0)
        return rand() % n;
    return static_cast<int32_t>(NextRandom() % static_cast<uint64_t>(n));
}

long sysClock()
{
    // Processor time would stand still while the game waits for the display.
    static const auto start = std::chrono::steady_clock::now();
    // Counts from the first call, which returns 0.
    return static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}

void utilStripNewLine(char* text)
{
    if (text[0] == '\0') {
        printf("\nutilStripNewLine 0\n");
        return;
    }
    // Cuts at the first CR or LF, so "a\r\nb" becomes "a".
    text[strcspn(text, "\r\n")] = '\0';
}

bool utilIsSafeFileName(const char* name)
{
    // Accepts a single path component only: "save1.dat" passes, while "../x" and "a\\b" fail.
    if (name == nullptr || name[0] == '\0' || strcmp(name, ".") == 0 || strcmp(name, "..") == 0)
        return false;
    return strpbrk(name, "/\\") == nullptr;
}

const char* utilFormatTime(float seconds)
{
    if (seconds < 0) {
        snprintf(s_TimeBuffer, sizeof s_TimeBuffer, "unlimited");
        return s_TimeBuffer;
    }
    // 75.36 seconds gives minutes 1, secs 15, tenths 3, printed as " 1:15.3"; 65.5 takes the
    // second format and prints " 1:05.5".
    const int whole = static_cast<int>(seconds);
    const int minutes = whole / 60;
    const int secs = whole % 60;
    const int tenths = static_cast<int>(seconds * 10.0f) % 10;
    if (secs > 9)
        snprintf(s_TimeBuffer, sizeof s_TimeBuffer, "%2d:%2d.%1d", minutes, secs, tenths);
    else
        snprintf(s_TimeBuffer, sizeof s_TimeBuffer, "%2d:0%1d.%1d", minutes, secs, tenths);
    return s_TimeBuffer;
}
