// RGBA drawing surface of the asset generator: anti-aliased shapes, blits and PNG output.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 1;
};

inline Rgba Hex(uint32_t rgb, float alpha = 1.0f)
{
    return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, alpha};
}
inline Rgba WithAlpha(Rgba c, float a)
{
    c.a = a;
    return c;
}
Rgba Mix(Rgba a, Rgba b, float t);

struct Point {
    float x, y;
};

class Canvas {
public:
    Canvas(int width, int height, Rgba fill = {0, 0, 0, 0});

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    Rgba& At(int x, int y) { return m_Pixels[size_t(y) * m_Width + x]; }
    const Rgba& At(int x, int y) const { return m_Pixels[size_t(y) * m_Width + x]; }

    // Composites colour c with the given coverage (0..1) over the pixel.
    void Blend(int x, int y, Rgba c, float coverage = 1.0f);
    void Clear(Rgba c);

    void FillRect(int x0, int y0, int x1, int y1, Rgba c);                  // x1, y1 exclusive
    void StrokeRect(int x0, int y0, int x1, int y1, Rgba c, int width = 1); // inside the box
    void VerticalGradient(int x0, int y0, int x1, int y1, Rgba top, Rgba bottom);
    void HorizontalGradient(int x0, int y0, int x1, int y1, Rgba left, Rgba right);

    // Signed-distance shapes, anti-aliased over one pixel.
    void FillRoundRect(float x0, float y0, float x1, float y1, float radius, Rgba c);
    void StrokeRoundRect(float x0, float y0, float x1, float y1, float radius, float width, Rgba c);
    void Line(float x0, float y0, float x1, float y1, float width, Rgba c);
    void FillCircle(float cx, float cy, float r, Rgba c);
    void Ring(float cx, float cy, float r, float width, Rgba c);
    void Arc(float cx, float cy, float r, float width, float fromDeg, float toDeg, Rgba c);

    // Even-odd fill of any number of closed rings, 4x4 supersampled.
    void FillPolygons(const std::vector<std::vector<Point>>& rings, Rgba c);

    void Draw(const Canvas& src, int x, int y, float opacity = 1.0f);
    Canvas Scaled(int width, int height) const;    // box filter down, bilinear up
    void BoxBlur(int radius);                      // separable, three passes make it near-gaussian
    void Glow(Rgba c, int radius, float strength); // halo of the current alpha, drawn underneath

    bool SavePng(const std::string& path) const;

private:
    int m_Width, m_Height;
    std::vector<Rgba> m_Pixels;
};

bool MakeDirectories(const std::string& path); // creates every missing folder of the path's parent

} // namespace assetgen
