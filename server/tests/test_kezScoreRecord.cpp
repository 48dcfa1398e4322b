/*
 * Tests Decode and the page builders without a network. Decode is fed real results and malformed
 * or hostile hashes, and the HTML and JSON builders are checked for escaping. Hashes are built
 * with utilScrambleText, so the bad cases fail on their content rather than on how they were
 * scrambled.
 */
#include "kezLeaderboardPages.h"
#include "kezScoreRecord.h"
#include "online/kezScoreScramble.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A buffer one longer than the text, cut to the length that utilScrambleText returns.
std::string Scramble(const std::string& text)
{
    std::string out(text.size() + 1, '\0');
    out.resize(utilScrambleText(text.c_str(), out.data(), out.size()));
    return out;
}

} // namespace

TEST(ScoreRecord, DecodesWhatTheGameSends)
{
    kezScoreRecord record;
    std::string why;
    // -1 is the lowest interval Decode allows, for a run with no attack.
    ASSERT_TRUE(kezScoreRecord::Decode(Scramble("2-thief-usa kez-Player9 1200 -1 0 754"), record, why)) << why;
    EXPECT_EQ(record.m_Level, "2-thief-usa");
    EXPECT_EQ(record.m_Nickname, "kez-Player9");
    EXPECT_EQ(record.m_Score, 1200);
    EXPECT_EQ(record.m_Interval, -1);
    EXPECT_EQ(record.m_Attacks, 0);
    EXPECT_EQ(record.m_Seconds, 754);

    // A modder's level with any safe folder name is taken too.
    ASSERT_TRUE(kezScoreRecord::Decode(Scramble("My_Level-2 ab 0 10 3 30"), record, why)) << why;
    EXPECT_EQ(record.m_Level, "My_Level-2");
}

TEST(ScoreRecord, RefusesBadHashes)
{
    // Each hash goes to Decode exactly as written. Most are valid scrambles of bad text, while the
    // "raw" and control-byte cases put unscrambled or out-of-range bytes next to scrambled ones.
    struct Case {
        const char* what;
        std::string hash; // as received, already scrambled
    } cases[] = {
        {"empty", ""},
        {"too long", Scramble("1-assassin-europe " + std::string(1000, 'a') + " 1 1 1 1")},
        {"not decodable: raw space", "zzz zzz"},
        {"not decodable: raw hyphen", "2-" + Scramble("thief x 1 1 1 1")},
        {"not decodable: control byte", Scramble("5-deathmatch x 1 1 1 1") + "\x01"},
        {"not decodable: non-ASCII", Scramble("5-deathmatch x\xc3\xa9 1 1 1 1")},
        {"five fields", Scramble("5-deathmatch x 1 1 1")},
        {"seven fields", Scramble("5-deathmatch x 1 1 1 1 1")},
        {"empty field", Scramble("5-deathmatch  x 1 1 1")},
        {"trailing space", Scramble("5-deathmatch x 1 1 1 1 ")},
        {"nickname too long", Scramble("5-deathmatch abcdefghijklm 1 1 1 1")},
        {"SQL in nickname", Scramble("5-deathmatch x');DROP 1 1 1 1")},
        {"HTML in nickname", Scramble("5-deathmatch <b>x</b> 1 1 1 1")},
        {"level leaves its folder", Scramble("../../etc/passwd x 1 1 1 1")},
        {"level too long", Scramble(std::string(65, 'a') + " x 1 1 1 1")},
        {"score negative", Scramble("5-deathmatch x -5 1 1 1")},
        {"score too large", Scramble("5-deathmatch x 100000001 1 1 1")},
        {"score not a number", Scramble("5-deathmatch x 12a 1 1 1")},
        {"score with plus", Scramble("5-deathmatch x +12 1 1 1")},
        {"score eleven digits", Scramble("5-deathmatch x 00000000001 1 1 1")},
        {"interval below -1", Scramble("5-deathmatch x 1 -2 1 1")},
        {"attacks too many", Scramble("5-deathmatch x 1 1 1000001 1")},
        {"time negative", Scramble("5-deathmatch x 1 1 1 -1")},
        {"time lone minus", Scramble("5-deathmatch x 1 1 1 -")},
    };
    // Every refusal must also come with a non-empty reason.
    for (const Case& c : cases) {
        kezScoreRecord record;
        std::string why;
        EXPECT_FALSE(kezScoreRecord::Decode(c.hash, record, why)) << c.what;
        EXPECT_FALSE(why.empty()) << c.what;
    }
}

TEST(LeaderboardPages, EscapesEveryText)
{
    // Quotes, the ampersand and angle brackets all become entities, with a single quote as &#39;.
    EXPECT_EQ(kezLeaderboardPages::EscapeHtml("<a href='x'>&\"</a>"),
              "&lt;a href=&#39;x&#39;&gt;&amp;&quot;&lt;/a&gt;");
    EXPECT_EQ(kezLeaderboardPages::EscapeJson("a\"b\\c\n</script>"), "a\\\"b\\\\c\\u000a\\u003c/script\\u003e");

    // Rows that did not come through the checks (a database edited by hand) are shown harmless.
    kezLeaderboardTable table{"<i>lvl</i>", {}};
    kezLeaderboardStore::Row row;
    row.m_Record.m_Nickname = "<script>alert(1)</script>";
    row.m_Record.m_Seconds = 3725;
    table.m_Rows.push_back(row);
    const std::string html = kezLeaderboardPages::Html({table});
    EXPECT_EQ(html.find("<script>"), std::string::npos);
    EXPECT_EQ(html.find("<i>"), std::string::npos);
    EXPECT_NE(html.find("&lt;script&gt;alert(1)&lt;/script&gt;"), std::string::npos);
    // 3725 seconds is 1 hour, 2 minutes and 5 seconds, shown as 1:02:05.
    EXPECT_NE(html.find("1:02:05"), std::string::npos);
    const std::string json = kezLeaderboardPages::Json({table});
    EXPECT_EQ(json.find("<"), std::string::npos);
}
