// Our HTTP client over libcurl: one GET at a time, bounded in time and size, so a slow or hostile server
// can neither hang the frame that asks nor fill the disk.
#pragma once

#include <cstddef>
#include <cstdint>

enum kezHttpResult : int32_t {
    kHttpDone = 0,     // a success answer (2xx), read whole
    kHttpNoConnection, // the host could not be resolved or reached, refused the connection, or failed TLS
    kHttpTimeout,      // no connection within the connect limit, or no whole answer within the total limit
    kHttpErrorStatus,  // the server answered, but not with success (an error, or a redirect not followed)
    kHttpReadFailed,   // the answer broke off or grew past the size limit
    kHttpBadAddress,   // not an http:// or https:// address
    kHttpNoSession,    // the client itself could not be set up
};

// Receives the body of a success answer as it arrives; returning false stops the transfer.
using kezHttpSink = bool (*)(const char* data, size_t size, void* context);

struct kezHttpReply {
    kezHttpResult m_Result = kHttpNoSession;
    long m_Status = 0;      // the HTTP status of the last answer, 0 when none came
    size_t m_BodySize = 0;  // bytes handed to the sink
    char m_Error[256] = {}; // libcurl's own words on a failure, "" otherwise
};

class kezHttpSession {
public:
    static constexpr long kConnectTimeoutMs = 3000;
    static constexpr long kTotalTimeoutMs = 5000;
    static constexpr size_t kMaxBody = 64 * 1024;

    // agent: the User-Agent text.
    explicit kezHttpSession(const char* agent);
    ~kezHttpSession();
    kezHttpSession(const kezHttpSession&) = delete;
    kezHttpSession& operator=(const kezHttpSession&) = delete;

    bool IsOpen() const { return m_Curl != nullptr; }

    // GET with "Accept: */*" and no caching. Redirects are followed at most three times and only to http or
    // https (never from https down to http); https peers and host names are verified. The body of a success
    // answer goes to sink; the body of any other answer is dropped. reply may be none.
    kezHttpResult Get(const char* address, kezHttpSink sink, void* context, kezHttpReply* reply);

    // Tests shorten the limits; the defaults above are the most the game ever waits or reads.
    void SetLimits(long connectTimeoutMs, long totalTimeoutMs, size_t maxBody);

private:
    void* m_Curl = nullptr;
    char m_Agent[128] = {};
    long m_ConnectTimeoutMs = kConnectTimeoutMs;
    long m_TotalTimeoutMs = kTotalTimeoutMs;
    size_t m_MaxBody = kMaxBody;
};

// Short English name of a result, for log lines.
const char* sysHttpResultName(kezHttpResult result);
