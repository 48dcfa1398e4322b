// Per-level pictures: the target map and its background tile, the briefing picture, and each mod's closing picture.
#include "Generators.h"

#include "Palette.h"
#include "Random.h"
#include "Text.h"
#include "Widgets.h"
#include "WorldMap.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace assetgen {

namespace {

// One server of a level, kept only if its position could be read.
struct Site {
    std::string name;
    int x = 0, y = 0;    // on the 2048 x 1024 map
    bool camera = false; // one of its switches is a camera switch (type 2)
};

// The serverlist holds a count followed by whitespace-separated names, and at most 50 are read. A
// missing or unreadable list yields no sites, and so does a name whose info file has no two
// integers on its first line.
std::vector<Site> ReadSites(const fs::path& level)
{
    std::vector<Site> sites;
    std::ifstream list(level / "serverlist");
    int count = 0;
    if (!(list >> count))
        return sites;
    // Stops early when the list runs out of names before the count.
    for (int i = 0; i < count && i < 50; ++i) {
        Site s;
        if (!(list >> s.name))
            break;
        // The game's own rule: only names that could leave the level folder are skipped.
        if (s.name == "." || s.name == ".." || s.name.find_first_of("/\\") != std::string::npos)
            continue;
        std::ifstream info(level / s.name / "info");
        std::string line;
        bool placed = false;
        for (int n = 1; std::getline(info, line); ++n) {
            if (n == 1)
                placed = std::sscanf(line.c_str(), "%d %d", &s.x, &s.y) == 2;
            if ((n == 12 || n == 14 || n == 16) && std::atoi(line.c_str()) == 2)
                s.camera = true;
        }
        if (placed)
            sites.push_back(s);
    }
    return sites;
}

// A 512-pixel sea square with a 32-pixel grid whose lines every 128 pixels are stronger, plus
// every third row darkened to look like scanlines.
Canvas BackgroundTile()
{
    Canvas c(512, 512, pal::kSea);
    for (int x = 0; x < 512; x += 32)
        c.FillRect(x, 0, x + 1, 512, WithAlpha(pal::kGrid, x % 128 == 0 ? 0.9f : 0.45f));
    for (int y = 0; y < 512; y += 32)
        c.FillRect(0, y, 512, y + 1, WithAlpha(pal::kGrid, y % 128 == 0 ? 0.9f : 0.45f));
    for (int y = 0; y < 512; y += 3)
        c.FillRect(0, y, 512, y + 1, {0, 0, 0, 0.2f});
    return c;
}

// The level's title as the mod file names it (a line with the folder, then its title); else the folder name.
std::string Title(const fs::path& modFile, const std::string& folder)
{
    std::ifstream in(modFile);
    std::string line;
    while (std::getline(in, line)) {
        // Trailing carriage returns are stripped, so mod files with CRLF line ends still match.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The first line equal to the folder name that is followed by a non-empty line wins; if
        // that following line is empty, the search goes on from the next line.
        if (line == folder && std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (!line.empty()) {
                for (char& ch : line)
                    ch = char(std::toupper((unsigned char)ch));
                return line;
            }
        }
    }
    // Fallback example: folder "cold_start" becomes "COLD START".
    std::string t;
    for (char ch : folder)
        t += ch == '-' || ch == '_' ? ' ' : char(std::toupper((unsigned char)ch));
    return t;
}

Canvas Screenshot(const Canvas& bigMap, const std::vector<Site>& sites, const std::string& title)
{
    constexpr int W = 300, H = 380;
    // Frame the servers with a margin, keeping the picture's aspect; the whole Earth when there are none.
    float x0 = 0, y0 = 0, x1 = 2048, y1 = 1024;
    if (!sites.empty()) {
        // Starts the bounding box at the first server and grows it to take in all of them.
        x0 = x1 = float(sites[0].x);
        y0 = y1 = float(sites[0].y);
        for (const auto& s : sites) {
            x0 = std::min(x0, float(s.x));
            x1 = std::max(x1, float(s.x));
            y0 = std::min(y0, float(s.y));
            y1 = std::max(y1, float(s.y));
        }
        float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        // Height is 1.5 times the vertical spread, or 1.5 times the horizontal spread converted
        // through the 300:380 aspect, and never under 160 map pixels. Example: a spread of 400 x
        // 100 gives h = max(150, 760, 160) = 760 and w = 600.
        float h = std::max({(y1 - y0) * 1.5f, (x1 - x0) * 1.5f * H / W, 160.0f});
        float w = h * W / H;
        x0 = cx - w / 2;
        x1 = cx + w / 2;
        // Servers spread wider than the portrait frame allows: show beyond the poles rather than cut them off.
        y0 = h <= 1024 ? std::clamp(cy - h / 2, 0.0f, 1024 - h) : 512 - h / 2;
        y1 = y0 + h;
    }
    Canvas c(W, H);
    float sx = (x1 - x0) / W, sy = (y1 - y0) / H;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Average the map pixels under this one, so the land's dot screen doesn't alias.
            int ax = int(std::floor(x0 + x * sx)), bx = std::max(ax + 1, int(std::floor(x0 + (x + 1) * sx)));
            int ay = int(std::floor(y0 + y * sy)), by = std::max(ay + 1, int(std::floor(y0 + (y + 1) * sy)));
            Rgba acc{0, 0, 0, 1};
            int n = 0;
            for (int my = ay; my < by; ++my)
                for (int mx = ax; mx < bx; ++mx, ++n) {
                    // x wraps around the 2048-pixel width, negatives included; rows above or below
                    // the map use kVoid.
                    Rgba p = my >= 0 && my < 1024 ? bigMap.At(((mx % 2048) + 2048) % 2048, my) : pal::kVoid;
                    acc.r += p.r;
                    acc.g += p.g;
                    acc.b += p.b;
                }
            c.At(x, y) = {acc.r / n, acc.g / n, acc.b / n, 1};
        }
    // The first server is the origin: it gets an orange marker, lines run from it to the others,
    // and the rest are marked in the warning colour.
    for (size_t i = 0; i < sites.size(); ++i) {
        float px = (sites[i].x - x0) / sx, py = (sites[i].y - y0) / sy;
        Rgba col = i == 0 ? pal::kOrange : pal::kWarning;
        if (i > 0)
            c.Line((sites[0].x - x0) / sx, (sites[0].y - y0) / sy, px, py, 1, WithAlpha(pal::kAccent, 0.35f));
        c.Ring(px, py, 7, 1.5f, col);
        c.FillCircle(px, py, 2.5f, col);
    }
    for (int y = 0; y < H; y += 3)
        c.FillRect(0, y, W, y + 1, {0, 0, 0, 0.22f});
    c.FillRect(0, H - 34, W, H, Hex(0x050607, 0.85f));
    c.FillRect(0, H - 34, W, H - 33, pal::kFrame);
    TextStyle ts{Face::Mono, 12, pal::kAccent, 1};
    std::string shown = title;
    // The title is trimmed a character at a time until it fits 20 pixels inside the width, but
    // never below four characters.
    while (shown.size() > 4 && TextWidth(ts, shown) > W - 20)
        shown.pop_back();
    DrawText(c, ts, 10, H - 19, shown);
    DrawText(c, TextStyle{Face::Mono, 10, pal::kDimText, 1}, 10, H - 6,
             "TARGETS: " + std::to_string(sites.empty() ? 0 : sites.size() - 1) + "   SAT-RECON // LIVE");
    DrawCornerBrackets(c, 0, 0, W, H, 14, pal::kAccent);
    return c;
}

// A security-camera still of a machine room: rack rows in perspective, grain, a time stamp.
Canvas CameraView(const std::string& server)
{
    constexpr int W = 180, H = 140;
    // Hashes the server name byte by byte (xor, then multiply), so the same server always gets the
    // same picture.
    uint64_t seed = 1469598103934665603ull;
    for (char ch : server)
        seed = (seed ^ (unsigned char)ch) * 1099511628211ull;
    Random rnd(seed);
    Canvas c(W, H, Hex(0x0c100e));
    float vx = W * rnd.Range(0.4f, 0.6f), vy = H * 0.42f; // vanishing point
    // The floor is a trapezoid from the bottom corners to a narrow strip at the vanishing point.
    c.FillPolygons({{{0, float(H)}, {float(W), float(H)}, {vx + 10, vy}, {vx - 10, vy}}}, Hex(0x18201b));
    for (int side = -1; side <= 1; side += 2)
        for (int k = 0; k < 6; ++k) {
            // Six racks per side, each filling 85% of its slot. at() moves a point from its outer
            // position toward the vanishing point as t grows, so racks shrink with depth.
            float t0 = k / 6.0f, t1 = (k + 0.85f) / 6.0f;
            auto at = [&](float t, float edgeY) {
                return Point{vx + side * (W * 0.62f) * (1 - t), vy + (edgeY - vy) * (1 - t)};
            };
            Point a = at(t0, -10), b = at(t1, -10), d = at(t1, H * 0.95f), e = at(t0, H * 0.95f);
            c.FillPolygons({{a, b, d, e}}, Hex(0x232b26));
            for (int led = 0; led < 6; ++led) {
                float ly = a.y + (e.y - a.y) * (0.15f + 0.13f * led);
                float lx = a.x + (b.x - a.x) * 0.3f;
                // Each LED is lit with a 70% chance, and 80% of the lit ones take the accent
                // colour.
                if (rnd.Uniform() < 0.7f)
                    c.FillCircle(lx, ly, 1.2f * (1 - t0), rnd.Uniform() < 0.8f ? pal::kAccent : pal::kWarning);
            }
        }
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            Rgba& p = c.At(x, y);
            // Converts to luminance, brightened and given per-pixel noise, then tinted green.
            float lum = (p.r * 0.3f + p.g * 0.59f + p.b * 0.11f) * 1.6f + rnd.Range(-0.04f, 0.04f);
            // The vignette darkens with squared distance from the centre; at W * 0.6 from it, vig
            // is 0.5.
            float vig = 1 - 0.5f * std::pow(std::hypot(x - W / 2.0f, y - H / 2.0f) / (W * 0.6f), 2);
            lum *= vig;
            p = {lum * 0.75f, lum * 1.0f, lum * 0.8f, 1};
        }
    for (int y = 0; y < H; y += 2)
        c.FillRect(0, y, W, y + 1, {0, 0, 0, 0.25f});
    TextStyle ts{Face::Mono, 10, pal::kLabel, 0};
    // The camera number comes from the hashed seed and falls in 1..8.
    DrawText(c, ts, 4, 11, "CAM-0" + std::to_string(1 + int(seed % 8)));
    DrawText(c, ts, W - 60, H - 4, "REC");
    c.FillCircle(W - 66, H - 7.5f, 3, pal::kWarning);
    DrawText(c, ts, 4, H - 4, "23:41:07");
    return c;
}

Canvas ModEndPicture(const Canvas& map1024)
{
    constexpr int W = 1024, H = 600;
    Canvas c(W, H, pal::kPanel);
    Canvas faded = map1024;
    // The map is drawn at a quarter opacity below the header strip and then veiled further in
    // panel colour.
    c.Draw(faded, 0, 60, 0.25f);
    c.FillRect(0, 0, W, H, WithAlpha(pal::kPanel, 0.35f));
    c.VerticalGradient(2, 2, W - 2, 44, pal::kTitleTop, pal::kTitleBottom);
    c.FillRect(2, 44, W - 2, 45, pal::kFrame);
    c.FillRect(8, 12, 12, 34, pal::kAccent);
    DrawText(c, TextStyle{Face::Mono, 17, pal::kAccent, 2}, 22, 30, "OPERATION COMPLETE");
    TextStyle tag{Face::Mono, 11, pal::kDimText, 1};
    DrawText(c, tag, W - 12 - TextWidth(tag, "FINAL DEBRIEFING"), 27, "FINAL DEBRIEFING");
    DrawScanlines(c, 2, 46, W - 2, H - 2, 0.15f);
    c.StrokeRoundRect(0, 0, W, H, 6, 1.5f, pal::kFrameBright);
    DrawCornerBrackets(c, 0, 0, W, H, 18, pal::kAccentDim);
    DrawText(c, TextStyle{Face::Mono, 11, pal::kAccentDim, 1}, 20, H - 16,
             "[ CLICK OR PRESS ANY KEY TO RETURN TO THE MENU ]");
    return c;
}

} // namespace

void GenerateLevelPictures(Output& out)
{
    // Without a kez-gamemods folder nothing is generated and nothing is reported.
    const fs::path mods = fs::path(out.dataDir) / "kez-gamemods";
    std::error_code ec;
    if (!fs::is_directory(mods, ec))
        return;
    // Land masks are built at two sizes: the 1024 map is reused for every target map and closing
    // picture, the 2048 one for the screenshots.
    LandMask small, big;
    if (!BuildLandMask(out.dataDir + "/geo/land-rings.txt", 1024, 512, small) ||
        !BuildLandMask(out.dataDir + "/geo/land-rings.txt", 2048, 1024, big)) {
        out.Fail("cannot read the land outlines");
        return;
    }
    Canvas map = DrawTacticalMap(small, true);
    Canvas bigMap = DrawTacticalMap(big, true);
    Canvas tile = BackgroundTile();

    std::vector<fs::path> modDirs;
    for (const auto& e : fs::directory_iterator(mods, ec))
        if (e.is_directory())
            modDirs.push_back(e.path());
    // Sorted so that the generation order is stable.
    std::sort(modDirs.begin(), modDirs.end());
    for (const auto& modDir : modDirs) {
        const std::string mod = modDir.filename().string();
        // A closing picture is made only for a mod folder with a matching .mod file beside it, and
        // only if its picture is missing.
        if (fs::exists(mods / (mod + ".mod")) && !fs::exists(modDir / (mod + ".png")))
            out.Picture("kez-gamemods/" + mod + "/" + mod + ".png", ModEndPicture(map));
        std::vector<fs::path> levels;
        // A level is any subfolder that holds a serverlist.
        for (const auto& e : fs::directory_iterator(modDir, ec))
            if (e.is_directory() && fs::exists(e.path() / "serverlist"))
                levels.push_back(e.path());
        std::sort(levels.begin(), levels.end());
        for (const auto& level : levels) {
            const std::string rel = "kez-gamemods/" + mod + "/" + level.filename().string() + "/";
            // Only missing files are generated, so existing art is left as it is.
            if (!fs::exists(level / "targetmap-0.png"))
                out.Picture(rel + "targetmap-0.png", tile);
            if (!fs::exists(level / "targetmap-1-512.png"))
                out.Picture(rel + "targetmap-1-512.png", map);
            // Sites are read even when the screenshot already exists, because the camera views
            // need them too.
            std::vector<Site> sites = ReadSites(level);
            if (!fs::exists(level / "level-screenshot.png"))
                out.Picture(rel + "level-screenshot.png",
                            Screenshot(bigMap, sites, Title(mods / (mod + ".mod"), level.filename().string())));
            for (const auto& s : sites)
                if (s.camera && !fs::exists(level / s.name / "camera-view.png"))
                    out.Picture(rel + s.name + "/camera-view.png", CameraView(s.name));
        }
    }
}

} // namespace assetgen
