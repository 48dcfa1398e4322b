/*
 * Splits the pattern at its last slash into a folder ("." when there is none) and a wildcard, then
 * keeps the regular files of that folder whose names match.
 */
#include "platform/kezDirectorySearch.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>

#include <cstring>

std::vector<std::string> platformFindFiles(const char* pattern)
{
    std::vector<std::string> found;
    const char* slash = strrchr(pattern, '/');
    const std::string folder = slash ? std::string(pattern, slash - pattern) : std::string(".");
    const char* wildcard = slash ? slash + 1 : pattern;

    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return found;
    while (const dirent* entry = readdir(dir)) {
        // FNM_PERIOD makes a leading dot match only an explicit dot, so "*.mod" skips hidden files
        // as well as "." and "..".
        if (fnmatch(wildcard, entry->d_name, FNM_PERIOD) != 0)
            continue;
        struct stat info {};
        const std::string path = folder + "/" + entry->d_name;
        if (stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))
            found.emplace_back(entry->d_name);
    }
    closedir(dir);
    return found;
}
