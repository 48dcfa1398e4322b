// Kestrune asset generator: writes every picture, font sheet, sound and music track into the runnable tree.
// Usage: kez_assetgen <game dir> <data dir> <fonts dir> [all|levels]
#include "Generators.h"
#include "Text.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <game dir> <data dir> <fonts dir> [all|levels]\n", argv[0]);
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    assetgen::Output out;
    out.gameDir = argv[1];
    out.dataDir = argv[2];
    bool levelsOnly = argc > 4 && std::strcmp(argv[4], "levels") == 0;
    if (!assetgen::InitText(argv[3]))
        return 1;

    if (levelsOnly) {
        assetgen::GenerateLevelPictures(out);
    } else {
        // Music is the long pole; it runs beside the pictures and the effects.
        auto timed = [&](const char* what, void (*step)(assetgen::Output&)) {
            auto t0 = std::chrono::steady_clock::now();
            step(out);
            std::printf("assetgen:   %-14s %5.1f s\n", what,
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        };
        std::thread music([&] { timed("music", assetgen::GenerateMusic); });
        timed("skin", assetgen::GenerateSkin);
        timed("menu pictures", assetgen::GenerateMenuPictures);
        timed("font sheets", assetgen::GenerateFontSheets);
        timed("sounds", assetgen::GenerateSoundEffects);
        music.join();
    }
    assetgen::ShutdownText();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("assetgen: %s done in %.1f s, %d failure(s)\n", levelsOnly ? "level pictures" : "assets", seconds,
                out.failures.load());
    return out.failures.load() == 0 ? 0 : 1;
}
