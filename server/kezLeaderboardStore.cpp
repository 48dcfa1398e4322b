/*
 * Keeps scores in one SQLite table through a single connection opened without SQLite's own
 * locking, so m_Mutex serializes every call that touches it. Open creates the table and index,
 * switches to write-ahead logging and prepares four statements once; Add, Best, Levels and Count
 * reuse them through StatementUse and give -1 or an empty list while the store is closed.
 */
#include "kezLeaderboardStore.h"

#include <sqlite3.h>

namespace {

// Rebinds and resets a shared statement on every use, and resets it again when the use ends so it holds no
// read transaction open between requests.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : m_Statement(statement)
    {
        sqlite3_reset(m_Statement);
        sqlite3_clear_bindings(m_Statement);
    }
    // Runs on every return path, so Add's early -1, the LIMIT in Best and the single row read by
    // Count all leave no statement mid-step.
    ~StatementUse() { sqlite3_reset(m_Statement); }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* m_Statement;
};

std::string Text(sqlite3_stmt* statement, int column)
{
    const unsigned char* text = sqlite3_column_text(statement, column);
    // A null pointer, from a NULL column or a failed conversion, becomes an empty string instead
    // of being used to build a std::string.
    return text ? reinterpret_cast<const char*>(text) : "";
}

} // namespace

kezLeaderboardStore::~kezLeaderboardStore()
{
    Close();
}

sqlite3_stmt* kezLeaderboardStore::Prepare(const char* sql, std::string& why)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(m_Db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        why = sqlite3_errmsg(m_Db);
        sqlite3_finalize(statement);
        return nullptr;
    }
    return statement;
}

bool kezLeaderboardStore::Execute(const char* sql, std::string& why)
{
    sqlite3_stmt* statement = Prepare(sql, why);
    if (!statement)
        return false;
    int step;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    if (step != SQLITE_DONE)
        why = sqlite3_errmsg(m_Db);
    sqlite3_finalize(statement);
    return step == SQLITE_DONE;
}

bool kezLeaderboardStore::Open(const std::string& path, std::string& why)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (m_Db) {
        why = "already open";
        return false;
    }
    if (sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                        nullptr) != SQLITE_OK) {
        // A failed open can still return a handle holding the error text, which must be closed; no
        // handle at all means SQLite could not allocate one.
        why = m_Db ? sqlite3_errmsg(m_Db) : "out of memory";
        sqlite3_close(m_Db);
        m_Db = nullptr;
        return false;
    }
    // Waits up to 5000 ms for a lock held by another connection, such as an outside reader,
    // instead of failing at once with SQLITE_BUSY.
    sqlite3_busy_timeout(m_Db, 5000);

    bool ok = false;
    if (sqlite3_stmt* mode = Prepare("PRAGMA journal_mode=WAL", why)) {
        ok = sqlite3_step(mode) == SQLITE_ROW && Text(mode, 0) == "wal";
        if (!ok && why.empty())
            why = "the database does not take write-ahead logging";
        sqlite3_finalize(mode);
    }
    // An answered submission is on disk before its answer goes out.
    ok = ok && Execute("PRAGMA synchronous=FULL", why) &&
         Execute("CREATE TABLE IF NOT EXISTS scores ("
                 " id INTEGER PRIMARY KEY,"
                 " level TEXT NOT NULL,"
                 " nickname TEXT NOT NULL,"
                 " score INTEGER NOT NULL,"
                 " attack_interval INTEGER NOT NULL,"
                 " attacks INTEGER NOT NULL,"
                 " seconds INTEGER NOT NULL,"
                 " submitted_at INTEGER NOT NULL)",
                 why) &&
         Execute("CREATE INDEX IF NOT EXISTS scores_best ON scores (level, score DESC, seconds, id)", why);
    if (ok) {
        m_Insert = Prepare("INSERT INTO scores (level, nickname, score, attack_interval, attacks, seconds, "
                           "submitted_at) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                           why);
        // The index scores_best has the same column order as the WHERE and ORDER BY, so the best
        // rows are read straight off it: higher score first, then fewer seconds, then the earlier
        // id. A negative count means no limit to SQLite.
        m_Best = Prepare("SELECT id, nickname, score, attack_interval, attacks, seconds, submitted_at FROM scores "
                         "WHERE level = ?1 ORDER BY score DESC, seconds ASC, id ASC LIMIT ?2",
                         why);
        m_Levels = Prepare("SELECT DISTINCT level FROM scores ORDER BY level", why);
        m_Count = Prepare("SELECT COUNT(*) FROM scores", why);
        ok = m_Insert && m_Best && m_Levels && m_Count;
    }
    // Any failure leaves the store fully closed, so Open can be tried again; finalizing a null
    // statement does nothing.
    if (!ok) {
        sqlite3_finalize(m_Insert);
        sqlite3_finalize(m_Best);
        sqlite3_finalize(m_Levels);
        sqlite3_finalize(m_Count);
        m_Insert = m_Best = m_Levels = m_Count = nullptr;
        sqlite3_close(m_Db);
        m_Db = nullptr;
    }
    return ok;
}

void kezLeaderboardStore::Close()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    // Returns early when already closed, so a second call, as from the destructor after an
    // explicit Close, does nothing.
    if (!m_Db)
        return;
    sqlite3_finalize(m_Insert);
    sqlite3_finalize(m_Best);
    sqlite3_finalize(m_Levels);
    sqlite3_finalize(m_Count);
    m_Insert = m_Best = m_Levels = m_Count = nullptr;
    sqlite3_close(m_Db);
    m_Db = nullptr;
}

int64_t kezLeaderboardStore::Add(const kezScoreRecord& record, int64_t submittedAt)
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_Db)
        return -1;
    StatementUse use(m_Insert);
    sqlite3_bind_text(m_Insert, 1, record.m_Level.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(m_Insert, 2, record.m_Nickname.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(m_Insert, 3, record.m_Score);
    sqlite3_bind_int64(m_Insert, 4, record.m_Interval);
    sqlite3_bind_int64(m_Insert, 5, record.m_Attacks);
    sqlite3_bind_int64(m_Insert, 6, record.m_Seconds);
    sqlite3_bind_int64(m_Insert, 7, submittedAt);
    if (sqlite3_step(m_Insert) != SQLITE_DONE)
        return -1;
    // The id column is INTEGER PRIMARY KEY, so the rowid is the new id; reading it under the same
    // lock keeps another Add from changing it in between.
    return sqlite3_last_insert_rowid(m_Db);
}

std::vector<kezLeaderboardStore::Row> kezLeaderboardStore::Best(const std::string& level, int count)
{
    std::vector<Row> rows;
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_Db)
        return rows;
    StatementUse use(m_Best);
    sqlite3_bind_text(m_Best, 1, level.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int(m_Best, 2, count);
    while (sqlite3_step(m_Best) == SQLITE_ROW) {
        Row row;
        row.m_Id = sqlite3_column_int64(m_Best, 0);
        row.m_Record.m_Level = level;
        row.m_Record.m_Nickname = Text(m_Best, 1);
        row.m_Record.m_Score = sqlite3_column_int64(m_Best, 2);
        row.m_Record.m_Interval = sqlite3_column_int64(m_Best, 3);
        row.m_Record.m_Attacks = sqlite3_column_int64(m_Best, 4);
        row.m_Record.m_Seconds = sqlite3_column_int64(m_Best, 5);
        row.m_SubmittedAt = sqlite3_column_int64(m_Best, 6);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> kezLeaderboardStore::Levels()
{
    std::vector<std::string> levels;
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_Db)
        return levels;
    StatementUse use(m_Levels);
    // One name per level with rows, in SQLite's default binary order, so "Zeta" sorts before
    // "alpha".
    while (sqlite3_step(m_Levels) == SQLITE_ROW)
        levels.push_back(Text(m_Levels, 0));
    return levels;
}

int64_t kezLeaderboardStore::Count()
{
    std::lock_guard<std::mutex> lock(m_Mutex);
    if (!m_Db)
        return -1;
    StatementUse use(m_Count);
    // -1 when closed or when the step fails, so it can't be mistaken for an empty table's 0.
    return sqlite3_step(m_Count) == SQLITE_ROW ? sqlite3_column_int64(m_Count, 0) : -1;
}
