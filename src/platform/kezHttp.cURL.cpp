/*
 * Runs one bounded GET at a time on a reused libcurl easy handle. Get resets the handle and sets
 * protocols, redirects, verification, timeouts and a size cap. OnBody counts each chunk against
 * the cap and passes only 2xx bodies to the caller's sink. Afterwards the overflow and
 * refused-sink flags, then libcurl's code and the status, are folded into one kezHttpResult with
 * an error text.
 */
#include "platform/kezHttp.h"

#include <curl/curl.h>

#include <cstdio>
#include <cstring>

namespace {

bool GlobalInit()
{
    // Once per process: libcurl's global set-up is not safe to repeat or to race.
    static const bool s_Ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return s_Ready;
}

struct Transfer {
    CURL* m_Curl;
    kezHttpSink m_Sink;
    void* m_Context;
    size_t m_MaxBody;
    size_t m_Received = 0;  // every body byte, success or not
    size_t m_Delivered = 0; // handed to the sink
    bool m_TooLarge = false;
    bool m_SinkRefused = false;
};

size_t OnBody(char* data, size_t one, size_t count, void* user)
{
    Transfer& transfer = *static_cast<Transfer*>(user);
    const size_t size = one * count;
    // Written as a subtraction so the sum cannot overflow; m_Received never exceeds m_MaxBody, so
    // the difference never wraps. Example: cap 65536 with 65000 received, a 1000-byte chunk: 1000
    // > 536, so the transfer stops.
    if (size > transfer.m_MaxBody - transfer.m_Received) {
        transfer.m_TooLarge = true;
        return 0; // anything other than size stops the transfer
    }
    transfer.m_Received += size;
    long status = 0;
    // Asked on each chunk, so bodies of non-2xx answers count toward the cap but never reach the
    // sink.
    curl_easy_getinfo(transfer.m_Curl, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299 || !transfer.m_Sink)
        return size;
    if (!transfer.m_Sink(data, size, transfer.m_Context)) {
        transfer.m_SinkRefused = true;
        return 0;
    }
    transfer.m_Delivered += size;
    return size;
}

kezHttpResult FromCurl(CURLcode code, long status)
{
    switch (code) {
    case CURLE_OK: return status >= 200 && status <= 299 ? kHttpDone : kHttpErrorStatus;
    case CURLE_OPERATION_TIMEDOUT: return kHttpTimeout;
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR: return kHttpNoConnection;
    case CURLE_UNSUPPORTED_PROTOCOL: // after an answer: a redirect to somewhere we do not go
    // With a status, these codes arose after an answer came, so they count as an error answer;
    // without one the address itself was refused.
    case CURLE_URL_MALFORMAT: return status != 0 ? kHttpErrorStatus : kHttpBadAddress;
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_HTTP_RETURNED_ERROR: return kHttpErrorStatus;
    case CURLE_FAILED_INIT:
    case CURLE_OUT_OF_MEMORY: return kHttpNoSession;
    default: break;
    }
    return kHttpReadFailed;
}

} // namespace

kezHttpSession::kezHttpSession(const char* agent)
{
    snprintf(m_Agent, sizeof m_Agent, "%s", agent ? agent : "");
    // Without global set-up no handle is made, and every Get then answers kHttpNoSession.
    if (GlobalInit())
        m_Curl = curl_easy_init();
}

kezHttpSession::~kezHttpSession()
{
    if (m_Curl)
        curl_easy_cleanup(static_cast<CURL*>(m_Curl));
}

void kezHttpSession::SetLimits(long connectTimeoutMs, long totalTimeoutMs, size_t maxBody)
{
    m_ConnectTimeoutMs = connectTimeoutMs;
    m_TotalTimeoutMs = totalTimeoutMs;
    m_MaxBody = maxBody;
}

kezHttpResult kezHttpSession::Get(const char* address, kezHttpSink sink, void* context, kezHttpReply* reply)
{
    kezHttpReply local;
    // A local reply stands in when the caller passes none, so the code below never checks for
    // null.
    kezHttpReply& out = reply ? *reply : local;
    out = kezHttpReply{};
    if (!m_Curl) {
        snprintf(out.m_Error, sizeof out.m_Error, "%s", "no HTTP session");
        return out.m_Result = kHttpNoSession;
    }
    const bool https = strncmp(address, "https://", 8) == 0;
    if (!https && strncmp(address, "http://", 7) != 0) {
        snprintf(out.m_Error, sizeof out.m_Error, "%s", "not an http:// or https:// address");
        return out.m_Result = kHttpBadAddress;
    }

    CURL* curl = static_cast<CURL*>(m_Curl);
    curl_easy_reset(curl); // keeps the connection cache, forgets the previous request's options
    // Lives on this stack frame; OnBody reaches it through CURLOPT_WRITEDATA only while
    // curl_easy_perform runs.
    Transfer transfer{curl, sink, context, m_MaxBody};
    char error[CURL_ERROR_SIZE] = {};

    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Accept: */*");
    headers = curl_slist_append(headers, "Cache-Control: no-cache");
    headers = curl_slist_append(headers, "Pragma: no-cache");

    curl_easy_setopt(curl, CURLOPT_URL, address);
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_USERAGENT, m_Agent);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, https ? "https" : "http,https");
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, m_ConnectTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, m_TotalTimeoutMs);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // timeouts without SIGALRM in the game's process
    // libcurl refuses up front an answer whose announced length exceeds the cap; OnBody catches
    // bodies sent without a length.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_MaxBody));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &out.m_Status);
    // The header list is freed and the error buffer goes out of scope here, so the handle must
    // stop pointing at them before its next use.
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_slist_free_all(headers);

    out.m_BodySize = transfer.m_Delivered;
    const bool errorAnswer = out.m_Status != 0 && (out.m_Status < 200 || out.m_Status > 299);
    // Checked before libcurl's code, since OnBody's stop would otherwise surface as a generic
    // write error; an oversized error answer still reports as an error answer.
    if (transfer.m_TooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        snprintf(out.m_Error, sizeof out.m_Error, "answer (HTTP status %ld) larger than %zu bytes, cut off",
                 out.m_Status, m_MaxBody);
        return out.m_Result = errorAnswer ? kHttpErrorStatus : kHttpReadFailed;
    }
    if (transfer.m_SinkRefused) {
        snprintf(out.m_Error, sizeof out.m_Error, "%s", "the answer could not be stored");
        return out.m_Result = kHttpReadFailed;
    }
    out.m_Result = FromCurl(code, out.m_Status);
    // The text libcurl wrote is preferred, with the generic text for the code when it is empty; a
    // clean transfer with a non-2xx status gets the status as its text.
    if (code != CURLE_OK)
        snprintf(out.m_Error, sizeof out.m_Error, "%s", error[0] ? error : curl_easy_strerror(code));
    else if (out.m_Result == kHttpErrorStatus)
        snprintf(out.m_Error, sizeof out.m_Error, "HTTP status %ld", out.m_Status);
    return out.m_Result;
}

const char* sysHttpResultName(kezHttpResult result)
{
    // A value outside the enum falls through the switch to "unknown".
    switch (result) {
    case kHttpDone: return "done";
    case kHttpNoConnection: return "no connection";
    case kHttpTimeout: return "timeout";
    case kHttpErrorStatus: return "error answer";
    case kHttpReadFailed: return "answer not read";
    case kHttpBadAddress: return "bad address";
    case kHttpNoSession: return "no session";
    }
    return "unknown";
}
