// The Earth as the game draws it: land from Natural Earth outlines, equirectangular, whole world.
#pragma once

#include "Canvas.h"

#include <string>
#include <vector>

namespace assetgen {

struct LandMask {
    int width = 0, height = 0;
    std::vector<float> land; // coverage 0..1 per pixel, row by row
    float At(int x, int y) const
    {
        x = ((x % width) + width) % width;
        if (y < 0)
            y = 0;
        if (y >= height)
            y = height - 1;
        return land[size_t(y) * width + x];
    }
};

// Reads data/geo/land-rings.txt and fills a mask of the given size (x = longitude -180..180, y = latitude 90..-90).
bool BuildLandMask(const std::string& ringsPath, int width, int height, LandMask& mask);

// The tactical map style: dark sea, graticule, land with a glowing coastline and a dot screen.
Canvas DrawTacticalMap(const LandMask& mask, bool withGraticule);

} // namespace assetgen
