// Player profiles: up to six single-player campaigns, each in its own "%s.profile" file in the data
// folder, named by the "profiles" list file. Also holds the difficulty of the game being played.
#pragma once

#include <cstdint>

// 0 Easy, 1 Medium, 2 Hard; a float because game formulas use it directly.
extern float g_Difficulty;

struct kezPlayerProfile {
    char m_Name[1024];
    char m_ModName[1024];
    int32_t m_Level;
    int32_t m_Score;
    int32_t m_Difficulty;
    int32_t m_MaxLevel;
};

class kezPlayerProfileManager {
public:
    static constexpr int32_t kMaxProfiles = 6;
    static constexpr int32_t kMaxNameLength = 12;
    // Levels per mod; a profile's level never points past the level table.
    static constexpr int32_t kMaxLevel = 99;
    // Names of the list file that aren't loaded (invalid, a duplicate, or beyond six) and are kept.
    static constexpr int32_t kMaxSkippedLines = 32;

    void InitProfiles();
    void AddProfile(const char* nickname, const char* modName, int32_t difficulty);
    void DeleteProfile(int32_t index);
    void LoadProfile(int32_t index);
    void SaveProfile(int32_t index);
    int32_t FindProfile(const char* nickname) const;

    kezPlayerProfile& Current() { return m_Profiles[m_CurrentProfile]; }

    // A nickname is 1 to 12 letters, digits or "-": it is also a file name.
    static bool IsValidName(const char* nickname);

    // Back to the constructed, empty state (tests start clean).
    void Reset();

    kezPlayerProfile m_Profiles[kMaxProfiles] = {};
    int32_t m_ProfileCount = 0;
    int32_t m_CurrentProfile = 0;
    // The skipped lines of the list file, in file order; written back after the profiles.
    char m_SkippedLines[kMaxSkippedLines][1024] = {};
    int32_t m_SkippedCount = 0;

private:
    void WriteList();
    void KeepSkippedLine(const char* line);
};

extern kezPlayerProfileManager g_Profiles;
