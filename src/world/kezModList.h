// The list of story mods found in kez-gamemods/ at start-up (the open-world mod is not listed).
#pragma once

#include <cstdint>

constexpr int32_t kMaxGameMods = 1024;

struct kezModListEntry {
    char m_Name[1024];
    char m_Title[1024];
};

extern kezModListEntry g_ModList[kMaxGameMods];
extern int32_t g_ModCount;

void kezEnumerateGameMods();
