#include "kezLeaderboardServer.h"

#include "kezLeaderboardPages.h"
#include "online/kezScoreScramble.h"

#include <httplib.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

namespace {

void Plain(httplib::Response& res, int status, const std::string& text)
{
    res.status = status;
    res.set_content(text + "\n", "text/plain; charset=utf-8");
}

} // namespace

kezLeaderboardServer::kezLeaderboardServer() : m_Http(std::make_unique<httplib::Server>()) {}

kezLeaderboardServer::~kezLeaderboardServer()
{
    Stop();
}

bool kezLeaderboardServer::Start(const std::string& host, int port, const std::string& databasePath, std::string& why)
{
    if (!m_Store.Open(databasePath, why)) {
        why = "database " + databasePath + ": " + why;
        return false;
    }
    Routes();
    // Keep-alive connections hold a worker each; enough for a few players and a page reader at once.
    const unsigned threads = std::max(16u, std::thread::hardware_concurrency());
    m_Http->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    m_Http->set_keep_alive_timeout(2);
    m_Http->set_keep_alive_max_count(100);
    m_Http->set_tcp_nodelay(true); // headers and body go out in two writes: no wait between them
    m_Http->set_read_timeout(5);
    m_Http->set_write_timeout(5);
    m_Http->set_payload_max_length(4096); // the game sends nothing in a body
    m_Http->set_default_headers({{"Cache-Control", "no-store"}, {"X-Content-Type-Options", "nosniff"}});
    m_Http->set_socket_options([this](socket_t sock) {
        httplib::default_socket_options(sock);
        m_ListenSocket = sock;
    });

    if (port == 0) {
        m_Port = m_Http->bind_to_any_port(host);
        if (m_Port <= 0) {
            why = "can't listen on " + host;
            m_Store.Close();
            return false;
        }
    } else if (!m_Http->bind_to_port(host, port)) {
        why = "can't listen on " + host + ":" + std::to_string(port);
        m_Store.Close();
        return false;
    } else {
        m_Port = port;
    }
    // The library listens with a backlog of 5: a burst of players connecting at once would have the rest
    // wait a second for their connection to be retried. A second listen() only enlarges the queue.
    if (m_ListenSocket >= 0)
        listen(m_ListenSocket, SOMAXCONN);
    return true;
}

void kezLeaderboardServer::Routes()
{
    // Route patterns are regular expressions: the path's dot must match only a dot.
    std::string submitPattern = "/";
    for (const char* c = kScoreRequestPath; *c; ++c)
        submitPattern += *c == '.' ? std::string("\\.") : std::string(1, *c);
    m_Http->Get(submitPattern, [this](const httplib::Request& req, httplib::Response& res) {
        if (req.method != "GET") { // the library answers HEAD through GET routes: that must store nothing
            Plain(res, 405, "refused: submissions are GET requests");
            return;
        }
        if (req.get_param_value_count("hash") != 1) {
            Plain(res, 400, "refused: one hash parameter expected");
            return;
        }
        kezScoreRecord record;
        std::string why;
        if (!kezScoreRecord::Decode(req.get_param_value("hash"), record, why)) {
            if (m_Verbose)
                printf("refused from %s: %s\n", req.remote_addr.c_str(), why.c_str());
            Plain(res, 400, "refused: " + why);
            return;
        }
        const int64_t id = m_Store.Add(record, static_cast<int64_t>(time(nullptr)));
        if (id < 0) {
            printf("not stored: database error\n");
            Plain(res, 500, "not stored");
            return;
        }
        if (m_Verbose)
            printf("accepted #%lld: %s %s %lld\n", static_cast<long long>(id), record.m_Level.c_str(),
                   record.m_Nickname.c_str(), static_cast<long long>(record.m_Score));
        Plain(res, 200, "accepted " + std::to_string(id));
    });
    m_Http->Get("/", [this](const httplib::Request&, httplib::Response& res) {
        res.set_header("Content-Security-Policy", "default-src 'none'; style-src 'unsafe-inline'");
        res.set_content(kezLeaderboardPages::Html(kezLeaderboardPages::Collect(m_Store)), "text/html; charset=utf-8");
    });
    m_Http->Get("/leaderboard.json", [this](const httplib::Request&, httplib::Response& res) {
        res.set_content(kezLeaderboardPages::Json(kezLeaderboardPages::Collect(m_Store)),
                        "application/json; charset=utf-8");
    });
    m_Http->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty())
            Plain(res, res.status, res.status == 404 ? "not found" : "refused");
    });
    m_Http->set_exception_handler(
        [](const httplib::Request&, httplib::Response& res, std::exception_ptr) { Plain(res, 500, "internal error"); });
    m_Http->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        if (m_Verbose && req.path != std::string("/") + kScoreRequestPath)
            printf("%s %s %d\n", req.method.c_str(), req.path.c_str(), res.status);
        if (m_Verbose)
            fflush(stdout);
    });
}

void kezLeaderboardServer::Run()
{
    m_Running = true;
    if (!m_StopRequested)
        m_Http->listen_after_bind();
    m_Store.Close();
    m_Running = false;
}

void kezLeaderboardServer::Stop()
{
    m_StopRequested = true;
    // A stop asked for while Run is still getting the listener going would be lost: wait until it runs.
    while (m_Running && !m_Http->is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    m_Http->stop();
}
