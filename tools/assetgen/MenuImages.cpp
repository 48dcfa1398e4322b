// kez-graphics/: the menu's animated background, its panels and controls, the cursor and the touch keyboard.
#include "Generators.h"

#include "Palette.h"
#include "Random.h"
#include "Text.h"
#include "Widgets.h"
#include "WorldMap.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen {

namespace {

const std::string kDir = "kez-graphics/";

Canvas Wordmark(int width, int height, int size)
{
    Canvas c(width, height);
    TextStyle ts{Face::Mono, size, pal::kAccent, size / 5};
    DrawTextCentred(c, ts, width / 2.0f, height / 2.0f, "KESTRUNE");
    c.Glow(pal::kAccent, size / 6, 0.55f);
    return c;
}

Canvas MainBackground()
{
    constexpr int W = 1440, H = 900;
    Canvas c(W, H, pal::kVoid);
    c.VerticalGradient(0, 0, W, H, Hex(0x0b0f11), Hex(0x040506));
    for (int x = 0; x < W; x += 32)
        c.FillRect(x, 0, x + 1, H, WithAlpha(pal::kGrid, 0.35f));
    for (int y = 0; y < H; y += 32)
        c.FillRect(0, y, W, y + 1, WithAlpha(pal::kGrid, 0.35f));
    // The operations screen the world map and the scanning bar slide across.
    DrawRecess(c, 200, 142, 1240, 748);
    c.StrokeRect(198, 140, 1242, 750, pal::kFrame);
    DrawCornerBrackets(c, 192, 134, 1248, 756, 26, pal::kAccentDim);
    for (int lon = 0; lon <= 24; ++lon)
        c.FillRect(208 + lon * 1024 / 24, 150, 209 + lon * 1024 / 24, 740, WithAlpha(pal::kGrid, 0.8f));
    for (int lat = 0; lat <= 12; ++lat)
        c.FillRect(208, 150 + lat * 49, 1232, 151 + lat * 49, WithAlpha(pal::kGrid, 0.8f));
    // Wordmark and subtitle above the screen.
    // Kept below y 50 and within x 80..1360: a 1280 x 800 window shows only that part of the layout.
    c.Draw(Wordmark(700, 90, 54), (W - 700) / 2, 43);
    DrawTextCentred(c, TextStyle{Face::Mono, 14, pal::kDimText, 5}, W / 2.0f, 124, "NETWORK INTRUSION OPERATIONS");
    // Socket of the spinning logo at (4, 194), 192 pixels square.
    c.FillCircle(100, 290, 98, Hex(0x07090b));
    c.Ring(100, 290, 98, 2, pal::kFrame);
    c.Ring(100, 290, 90, 1, WithAlpha(pal::kFrame, 0.6f));
    // Side read-outs.
    TextStyle small{Face::Mono, 11, pal::kDimText, 1};
    const char* left[] = {"UPLINK ........ OK", "PROXY CHAIN ... 0", "TRACE ......... IDLE", "CPU ........... 1 GHz"};
    for (int i = 0; i < 4; ++i)
        DrawText(c, small, 92, 430 + 18 * i, left[i]);
    const char* right[] = {"NODES ONLINE", "EU-WEST  ####", "US-EAST  ###", "UK-LON   #####"};
    for (int i = 0; i < 4; ++i)
        DrawText(c, small, 1254, 180 + 18 * i, right[i]);
    for (int i = 0; i < 9; ++i)
        c.FillRect(1254 + (i % 3) * 34, 270 + (i / 3) * 14, 1254 + (i % 3) * 34 + 28, 278 + (i / 3) * 14,
                   i % 4 == 3 ? pal::kOrange : pal::kAccentDim);
    // Bottom status strip.
    c.FillRect(0, 800, W, 801, pal::kFrame);
    c.VerticalGradient(0, 801, W, 840, pal::kTitleTop, Hex(0x060809));
    DrawText(c, small, 120, 825, "SESSION: ANONYMOUS   //   LINK: ENCRYPTED   //   ALL ACTIVITY IS SIMULATED");
    DrawScanlines(c, 0, 0, W, H, 0.18f);
    return c;
}

Canvas SideStrip()
{
    Canvas c(11, 900, Hex(0x060809));
    for (int y = 0; y < 900; y += 32)
        c.FillRect(0, y, 11, y + 1, WithAlpha(pal::kGrid, 0.35f));
    c.FillRect(5, 0, 6, 900, WithAlpha(pal::kGrid, 0.5f));
    for (int y = 0; y < 900; y += 3)
        c.FillRect(0, y, 11, y + 1, {0, 0, 0, 0.18f});
    return c;
}

Canvas BackgroundTile()
{
    Canvas c(352, 352, Hex(0x050607));
    Random rnd(352);
    for (int x = 0; x < 352; x += 32)
        c.FillRect(x, 0, x + 1, 352, WithAlpha(pal::kGrid, 0.45f));
    for (int y = 0; y < 352; y += 32)
        c.FillRect(0, y, 352, y + 1, WithAlpha(pal::kGrid, 0.45f));
    for (int i = 0; i < 40; ++i) {
        int x = rnd.Int(11) * 32, y = rnd.Int(11) * 32;
        c.FillRect(x - 1, y - 1, x + 2, y + 2, WithAlpha(pal::kAccentDim, 0.5f));
    }
    return c;
}

Canvas SpinningLogo()
{
    Canvas c(192, 192);
    float m = 96;
    c.Ring(m, m, 86, 3, pal::kAccent);
    for (int q = 0; q < 3; ++q)
        c.Arc(m, m, 74, 6, q * 120.0f, q * 120.0f + 80, WithAlpha(pal::kAccent, 0.75f));
    for (int d = 0; d < 60; ++d) {
        float a = d * 6 * 3.14159f / 180;
        float r0 = d % 5 == 0 ? 56.0f : 61.0f;
        c.Line(m + std::cos(a) * r0, m + std::sin(a) * r0, m + std::cos(a) * 65, m + std::sin(a) * 65, 1.2f,
               WithAlpha(pal::kAccent, 0.6f));
    }
    // A kestrel's stylised wing: the letter K drawn from two strokes inside a hexagon.
    std::vector<Point> hex;
    for (int i = 0; i < 6; ++i)
        hex.push_back({m + std::cos(i * 1.0472f) * 44, m + std::sin(i * 1.0472f) * 44});
    for (int i = 0; i < 6; ++i)
        c.Line(hex[i].x, hex[i].y, hex[(i + 1) % 6].x, hex[(i + 1) % 6].y, 2.5f, pal::kAccent);
    c.Line(80, 70, 80, 122, 7, pal::kAccent);
    c.Line(84, 98, 112, 70, 7, pal::kAccent);
    c.Line(90, 92, 114, 122, 7, pal::kAccent);
    c.FillCircle(m + 86, m, 5, pal::kOrange);
    c.Glow(pal::kAccent, 4, 0.45f);
    return c;
}

Canvas SlidingBar()
{
    Canvas c(1024, 16);
    for (int y = 0; y < 16; ++y) {
        float t = 1 - std::fabs(y - 7.5f) / 8;
        c.FillRect(0, y, 1024, y + 1, WithAlpha(pal::kAccent, 0.35f * t * t));
    }
    c.FillRect(0, 7, 1024, 9, WithAlpha(pal::kAccent, 0.6f));
    for (int x = 0; x < 64; ++x) { // fade the ends into the screen frame
        float t = 1 - x / 64.0f;
        for (int y = 0; y < 16; ++y) {
            c.At(x, y).a *= 1 - t;
            c.At(1023 - x, y).a *= 1 - t;
        }
    }
    return c;
}

float Smoothstep(float edge0, float edge1, float x)
{
    float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

Canvas SlidingWorldMap(const LandMask& mask)
{
    // A faint dot matrix: it sweeps across the operations screen and over the side read-outs, so it stays
    // well below the text in brightness, and its sides and the far south fade out instead of ending in
    // hard edges (Antarctica would otherwise end in a straight line at the picture's bottom).
    constexpr int W = 1024, H = 512;
    constexpr float kSideFade = 300.0f;
    Canvas c(W, H);
    for (int y = 0; y < H; ++y) {
        const float south = 1.0f - Smoothstep(360.0f, 450.0f, float(y));
        const float north = Smoothstep(0.0f, 24.0f, float(y));
        for (int x = 0; x < W; ++x) {
            float a = mask.At(x, y);
            if (a <= 0)
                continue;
            const float sides = Smoothstep(0.0f, kSideFade, float(x)) * Smoothstep(0.0f, kSideFade, float(W - 1 - x));
            a *= sides * south * north;
            if (a <= 0)
                continue;
            // Dots only: the pixels between them stay fully transparent, which a software renderer skips.
            if (x % 4 == 0 && y % 4 == 0)
                c.At(x, y) = WithAlpha(pal::kAccent, a * 0.34f);
        }
    }
    return c;
}

Canvas MouseCursor()
{
    Canvas c(32, 32);
    std::vector<Point> arrow = {{1, 1}, {1, 22}, {6.5f, 17}, {10.5f, 26}, {14, 24.5f}, {10, 16}, {17, 16}};
    Canvas shape(32, 32);
    shape.FillPolygons({arrow}, pal::kAccent);
    c.Draw(shape, 0, 0);
    for (size_t i = 0; i < arrow.size(); ++i)
        c.Line(arrow[i].x, arrow[i].y, arrow[(i + 1) % arrow.size()].x, arrow[(i + 1) % arrow.size()].y, 1.2f,
               pal::kVoid);
    return c;
}

Canvas Keyboard()
{
    Canvas c(770, 265);
    c.FillRoundRect(0, 0, 770, 265, 8, WithAlpha(pal::kPanel, 0.96f));
    c.StrokeRoundRect(0, 0, 770, 265, 8, 1.5f, pal::kFrameBright);
    const char* rows[4] = {"1234567890", "QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM,.-"};
    TextStyle ts{Face::Mono, 20, pal::kLabel, 0};
    for (int r = 0; r < 4; ++r)
        for (int k = 0; rows[r][k]; ++k) {
            int x = 25 + 60 * k, y = 20 + 60 * r;
            c.FillRoundRect(float(x), float(y), x + 40.0f, y + 40.0f, 4, pal::kTitleTop);
            c.StrokeRoundRect(float(x), float(y), x + 40.0f, y + 40.0f, 4, 1, pal::kFrameBright);
            DrawTextCentred(c, ts, x + 20.0f, y + 20.0f, std::string(1, rows[r][k]));
        }
    auto wide = [&](int y, const char* label, Rgba col) {
        c.FillRoundRect(625, float(y), 745, y + 40.0f, 4, WithAlpha(col, 0.2f));
        c.StrokeRoundRect(625, float(y), 745, y + 40.0f, 4, 1.5f, col);
        DrawTextCentred(c, TextStyle{Face::Mono, 14, col, 1}, 685, y + 20.0f, label);
    };
    wide(20, "BACKSPACE", pal::kOrange);
    wide(140, "ENTER", pal::kAccent);
    return c;
}

Canvas MenuPanel()
{
    // Own frame with a slim title strip: page titles are drawn at y 29, list rows from y 52.
    constexpr int S = 512;
    // Square and opaque to its edges: the menu draws it as a plain copy, without blending, every frame.
    Canvas c(S, S, pal::kPanel);
    for (int x = 20; x < S - 4; x += 40)
        c.FillRect(x, 22, x + 1, S - 4, WithAlpha(pal::kGrid, 0.4f));
    DrawScanlines(c, 2, 22, S - 2, S - 2, 0.12f);
    c.VerticalGradient(2, 2, S - 2, 20, pal::kTitleTop, pal::kTitleBottom);
    c.FillRect(2, 20, S - 2, 21, pal::kFrame);
    c.FillRect(8, 6, 11, 16, pal::kAccent);
    TextStyle tag{Face::Mono, 11, pal::kDimText, 1};
    DrawText(c, tag, 18, 15, "OPERATOR CONSOLE");
    DrawText(c, tag, S - 12 - TextWidth(tag, "KESTRUNE//MENU"), 15, "KESTRUNE//MENU");
    // Row guides under the seven list rows (rows start at y 52, 30 pixels apart).
    for (int r = 0; r < 7; ++r)
        c.FillRect(50, 52 + 30 * r + 29, 350, 52 + 30 * r + 30, WithAlpha(pal::kGrid, 0.9f));
    // The note box: two lines of notes from x 70; as wide as the panel allows below the profile buttons.
    DrawRecess(c, 40, 262, 472, 300);
    // Lower half: a faint seal and a status line, well below every list and note.
    float cx = S / 2.0f, cy = 400;
    c.Ring(cx, cy, 58, 2, WithAlpha(pal::kFrame, 0.7f));
    c.Ring(cx, cy, 46, 1, WithAlpha(pal::kFrame, 0.5f));
    for (int d = 0; d < 48; ++d) {
        float a = d * 7.5f * 3.14159f / 180;
        c.Line(cx + std::cos(a) * 60, cy + std::sin(a) * 60, cx + std::cos(a) * 64, cy + std::sin(a) * 64, 1,
               WithAlpha(pal::kFrame, 0.7f));
    }
    DrawTextCentred(c, TextStyle{Face::Mono, 40, WithAlpha(pal::kAccentDim, 0.55f), 0}, cx, cy, "K");
    c.StrokeRect(0, 0, S, S, pal::kFrameBright);
    DrawCornerBrackets(c, 0, 0, S, S, 16, pal::kAccentDim);
    // The footer stays empty: the menu draws the key hints that fit each page there.
    c.FillRect(40, S - 32, S - 40, S - 31, WithAlpha(pal::kGrid, 0.9f));
    return c;
}

Canvas MenuCursor()
{
    Canvas c(300, 30);
    c.HorizontalGradient(0, 0, 300, 30, WithAlpha(pal::kAccent, 0.30f), WithAlpha(pal::kAccent, 0.0f));
    c.FillRect(0, 0, 4, 30, pal::kAccent);
    c.FillRect(0, 0, 300, 1, WithAlpha(pal::kAccent, 0.5f));
    c.FillRect(0, 29, 300, 30, WithAlpha(pal::kAccent, 0.5f));
    c.FillPolygons({{{8, 10}, {14, 15}, {8, 20}}}, pal::kAccent);
    return c;
}

Canvas SliderBase()
{
    Canvas c(220, 14);
    c.FillRect(0, 4, 220, 10, pal::kRecess);
    c.StrokeRect(0, 4, 220, 10, pal::kFrameBright);
    for (int i = 0; i <= 10; ++i)
        c.FillRect(10 + i * 20, i % 5 == 0 ? 0 : 2, 11 + i * 20, i % 5 == 0 ? 14 : 12, pal::kFrame);
    return c;
}

Canvas SliderKnob()
{
    Canvas c(20, 14);
    c.FillRoundRect(2, 0, 18, 14, 2, pal::kAccent);
    c.FillRect(9, 3, 11, 11, pal::kVoid);
    return c;
}

Canvas CheckBox(bool checked)
{
    Canvas c(20, 20);
    c.FillRoundRect(1, 1, 19, 19, 2, checked ? WithAlpha(pal::kAccent, 0.2f) : pal::kRecess);
    c.StrokeRoundRect(1, 1, 19, 19, 2, 1.5f, checked ? pal::kAccent : pal::kFrameBright);
    if (checked) {
        c.Line(5, 10, 9, 14.5f, 2.5f, pal::kAccent);
        c.Line(9, 14.5f, 15.5f, 5.5f, 2.5f, pal::kAccent);
    }
    return c;
}

Canvas ProfileButton(bool load)
{
    // The picture is drawn 5 pixels up and left of the button's click area (128 x 32, exclusive bounds):
    // the plate covers exactly the pixels that answer a click, so every part of it responds.
    constexpr int W = 133, H = 37, F = 6;
    Canvas c(W, H);
    const Rgba col = load ? pal::kAccent : pal::kWarning;
    const Rgba label = load ? pal::kAccent : Hex(0xff4a4a);
    c.FillRoundRect(F, F, W, H, 3, WithAlpha(pal::kPanel, 0.97f));
    c.VerticalGradient(F + 1, F + 1, W - 1, H - 1, WithAlpha(col, 0.16f), WithAlpha(col, 0.04f));
    c.StrokeRoundRect(F, F, W, H, 3, 1.5f, col);
    c.FillRect(F + 3, F + 4, F + 6, H - 4, col);
    const float cy = (F + H) / 2.0f;
    if (load) {
        c.FillPolygons({{{F + 16.0f, cy - 7}, {F + 28.0f, cy}, {F + 16.0f, cy + 7}}}, col);
    } else {
        c.Line(F + 16, cy - 6, F + 28, cy + 6, 3, col);
        c.Line(F + 28, cy - 6, F + 16, cy + 6, 3, col);
    }
    DrawTextCentred(c, TextStyle{Face::Mono, 14, label, 2}, (F + 34 + W - 6) / 2.0f, cy, load ? "LOAD" : "DELETE");
    return c;
}

Canvas MenuButtonsStrip()
{
    Canvas c(256, 64);
    c.Draw(MakeButton(120, 26, "Play", false), 4, 4);
    c.Draw(MakeButton(120, 26, "Play", true), 132, 4);
    c.Draw(MakeButton(120, 26, "Back", false), 4, 34);
    c.Draw(MakeButton(120, 26, "Back", true), 132, 34);
    return c;
}

Canvas AaLine()
{
    Canvas c(16, 16);
    c.Line(0, 8, 16, 8, 2, {1, 1, 1, 1});
    return c;
}

} // namespace

void GenerateMenuPictures(Output& out)
{
    LandMask mask;
    if (!BuildLandMask(out.dataDir + "/geo/land-rings.txt", 1024, 512, mask))
        out.Fail("cannot read the land outlines");
    out.Picture(kDir + "res-mousecursor.png", MouseCursor());
    out.Picture(kDir + "res-background-main.png", MainBackground());
    out.Picture(kDir + "res-background-main-leftright.png", SideStrip());
    out.Picture(kDir + "kez-main-bgpattern.png", BackgroundTile());
    out.Picture(kDir + "res-keyboard.png", Keyboard());
    out.Picture(kDir + "menu-ea-buttons.png", MenuButtonsStrip());
    out.Picture(kDir + "res-menu-spinninglogo.png", SpinningLogo());
    out.Picture(kDir + "res-menu-slidingbar.png", SlidingBar());
    if (mask.width > 0)
        out.Picture(kDir + "res-menu-slidingworldmap.png", SlidingWorldMap(mask));
    out.Picture(kDir + "res-aaline.png", AaLine());
    out.Picture(kDir + "res-menu-background.png", MenuPanel());
    out.Picture(kDir + "res-menu-cursor.png", MenuCursor());
    out.Picture(kDir + "menu-options-slider-base.png", SliderBase());
    out.Picture(kDir + "menu-options-slider.png", SliderKnob());
    out.Picture(kDir + "menu-options-check-0.png", CheckBox(false));
    out.Picture(kDir + "menu-options-check-1.png", CheckBox(true));
    out.Picture(kDir + "res-menu-button-profile-delete.png", ProfileButton(false));
    out.Picture(kDir + "res-menu-button-profile-load.png", ProfileButton(true));
}

} // namespace assetgen
