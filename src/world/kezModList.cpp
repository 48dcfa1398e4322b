#include "world/kezModList.h"

#include "platform/kezDirectorySearch.h"
#include "system/kezLineReader.h"
#include "system/kezSystem.h"
#include "world/kezModFiles.h"

#include <cstdio>
#include <cstring>

kezModListEntry g_ModList[kMaxGameMods];
int32_t g_ModCount = 0;

void kezEnumerateGameMods()
{
    g_ModCount = 0;
    for (const std::string& fileName : platformFindFiles("kez-gamemods/*.mod")) {
        if (fileName == "OpenWorld.mod")
            continue;
        if (g_ModCount >= kMaxGameMods) {
            sysLog("enumerating game mods: more than %d mods, the rest is ignored", kMaxGameMods);
            break;
        }
        kezModListEntry& mod = g_ModList[g_ModCount];
        const size_t dot = fileName.rfind('.');
        // For "Heist.mod", dot is 4, so the name becomes "Heist".
        snprintf(mod.m_Name, sizeof mod.m_Name, "%s", fileName.substr(0, dot).c_str());
        // A name the game would refuse to play is not offered.
        if (!kezModFiles::CheckName("enumerating game mods: mod name", mod.m_Name))
            continue;

        char path[1100];
        snprintf(path, sizeof path, "kez-gamemods/%s", fileName.c_str());
        kezLineReader reader;
        kezModFiles::OpenText(reader, path);
        reader.ReadLine(mod.m_Title, sizeof mod.m_Title);
        sysLogDebug("enumerating game mods: (%s)(%s)", mod.m_Name, mod.m_Title);
        ++g_ModCount;
    }
}
