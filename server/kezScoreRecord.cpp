/*
 * Turns the scrambled hash the game submits into a checked kezScoreRecord. Decode unscrambles each
 * character and splits the text on single spaces into exactly six fields. It checks the level name
 * and nickname by character set and length, and parses the four numbers within the class limits.
 * The output record is written only after every check has passed, so a failed call leaves it as it
 * was and puts the reason in why.
 */
#include "kezScoreRecord.h"

#include "online/kezScoreScramble.h"

#include <vector>

namespace {

// ASCII-only test, unlike std::isalnum, so the result never depends on the locale or on a negative
// char value.
bool IsAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// A decimal integer as the game writes it ("%d"): an optional "-", then 1 to 10 digits.
bool ParseNumber(std::string_view text, int64_t low, int64_t high, int64_t& value)
{
    // i skips a leading minus. Empty text and a lone "-" both leave digits at 0 and fail, so
    // text[0] is only read on non-empty text. At most ten digits keeps number well inside int64_t.
    // "+12" fails on the '+', and "00000000001" fails for having eleven digits.
    size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const size_t digits = text.size() - i;
    if (digits == 0 || digits > 10)
        return false;
    int64_t number = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        number = number * 10 + (text[i] - '0');
    }
    value = text[0] == '-' ? -number : number;
    return value >= low && value <= high;
}

} // namespace

bool kezScoreRecord::IsSafeLevelName(std::string_view name)
{
    if (name.empty() || name.size() > 64)
        return false;
    for (char c : name)
        if (!IsAlnum(c) && c != '-' && c != '_')
            return false;
    return true;
}

bool kezScoreRecord::IsValidNickname(std::string_view name)
{
    if (name.empty() || name.size() > 12)
        return false;
    for (char c : name)
        if (!IsAlnum(c) && c != '-')
            return false;
    return true;
}

bool kezScoreRecord::IsKnownLevel(std::string_view name)
{
    for (const char* level : kKnownLevels)
        if (name == level)
            return true;
    return false;
}

bool kezScoreRecord::Decode(std::string_view hash, kezScoreRecord& record, std::string& why)
{
    if (hash.empty()) {
        why = "empty hash";
        return false;
    }
    if (hash.size() > static_cast<size_t>(kScoreRecordMax)) {
        why = "hash longer than 1023 characters";
        return false;
    }
    std::string text;
    text.reserve(hash.size());
    for (char c : hash) {
        const unsigned char byte = static_cast<unsigned char>(c);
        const char plain = utilUnscrambleChar(c);
        // A raw byte outside printable ASCII is refused whatever unscrambling would make of it,
        // and a '\0' from utilUnscrambleChar marks a character it cannot decode.
        if (plain == '\0' || byte < 0x20 || byte >= 0x7f) {
            why = "hash not decodable";
            return false;
        }
        text += plain;
    }

    std::vector<std::string_view> fields;
    std::string_view rest = text;
    for (;;) {
        // Splits on every single space. Two spaces in a row give an empty field and a trailing
        // space gives an extra empty one, so either the count check or a field check fails.
        const size_t space = rest.find(' ');
        fields.push_back(rest.substr(0, space));
        if (space == std::string_view::npos)
            break;
        rest.remove_prefix(space + 1);
    }
    if (fields.size() != 6) {
        why = "expected 6 fields, got " + std::to_string(fields.size());
        return false;
    }

    kezScoreRecord parsed;
    if (!IsSafeLevelName(fields[0])) {
        why = "bad level name";
        return false;
    }
    if (!IsValidNickname(fields[1])) {
        why = "nickname must be 1 to 12 letters, digits or '-'";
        return false;
    }
    parsed.m_Level = fields[0];
    parsed.m_Nickname = fields[1];
    if (!ParseNumber(fields[2], 0, kMaxScore, parsed.m_Score)) {
        why = "bad score";
        return false;
    }
    if (!ParseNumber(fields[3], -1, kMaxInterval, parsed.m_Interval)) {
        why = "bad attack interval";
        return false;
    }
    if (!ParseNumber(fields[4], 0, kMaxAttacks, parsed.m_Attacks)) {
        why = "bad attack count";
        return false;
    }
    if (!ParseNumber(fields[5], 0, kMaxSeconds, parsed.m_Seconds)) {
        why = "bad completion time";
        return false;
    }
    record = std::move(parsed);
    return true;
}
