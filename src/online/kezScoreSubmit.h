// The open-world result sent to the web leaderboard as one HTTP GET; the reply is kept in "Kestrune.ow".
#pragma once

#include <cstddef>
#include <cstdint>

class kezHttpSession;
struct kezHttpReply;

// What sysSubmitScore reports: 0 the option is off, 1 the server accepted the result, below 0 why the
// submission failed (the mission end says so instead of claiming success).
enum kezSubmitResult : int32_t {
    kSubmitOff = 0,
    kSubmitAccepted = 1,
    kSubmitNoConnection = -1,
    kSubmitTimeout = -2,
    kSubmitRefused = -3,
    kSubmitBadReply = -4, // the server's answer broke off or was too large to be its answer
};

int32_t sysSubmitScore(const char* nickname, const char* level, int32_t score, int32_t interval, int32_t attacks,
                       int32_t seconds);
// One line for the player on a failed submission ("" for kSubmitOff and kSubmitAccepted).
const char* sysSubmitFailureReason(int32_t result);
// The web leaderboard's address shown to the player (the base address of the submissions): the setting
// "game_leaderboard_url" when present, else a leaderboard server on this machine. Always ends in "/".
const char* sysLeaderboardAddress();

// The whole request address of one result: base address, path and the scrambled, percent-encoded record.
// False (and out empty) when it does not fit.
bool sysBuildScoreAddress(char* out, size_t size, const char* nickname, const char* level, int32_t score,
                          int32_t interval, int32_t attacks, int32_t seconds);

// Results of the two fetches below.
enum kezDownloadResult : int32_t {
    kDownloadDone = 0,       // a success answer, saved whole
    kDownloadCantOpen = 1,   // no answer, or an answer that is not success (the file is left as it was)
    kDownloadReadFailed = 3, // the answer broke off, or could not be saved (the file is left as it was)
    kDownloadNoSession = 4,  // no HTTP session could be opened
};

// Fetches address into the file at path, replacing it only with a whole success answer. reply (may be none)
// receives the network outcome.
int32_t sysDownloadToFile(const char* address, const char* path, kezHttpReply* reply = nullptr);
int32_t sysFetchToFile(kezHttpSession* session, const char* address, const char* path, kezHttpReply* reply = nullptr);
