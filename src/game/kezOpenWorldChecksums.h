// The data checksums expected for the built-in open-world levels: the mission end calls a player whose
// level data sums to anything else a cheater. One table, part of the game's data: a level whose data is
// changed on purpose needs its value here changed with it (the game tests check every shipped level).
#pragma once

#include <cstdint>
#include <cstring>

struct kezOpenWorldChecksum {
    const char* m_Level; // folder name in the open-world mod
    int32_t m_Checksum;  // the level loader's sum over the level's servers
    bool m_Known;        // false: the level is not shipped yet, so it is not checked
};

inline constexpr kezOpenWorldChecksum kOpenWorldChecksums[] = {
    {"1-assassin-europe", 10343, true},
    // Placeholders: the content issue fills in each value when its level ships.
    {"2-thief-usa", 0, false},
    {"3-against-the-world", 0, false},
    {"4-the-bank-uk", 0, false},
    {"5-deathmatch", 0, false},
    {"6-find-it", 0, false},
    {"7-act-fast", 0, false},
};

// The entry of a built-in level, or none for any other folder name.
inline const kezOpenWorldChecksum* kezFindOpenWorldChecksum(const char* level)
{
    for (const kezOpenWorldChecksum& entry : kOpenWorldChecksums)
        if (strcmp(entry.m_Level, level) == 0)
            return &entry;
    return nullptr;
}
