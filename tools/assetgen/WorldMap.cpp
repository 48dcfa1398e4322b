#include "WorldMap.h"

#include "Palette.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace assetgen {

namespace {
// Rings that cross the date line are made continuous in longitude; a ring that goes once round the
// pole (Antarctica) is closed along the pole. Drawing each ring at -360, 0 and +360 degrees then
// fills the map seamlessly with the even-odd rule.
void AddRing(std::vector<Point> lonLat, int width, int height, std::vector<std::vector<Point>>& rings)
{
    if (lonLat.size() < 3)
        return;
    for (size_t i = 1; i < lonLat.size(); ++i) {
        float d = lonLat[i].x - lonLat[i - 1].x;
        lonLat[i].x -= 360.0f * std::round(d / 360.0f);
    }
    float drift = lonLat.back().x - lonLat.front().x;
    if (std::fabs(drift) > 180) {
        float poleLat = 0;
        for (const auto& p : lonLat)
            poleLat += p.y;
        poleLat = poleLat < 0 ? -90.0f : 90.0f;
        lonLat.push_back({lonLat.back().x, poleLat});
        lonLat.push_back({lonLat.front().x, poleLat});
    }
    for (int shift = -1; shift <= 1; ++shift) {
        std::vector<Point> ring;
        for (const auto& p : lonLat)
            ring.push_back({(p.x + 360.0f * shift + 180.0f) / 360.0f * width, (90.0f - p.y) / 180.0f * height});
        rings.push_back(std::move(ring));
    }
}
} // namespace

bool BuildLandMask(const std::string& ringsPath, int width, int height, LandMask& mask)
{
    FILE* f = std::fopen(ringsPath.c_str(), "r");
    if (!f)
        return false;
    std::vector<std::vector<Point>> rings;
    std::vector<Point> current;
    bool any = false;
    char line[256];
    while (std::fgets(line, sizeof line, f)) {
        if (line[0] == '#')
            continue;
        if (std::strncmp(line, "ring", 4) == 0) {
            AddRing(current, width, height, rings);
            current.clear();
            any = true;
            continue;
        }
        float lon, lat;
        if (std::sscanf(line, "%f %f", &lon, &lat) == 2)
            current.push_back({lon, lat});
    }
    AddRing(current, width, height, rings);
    std::fclose(f);
    Canvas c(width, height, {0, 0, 0, 0});
    c.FillPolygons(rings, {1, 1, 1, 1});
    mask.width = width;
    mask.height = height;
    mask.land.resize(size_t(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            mask.land[size_t(y) * width + x] = c.At(x, y).a;
    return any;
}

Canvas DrawTacticalMap(const LandMask& m, bool withGraticule)
{
    int W = m.width, H = m.height;
    Canvas c(W, H, pal::kSea);
    float scale = W / 1024.0f;
    // Flat sea: the background tile around the map uses the same colour, so the map's edges don't show.
    if (withGraticule) {
        for (int lon = -180; lon < 180; lon += 15) {
            int x = int((lon + 180) / 360.0f * W);
            c.FillRect(x, 0, x + 1, H, WithAlpha(pal::kGrid, lon % 45 == 0 ? 1.0f : 0.6f));
        }
        for (int lat = -75; lat <= 75; lat += 15) {
            int y = int((90 - lat) / 180.0f * H);
            c.FillRect(0, y, W, y + 1, WithAlpha(pal::kGrid, lat == 0 ? 1.0f : 0.6f));
        }
    }
    // Land: fill, a dot screen for texture, and a coastline found from the mask's gradient.
    int dot = std::max(2, int(std::lround(3 * scale)));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float a = m.At(x, y);
            if (a <= 0)
                continue;
            c.Blend(x, y, pal::kLand, a);
            if (x % dot == 0 && y % dot == 0)
                c.Blend(x, y, WithAlpha(pal::kAccentDim, 0.55f), a);
        }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float a = m.At(x, y);
            float gx = m.At(x + 1, y) - m.At(x - 1, y), gy = m.At(x, y + 1) - m.At(x, y - 1);
            float edge = std::min(1.0f, std::sqrt(gx * gx + gy * gy) * 1.2f);
            if (edge > 0.02f)
                c.Blend(x, y, pal::kCoast, edge * (0.5f + 0.5f * a));
        }
    return c;
}

} // namespace assetgen
