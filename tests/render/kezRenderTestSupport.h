// Pictures and fonts the render tests make for themselves, and a fixture with a canvas and open logs.
#pragma once

#include "render/kezImage.h"
#include "render/kezRendererOpenGL.h"
#include "support/kezTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

// A 512 x 512 font sheet whose pixels say where they come from: red = byte value of the cell, green =
// 8 x column inside the cell, blue = 8 x row inside the cell, opaque.
void WriteCodedFontSheet(const std::string& path);
constexpr uint32_t CodedGlyphPixel(int glyph, int column, int row)
{
    return kezRgba(static_cast<uint32_t>(glyph), static_cast<uint32_t>(column * 8), static_cast<uint32_t>(row * 8));
}

class RenderTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    static std::string Log() { return kezReadLog(); }
    // Every pixel of the canvas, for comparing whole pictures.
    std::string Snapshot() const;

    kezScratchDir m_Dir;
    kezSoftwareCanvas m_Canvas{320, 200};
};
