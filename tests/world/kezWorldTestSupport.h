// Helpers shared by the world and AI tests: fixture mods in the scratch folder, generated pictures,
// watching the paths the world opens and the sounds it plays, and reading windows and the log.
#pragma once

#include "gui/kezTextWindow.h"
#include "world/kezGameLevel.h"

#include <memory>
#include <string>
#include <vector>

// Copies tests/fixtures/mods into the working directory's kez-gamemods/.
void InstallFixtureMods();
// A plain PNG picture of that size (folders are made as needed).
void WriteTestPng(const std::string& path, int width, int height);
// The two target-map pictures of a level folder of a mod.
void WriteTargetMaps(const std::string& mod, const std::string& level, int width, int height);

// Records every path the world opens while it lives.
class kezOpenedPaths {
public:
    kezOpenedPaths();
    ~kezOpenedPaths();
    const std::vector<std::string>& Paths() const;
};

// Records every sound the world plays while it lives (nothing reaches the audio device).
class kezPlayedSounds {
public:
    kezPlayedSounds();
    ~kezPlayedSounds();
    const std::vector<std::string>& Sounds() const;
    int Count(const std::string& path) const;
};

// The main log so far, and how many of its lines contain text.
std::string MainLog();
int CountLogLines(const std::string& text);

// A window 600 x 600 without background, as the tests' status, objectives and ticker windows.
std::unique_ptr<kezTextWindow> MakeWindow();
// Every non-empty row of the window, joined with line feeds.
std::string WindowText(const kezTextWindow& window);

// A level object on the heap (it is large) with count servers named s0, s1, ... all revealed.
std::unique_ptr<kezGameLevel> MakeLevel(int32_t serverCount);
