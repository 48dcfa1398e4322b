// Shared test helpers: a scratch working directory laid out like the runnable tree, a software canvas
// whose pixels tests read back, captured standard output, and small file helpers.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <string>

// Creates a fresh temporary folder with sys-kez-appdata/ inside, makes it the working directory, and
// restores the previous one on destruction. The game's relative paths then resolve inside it.
class kezScratchDir {
public:
    kezScratchDir();
    ~kezScratchDir();
    kezScratchDir(const kezScratchDir&) = delete;
    kezScratchDir& operator=(const kezScratchDir&) = delete;
    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
    std::string m_Previous;
};

// A 32-bit RGBA surface with a software renderer, installed as g_Renderer for the canvas's lifetime.
class kezSoftwareCanvas {
public:
    kezSoftwareCanvas(int width = 1280, int height = 800);
    ~kezSoftwareCanvas();
    kezSoftwareCanvas(const kezSoftwareCanvas&) = delete;
    kezSoftwareCanvas& operator=(const kezSoftwareCanvas&) = delete;

    SDL_Renderer* Renderer() const { return m_Renderer; }
    SDL_Surface* Surface() const { return m_Surface; }
    void Clear(uint8_t r = 0, uint8_t g = 0, uint8_t b = 0);
    // The pixel as 0xRRGGBBAA.
    uint32_t Pixel(int x, int y) const;
    bool SavePng(const char* path) const;

private:
    SDL_Surface* m_Surface = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    SDL_Renderer* m_PreviousRenderer = nullptr;
    int32_t m_PreviousWidth = 0;
    int32_t m_PreviousHeight = 0;
};

std::string kezReadFile(const std::string& path);
void kezWriteFile(const std::string& path, const std::string& content);
bool kezFileExists(const std::string& path);
// Makes the folder and every missing parent.
void kezMakeDirs(const std::string& path);

// The main log of the scratch folder, whole.
std::string kezReadLog();

// 0xRRGGBBAA, the canvas's pixel layout.
constexpr uint32_t kezRgba(uint32_t r, uint32_t g, uint32_t b, uint32_t a = 255)
{
    return (r << 24) | (g << 16) | (b << 8) | a;
}

// Writes a PNG whose pixels (0xRRGGBBAA) come from the function; a failure fails the test.
void kezWritePng(const std::string& path, int width, int height, const std::function<uint32_t(int, int)>& pixel);
// A PNG of one colour.
void kezWriteSolidPng(const std::string& path, int width, int height, uint32_t rgba);
// A font width file: the advance of byte values 0 to 255, sixteen to a line.
void kezWriteFontWidths(const std::string& path, const std::function<int(int)>& width);
