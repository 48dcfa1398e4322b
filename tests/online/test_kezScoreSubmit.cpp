// The web submission against small local servers on 127.0.0.1: the scrambled record and its address, the
// option, the reply file, and every way the network can fail.
#include "online/kezScoreScramble.h"
#include "online/kezScoreSubmit.h"
#include "online/kezScoreSubmitFixture.h"
#include "platform/kezHttp.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

namespace {

std::string Scramble(const std::string& text)
{
    // One extra byte leaves room for the terminator. The length that utilScrambleText returns
    // trims the string to what was written, so expected values come from the same scrambler the
    // game uses.
    std::string out(text.size() + 1, '\0');
    out.resize(utilScrambleText(text.c_str(), out.data(), out.size()));
    return out;
}

std::string Unscramble(const std::string& text)
{
    std::string out;
    // Undoes the scrambling one character at a time, so the tests can read a received hash back as
    // plain text.
    for (char c : text)
        out += utilUnscrambleChar(c);
    return out;
}

int32_t SubmitDefault()
{
    // Sends one fixed record, which reads "2-thief-usa kezPlayer 1200 30 40 500" once unscrambled.
    return sysSubmitScore("kezPlayer", "2-thief-usa", 1200, 30, 40, 500);
}

// The file into which a submission writes the server's reply body.
const char kReply[] = "Kestrune.ow";

} // namespace

TEST(ScoreScramble, IsOneToOneWithinEachClassAndKeepsTheRest)
{
    const struct {
        char first;
        int count;
    } classes[] = {{'a', 26}, {'A', 26}, {'0', 10}};
    // Lower case, upper case and digits are each scrambled only within their own range.
    for (const auto& cls : classes) {
        std::set<char> images;
        for (int i = 0; i < cls.count; ++i) {
            const char c = static_cast<char>(cls.first + i);
            const char image = utilScrambleChar(c);
            EXPECT_GE(image, cls.first) << c;
            EXPECT_LT(image, cls.first + cls.count) << c;
            // Each image must unscramble back to the character it came from.
            EXPECT_EQ(utilUnscrambleChar(image), c);
            images.insert(image);
        }
        // As many distinct images as characters proves that no two characters share an image.
        EXPECT_EQ(images.size(), static_cast<size_t>(cls.count));
    }
    // A blank and a hyphen are changed, and every character in the list below passes through
    // unchanged.
    EXPECT_EQ(utilScrambleChar(' '), '@');
    EXPECT_EQ(utilScrambleChar('-'), '*');
    for (char c : std::string("_.~!$'()+,;=:/?#[]&%\"<>\\"))
        EXPECT_EQ(utilScrambleChar(c), c) << c;
}

TEST_F(kezScoreSubmitTest, RecordOfTwoThiefUsaHasStarsForHyphensAndAtsBetweenFields)
{
    // No port means no address line in the settings, so the address built is the default one on
    // port 8473.
    UseSettings(1, 0);
    char address[4096];
    ASSERT_TRUE(sysBuildScoreAddress(address, sizeof address, "kezPlayer", "2-thief-usa", 1200, 30, 40, 500));
    const std::string prefix = "http://127.0.0.1:8473/_service/leaderboard-ow.php?hash=";
    ASSERT_EQ(std::string(address).substr(0, prefix.size()), prefix);
    const std::string hash = std::string(address).substr(prefix.size());
    // The level's two hyphens give two '*'. The five blanks between the six fields give five '@'.
    EXPECT_EQ(std::count(hash.begin(), hash.end(), '*'), 2);
    EXPECT_EQ(std::count(hash.begin(), hash.end(), '@'), 5);
    EXPECT_EQ(hash.find_first_of(" -"), std::string::npos);
    // "2-thief-usa " is 12 characters: the level and the blank after it.
    EXPECT_EQ(hash.substr(0, 12), Scramble("2-thief-usa ")) << "the level's hyphens at 1 and 7, then '@'";
    EXPECT_EQ(hash[1], '*');
    EXPECT_EQ(hash[7], '*');
    EXPECT_EQ(hash[11], '@');
    // The field order is level, nickname, score, and then the three other numbers.
    EXPECT_EQ(Unscramble(hash), "2-thief-usa kezPlayer 1200 30 40 500");
}

TEST_F(kezScoreSubmitTest, ServerReceivesExactlyTheScrambledRecordWhateverTheNickname)
{
    std::string received;
    kezFakeLeaderboard server;
    server.Http().Get("/_service/leaderboard-ow.php", [&](const httplib::Request& req, httplib::Response& res) {
        received = req.get_param_value("hash");
        // The reply is the number of query parameters. "1" shows that the nickname's & or = did
        // not split the address into more parameters.
        res.set_content(std::to_string(req.params.size()), "text/plain");
    });
    server.Start();
    UseSettings(1, server.Port());
    // Characters that could end the value or the address, or change on the way, if sent as they are.
    for (const char* nickname : {"a&b=c", "x#y", "p%41q", "1+1", "s/t?u", "two words", "\xc3\xa9t\xc3\xa9"}) {
        received.clear();
        // The -1 shows that a negative number is sent as it is.
        ASSERT_EQ(sysSubmitScore(nickname, "3-against-the-world", 250, -1, 0, 61), kSubmitAccepted) << nickname;
        EXPECT_EQ(received, Scramble(std::string("3-against-the-world ") + nickname + " 250 -1 0 61")) << nickname;
        EXPECT_EQ(kezReadFile(kReply), "1") << "one query parameter for " << nickname;
    }
}

TEST_F(kezScoreSubmitTest, OptionOffSendsNothing)
{
    // The handler runs on the server's thread, so the count is atomic.
    std::atomic<int> requests{0};
    kezFakeLeaderboard server;
    server.Http().Get(".*", [&](const httplib::Request&, httplib::Response& res) {
        ++requests;
        res.set_content("seen", "text/plain");
    });
    server.Start();
    // 0, no option line at all (-1) and 2 all leave submission off. Only the value 1 turns it on.
    for (int autosubmit : {0, -1, 2}) {
        UseSettings(autosubmit, server.Port());
        EXPECT_EQ(SubmitDefault(), kSubmitOff) << autosubmit;
    }
    EXPECT_EQ(requests, 0);
    EXPECT_FALSE(kezFileExists(kReply));
    // A submission that is off has no failure text to show.
    EXPECT_STREQ(sysSubmitFailureReason(kSubmitOff), "");
}

TEST_F(kezScoreSubmitTest, TwoSubmissionsLeaveOnlyTheSecondReply)
{
    int count = 0;
    kezFakeLeaderboard server;
    server.Http().Get("/_service/leaderboard-ow.php", [&](const httplib::Request&, httplib::Response& res) {
        // The first reply is longer, so if the file were written over in place, a leftover tail of
        // the first would show after "second\n".
        res.set_content(++count == 1 ? "the first, longer reply\n" : "second\n", "text/plain");
    });
    server.Start();
    UseSettings(1, server.Port());
    EXPECT_EQ(SubmitDefault(), kSubmitAccepted);
    EXPECT_EQ(kezReadFile(kReply), "the first, longer reply\n");
    EXPECT_EQ(SubmitDefault(), kSubmitAccepted);
    EXPECT_EQ(kezReadFile(kReply), "second\n");
    // The second reply must leave no temporary file behind.
    EXPECT_FALSE(kezFileExists(std::string(kReply) + ".tmp"));
    EXPECT_STREQ(sysSubmitFailureReason(kSubmitAccepted), "");
    EXPECT_NE(kezReadLog().find("score submitted to http://127.0.0.1:"), std::string::npos);
}

// Every answer that is not a whole success is a failure the player is told about, and leaves the reply file
// of the last good submission as it was.
TEST_F(kezScoreSubmitTest, FailedAnswersAreReportedAndKeepThePreviousReply)
{
    // mode is only changed between submissions, and each submission has returned before the next
    // change.
    std::string mode;
    kezFakeLeaderboard server;
    server.Http().Get("/_service/leaderboard-ow.php", [&](const httplib::Request&, httplib::Response& res) {
        if (mode == "good") {
            res.set_content("good reply\n", "text/plain");
        } else if (mode == "500") {
            res.status = 500;
            res.set_content("broken\n", "text/plain");
        } else if (mode == "400") {
            res.status = 400;
            res.set_content("refused: bad nickname\n", "text/plain");
        } else if (mode == "loop") {
            // The redirect always points back at the same path, so following it never ends. It
            // must come back as refused.
            res.set_redirect("/_service/leaderboard-ow.php?hash=again");
        } else if (mode == "file") {
            // A redirect that leaves http for a file address must not be followed.
            res.set_redirect("file:///etc/passwd");
        } else if (mode == "big") {
            // One byte over kezHttpSession::kMaxBody is enough to reject the reply.
            res.set_content(std::string(kezHttpSession::kMaxBody + 1, 'x'), "text/plain");
        } else if (mode == "big-chunked") {
            // A chunked reply announces no length up front, so the limit has to hold while the
            // reply is read. The provider keeps writing 4096-byte blocks until offset + 4096
            // passes twice the limit.
            res.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                const std::string block(4096, 'y');
                sink.write(block.data(), block.size());
                if (offset + block.size() > 2 * kezHttpSession::kMaxBody)
                    sink.done();
                return true;
            });
        }
    });
    server.Start();
    UseSettings(1, server.Port());
    mode = "good";
    // The one good submission sets up the reply file that every failure below must leave as it is.
    ASSERT_EQ(SubmitDefault(), kSubmitAccepted);

    const struct {
        const char* mode;
        int32_t expected;
    } cases[] = {
        {"500", kSubmitRefused},  {"400", kSubmitRefused},  {"loop", kSubmitRefused},
        {"file", kSubmitRefused}, {"big", kSubmitBadReply}, {"big-chunked", kSubmitBadReply},
    };
    for (const auto& c : cases) {
        mode = c.mode;
        const int32_t result = SubmitDefault();
        EXPECT_EQ(result, c.expected) << c.mode;
        // Every failure code has a reason the player can be shown.
        EXPECT_STRNE(sysSubmitFailureReason(result), "") << c.mode;
        EXPECT_EQ(kezReadFile(kReply), "good reply\n") << c.mode;
    }
    EXPECT_NE(kezReadLog().find("score not submitted to http://127.0.0.1:"), std::string::npos);
}

TEST_F(kezScoreSubmitTest, AnswerCutShortKeepsThePreviousReply)
{
    kezWriteFile(kReply, "old reply\n");
    // The header promises 100 bytes, but only the 15 of "only part of it" arrive before the socket
    // closes.
    kezRawServer server("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nonly part of it", true);
    UseSettings(1, server.Port());
    EXPECT_EQ(SubmitDefault(), kSubmitBadReply);
    EXPECT_EQ(kezReadFile(kReply), "old reply\n");
}

TEST_F(kezScoreSubmitTest, RedirectToTheSameKindOfAddressIsFollowed)
{
    kezFakeLeaderboard server;
    server.Http().Get("/_service/leaderboard-ow.php", [](const httplib::Request& req, httplib::Response& res) {
        // The redirect is relative, stays on the same server and keeps the hash. It is followed,
        // and its target's body becomes the reply file.
        res.set_redirect("/moved?hash=" + req.get_param_value("hash"));
    });
    server.Http().Get(
        "/moved", [](const httplib::Request&, httplib::Response& res) { res.set_content("moved\n", "text/plain"); });
    server.Start();
    UseSettings(1, server.Port());
    EXPECT_EQ(SubmitDefault(), kSubmitAccepted);
    EXPECT_EQ(kezReadFile(kReply), "moved\n");
}

TEST_F(kezScoreSubmitTest, RefusedConnectionSaysThereIsNoConnection)
{
    // Nothing listens on this port, so the connection is refused at once.
    UseSettings(1, kezClosedPort());
    const int32_t result = SubmitDefault();
    EXPECT_EQ(result, kSubmitNoConnection);
    EXPECT_STREQ(sysSubmitFailureReason(result), "No connection to the leaderboard server.");
    EXPECT_FALSE(kezFileExists(kReply));
    EXPECT_NE(kezReadLog().find("score not submitted"), std::string::npos);
}

// A server that takes the connection and never answers: the game gives up after its total limit instead of
// hanging the frame that builds the mission end.
TEST_F(kezScoreSubmitTest, StalledServerIsGivenUpWithinTheTimeout)
{
    // With no answer this server never accepts. The connection completes and then waits for an
    // answer that never comes.
    kezRawServer server;
    UseSettings(1, server.Port());
    const auto start = std::chrono::steady_clock::now();
    const int32_t result = SubmitDefault();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(result, kSubmitTimeout);
    EXPECT_STREQ(sysSubmitFailureReason(result), "The leaderboard server did not answer in time.");
    // The 1.5 seconds of slack cover the scheduling around the game's own total limit.
    EXPECT_LT(seconds, kezHttpSession::kTotalTimeoutMs / 1000.0 + 1.5);
    EXPECT_FALSE(kezFileExists(kReply));
}

TEST_F(kezScoreSubmitTest, LeaderboardAddressComesFromTheSettingOrThisMachine)
{
    UseSettings(1, 0);
    EXPECT_STREQ(sysLeaderboardAddress(), "http://127.0.0.1:8473/");
    // Writes the file by hand because UseSettings only builds http addresses on 127.0.0.1.
    kezWriteFile("sys-kez-appdata/settings.ini", "game_leaderboard_url https://scores.example/kestrune\n");
    g_Settings.Reset();
    g_Settings.Load("sys-kez-appdata/settings.ini");
    // A setting without a trailing slash gets one.
    EXPECT_STREQ(sysLeaderboardAddress(), "https://scores.example/kestrune/");
    char address[4096];
    ASSERT_TRUE(sysBuildScoreAddress(address, sizeof address, "n", "l", 1, 2, 3, 4));
    // rfind(..., 0) == 0 tests that the address starts with this text.
    EXPECT_EQ(std::string(address).rfind("https://scores.example/kestrune/_service/leaderboard-ow.php?hash=", 0), 0u);
    // "l", 1020 characters of nickname and the four numbers with their blanks make 1030
    // characters.
    EXPECT_FALSE(sysBuildScoreAddress(address, sizeof address, std::string(1020, 'n').c_str(), "l", 1, 2, 3, 4))
        << "a record over 1023 characters is not sent cut";
}

// An https leaderboard is only talked to when its certificate checks out: one that signed itself is not.
TEST_F(kezScoreSubmitTest, HttpsServerWithAnUntrustedCertificateIsNotSentTheScore)
{
    // Makes a one-day, self-signed certificate whose subject and IP name are 127.0.0.1. That way
    // only the missing trust can fail the check, not the name.
    if (system("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 1 "
               "-subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 -keyout key.pem -out cert.pem "
               ">/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no openssl command to make a certificate";
    std::atomic<int> requests{0};
    httplib::SSLServer server("cert.pem", "key.pem");
    ASSERT_TRUE(server.is_valid());
    server.Get(".*", [&](const httplib::Request&, httplib::Response& res) {
        ++requests;
        res.set_content("seen", "text/plain");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    // Serves on its own thread, and the wait below returns only once the server is running.
    std::thread serving([&server] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    // The server itself works for a client that skips the check.
    httplib::SSLClient unchecked("127.0.0.1", port);
    // Verification is turned off, so this request reaches the server and shows that the server
    // itself works.
    unchecked.enable_server_certificate_verification(false);
    auto answer = unchecked.Get("/");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);

    kezWriteFile("sys-kez-appdata/settings.ini",
                 "game_autosubmit 1\ngame_leaderboard_url https://127.0.0.1:" + std::to_string(port) + "/\n");
    g_Settings.Reset();
    g_Settings.Load("sys-kez-appdata/settings.ini");
    // A certificate that fails the check counts as no connection.
    EXPECT_EQ(SubmitDefault(), kSubmitNoConnection);
    // The game's request never reached the handler, so the count stays at the unchecked client's
    // 1.
    EXPECT_EQ(requests, 1) << "only the unchecked client's request arrived";
    EXPECT_FALSE(kezFileExists(kReply));
    // Stops the server so that listen_after_bind returns and the thread can be joined before the
    // server is destroyed.
    server.stop();
    serving.join();
}
