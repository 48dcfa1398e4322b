// System services shared by every subsystem: logs, data-folder paths, random numbers, clock, text helpers.
#pragma once

#include <cstdint>

extern int32_t g_DebugLog;
extern int32_t g_TabletPC;

// Start-up of the system layer: logs, data-folder prefix, random seed, Tablet PC detection.
void sysInit();
void sysCloseLogs();

void sysLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
void sysLogDebug(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Prefix + file name in one shared buffer: the next call overwrites it, so use the result at once.
const char* sysDataPath(const char* fileName);

// 0..n-1; n must be at least 1.
int32_t sysRandom(int32_t n);
// Makes the sequence of sysRandom repeatable (tests and replays); otherwise it starts from the counter.
void sysSeedRandom(uint64_t seed);
// Milliseconds since the program started (wall time: a double-click is measured with it).
long sysClock();

// Cuts text at its first CR or LF, in place.
void utilStripNewLine(char* text);
// A name from a data file that is safe as one element of a path: it can't leave the folder it is
// joined to. Refused are empty names, "." and "..", and names holding '/' or '\\'.
bool utilIsSafeFileName(const char* name);
// "mm:ss.t" for countdowns, "unlimited" for negative times; shared buffer.
const char* utilFormatTime(float seconds);

// Test support: points the data folder elsewhere (sysInit sets the game's own prefix).
void sysSetDataPrefix(const char* prefix);
// Whether log lines are also printed to standard output (on by default). Benchmarks that load levels
// thousands of times keep them in the log file only.
void sysSetLogEcho(int32_t echo);
