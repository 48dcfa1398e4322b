/*
 * Turns one open-world result into a single GET request to the web leaderboard and saves the
 * server's answer to a reply file. sysSubmitScore builds the address with sysBuildScoreAddress,
 * which formats the record, scrambles it and percent-encodes it after the base address from
 * sysLeaderboardAddress. It then passes the address to sysDownloadToFile, which opens a session
 * and lets sysFetchToFile stream the answer through WriteToFile into an atomic file. The network
 * outcome in the reply decides the submit result, not the file save. sysSubmitFailureReason turns
 * a negative result into a line for the player.
 */
#include "online/kezScoreSubmit.h"

#include "online/kezScoreScramble.h"
#include "persist/kezGameSettings.h"
#include "platform/kezAtomicFile.h"
#include "platform/kezHttp.h"
#include "system/kezSystem.h"

#include <cstdio>
#include <cstring>

namespace {

const char kReplyFile[] = "Kestrune.ow";
// Room for the worst case: up to 1023 characters of base address, the path and the query with
// their terminators, and every record character escaped to three bytes, as in "%2F".
constexpr size_t kAddressSize = 1024 + sizeof kScoreRequestPath + sizeof kScoreRequestQuery + 3 * kScoreRecordMax;

// RFC 3986: unreserved characters stay, and so do "@" and "*", which a query may hold as they are (the
// scrambler's space and hyphen); everything else is escaped, so nothing in the value can end it.
bool KeepInQuery(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~' || c == kScrambleSpace || c == kScrambleHyphen;
}

// Appends value to out starting at length, escaping each byte KeepInQuery rejects as '%' and two
// uppercase hex digits, and leaves length at the new terminator. Each step needs length + need <
// size so the NUL always fits. On false the text written so far stays in out. Example: byte 0x2F
// gives "%2F", the high nibble 2 and then the low nibble F.
bool AppendEncoded(char* out, size_t size, size_t& length, const char* value)
{
    static const char kHex[] = "0123456789ABCDEF";
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(value); *p; ++p) {
        const size_t need = KeepInQuery(*p) ? 1 : 3;
        if (length + need >= size)
            return false;
        if (need == 1) {
            out[length++] = static_cast<char>(*p);
        } else {
            out[length++] = '%';
            out[length++] = kHex[*p >> 4];
            out[length++] = kHex[*p & 15];
        }
    }
    out[length] = '\0';
    return true;
}

// State shared with WriteToFile. m_Failed starts true when the file could not be opened, so the
// download still runs but the save is reported as failed afterwards.
struct FileSink {
    FILE* m_File;
    bool m_Failed;
};

bool WriteToFile(const char* data, size_t size, void* context)
{
    FileSink& sink = *static_cast<FileSink*>(context);
    // A local file problem must not cut the answer short: the server has taken the score either way.
    if (!sink.m_File || fwrite(data, 1, size, sink.m_File) != size)
        sink.m_Failed = true;
    return true;
}

// Folds the network outcome into a submit result. Connection, address and session problems all
// become kSubmitNoConnection, and so does any value not listed.
int32_t ToSubmitResult(kezHttpResult result)
{
    switch (result) {
    case kHttpDone: return kSubmitAccepted;
    case kHttpTimeout: return kSubmitTimeout;
    case kHttpErrorStatus: return kSubmitRefused;
    case kHttpReadFailed: return kSubmitBadReply;
    case kHttpNoConnection:
    case kHttpBadAddress:
    case kHttpNoSession: break;
    }
    return kSubmitNoConnection;
}

} // namespace

const char* sysLeaderboardAddress()
{
    static char s_Address[1024];
    const char* setting = g_Settings.GetString("game_leaderboard_url");
    if (setting && setting[0] != '\0') {
        const size_t length = strlen(setting);
        snprintf(s_Address, sizeof s_Address, "%s%s", setting, setting[length - 1] == '/' ? "" : "/");
    } else {
        snprintf(s_Address, sizeof s_Address, "http://127.0.0.1:%d/", kLeaderboardDefaultPort);
    }
    return s_Address;
}

bool sysBuildScoreAddress(char* out, size_t size, const char* nickname, const char* level, int32_t score,
                          int32_t interval, int32_t attacks, int32_t seconds)
{
    // With no room at all, out can't even be emptied.
    if (size == 0)
        return false;
    out[0] = '\0';
    char record[kScoreRecordMax + 1];
    // The record is "level nickname score interval attacks seconds", and a null level or nickname
    // is written as empty. Example: "L1", "kez", 500, 30, 4, 120 give "L1 kez 500 30 4 120".
    const int recordLength = snprintf(record, sizeof record, "%s %s %d %d %d %d", level ? level : "",
                                      nickname ? nickname : "", score, interval, attacks, seconds);
    // snprintf returns the length it wanted, so a value above kScoreRecordMax means the record was
    // cut, and it is refused rather than sent short.
    if (recordLength < 0 || recordLength > kScoreRecordMax)
        return false;
    char scrambled[kScoreRecordMax + 1];
    utilScrambleText(record, scrambled, sizeof scrambled);

    const int prefix = snprintf(out, size, "%s%s%s", sysLeaderboardAddress(), kScoreRequestPath, kScoreRequestQuery);
    size_t length = static_cast<size_t>(prefix);
    // A negative prefix fails before length is trusted. An address cut by snprintf, or an encoded
    // record that doesn't fit, leaves out empty.
    if (prefix < 0 || length >= size || !AppendEncoded(out, size, length, scrambled)) {
        out[0] = '\0';
        return false;
    }
    return true;
}

int32_t sysFetchToFile(kezHttpSession* session, const char* address, const char* path, kezHttpReply* reply)
{
    // With no reply from the caller, the outcome goes to a local so Get always has somewhere to
    // write.
    kezHttpReply local;
    kezHttpReply& out = reply ? *reply : local;
    // The answer goes to a temporary file that replaces the old one only when it is whole.
    kezAtomicFile file(path);
    FileSink sink{file.File(), file.File() == nullptr};
    const kezHttpResult result = session->Get(address, WriteToFile, &sink, &out);
    if (result != kHttpDone) {
        // A 2xx status means a success answer had started and then broke off. Any other status
        // counts as no usable answer.
        const bool answerStarted = out.m_Status >= 200 && out.m_Status <= 299;
        return answerStarted ? kDownloadReadFailed : kDownloadCantOpen;
    }
    // Only a finished transfer whose bytes all reached the file is committed. The commit is
    // skipped once any write has failed.
    if (sink.m_Failed || !file.Commit()) {
        sysLog("(kezScoreSubmit) sysFetchToFile(%s) - the answer could not be saved", path);
        return kDownloadReadFailed;
    }
    return kDownloadDone;
}

int32_t sysDownloadToFile(const char* address, const char* path, kezHttpReply* reply)
{
    char agent[64];
    // Each session gets a user agent made from the current clock value.
    snprintf(agent, sizeof agent, "Agent%ld", sysClock());
    kezHttpSession session(agent);
    if (!session.IsOpen()) {
        // On a missing session the caller's reply is reset first, so no earlier outcome is left in
        // it.
        if (reply) {
            *reply = kezHttpReply{};
            snprintf(reply->m_Error, sizeof reply->m_Error, "%s", "no HTTP session");
        }
        return kDownloadNoSession;
    }
    return sysFetchToFile(&session, address, path, reply);
}

int32_t sysSubmitScore(const char* nickname, const char* level, int32_t score, int32_t interval, int32_t attacks,
                       int32_t seconds)
{
    static char s_Address[kAddressSize];
    const bool built =
        sysBuildScoreAddress(s_Address, sizeof s_Address, nickname, level, score, interval, attacks, seconds);

    // Only exactly 1 enables submission. A missing setting reads as -1 and counts as off. The
    // address is built before this check either way.
    if (g_Settings.GetInt("game_autosubmit") != 1)
        return kSubmitOff;

    if (!built) {
        // The server takes records of at most 1023 characters; a longer one would only be refused.
        sysLog("(kezScoreSubmit) sysSubmitScore() - score not submitted: the result is too long to send");
        return kSubmitRefused;
    }
    kezHttpReply reply;
    const int32_t download = sysDownloadToFile(s_Address, kReplyFile, &reply);
    // The result comes from reply.m_Result, the network outcome, not from the download code, so a
    // failure to save the reply file does not turn an accepted score into a failure.
    const int32_t result = download == kDownloadNoSession ? kSubmitNoConnection : ToSubmitResult(reply.m_Result);
    if (result == kSubmitAccepted)
        sysLog("(kezScoreSubmit) sysSubmitScore() - score submitted to %s", sysLeaderboardAddress());
    else
        sysLog("(kezScoreSubmit) sysSubmitScore() - score not submitted to %s: %s (%s)", sysLeaderboardAddress(),
               sysHttpResultName(reply.m_Result), reply.m_Error);
    return result;
}

// Besides kSubmitOff and kSubmitAccepted, any value not listed also gives "".
const char* sysSubmitFailureReason(int32_t result)
{
    switch (result) {
    case kSubmitNoConnection: return "No connection to the leaderboard server.";
    case kSubmitTimeout: return "The leaderboard server did not answer in time.";
    case kSubmitRefused: return "The leaderboard server refused the score.";
    case kSubmitBadReply: return "The leaderboard server's answer could not be read.";
    default: break;
    }
    return "";
}
