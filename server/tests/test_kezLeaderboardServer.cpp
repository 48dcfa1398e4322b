// The server over HTTP on 127.0.0.1: in this process for the answers and the page, and as its own
// executable for a stop by SIGTERM under load.
#include "kezLeaderboardPages.h"
#include "kezLeaderboardServer.h"
#include "online/kezScoreScramble.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

// Fills a buffer one longer than the text, then cuts it to the length that utilScrambleText
// returns.
std::string Scramble(const std::string& text)
{
    std::string out(text.size() + 1, '\0');
    out.resize(utilScrambleText(text.c_str(), out.data(), out.size()));
    return out;
}

// Percent-encodes every byte except letters, digits, '@' and '*', so a space becomes "%20" and a
// '-' becomes "%2D". The query then carries the exact scrambled bytes.
std::string Encode(const std::string& value)
{
    std::string out;
    for (unsigned char c : value) {
        if (isalnum(c) || c == '@' || c == '*') {
            out += static_cast<char>(c);
        } else {
            char escaped[4];
            snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
}

std::string SubmitPath(const std::string& record)
{
    // kScoreRequestPath, then kScoreRequestQuery, then the scrambled and encoded record.
    return std::string("/") + kScoreRequestPath + kScoreRequestQuery + Encode(Scramble(record));
}

// A fresh folder under /tmp from mkdtemp, deleted with everything in it when the object goes away.
// Errors during removal are ignored.
class TempFolder {
public:
    TempFolder()
    {
        char pattern[] = "/tmp/kez-leaderboard-test-XXXXXX";
        m_Path = mkdtemp(pattern);
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_Path, ignored);
    }
    std::string File(const char* name) const { return m_Path + "/" + name; }

private:
    std::string m_Path;
};

// Reads the row count straight from the file through its own read-only connection, apart from the
// server's, and returns -1 when the file or the scores table cannot be read. sqlite3_finalize and
// sqlite3_close accept the null handles left by a failed prepare or open.
int64_t CountRows(const std::string& path)
{
    sqlite3* db = nullptr;
    int64_t count = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM scores", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            count = sqlite3_column_int64(statement, 0);
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return count;
}

// Each test gets an empty database in its own folder and a server on a free port, run from a
// background thread. m_Folder is declared before m_Server, so the folder outlives the server and
// its database file.
class LeaderboardServerTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string why;
        ASSERT_TRUE(m_Server.Start("127.0.0.1", 0, m_Folder.File("scores.db"), why)) << why;
        m_Serving = std::thread([this] { m_Server.Run(); });
    }
    void TearDown() override
    {
        // Stop comes before the join because the thread only finishes once Run returns.
        m_Server.Stop();
        if (m_Serving.joinable())
            m_Serving.join();
    }
    httplib::Result Get(const std::string& path)
    {
        // A new client for each call, so no connection is reused between requests.
        httplib::Client client("127.0.0.1", m_Server.Port());
        return client.Get(path);
    }

    TempFolder m_Folder;
    kezLeaderboardServer m_Server;
    std::thread m_Serving;
};

} // namespace

TEST_F(LeaderboardServerTest, AcceptedSubmissionIsOneRowWithItsTime)
{
    // The stored time must fall between the clock reading taken before the request and the one
    // taken after the answer.
    const int64_t before = time(nullptr);
    auto answer = Get(SubmitPath("4-the-bank-uk kezPlayer 1350 42 9 1234"));
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    // The answer carries the new row's id, which is 1 in a fresh database.
    EXPECT_EQ(answer->body, "accepted 1\n");

    const auto rows = m_Server.Store().Best("4-the-bank-uk", 20);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].m_Record.m_Nickname, "kezPlayer");
    EXPECT_EQ(rows[0].m_Record.m_Score, 1350);
    EXPECT_EQ(rows[0].m_Record.m_Interval, 42);
    EXPECT_EQ(rows[0].m_Record.m_Attacks, 9);
    EXPECT_EQ(rows[0].m_Record.m_Seconds, 1234);
    EXPECT_GE(rows[0].m_SubmittedAt, before);
    EXPECT_LE(rows[0].m_SubmittedAt, time(nullptr));
}

TEST_F(LeaderboardServerTest, BadRequestsAreRefusedAndStoreNothing)
{
    const std::string path = std::string("/") + kScoreRequestPath;
    const std::string valid = Encode(Scramble("5-deathmatch ok 100 1 1 1"));
    const std::string other = Encode(Scramble("5-deathmatch ok 200 1 1 1"));
    // Each case is a different way to fail: a missing, empty or doubled hash, one that cannot be
    // unscrambled, two over a length limit, and records that unscramble cleanly but fail the field
    // checks.
    const std::string cases[] = {
        path,                                                              // no hash
        path + "?hash=",                                                   // empty
        path + "?hash=" + valid + "&hash=" + other,                        // two
        path + "?hash=abc%20def",                                          // not decodable
        path + "?hash=" + std::string(1024, 'a'),                          // over 1023 characters
        path + "?hash=" + std::string(9000, 'a'),                          // over the address limit
        SubmitPath("5-deathmatch x');DROP/**/TABLE/**/scores;-- 1 1 1 1"), // SQL in the nickname
        SubmitPath("5-deathmatch <img/src=x> 1 1 1 1"),                    // HTML in the nickname
        SubmitPath("5-deathmatch 1 1 1 1"),                                // a field missing
        SubmitPath("5-deathmatch bob 1 1 1 99999999999"),                  // time out of range
    };
    for (const std::string& request : cases) {
        auto answer = Get(request);
        ASSERT_TRUE(answer) << request;
        // Any 4xx code is accepted here: the test pins down the refusal, not which code is used.
        EXPECT_GE(answer->status, 400) << request;
        EXPECT_LT(answer->status, 500) << request;
    }
    // HEAD on the submit path must get 405 even with a valid hash, and none of the requests so far
    // may have stored a row.
    auto head = httplib::Client("127.0.0.1", m_Server.Port()).Head(path + "?hash=" + valid);
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 405);
    EXPECT_EQ(m_Server.Store().Count(), 0);
    // The table is still there and takes a good submission.
    auto good = Get(path + "?hash=" + valid);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->status, 200);
    EXPECT_EQ(m_Server.Store().Count(), 1);
}

TEST_F(LeaderboardServerTest, PageShowsTheBestTwentyOfEachLevelEscaped)
{
    // 25 rows with scores 0, 100, … 2400 and times 60 to 84. The best 20 of them are p5 to p24.
    for (int i = 0; i < 25; ++i) {
        auto answer = Get(SubmitPath("1-assassin-europe p" + std::to_string(i) + " " + std::to_string(100 * i) +
                                     " 5 3 " + std::to_string(60 + i)));
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->status, 200);
    }
    // A level name outside kKnownLevels is accepted and gets a table of its own.
    ASSERT_EQ(Get(SubmitPath("zz-custom-level modder 50 -1 0 30"))->status, 200);
    // A row that never passed the checks (a database edited by hand) is still shown as text.
    kezScoreRecord sneaky;
    sneaky.m_Level = "2-thief-usa";
    sneaky.m_Nickname = "<b>bold</b>";
    // Written straight into the store, skipping Decode, with a submitted time of 0. The returned
    // id must be positive.
    ASSERT_GT(m_Server.Store().Add(sneaky, 0), 0);

    auto page = Get("/");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
    const std::string& html = page->body;
    EXPECT_EQ(html.find("<b>bold"), std::string::npos);
    EXPECT_NE(html.find("&lt;b&gt;bold&lt;/b&gt;"), std::string::npos);

    // Every built-in level has its table, in order, and the modder's level comes after them.
    size_t at = 0;
    for (const char* level : kezScoreRecord::kKnownLevels) {
        const size_t found = html.find(std::string("<h2>") + level + "</h2>", at);
        ASSERT_NE(found, std::string::npos) << level;
        at = found;
    }
    EXPECT_GT(html.find("<h2>zz-custom-level</h2>"), at);
    // Known levels that have no rows, such as 3-against-the-world, must still show this line.
    EXPECT_NE(html.find("No scores yet."), std::string::npos);

    // The first table holds the best 20 of the 25, highest first.
    const size_t first = html.find("<h2>1-assassin-europe</h2>");
    // table runs from this level's heading to its first "</table>".
    const std::string table = html.substr(first, html.find("</table>", first) - first);
    int rows = 0;
    // Counts only the rows that begin with a data cell.
    for (size_t p = table.find("<tr><td>"); p != std::string::npos; p = table.find("<tr><td>", p + 1))
        ++rows;
    EXPECT_EQ(rows, 20);
    // p24 has the top score of 2400 and must come before p23. p4 would be 21st, so it is left out.
    EXPECT_LT(table.find(">p24<"), table.find(">p23<"));
    EXPECT_NE(table.find(">p5<"), std::string::npos);
    EXPECT_EQ(table.find(">p4<"), std::string::npos);

    auto json = Get("/leaderboard.json");
    ASSERT_TRUE(json);
    EXPECT_EQ(json->status, 200);
    // p24's entry in the JSON: rank 1 and 84 seconds (60 + 24), with the keys in this order.
    EXPECT_NE(json->body.find("{\"rank\":1,\"nickname\":\"p24\",\"score\":2400,\"attacks\":3,\"interval\":5,"
                              "\"seconds\":84,"),
              std::string::npos);
    EXPECT_EQ(json->body.find("\"rank\":21"), std::string::npos);
    EXPECT_NE(json->body.find("\\u003cb\\u003ebold"), std::string::npos);

    EXPECT_EQ(Get("/nothing-here")->status, 404);
}

// The executable, stopped by SIGTERM while clients keep submitting: every submission that was answered
// "accepted" is in the database afterwards, and the database was closed properly.
TEST(LeaderboardExecutable, SigtermKeepsEveryAcceptedRow)
{
    TempFolder folder;
    const std::string database = folder.File("scores.db");
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    // The child points its stdout at the pipe and runs the real executable on a free port.
    // _exit(127) only runs if execl fails, and it skips the test process's own cleanup in the
    // child.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(KEZ_LEADERBOARD_EXE, KEZ_LEADERBOARD_EXE, "--port", "0", "--db", database.c_str(), "--quiet",
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    FILE* output = fdopen(out[0], "r");
    char line[512] = {};
    // The first line gives the chosen port, and reading it also waits until the server is
    // listening.
    ASSERT_NE(fgets(line, sizeof line, output), nullptr);
    int port = 0;
    ASSERT_EQ(sscanf(line, "Kestrune leaderboard on http://127.0.0.1:%d/", &port), 1) << line;

    std::atomic<int> accepted{0};
    std::atomic<bool> stopSent{false};
    std::vector<std::thread> clients;
    // Four clients each send up to 2000 submissions with distinct nicknames such as c2n17, and
    // count every 200 answer.
    for (int c = 0; c < 4; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client client("127.0.0.1", port);
            client.set_connection_timeout(2);
            client.set_read_timeout(5);
            for (int i = 0; i < 2000; ++i) {
                auto answer =
                    client.Get(SubmitPath("6-find-it c" + std::to_string(c) + "n" + std::to_string(i) + " 100 1 1 1"));
                if (answer && answer->status == 200)
                    ++accepted;
                else if (stopSent)
                    break;
            }
        });
    }
    // SIGTERM is sent only after 200 rows have been accepted, so it arrives while submissions are
    // still flowing.
    while (accepted < 200)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(kill(child, SIGTERM), 0);
    stopSent = true;
    int status = 0;
    // Waits for the process to exit before joining the clients, whose last requests then fail or
    // time out.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    for (std::thread& client : clients)
        client.join();
    std::string rest;
    // Drains the rest of the child's output, which must contain its closing line.
    while (fgets(line, sizeof line, output))
        rest += line;
    fclose(output);

    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(rest.find("Stopped; the database is closed."), std::string::npos) << rest;
    // Closed properly: the write-ahead log was folded back into the database and removed.
    EXPECT_FALSE(std::filesystem::exists(database + "-wal"));
    // Every accepted answer must be in the file. A few extra rows are allowed because a row can be
    // stored while its answer is lost during shutdown.
    const int64_t rows = CountRows(database);
    EXPECT_GE(rows, accepted.load());
    EXPECT_LE(rows, accepted.load() + 4); // at most one answer per client lost on the way out
}
