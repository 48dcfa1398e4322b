// What the game and its leaderboard server (server/) agree on: the scrambled form of an open-world result,
// the address it is sent to and the server's default port. Header-only so the server builds without the
// game's libraries.
#pragma once

#include <cstddef>

// Each string is the image of "a".."z", "A".."Z" and "0".."9" in order; every class maps onto itself,
// one to one, so the server can reverse it.
inline constexpr char kScrambleLower[] = "zhixkslunawermbvpdfcoyqtjg";
inline constexpr char kScrambleUpper[] = "NPSZMKILHTCWUXRYEGAQBFJODV";
inline constexpr char kScrambleDigits[] = "6704389251";
inline constexpr char kScrambleSpace = '@';
inline constexpr char kScrambleHyphen = '*';

// A result record is six fields separated by single spaces, at most this many characters.
inline constexpr int kScoreRecordMax = 1023;
// Appended to the leaderboard's base address, followed by the percent-encoded scrambled record.
inline constexpr char kScoreRequestPath[] = "_service/leaderboard-ow.php";
inline constexpr char kScoreRequestQuery[] = "?hash=";
// Where a leaderboard server started without options listens, and so where the game sends by default.
inline constexpr int kLeaderboardDefaultPort = 8473;

namespace kezScrambleDetail {

constexpr bool IsPermutation(const char* table, char first, int count)
{
    for (int i = 0; i < count; ++i) {
        int seen = 0;
        for (int j = 0; j < count; ++j)
            seen += table[j] == static_cast<char>(first + i);
        if (seen != 1)
            return false;
    }
    return table[count] == '\0';
}

constexpr int IndexOf(const char* table, int count, char c)
{
    for (int i = 0; i < count; ++i)
        if (table[i] == c)
            return i;
    return -1;
}

} // namespace kezScrambleDetail

static_assert(kezScrambleDetail::IsPermutation(kScrambleLower, 'a', 26));
static_assert(kezScrambleDetail::IsPermutation(kScrambleUpper, 'A', 26));
static_assert(kezScrambleDetail::IsPermutation(kScrambleDigits, '0', 10));

constexpr char utilScrambleChar(char c)
{
    if (c >= 'a' && c <= 'z')
        return kScrambleLower[c - 'a'];
    if (c >= 'A' && c <= 'Z')
        return kScrambleUpper[c - 'A'];
    if (c >= '0' && c <= '9')
        return kScrambleDigits[c - '0'];
    if (c == ' ')
        return kScrambleSpace;
    if (c == '-')
        return kScrambleHyphen;
    return c;
}

// The character the scrambler turned into c. A space or "-" never comes out of the scrambler: they give
// '\0' (not decodable).
constexpr char utilUnscrambleChar(char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<char>('a' + kezScrambleDetail::IndexOf(kScrambleLower, 26, c));
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>('A' + kezScrambleDetail::IndexOf(kScrambleUpper, 26, c));
    if (c >= '0' && c <= '9')
        return static_cast<char>('0' + kezScrambleDetail::IndexOf(kScrambleDigits, 10, c));
    if (c == kScrambleSpace)
        return ' ';
    if (c == kScrambleHyphen)
        return '-';
    if (c == ' ' || c == '-')
        return '\0';
    return c;
}

// Scrambles text into out (size bytes, always terminated); returns the length written.
inline size_t utilScrambleText(const char* text, char* out, size_t size)
{
    if (size == 0)
        return 0;
    size_t n = 0;
    for (; text[n] != '\0' && n + 1 < size; ++n)
        out[n] = utilScrambleChar(text[n]);
    out[n] = '\0';
    return n;
}
