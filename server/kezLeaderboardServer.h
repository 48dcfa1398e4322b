// The leaderboard's HTTP side: takes the game's submissions at its request address and serves the tables
// as a page ("/") and as JSON ("/leaderboard.json").
#pragma once

#include "kezLeaderboardStore.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

class kezLeaderboardServer {
public:
    kezLeaderboardServer();
    ~kezLeaderboardServer();
    kezLeaderboardServer(const kezLeaderboardServer&) = delete;
    kezLeaderboardServer& operator=(const kezLeaderboardServer&) = delete;

    // Opens the database and binds host:port (port 0: any free port); false with the reason.
    bool Start(const std::string& host, int port, const std::string& databasePath, std::string& why);
    int Port() const { return m_Port; }
    // Serves until Stop; then lets the requests under way finish and closes the database.
    void Run();
    // Safe from any thread; Run returns soon after.
    void Stop();
    // One line per request on standard output.
    void SetVerbose(bool verbose) { m_Verbose = verbose; }

    kezLeaderboardStore& Store() { return m_Store; }

private:
    void Routes();

    std::unique_ptr<httplib::Server> m_Http;
    kezLeaderboardStore m_Store;
    int m_Port = 0;
    int m_ListenSocket = -1;
    std::atomic<bool> m_Verbose{false};
    std::atomic<bool> m_StopRequested{false};
    std::atomic<bool> m_Running{false};
};
