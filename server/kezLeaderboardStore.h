// The leaderboard's rows in SQLite: one row per accepted result, in WAL mode, through prepared statements
// only. One connection shared by the server's threads behind a lock.
#pragma once

#include "kezScoreRecord.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class kezLeaderboardStore {
public:
    struct Row {
        int64_t m_Id = 0;
        int64_t m_SubmittedAt = 0; // seconds since 1970, UTC
        kezScoreRecord m_Record;
    };

    kezLeaderboardStore() = default;
    ~kezLeaderboardStore();
    kezLeaderboardStore(const kezLeaderboardStore&) = delete;
    kezLeaderboardStore& operator=(const kezLeaderboardStore&) = delete;

    // Opens or creates the database file; false with the reason when it can't be used.
    bool Open(const std::string& path, std::string& why);
    // Finishes with the file: every row added so far is in it, and the write-ahead log is folded back.
    void Close();

    // The new row's id, or -1 when it could not be stored.
    int64_t Add(const kezScoreRecord& record, int64_t submittedAt);
    // The best count rows of a level: highest score, then quickest, then earliest.
    std::vector<Row> Best(const std::string& level, int count);
    // Every level that has a row, by name.
    std::vector<std::string> Levels();
    int64_t Count();

private:
    bool Execute(const char* sql, std::string& why);
    sqlite3_stmt* Prepare(const char* sql, std::string& why);

    std::mutex m_Mutex;
    sqlite3* m_Db = nullptr;
    sqlite3_stmt* m_Insert = nullptr;
    sqlite3_stmt* m_Best = nullptr;
    sqlite3_stmt* m_Levels = nullptr;
    sqlite3_stmt* m_Count = nullptr;
};
