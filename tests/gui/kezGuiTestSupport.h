// Pictures and fonts the gui tests make for themselves, a listener for the widgets' sounds, and a fixture
// with a canvas, open logs and the three fonts.
#pragma once

#include "gui/kezTextWindow.h"
#include "render/kezImage.h"
#include "support/kezTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Block font: every printable byte is a solid white block of kBlockGlyphWidth - 1 pixels across, drawn
// from y to y + kBlockGlyphHeight - 1 when its row is drawn at y; advance kBlockGlyphWidth.
constexpr int kBlockGlyphWidth = 8;
constexpr int kBlockGlyphHeight = 10;
void WriteBlockFont(const std::string& basePath);
// Readable 5 x 7 capitals, digits and some punctuation, each pixel scale x scale; advance 5 x scale + 2
// (lower case drawn as capitals). For pictures people look at.
void WriteLetterFont(const std::string& basePath, int scale = 1);

// Every sound the windows play while it lives.
class GuiSoundListener {
public:
    GuiSoundListener();
    ~GuiSoundListener();
    int Count(const std::string& path) const;
    std::vector<std::string> m_Played;
};

// A heap window: each is over a megabyte.
std::unique_ptr<kezTextWindow> NewWindow();

class GuiTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    static std::string Log() { return kezReadLog(); }
    // Loads "<base>" as all three fonts (size 11 for font 2, as the game's).
    void UseFont(const std::string& basePath);
    // Number of pixels in the rectangle (inclusive) that have exactly this colour.
    int CountPixels(int x1, int y1, int x2, int y2, uint32_t rgba) const;

    kezScratchDir m_Dir;
    kezSoftwareCanvas m_Canvas{640, 400};
    GuiSoundListener m_Sounds;
};
