// The one door through which the world opens mod files. Mods are downloaded by players: every name read
// from them that becomes part of a path is checked here, and every open goes through here so that the
// paths can be watched.
#pragma once

#include <cstdint>

class kezImage;
class kezLineReader;

class kezModFiles {
public:
    using OpenObserver = void (*)(const char* path);

    // A name usable as one path element: not empty, not "." or "..", no '/' or '\\'.
    static bool IsSafeName(const char* name);
    // IsSafeName, logging "(kezModFiles) <what> refused: [name]" when it fails.
    static bool CheckName(const char* what, const char* name);

    static bool OpenText(kezLineReader& reader, const char* path);
    // kezImage::LoadFromFile: 1 loaded, 0 failed.
    static int32_t LoadImage(kezImage& image, const char* path);

    // Test support: called with every path before it is opened; nullptr stops watching.
    static void SetOpenObserver(OpenObserver observer);
};
