/*
 * Decides which paths a tool may open as text. A path must start with the current mod's folder,
 * and each slash-separated element after that prefix must pass the same name check the mod loader
 * uses. Any other path, or a null one, loads nothing and prints a "File not found" line in the
 * window instead.
 */
#include "tools/kezToolFileText.h"

#include "gui/kezTextWindow.h"
#include "world/kezGameLevel.h"
#include "world/kezModFiles.h"

#include <cstdio>
#include <cstring>

bool toolIsModFilePath(const kezGameLevel& level, const char* path)
{
    // A mod name that fails the check refuses every path, so the prefix is never built from that
    // name.
    if (path == nullptr || !kezModFiles::IsSafeName(level.m_ModName))
        return false;
    char prefix[kTextSize + 32];
    snprintf(prefix, sizeof prefix, "kez-gamemods/%s/", level.m_ModName);
    const size_t prefixLength = strlen(prefix);
    if (strncmp(path, prefix, prefixLength) != 0)
        return false;
    // Every element after the mod's folder must be a name the loader would have accepted.
    const char* element = path + prefixLength;
    for (;;) {
        const char* slash = strchr(element, '/');
        const size_t length = slash ? static_cast<size_t>(slash - element) : strlen(element);
        char name[kTextSize];
        // An element as long as the name buffer or longer can't be copied whole, so the whole path
        // is refused rather than checked in cut form.
        if (length >= sizeof name)
            return false;
        memcpy(name, element, length);
        name[length] = '\0';
        if (!kezModFiles::IsSafeName(name))
            return false;
        if (!slash)
            return true;
        element = slash + 1;
    }
}

void toolLoadModText(kezTextWindow& window, const kezGameLevel& level, const char* path)
{
    if (toolIsModFilePath(level, path)) {
        window.LoadText(path);
        return;
    }
    // Not logged: the messages pane asks again every frame.
    window.Print("File not found : %s", path ? path : "");
}
