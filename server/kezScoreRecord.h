// One open-world result as the game sends it: decoded from the scrambled "hash" and checked field by field.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class kezScoreRecord {
public:
    // The game's own open-world levels: the page shows a table for each even before anyone has scored.
    static constexpr const char* kKnownLevels[] = {
        "1-assassin-europe", "2-thief-usa", "3-against-the-world", "4-the-bank-uk",
        "5-deathmatch",      "6-find-it",   "7-act-fast",
    };
    static constexpr int64_t kMaxScore = 100000000;
    static constexpr int64_t kMaxInterval = 10000000; // seconds; -1 when there was no attack
    static constexpr int64_t kMaxAttacks = 1000000;
    static constexpr int64_t kMaxSeconds = 10000000;

    std::string m_Level;
    std::string m_Nickname;
    int64_t m_Score = 0;
    int64_t m_Interval = -1;
    int64_t m_Attacks = 0;
    int64_t m_Seconds = 0;

    // Unscrambles hash and checks every field; false with a short reason when anything is off.
    static bool Decode(std::string_view hash, kezScoreRecord& record, std::string& why);

    // A level folder name: 1 to 64 letters, digits, "-" or "_".
    static bool IsSafeLevelName(std::string_view name);
    // 1 to 12 letters, digits or "-".
    static bool IsValidNickname(std::string_view name);
    static bool IsKnownLevel(std::string_view name);
};
