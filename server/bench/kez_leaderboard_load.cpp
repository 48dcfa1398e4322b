// Load run: a leaderboard server in this process on 127.0.0.1 and a temporary database, then N clients
// (threads, each with the game's own HTTP client) sending M submissions each as fast as answers come.
// Prints the answer times and checks that every accepted submission is a row. Bounded: N x M requests,
// each given up after the client's own limits.
// Usage: leaderboard_load [clients (8)] [submissions per client (500)]
#include "kezLeaderboardServer.h"
#include "online/kezScoreScramble.h"
#include "platform/kezHttp.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

// Body sink for each reply: drops every chunk, since only the result code and the answer time are
// measured.
bool Discard(const char*, size_t, void*)
{
    return true;
}

// Runs a single-value query on its own read-only connection to the database file and returns that
// value, or -1 when opening, preparing or stepping fails.
int64_t CountRows(const std::string& path, const char* sql)
{
    sqlite3* db = nullptr;
    int64_t count = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    // Closed even after a failed open, which can still leave a handle to free.
    sqlite3_close(db);
    return count;
}

} // namespace

int main(int argc, char** argv)
{
    // Arguments are clamped rather than rejected: a non-number reads as 0 and becomes 1 client,
    // and 100 becomes 64.
    const int clients = argc > 1 ? std::clamp(atoi(argv[1]), 1, 64) : 8;
    const int perClient = argc > 2 ? std::clamp(atoi(argv[2]), 1, 5000) : 500;

    char folder[] = "/tmp/kez-leaderboard-load-XXXXXX";
    if (!mkdtemp(folder)) {
        perror("mkdtemp");
        return 1;
    }
    const std::string database = std::string(folder) + "/load.db";

    kezLeaderboardServer server;
    std::string why;
    if (!server.Start("127.0.0.1", 0, database, why)) {
        fprintf(stderr, "leaderboard_load: %s\n", why.c_str());
        return 1;
    }
    // Run serves until Stop below and closes the store on its way out, so the rows are counted
    // only after this thread is joined.
    std::thread serving([&server] { server.Run(); });
    const std::string base =
        "http://127.0.0.1:" + std::to_string(server.Port()) + "/" + kScoreRequestPath + kScoreRequestQuery;

    // Each client has its own list of times, so no two threads write the same vector; only the two
    // counters are shared, hence atomic.
    std::vector<std::vector<double>> times(clients);
    std::atomic<int> accepted{0};
    std::atomic<int> failed{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (int c = 0; c < clients; ++c) {
        threads.emplace_back([&, c] {
            kezHttpSession session("leaderboard_load");
            times[c].reserve(perClient);
            for (int i = 0; i < perClient; ++i) {
                // A distinct nickname per submission, so the rows can be told apart afterwards.
                char record[128], hash[128];
                // The field "c<client>-<index>" differs for every submission, and so does the
                // score: with 500 per client, client 2's request 3 gives 100 * 1003 = 100300.
                snprintf(record, sizeof record, "%s c%d-%d %d %d %d %d", kezScoreRecord::kKnownLevels[i % 7], c, i,
                         100 * (c * perClient + i), 5 + i % 30, 1 + i % 40, 60 + i);
                utilScrambleText(record, hash, sizeof hash);
                const std::string address = base + hash; // letters, digits, "@" and "*" need no escaping
                kezHttpReply reply;
                const auto sent = std::chrono::steady_clock::now();
                const kezHttpResult result = session.Get(address.c_str(), Discard, nullptr, &reply);
                const auto answered = std::chrono::steady_clock::now();
                times[c].push_back(std::chrono::duration<double, std::milli>(answered - sent).count());
                if (result == kHttpDone) {
                    ++accepted;
                } else {
                    ++failed;
                    fprintf(stderr, "client %d request %d: %s (%s)\n", c, i, sysHttpResultName(result), reply.m_Error);
                }
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    server.Stop();
    serving.join();

    std::vector<double> all;
    for (const std::vector<double>& list : times)
        all.insert(all.end(), list.begin(), list.end());
    std::sort(all.begin(), all.end());
    // Nearest rank on the sorted times with rounding: for 4000 times, p90 picks index 0.9 * 3999 +
    // 0.5 = 3599.6, truncated to 3599; the min keeps p = 1 in range.
    auto percentile = [&all](double p) {
        return all.empty() ? 0.0 : all[std::min(all.size() - 1, static_cast<size_t>(p * (all.size() - 1) + 0.5))];
    };
    // A -1 from a failed count can never equal the accepted number, so the check below then fails.
    const int64_t rows = CountRows(database, "SELECT COUNT(*) FROM scores");
    const int64_t distinct = CountRows(database, "SELECT COUNT(DISTINCT nickname) FROM scores");

    printf("clients %d x submissions %d = %zu requests in %.2f s (%.0f per second)\n", clients, perClient, all.size(),
           seconds, all.size() / seconds);
    printf("accepted %d, failed %d, rows stored %lld (distinct %lld)\n", accepted.load(), failed.load(),
           static_cast<long long>(rows), static_cast<long long>(distinct));
    printf("answer time ms: median %.2f, p90 %.2f, p99 %.2f, max %.2f\n", percentile(0.5), percentile(0.9),
           percentile(0.99), all.empty() ? 0.0 : all.back());

    // The store runs in write-ahead logging mode, so -wal and -shm files may sit beside the
    // database; all three go before rmdir can remove the folder.
    for (const char* suffix : {"", "-wal", "-shm"})
        unlink((database + suffix).c_str());
    rmdir(folder);
    // Each accepted request must be exactly one stored row with its own nickname field; any failed
    // request or mismatched count prints MISMATCH and exits with 1.
    const bool ok = failed == 0 && rows == accepted && distinct == accepted;
    printf("%s\n", ok ? "every accepted submission is stored" : "MISMATCH");
    return ok ? 0 : 1;
}
