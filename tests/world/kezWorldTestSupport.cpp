/*
 * Test helpers that copy the fixture mods, write generated PNG pictures, record what the world
 * opens and plays, and read windows and the main log back. kezOpenedPaths and kezPlayedSounds hold
 * no data of their own. Each constructor clears a file-scope vector and installs a callback that
 * appends to it, and each destructor removes the callback. As a result, every live instance of a
 * class reads the same vector, and constructing a second one wipes what the first has recorded.
 * MakeLevel builds a bare level that has named, revealed servers and a localhost at index 0.
 */
#include "world/kezWorldTestSupport.h"

#include "support/kezTestSupport.h"
#include "world/kezModFiles.h"
#include "world/kezWorldSound.h"

#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <sstream>

namespace {

// Shared by every kezOpenedPaths: filled by RecordPath only while an observer is installed, and
// emptied by each new instance.
std::vector<std::string> s_Paths;
std::vector<std::string> s_Sounds;

void RecordPath(const char* path)
{
    s_Paths.emplace_back(path);
}

void RecordSound(const char* path)
{
    s_Sounds.emplace_back(path);
}

} // namespace

void InstallFixtureMods()
{
    std::filesystem::copy(KEZ_FIXTURES_DIR "/mods", "kez-gamemods", std::filesystem::copy_options::recursive);
}

void WriteTestPng(const std::string& path, int width, int height)
{
    // The folders are made first so that IMG_SavePNG can write into a level or server folder that
    // does not exist yet.
    kezMakeDirs(std::filesystem::path(path).parent_path().string());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_FillRect(surface, nullptr, 0x204060ff);
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

void WriteTargetMaps(const std::string& mod, const std::string& level, int width, int height)
{
    const std::string folder = "kez-gamemods/" + mod + "/" + level + "/";
    // Only the second picture takes the given size; the first is always 32 x 32, so tests that
    // size the map control it through targetmap-1-512.
    WriteTestPng(folder + "targetmap-0.png", 32, 32);
    WriteTestPng(folder + "targetmap-1-512.png", width, height);
}

kezOpenedPaths::kezOpenedPaths()
{
    // Clearing before the observer goes in means Paths() lists only what was opened after this
    // object was built.
    s_Paths.clear();
    kezModFiles::SetOpenObserver(RecordPath);
}

kezOpenedPaths::~kezOpenedPaths()
{
    kezModFiles::SetOpenObserver(nullptr);
}

const std::vector<std::string>& kezOpenedPaths::Paths() const
{
    return s_Paths;
}

kezPlayedSounds::kezPlayedSounds()
{
    s_Sounds.clear();
    worldSetSoundHook(RecordSound);
}

kezPlayedSounds::~kezPlayedSounds()
{
    worldSetSoundHook(nullptr);
}

const std::vector<std::string>& kezPlayedSounds::Sounds() const
{
    return s_Sounds;
}

int kezPlayedSounds::Count(const std::string& path) const
{
    int count = 0;
    // Only exact whole-path matches count, and each play counts once, so a sound played three
    // times gives 3.
    for (const std::string& sound : s_Sounds)
        count += sound == path ? 1 : 0;
    return count;
}

std::string MainLog()
{
    return kezReadFile("sys-kez-appdata/Kestrune.log");
}

int CountLogLines(const std::string& text)
{
    // The whole log is read again on every call, and lines are counted, not occurrences: a line
    // holding the text twice adds 1.
    std::istringstream log(MainLog());
    int count = 0;
    for (std::string line; std::getline(log, line);)
        count += line.find(text) != std::string::npos ? 1 : 0;
    return count;
}

std::unique_ptr<kezTextWindow> MakeWindow()
{
    auto window = std::make_unique<kezTextWindow>();
    window->Create(0, 0, 600, 600);
    return window;
}

std::string WindowText(const kezTextWindow& window)
{
    std::string text;
    // Empty rows are dropped rather than kept as blank lines, so the result does not depend on
    // gaps between rows.
    for (int32_t row = 0; row <= window.m_Rows; ++row) {
        const std::string line = window.Row(row);
        if (!line.empty())
            text += line + "\n";
    }
    return text;
}

std::unique_ptr<kezGameLevel> MakeLevel(int32_t serverCount)
{
    auto level = std::make_unique<kezGameLevel>();
    level->m_ServerCount = serverCount;
    for (int32_t i = 0; i < serverCount; ++i) {
        kezServer& server = level->m_Servers[i];
        snprintf(server.m_Name, sizeof server.m_Name, "s%d", i);
        // Runs after snprintf so it sees the final s<i> name; snprintf cuts the name to fit
        // m_Name.
        server.BuildShortName();
        server.m_Revealed = 1;
    }
    // Written even when serverCount is 0, so server 0 is always marked as localhost.
    level->m_Servers[0].m_IsLocalhost = 1;
    return level;
}
