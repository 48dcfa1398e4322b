/*
 * Implements the Canvas, a row-major grid of float RGBA pixels. Every drawing primitive works out
 * a coverage value for each pixel and passes it to Blend, which does straight-alpha source-over
 * compositing and ignores coordinates off the canvas. The anti-aliased shapes get their coverage
 * from a signed distance, FillPolygons from a scanline sweep over sub-rows, and the rectangle
 * fills use full coverage. Scaled, BoxBlur and Glow work on whole canvases and average colour
 * weighted by alpha, so transparent pixels do not darken edges. SavePng quantises to 8 bits,
 * filters each row, deflates with zlib and writes the chunks once the parent folders exist.
 */
#include "Canvas.h"

#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>

namespace assetgen {

namespace {
float Clamp01(float v)
{
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}
// Maps a signed distance (negative inside) to coverage across one pixel: 0.5 px or more inside
// gives 1, 0.5 px or more outside gives 0, and a pixel centre exactly on the edge (distance 0)
// gets 0.5.
float Coverage(float distance)
{
    return Clamp01(0.5f - distance);
}

// Folds the point into one quadrant around the box centre, measures it against the box shrunk by
// r, then subtracts r, so the result is negative inside. Example: box 0..10 with r 2 and point
// (5,5) gives hx = hy = 3, qx = qy = -3, a zero outside term, -3 from the inside term, then -2, so
// -5, the distance to the nearest side.
float RoundRectDistance(float px, float py, float x0, float y0, float x1, float y1, float r)
{
    float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
    float hx = (x1 - x0) * 0.5f - r, hy = (y1 - y0) * 0.5f - r;
    float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}
} // namespace

Rgba Mix(Rgba a, Rgba b, float t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The size_t cast keeps width * height from being computed in int.
Canvas::Canvas(int width, int height, Rgba fill)
    : m_Width(width), m_Height(height), m_Pixels(size_t(width) * height, fill)
{
}

// Straight (non-premultiplied) source-over: the output alpha is sa + da(1 - sa), and the colour is
// the alpha-weighted sum divided by that alpha. Example: white at sa 0.5 over opaque black gives
// oa = 0.5 + 1 * 0.5 = 1 and r = (1 * 0.5 + 0) / 1 = 0.5.
void Canvas::Blend(int x, int y, Rgba c, float coverage)
{
    // Off-canvas pixels are dropped here, so the shape loops only need to clip roughly.
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height)
        return;
    float sa = Clamp01(c.a * coverage);
    // Zero coverage leaves the pixel untouched, colour included.
    if (sa <= 0)
        return;
    Rgba& d = At(x, y);
    float oa = sa + d.a * (1 - sa);
    // oa is zero only when both alphas are zero; writing transparent black avoids the division by
    // zero.
    if (oa <= 0) {
        d = {0, 0, 0, 0};
        return;
    }
    d.r = (c.r * sa + d.r * d.a * (1 - sa)) / oa;
    d.g = (c.g * sa + d.g * d.a * (1 - sa)) / oa;
    d.b = (c.b * sa + d.b * d.a * (1 - sa)) / oa;
    d.a = oa;
}

void Canvas::Clear(Rgba c)
{
    std::fill(m_Pixels.begin(), m_Pixels.end(), c);
}

// Half-open box clipped to the canvas, empty when x1 <= x0 or y1 <= y0; every pixel goes through
// Blend, so translucent colours composite rather than replace.
void Canvas::FillRect(int x0, int y0, int x1, int y1, Rgba c)
{
    for (int y = std::max(0, y0); y < std::min(m_Height, y1); ++y)
        for (int x = std::max(0, x0); x < std::min(m_Width, x1); ++x)
            Blend(x, y, c);
}

// The top and bottom bands span the full width, and the side bands fill only the rows between
// them, so no corner pixel is blended twice. Example: box 0..10 with width 2 gives rows 0-1 and
// 8-9 full, and columns 0-1 and 8-9 on rows 2-7.
void Canvas::StrokeRect(int x0, int y0, int x1, int y1, Rgba c, int width)
{
    FillRect(x0, y0, x1, y0 + width, c);
    FillRect(x0, y1 - width, x1, y1, c);
    FillRect(x0, y0 + width, x0 + width, y1 - width, c);
    FillRect(x1 - width, y0 + width, x1, y1 - width, c);
}

void Canvas::VerticalGradient(int x0, int y0, int x1, int y1, Rgba top, Rgba bottom)
{
    for (int y = y0; y < y1; ++y) {
        // t runs from 0 on the first row to exactly 1 on the last; a one-row band uses the top
        // colour alone. Example: rows 0..5 give t = 0, 0.25, 0.5, 0.75, 1.
        float t = y1 - y0 > 1 ? float(y - y0) / float(y1 - y0 - 1) : 0;
        FillRect(x0, y, x1, y + 1, Mix(top, bottom, t));
    }
}

void Canvas::HorizontalGradient(int x0, int y0, int x1, int y1, Rgba left, Rgba right)
{
    for (int x = x0; x < x1; ++x) {
        // Same mapping across columns: the first column is the left colour and the last is exactly
        // the right colour.
        float t = x1 - x0 > 1 ? float(x - x0) / float(x1 - x0 - 1) : 0;
        FillRect(x, y0, x + 1, y1, Mix(left, right, t));
    }
}

void Canvas::FillRoundRect(float x0, float y0, float x1, float y1, float radius, Rgba c)
{
    // Scans the box grown by a pixel on each side, plus one more for the truncation of x1 and y1,
    // so the anti-aliased fringe outside the edge is also drawn; each pixel is sampled at its
    // centre.
    for (int y = std::max(0, int(y0) - 1); y < std::min(m_Height, int(y1) + 2); ++y)
        for (int x = std::max(0, int(x0) - 1); x < std::min(m_Width, int(x1) + 2); ++x)
            Blend(x, y, c, Coverage(RoundRectDistance(x + 0.5f, y + 0.5f, x0, y0, x1, y1, radius)));
}

void Canvas::StrokeRoundRect(float x0, float y0, float x1, float y1, float radius, float width, Rgba c)
{
    // The stroke lies inside the box so that a frame drawn at the image edge stays whole.
    float h = width * 0.5f;
    for (int y = std::max(0, int(y0) - 1); y < std::min(m_Height, int(y1) + 2); ++y)
        for (int x = std::max(0, int(x0) - 1); x < std::min(m_Width, int(x1) + 2); ++x) {
            // The stroke's centre line is the box inset by half the width, and its radius shrinks
            // by the same amount so the outer edge keeps the given radius. Coverage comes from the
            // distance to that centre line minus half the width. Example: width 2 insets the
            // centre line by 1, and the outer edge lands on the box boundary.
            float d = RoundRectDistance(x + 0.5f, y + 0.5f, x0 + h, y0 + h, x1 - h, y1 - h, std::max(0.0f, radius - h));
            Blend(x, y, c, Coverage(std::fabs(d) - h));
        }
}

void Canvas::Line(float x0, float y0, float x1, float y1, float width, Rgba c)
{
    // Draws a capsule: the distance is to the segment rather than the infinite line, so both ends
    // come out rounded with radius h.
    float h = width * 0.5f;
    float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    // The bounding box grows by half the width plus a pixel so the fringe is covered.
    int bx0 = int(std::floor(std::min(x0, x1) - h - 1)), bx1 = int(std::ceil(std::max(x0, x1) + h + 1));
    int by0 = int(std::floor(std::min(y0, y1) - h - 1)), by1 = int(std::ceil(std::max(y0, y1) + h + 1));
    for (int y = std::max(0, by0); y < std::min(m_Height, by1); ++y)
        for (int x = std::max(0, bx0); x < std::min(m_Width, bx1); ++x) {
            float px = x + 0.5f - x0, py = y + 0.5f - y0;
            // t is the pixel centre's projection onto the segment, clamped to its ends; a
            // zero-length segment becomes a dot of radius h around (x0,y0).
            float t = len2 > 0 ? Clamp01((px * dx + py * dy) / len2) : 0;
            float ex = px - t * dx, ey = py - t * dy;
            Blend(x, y, c, Coverage(std::sqrt(ex * ex + ey * ey) - h));
        }
}

void Canvas::FillCircle(float cx, float cy, float r, Rgba c)
{
    // Coverage is the distance from the centre minus r, so the edge blends over about one pixel.
    for (int y = std::max(0, int(cy - r) - 1); y < std::min(m_Height, int(cy + r) + 2); ++y)
        for (int x = std::max(0, int(cx - r) - 1); x < std::min(m_Width, int(cx + r) + 2); ++x)
            Blend(x, y, c, Coverage(std::hypot(x + 0.5f - cx, y + 0.5f - cy) - r));
}

void Canvas::Ring(float cx, float cy, float r, float width, Rgba c)
{
    // A span of 360 fails the partial-arc test in Arc, so the full ring is drawn without any angle
    // checks.
    Arc(cx, cy, r, width, 0, 360, c);
}

void Canvas::Arc(float cx, float cy, float r, float width, float fromDeg, float toDeg, Rgba c)
{
    float h = width * 0.5f;
    // Half the side of the scanned square: the radius plus half the stroke, plus a margin for the
    // fringe.
    int ext = int(r + h) + 2;
    for (int y = std::max(0, int(cy) - ext); y < std::min(m_Height, int(cy) + ext); ++y)
        for (int x = std::max(0, int(cx) - ext); x < std::min(m_Width, int(cx) + ext); ++x) {
            float px = x + 0.5f - cx, py = y + 0.5f - cy;
            float cov = Coverage(std::fabs(std::hypot(px, py) - r) - h);
            if (cov <= 0)
                continue;
            // The angle test runs only for partial arcs; pixels outside the ring band were already
            // skipped.
            if (toDeg - fromDeg < 360) {
                // The angle goes from +x toward +y and is brought into 0..360; with y pointing
                // down, that direction is clockwise on screen.
                float a = std::atan2(py, px) * 57.29578f;
                if (a < 0)
                    a += 360;
                // f is fromDeg folded into 0..360, and rel is how far the pixel's angle lies past
                // f in the same direction. Example: -90 to 90 gives f = 270 and span 180; a pixel
                // at 0 degrees has rel 90 and is drawn, while one at 180 has rel 270 and is
                // skipped.
                float f = std::fmod(fromDeg + 720, 360.0f), span = toDeg - fromDeg;
                float rel = std::fmod(a - f + 720, 360.0f);
                if (rel > span)
                    continue;
            }
            Blend(x, y, c, cov);
        }
}

void Canvas::FillPolygons(const std::vector<std::vector<Point>>& rings, Rgba c)
{
    constexpr int kSub = 4;
    struct Edge {
        float x0, y0, x1, y1;
    };
    std::vector<Edge> edges;
    for (const auto& ring : rings)
        for (size_t i = 0; i < ring.size(); ++i) {
            // Each ring is closed by joining its last point back to its first.
            Point a = ring[i], b = ring[(i + 1) % ring.size()];
            // Horizontal edges never cross a sub-row, so they are dropped.
            if (a.y != b.y)
                edges.push_back({a.x, a.y, b.x, b.y});
        }
    // Bucket edges by the first pixel row they touch so each row only visits its own edges.
    std::vector<std::vector<int>> startRow(m_Height + 1);
    for (int i = 0; i < int(edges.size()); ++i) {
        float top = std::min(edges[i].y0, edges[i].y1);
        // Edges that start above the canvas go into row 0, and those that start below it go into
        // the extra bucket m_Height, which the sweep never reaches.
        int row = std::clamp(int(std::floor(top)), 0, m_Height);
        // Edges lying wholly above the canvas are never activated.
        if (std::max(edges[i].y0, edges[i].y1) >= 0)
            startRow[row].push_back(i);
    }
    std::vector<int> active;
    std::vector<float> cover(m_Width + 1);
    std::vector<float> xs;
    for (int y = 0; y < m_Height; ++y) {
        for (int e : startRow[y])
            active.push_back(e);
        // Removes edges whose bottom is above the current row; an edge stays active while its
        // lower end is at or below y.
        active.erase(
            std::remove_if(active.begin(), active.end(), [&](int e) { return std::max(edges[e].y0, edges[e].y1) < y; }),
            active.end());
        std::fill(cover.begin(), cover.end(), 0.0f);
        for (int s = 0; s < kSub; ++s) {
            // Four sub-rows per pixel row, at y + 0.125, 0.375, 0.625 and 0.875.
            float sy = y + (s + 0.5f) / kSub;
            xs.clear();
            for (int e : active) {
                const Edge& E = edges[e];
                float lo = std::min(E.y0, E.y1), hi = std::max(E.y0, E.y1);
                // The half-open [lo, hi) range makes a vertex shared by a rising and a falling
                // edge count once; at a peak or valley it counts zero or two times, so the
                // even-odd parity holds.
                if (sy < lo || sy >= hi)
                    continue;
                // The edge's x where it crosses the sub-row, found by linear interpolation.
                xs.push_back(E.x0 + (sy - E.y0) * (E.x1 - E.x0) / (E.y1 - E.y0));
            }
            std::sort(xs.begin(), xs.end());
            // Even-odd rule: the sorted crossings are taken in pairs, first with second, third
            // with fourth, and so on, and an unpaired last crossing adds nothing.
            for (size_t k = 0; k + 1 < xs.size(); k += 2) {
                // Spans are clipped to the canvas. Horizontal coverage is exact to the fraction;
                // vertical coverage moves in quarters.
                float a = std::clamp(xs[k], 0.0f, float(m_Width)), b = std::clamp(xs[k + 1], 0.0f, float(m_Width));
                if (b <= a)
                    continue;
                int ia = int(a), ib = int(b);
                if (ia == ib) {
                    // A span inside one pixel adds its length. Example: a = 3.2 and b = 3.7 add
                    // 0.5 / 4 = 0.125 to cover[3].
                    cover[ia] += (b - a) / kSub;
                    continue;
                }
                // Partial start pixel, whole interior pixels, then a partial end pixel. Example: a
                // = 2.5 and b = 5.25 add 0.125 to cover[2], 0.25 to each of 3 and 4, and 0.0625 to
                // cover[5].
                cover[ia] += (ia + 1 - a) / kSub;
                for (int x = ia + 1; x < ib; ++x)
                    cover[x] += 1.0f / kSub;
                // b clipped to m_Width makes ib equal to m_Width, which is not a pixel.
                if (ib < m_Width)
                    cover[ib] += (b - ib) / kSub;
            }
        }
        for (int x = 0; x < m_Width; ++x)
            if (cover[x] > 0)
                Blend(x, y, c, std::min(1.0f, cover[x]));
    }
}

void Canvas::Draw(const Canvas& src, int x, int y, float opacity)
{
    // Source alpha is scaled by opacity, and Blend drops whatever falls off this canvas.
    for (int j = 0; j < src.m_Height; ++j)
        for (int i = 0; i < src.m_Width; ++i) {
            Rgba c = src.At(i, j);
            c.a *= opacity;
            Blend(x + i, y + j, c);
        }
}

Canvas Canvas::Scaled(int width, int height) const
{
    Canvas out(width, height);
    // sx and sy are source pixels per output pixel, so values of 1 or more mean shrinking.
    float sx = float(m_Width) / width, sy = float(m_Height) / height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Rgba acc{0, 0, 0, 0};
            // The block average is used only when neither axis grows; any enlarging axis switches
            // to bilinear for both.
            if (sx >= 1 && sy >= 1) {
                // The block is [x*sx, (x+1)*sx), truncated and at least one pixel wide. Example:
                // 100 to 30 gives sx of about 3.33, so output x = 1 averages source columns 3..5.
                int x0 = int(x * sx), x1 = std::max(x0 + 1, int((x + 1) * sx));
                int y0 = int(y * sy), y1 = std::max(y0 + 1, int((y + 1) * sy));
                float n = 0;
                for (int j = y0; j < std::min(y1, m_Height); ++j)
                    for (int i = x0; i < std::min(x1, m_Width); ++i) {
                        const Rgba& p = At(i, j);
                        // Colour is weighted by alpha and later divided by the summed alpha, so
                        // transparent pixels do not pull it toward black; the alpha itself is the
                        // plain mean.
                        acc.r += p.r * p.a;
                        acc.g += p.g * p.a;
                        acc.b += p.b * p.a;
                        acc.a += p.a;
                        n += 1;
                    }
                if (acc.a > 0) {
                    acc.r /= acc.a;
                    acc.g /= acc.a;
                    acc.b /= acc.a;
                }
                acc.a /= std::max(1.0f, n);
            } else {
                // Maps pixel centre to pixel centre, clamped so that the 2x2 neighbourhood stays
                // inside; the last row and column repeat.
                float fx = std::clamp((x + 0.5f) * sx - 0.5f, 0.0f, m_Width - 1.0f);
                float fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.0f, m_Height - 1.0f);
                int ix = int(fx), iy = int(fy);
                int jx = std::min(ix + 1, m_Width - 1), jy = std::min(iy + 1, m_Height - 1);
                float tx = fx - ix, ty = fy - iy;
                acc = Mix(Mix(At(ix, iy), At(jx, iy), tx), Mix(At(ix, jy), At(jx, jy), tx), ty);
            }
            out.At(x, y) = acc;
        }
    return out;
}

void Canvas::BoxBlur(int radius)
{
    if (radius <= 0)
        return;
    std::vector<Rgba> tmp(m_Pixels.size());
    // Each pass writes into tmp and then swaps it in, so the next pass reads the result of this
    // one, and every tmp entry is overwritten before it is read.
    auto pass = [&](bool horizontal) {
        int n = horizontal ? m_Width : m_Height, lines = horizontal ? m_Height : m_Width;
        for (int l = 0; l < lines; ++l)
            for (int i = 0; i < n; ++i) {
                Rgba acc{0, 0, 0, 0};
                int count = 0;
                // The window is cut off at the line ends.
                for (int k = std::max(0, i - radius); k <= std::min(n - 1, i + radius); ++k) {
                    const Rgba& p = horizontal ? At(k, l) : At(l, k);
                    acc.r += p.r * p.a;
                    acc.g += p.g * p.a;
                    acc.b += p.b * p.a;
                    acc.a += p.a;
                    ++count;
                }
                // Colour is alpha-weighted, the same way as in Scaled.
                if (acc.a > 0) {
                    acc.r /= acc.a;
                    acc.g /= acc.a;
                    acc.b /= acc.a;
                }
                // Alpha is divided by the full window size even where the window is cut off, so
                // alpha fades toward the borders as if beyond them were transparent. Example:
                // radius 1 at i = 0 with two opaque samples gives 2/3.
                acc.a /= float(2 * radius + 1);
                (void)count;
                tmp[horizontal ? size_t(l) * m_Width + i : size_t(i) * m_Width + l] = acc;
            }
        m_Pixels.swap(tmp);
    };
    // Three rounds of box passes widen the effective kernel to 6 * radius + 1 pixels per axis.
    for (int k = 0; k < 3; ++k) {
        pass(true);
        pass(false);
    }
}

void Canvas::Glow(Rgba c, int radius, float strength)
{
    // The halo takes colour c and this canvas's alpha, pixel for pixel.
    Canvas halo(m_Width, m_Height);
    for (size_t i = 0; i < m_Pixels.size(); ++i)
        halo.m_Pixels[i] = {c.r, c.g, c.b, m_Pixels[i].a};
    halo.BoxBlur(radius);
    // The copy must be taken before Clear. The canvas is then rebuilt as the blurred halo, its
    // alpha scaled by strength, with the original composited over it.
    Canvas top = *this;
    Clear({0, 0, 0, 0});
    Draw(halo, 0, 0, strength);
    Draw(top, 0, 0);
}

namespace {
// Writes big-endian, the byte order PNG uses.
void PutU32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(uint8_t(v >> s));
}
// Writes the length, then the type, then the data, followed by a CRC computed over the type and
// data but not the length, as the PNG format defines.
void Chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    PutU32(out, uint32_t(data.size()));
    size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    uLong crc = crc32(0, out.data() + start, uInt(out.size() - start));
    PutU32(out, uint32_t(crc));
}
// The PNG Paeth predictor picks whichever neighbour is closest to a + b - c, with ties going to a
// and then b. Example: a 10, b 20, c 15 gives p = 15 and pc = 0, so c is chosen.
uint8_t Paeth(int a, int b, int c)
{
    int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return uint8_t(pa <= pb && pa <= pc ? a : (pb <= pc ? b : c));
}
} // namespace

bool Canvas::SavePng(const std::string& path) const
{
    // Writes RGB when every pixel is nearly opaque, and RGBA otherwise.
    bool opaque = std::all_of(m_Pixels.begin(), m_Pixels.end(), [](const Rgba& p) { return p.a >= 0.999f; });
    int channels = opaque ? 3 : 4;
    size_t stride = size_t(m_Width) * channels;
    std::vector<uint8_t> raw(stride * m_Height);
    for (int y = 0; y < m_Height; ++y)
        for (int x = 0; x < m_Width; ++x) {
            const Rgba& p = At(x, y);
            uint8_t* d = &raw[y * stride + size_t(x) * channels];
            // Each channel is clamped to 0..1 and rounded to 0..255.
            d[0] = uint8_t(std::lround(Clamp01(p.r) * 255));
            d[1] = uint8_t(std::lround(Clamp01(p.g) * 255));
            d[2] = uint8_t(std::lround(Clamp01(p.b) * 255));
            if (channels == 4)
                d[3] = uint8_t(std::lround(Clamp01(p.a) * 255));
        }
    // Per-row adaptive filter (smallest sum of absolute values), as common encoders do.
    std::vector<uint8_t> filtered;
    filtered.reserve((stride + 1) * m_Height);
    std::vector<uint8_t> cand(stride), best(stride);
    for (int y = 0; y < m_Height; ++y) {
        const uint8_t* row = &raw[y * stride];
        const uint8_t* up = y > 0 ? &raw[(y - 1) * stride] : nullptr;
        long bestSum = -1;
        int bestType = 0;
        // All five filter types are tried on each row. The score adds the bytes read as signed
        // magnitudes (255 counts as 1); the lowest score wins, and ties keep the earlier type.
        for (int type = 0; type < 5; ++type) {
            long sum = 0;
            for (size_t i = 0; i < stride; ++i) {
                // a is the same channel one pixel left, b the byte above, and c the byte
                // above-left; neighbours missing on the first row or column count as 0, as PNG
                // defines.
                int a = i >= size_t(channels) ? row[i - channels] : 0;
                int b = up ? up[i] : 0;
                int c = (up && i >= size_t(channels)) ? up[i - channels] : 0;
                int pred = type == 0 ? 0 : type == 1 ? a : type == 2 ? b : type == 3 ? (a + b) / 2 : Paeth(a, b, c);
                // The uint8_t conversion wraps the difference modulo 256, which is what the
                // decoder undoes.
                cand[i] = uint8_t(row[i] - pred);
                sum += cand[i] < 128 ? cand[i] : 256 - cand[i];
            }
            if (bestSum < 0 || sum < bestSum) {
                bestSum = sum;
                bestType = type;
                best = cand;
            }
        }
        // Each filtered row is prefixed by its filter type byte.
        filtered.push_back(uint8_t(bestType));
        filtered.insert(filtered.end(), best.begin(), best.end());
    }
    // compressBound gives the worst-case size; compress2 at level 6 then updates zsize to the
    // actual length.
    uLongf zsize = compressBound(uLong(filtered.size()));
    std::vector<uint8_t> z(zsize);
    if (compress2(z.data(), &zsize, filtered.data(), uLong(filtered.size()), 6) != Z_OK)
        return false;
    z.resize(zsize);

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> ihdr;
    PutU32(ihdr, uint32_t(m_Width));
    PutU32(ihdr, uint32_t(m_Height));
    // Bit depth 8, colour type 2 (RGB) or 6 (RGBA), then default compression and filtering with no
    // interlace.
    ihdr.insert(ihdr.end(), {8, uint8_t(opaque ? 2 : 6), 0, 0, 0});
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});

    // Folders are created only once encoding has succeeded.
    if (!MakeDirectories(path))
        return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    // fclose is checked as well, since a buffered write can fail only when the file is closed.
    return std::fclose(f) == 0 && ok;
}

// Creates each prefix that ends just before a '/'. The search starts at index 1, so the leading
// '/' of an absolute path is never tried as an empty name, and the last component is never
// created. Example: "a/b/c.png" makes "a" and then "a/b"; folders that already exist are accepted.
bool MakeDirectories(const std::string& path)
{
    for (size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1)) {
        std::string dir = path.substr(0, pos);
        if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

} // namespace assetgen
