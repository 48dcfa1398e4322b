// The "kez-black" skin: every window frame, button, mark and marker of the game screen.
#include "Generators.h"

#include "Palette.h"
#include "Random.h"
#include "Text.h"
#include "Widgets.h"

#include <cmath>
#include <string>

namespace assetgen {

namespace {

// Every picture path below starts with this folder. Output::Picture puts the game directory in
// front of it, so names such as "toolbar/..." end up in subfolders of the skin.
const std::string kSkin = "kez-skins/kez-black/";
// All tool windows share this 630 by 380 size. Inner coordinates written as kToolW - 14 or kToolH
// - 14 keep a 14-pixel margin from the right or bottom edge.
constexpr int kToolW = 630, kToolH = 380;
// Size of the system-message and paused boxes.
constexpr int kBoxW = 320, kBoxH = 345;
// Single-precision pi used by the toolbar star.
constexpr float kPiF = 3.14159265f;

// Writes the idle and hover images of one button from the same label and kind; only the hover flag
// passed to MakeButton differs. The name is skin + base + suffix + ".png". For example, base
// "kezgui-button-ok" with "-0"/"-1" gives kezgui-button-ok-0.png and kezgui-button-ok-1.png, while
// an empty normal suffix with "-over" gives kezgui-button-login.png and
// kezgui-button-login-over.png.
void ButtonPair(Output& out, const std::string& base, const std::string& suffixNormal, const std::string& suffixHover,
                int w, int h, const std::string& label, ButtonKind kind = ButtonKind::Normal)
{
    out.Picture(kSkin + base + suffixNormal + ".png", MakeButton(w, h, label, false, kind));
    out.Picture(kSkin + base + suffixHover + ".png", MakeButton(w, h, label, true, kind));
}

// Small monospace label with its baseline at the given y. It defaults to the dim text colour at
// size 11.
void Caption(Canvas& c, int x, int baseline, const std::string& text, Rgba color = pal::kDimText, int size = 11)
{
    DrawText(c, TextStyle{Face::Mono, size, color, 1}, x, baseline, text);
}

Canvas ConsoleWindow()
{
    // A tall recess for output and a 24-pixel one under it for the input line. The ">" prompt's
    // baseline at 356 falls within that lower recess's span of 340..364.
    Canvas c = MakeWindow(kToolW, kToolH, "Command console", "tty0");
    DrawRecess(c, 14, 34, kToolW - 14, 334);
    DrawRecess(c, 14, 340, kToolW - 14, 364);
    Caption(c, 5, 356, ">", pal::kAccent, 13);
    return c;
}

Canvas TextWindow(const std::string& title, const std::string& tag)
{
    Canvas c = MakeWindow(kToolW, kToolH, title, tag);
    // One recess filling the window below the title area, with 14-pixel margins on the left, right
    // and bottom.
    DrawRecess(c, 14, 34, kToolW - 14, kToolH - 14);
    return c;
}

Canvas RowsWindow(const std::string& title, const std::string& tag, int firstY)
{
    Canvas c = MakeWindow(kToolW, kToolH, title, tag);
    // Each row is a 38-pixel stripe plus a 1-pixel grid line on a 40-pixel pitch. The test y + 38
    // < kToolH stops before a stripe passes the bottom. With firstY 43, stripes start at 43, 83,
    // ... 323 (323 + 38 = 361); 363 is rejected because 401 >= 380, which leaves eight rows.
    for (int y = firstY; y + 38 < kToolH; y += 40) {
        c.FillRect(14, y, kToolW - 14, y + 38, WithAlpha(pal::kRecess, 0.6f));
        c.FillRect(14, y + 38, kToolW - 14, y + 39, WithAlpha(pal::kGrid, 1));
    }
    return c;
}

Canvas FirewallWindow()
{
    Canvas c = MakeWindow(kToolW, kToolH, "Firewall attack", "ice-breaker");
    // The matrix cells below are 18 by 8 on a 20 by 10 pitch from (117, 77). The last cell ends at
    // x 497 + 18 = 515 and y 267 + 8 = 275, inside this recess's 107..525 by 68..283.
    DrawRecess(c, 107, 68, 525, 283, "firewall matrix 20x20");
    for (int col = 0; col < 20; ++col)
        for (int row = 0; row < 20; ++row) {
            int x = 117 + 20 * col, y = 77 + 10 * row;
            c.StrokeRect(x, y, x + 18, y + 8, WithAlpha(pal::kGrid, 1));
        }
    // Left gutter: the layers of the wall, purely decorative.
    for (int i = 0; i < 8; ++i) {
        // Eight bars 24 pixels apart. The filled width shrinks by 6 per layer, from 60 to 18,
        // while the red alpha rises from 0.18 to 0.53. The outline keeps the full 22..82 width, so
        // the unfilled part stays visible.
        int y = 80 + 24 * i;
        c.FillRect(22, y, 22 + 60 - 6 * i, y + 14, WithAlpha(pal::kWarning, 0.18f + 0.05f * i));
        c.StrokeRect(22, y, 82, y + 14, pal::kGrid);
    }
    Caption(c, 22, 290, "LAYERS");
    DrawRecess(c, 14, 320, kToolW - 14, 366);
    return c;
}

Canvas KeyCrackWindow()
{
    Canvas c = MakeWindow(kToolW, kToolH, "Encryption key crack", "rsa-8x8");
    // Holds the 8 by 8 cells drawn next. They are 57 by 28 on a 60 by 30 pitch from (77, 62); the
    // last ends at x 554 and y 300, inside 72..560 by 57..304.
    DrawRecess(c, 72, 57, 560, 304);
    for (int col = 0; col < 8; ++col)
        for (int row = 0; row < 8; ++row) {
            int x = 77 + 60 * col, y = 62 + 30 * row;
            c.FillRect(x, y, x + 57, y + 28, WithAlpha(pal::kPanelLight, 0.9f));
            c.StrokeRect(x, y, x + 57, y + 28, WithAlpha(pal::kFrame, 0.8f));
        }
    Caption(c, 16, 48, "ELAPSED");
    // Column headings "0x0" to "0x7", one per cell column at the same 60-pixel pitch. char('0' +
    // i) gives a single digit because i stays below 8.
    for (int i = 0; i < 8; ++i)
        Caption(c, 98 + 60 * i, 52, std::string("0x") + char('0' + i));
    return c;
}

Canvas RetinaWindow()
{
    Canvas c = MakeWindow(kToolW, kToolH, "Retinal scan bypass", "bio-auth");
    DrawRecess(c, 70, 40, 560, 298);
    // A faint eye behind the control points: iris rings and radial fibres.
    float cx = 315, cy = 170;
    // 72 radial fibres at 5-degree steps (72 × 5 = 360). They run from radius 40 to 118, between
    // the pupil and the outer iris ring at 120.
    for (int i = 0; i < 72; ++i) {
        float a = i * 5 * 3.14159f / 180;
        c.Line(cx + std::cos(a) * 40, cy + std::sin(a) * 40, cx + std::cos(a) * 118, cy + std::sin(a) * 118, 1,
               WithAlpha(pal::kAccentDim, 0.35f));
    }
    c.Ring(cx, cy, 120, 2, WithAlpha(pal::kAccentDim, 0.8f));
    c.Ring(cx, cy, 80, 1, WithAlpha(pal::kAccentDim, 0.5f));
    // A near-opaque pupil of radius 38, just inside where the fibres start at 40, then edged with
    // its own ring.
    c.FillCircle(cx, cy, 38, WithAlpha(pal::kVoid, 0.95f));
    c.Ring(cx, cy, 38, 1.5f, WithAlpha(pal::kAccentDim, 0.9f));
    // Almond outline of the eye.
    for (int i = 0; i < 120; ++i) {
        float t0 = i / 120.0f, t1 = (i + 1) / 120.0f;
        // lid(t, s) maps t from 0 to 1 onto x 90..540 and moves y up (s = -1) or down (s = +1) by
        // 125·sin(πt). Both lids therefore meet at the corners (t = 0 and 1, y = cy). At t = 0.5
        // they reach x 315 = cx, 125 pixels from centre, which gives y 45 and 295, inside the
        // recess's 40..298.
        auto lid = [&](float t, float s) { return Point{90 + t * 450, cy + s * 125 * std::sin(t * 3.14159f)}; };
        // Each of the 120 steps draws one segment of the upper lid (a to b) and one of the lower
        // lid (d to e).
        Point a = lid(t0, -1), b = lid(t1, -1), d = lid(t0, 1), e = lid(t1, 1);
        c.Line(a.x, a.y, b.x, b.y, 1.5f, WithAlpha(pal::kFrame, 0.9f));
        c.Line(d.x, d.y, e.x, e.y, 1.5f, WithAlpha(pal::kFrame, 0.9f));
    }
    Caption(c, 76, 292, "CONTROL POINTS 5x5");
    return c;
}

Canvas DosWindow()
{
    Canvas c = MakeWindow(kToolW, kToolH, "Denial of service", "flood");
    DrawRecess(c, 106, 30, 416, 150, "bandwidth graph");
    // Horizontal grid lines every 15 pixels at y 44, 59, 74, 89, 104 and 119, inside the graph
    // recess's 30..150.
    for (int y = 44; y < 134; y += 15)
        c.FillRect(111, y, 411, y + 1, WithAlpha(pal::kGrid, 1));
    // Four slider tracks 30 pixels apart. Each channel label's baseline sits 17 pixels below its
    // track's top y.
    for (int k = 0; k < 4; ++k) {
        DrawSliderTrack(c, 20, 175 + 30 * k, 300, 20, 24);
        Caption(c, 350, 192 + 30 * k, "CH-" + std::to_string(k + 1));
    }
    DrawRecess(c, 424, 110, kToolW - 14, 160);
    return c;
}

Canvas VoicePrintWindow()
{
    Canvas c = MakeWindow(kToolW, kToolH, "Voiceprint bypass", "audio-auth");
    DrawRecess(c, 105, 30, 415, 160, "voice sample");
    // A 1-pixel base line across the voice sample recess at y 135.
    c.FillRect(110, 135, 410, 136, WithAlpha(pal::kFrame, 1));
    // The array size and the loop bound of 3 must stay in step.
    const char* names[3] = {"SPEED", "WIDTH", "SHIFT"};
    for (int k = 0; k < 3; ++k) {
        DrawSliderTrack(c, 20, 175 + 30 * k, 300, 20, 24);
        Caption(c, 350, 192 + 30 * k, names[k]);
    }
    DrawRecess(c, 424, 164, kToolW - 14, 250);
    return c;
}

Canvas InterfaceWindow()
{
    Canvas c = MakeWindow(kToolW, kToolH, "Server interface", " ");
    // Transfer progress track in the title bar (the tool fills 200 pixels from x 410).
    c.FillRect(408, 12, 612, 28, pal::kRecess);
    c.StrokeRect(408, 12, 612, 28, pal::kFrame);
    // Two file-list panes side by side, spanning x 17..219 and 221..421 and sharing y 40..236. The
    // captions at baseline 52 head each pane.
    DrawRecess(c, 17, 40, 219, 236);
    DrawRecess(c, 221, 40, 421, 236);
    Caption(c, 22, 52, "REMOTE FILES");
    Caption(c, 226, 52, "LOCALHOST FILES");
    DrawRecess(c, 425, 40, kToolW - 14, 236, "camera feed");
    DrawRecess(c, 425, 244, 505, 264);
    // Three 1-pixel rules from x 84 to 400 at y 300, 330 and 360 (284 + 30k + 16).
    for (int k = 0; k < 3; ++k)
        c.FillRect(84, 284 + 30 * k + 16, 400, 284 + 30 * k + 17, WithAlpha(pal::kGrid, 1));
    return c;
}

Canvas FileViewWindow()
{
    Canvas c = MakeWindow(kToolW, kToolH, "File viewer", "read-only");
    DrawRecess(c, 14, 34, kToolW - 14, 322);
    return c;
}

Canvas MessagesWindow()
{
    Canvas c = MakeWindow(kToolW, kToolH, "Messages", "inbox");
    // A left list pane ending at y 326 and a wider reading pane running to 366.
    DrawRecess(c, 14, 36, 232, 326);
    DrawRecess(c, 237, 36, kToolW - 14, 366);
    return c;
}

Canvas HardwareWindow()
{
    Canvas c = MakeWindow(kToolW, kToolH, "Hardware upgrades", "localhost");
    // Three rows of ten 44-pixel slots on a 50-pixel pitch, covering x 20..514. Each slot's number
    // 1..10 is drawn at size 9 near its bottom-left corner in 60% dim text.
    for (int rowY : {60, 130, 200})
        for (int i = 0; i < 10; ++i) {
            int x = 20 + 50 * i;
            c.FillRect(x, rowY, x + 44, rowY + 44, WithAlpha(pal::kRecess, 0.9f));
            c.StrokeRect(x, rowY, x + 44, rowY + 44, pal::kGrid);
            Caption(c, x + 3, rowY + 41, std::to_string(i + 1), WithAlpha(pal::kDimText, 0.6f), 9);
        }
    DrawRecess(c, 14, 247, kToolW - 14, 270); // the shop's message line
    return c;
}

// kind 0 draws the brick wall in orange and kind 1 the chip in the highlight colour. Every other
// value, 2 included, draws the shield in the label colour.
Canvas HardwareIcon(int kind)
{
    Canvas c(44, 44);
    Rgba col = kind == 0 ? pal::kOrange : (kind == 1 ? pal::kAccent : pal::kLabel);
    c.FillRoundRect(1, 1, 43, 43, 4, WithAlpha(col, 0.16f));
    c.StrokeRoundRect(1, 1, 43, 43, 4, 1.5f, col);
    if (kind == 0) { // firewall: brick wall
        // Four brick rows 7 pixels apart. Odd rows shift by 7 for a running bond, and b starts at
        // -1 so that shifted rows still begin with a partial brick. max/min clip every brick to x
        // 8..36; for example, row 1 with b = -1 gives x = 8 - 14 + 7 = 1, cut to 8..13.
        for (int row = 0; row < 4; ++row)
            for (int b = -1; b < 3; ++b) {
                int x = 8 + b * 14 + (row % 2) * 7, y = 9 + row * 7;
                c.FillRect(std::max(8, x), y, std::min(36, x + 12), y + 5, col);
            }
    } else if (kind == 1) { // CPU: chip with pins
        // The chip body is an 18-pixel square with a 10-pixel void hollow cut into it next.
        c.FillRect(13, 13, 31, 31, col);
        c.FillRect(17, 17, 27, 27, pal::kVoid);
        // Four pins per side on a 5-pixel pitch (14, 19, 24, 29), each 2 wide. They sit at 7..12
        // above and left of the body and at 32..37 below and right of it.
        for (int i = 0; i < 4; ++i) {
            int p = 14 + i * 5;
            c.FillRect(p, 7, p + 2, 12, col);
            c.FillRect(p, 32, p + 2, 37, col);
            c.FillRect(7, p, 12, p + 2, col);
            c.FillRect(32, p, 37, p + 2, col);
        }
    } else { // integrity: shield
        // One six-point outline, wrapped as the single entry of the polygon list that FillPolygons
        // takes. The two void lines after it cut a tick into the shield.
        std::vector<std::vector<Point>> shield = {{{22, 7}, {35, 12}, {34, 25}, {22, 37}, {10, 25}, {9, 12}}};
        c.FillPolygons(shield, col);
        c.Line(16, 22, 21, 27, 3, pal::kVoid);
        c.Line(21, 27, 29, 16, 3, pal::kVoid);
    }
    return c;
}

// Chooses one of four marks. Objectives (achievement false) get a rounded box holding a tick when
// done or a dash when not. Achievements get a star when done or a padlock when not. The early
// return keeps the objective mark from reaching the achievement drawing.
Canvas StatusMark(bool done, bool achievement)
{
    Canvas c(36, 36);
    if (!achievement) {
        c.FillRoundRect(4, 4, 32, 32, 3, done ? WithAlpha(pal::kAccent, 0.2f) : WithAlpha(pal::kRecess, 0.9f));
        c.StrokeRoundRect(4, 4, 32, 32, 3, 2, done ? pal::kAccent : pal::kFrameBright);
        if (done) {
            c.Line(10, 18, 16, 25, 3.5f, pal::kAccent);
            c.Line(16, 25, 27, 11, 3.5f, pal::kAccent);
        } else {
            c.FillRect(12, 17, 24, 19, pal::kFrameBright);
        }
        return c;
    }
    if (done) { // unlocked: a star in the highlight colour
        std::vector<Point> star;
        // Ten points at 36-degree steps, starting straight up at -90 degrees. Even i uses outer
        // radius 16 and odd i inner radius 7, which makes a five-pointed star centred at (18, 19).
        for (int i = 0; i < 10; ++i) {
            float a = -3.14159f / 2 + i * 3.14159f / 5, r = i % 2 ? 7.0f : 16.0f;
            star.push_back({18 + std::cos(a) * r, 19 + std::sin(a) * r});
        }
        c.FillPolygons({star}, pal::kAccent);
        c.Glow(pal::kAccent, 2, 0.5f);
    } else { // locked: a padlock in grey
        // The shackle is a half ring of radius 7. The two 3-wide legs at x 11..14 and 22..25 join
        // its ends to the body below.
        c.Arc(18, 15, 7, 3, 180, 360, pal::kFrameBright);
        c.FillRect(11, 14, 14, 18, pal::kFrameBright);
        c.FillRect(22, 14, 25, 18, pal::kFrameBright);
        c.FillRoundRect(8, 17, 28, 31, 2, pal::kFrameBright);
        // The keyhole is a void circle with a void slot hanging under it.
        c.FillCircle(18, 23, 2.5f, pal::kVoid);
        c.FillRect(17, 23, 19, 28, pal::kVoid);
    }
    return c;
}

Canvas ServerLock(int which)
{
    // Only which 2 gets a 128 canvas: its ring sits at radius 58 and its triangle bases at 62
    // around centre 64. The other styles fit in 96.
    int size = which == 2 ? 128 : 96;
    Canvas c(size, size);
    float m = size / 2.0f;
    if (which == 1) { // four bracket arcs spinning one way; tight, so the label text beside the server stays clear
        // Each bracket covers 66 degrees of its quadrant (12..78), which leaves 24-degree gaps
        // across the axes.
        for (int q = 0; q < 4; ++q)
            c.Arc(m, m, 17, 2.5f, q * 90.0f + 12, q * 90.0f + 78, pal::kAccent);
        // Four short ticks on the diagonals (45 + 90q degrees), from radius 10 to 15, inside the
        // brackets at 17.
        for (int q = 0; q < 4; ++q) {
            float a = q * 3.14159f / 2 + 3.14159f / 4;
            c.Line(m + std::cos(a) * 10, m + std::sin(a) * 10, m + std::cos(a) * 15, m + std::sin(a) * 15, 1.5f,
                   pal::kAccent);
        }
    } else if (which == 2) { // outer dashed ring with inward triangles, the other way round
        // 24 dashes at 15-degree steps, each 8 degrees long, with 7-degree gaps between them.
        for (int d = 0; d < 24; ++d)
            c.Arc(m, m, 58, 1.5f, d * 15.0f, d * 15.0f + 8, WithAlpha(pal::kOrange, 0.5f));
        // Three triangles 120 degrees apart. The tip at radius 52 points inward. The base at
        // radius 62 spreads 6 pixels either side along (-sin, cos), the direction perpendicular to
        // the radius.
        for (int q = 0; q < 3; ++q) {
            float a = q * 2 * 3.14159f / 3;
            float ca = std::cos(a), sa = std::sin(a);
            std::vector<Point> tri = {{m + ca * 52, m + sa * 52},
                                      {m + ca * 62 - sa * 6, m + sa * 62 + ca * 6},
                                      {m + ca * 62 + sa * 6, m + sa * 62 - ca * 6}};
            c.FillPolygons({tri}, pal::kOrange);
        }
    } else { // flicker: full cross-hair
        c.Ring(m, m, 44, 1.5f, WithAlpha(pal::kLabel, 0.8f));
        // Four arms run from 2 pixels inside each edge to 10 pixels short of the centre, which
        // leaves the middle open.
        c.Line(m, 2, m, m - 10, 1.5f, pal::kLabel);
        c.Line(m, m + 10, m, size - 2.0f, 1.5f, pal::kLabel);
        c.Line(2, m, m - 10, m, 1.5f, pal::kLabel);
        c.Line(m + 10, m, size - 2.0f, m, 1.5f, pal::kLabel);
    }
    return c;
}

Canvas EmpBlast()
{
    Canvas c(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // d is the distance from the pixel centre to the canvas centre, scaled so that d = 1
            // is radius 128. Pixels beyond that are left untouched.
            float d = std::hypot(x + 0.5f - 128, y + 0.5f - 128) / 128;
            if (d > 1)
                continue;
            // Alpha adds three parts, capped at 1: a sharp core exp(-18d²), a halo that falls to
            // zero at the rim, and a shell that peaks at 0.8 where d = 0.82. At d = 0.82 the core
            // is about 0 and the halo about 0.18^1.6 × 0.55 ≈ 0.035, so alpha is about 0.84.
            float core = std::exp(-d * d * 18);
            float halo = std::pow(1 - d, 1.6f) * 0.55f;
            float shell = std::exp(-std::pow((d - 0.82f) / 0.05f, 2)) * 0.8f;
            float a = std::min(1.0f, core + halo + shell);
            // The colour blends from the accent towards white by 1.2 × core, so the centre, where
            // core is 1, is pure white.
            Rgba col = Mix(pal::kAccent, {1, 1, 1, 1}, std::min(1.0f, core * 1.2f));
            c.At(x, y) = WithAlpha(col, a);
        }
    // The fixed seed makes the discharge arcs the same on every run.
    Random rnd(14);
    // Each arc starts at radius 20 in a random direction and steps outward by 6..12 pixels while
    // its angle wanders by up to ±0.35 radian, until the radius reaches 110. Since each step adds
    // at least 6, an arc has at most 15 segments.
    for (int i = 0; i < 14; ++i) { // arcs of discharge
        float a = rnd.Range(0, 6.283f), r = 20;
        float px = 128 + std::cos(a) * r, py = 128 + std::sin(a) * r;
        while (r < 110) {
            a += rnd.Range(-0.35f, 0.35f);
            r += rnd.Range(6, 12);
            float nx = 128 + std::cos(a) * r, ny = 128 + std::sin(a) * r;
            c.Line(px, py, nx, ny, 1.5f, WithAlpha({1, 1, 1, 1}, 0.8f));
            // Each segment starts where the last one ended, so the arc is one connected line.
            px = nx;
            py = ny;
        }
    }
    return c;
}

Canvas Satellite(bool aligned)
{
    Canvas c(128, 128);
    // aligned changes the body colour from grey to the accent and the feed dot from orange to the
    // accent, and adds a beam and a glow.
    Rgba body = aligned ? pal::kAccent : pal::kFrameBright;
    c.FillCircle(64, 64, 60, WithAlpha(pal::kVoid, 0.55f));
    c.Ring(64, 64, 60, 1.5f, WithAlpha(body, 0.6f));
    // 36 rim ticks at 10-degree steps, reaching in to radius 55. Every ninth tick (0, 90, 180 and
    // 270 degrees) reaches in further, to 50.
    for (int d = 0; d < 36; ++d) {
        float a = d * 10 * 3.14159f / 180;
        float r0 = d % 9 == 0 ? 50.0f : 55.0f;
        c.Line(64 + std::cos(a) * r0, 64 + std::sin(a) * r0, 64 + std::cos(a) * 59, 64 + std::sin(a) * 59, 1,
               WithAlpha(body, 0.6f));
    }
    // The dish faces to the right (angle 0); the game turns the picture.
    c.Arc(52, 64, 30, 5, -60, 60, body);
    // The struts start at points 60 degrees either side of the axis on the radius-30 dish (30·cos
    // 60 = 15, 30·sin 60 ≈ 26) and meet at the feed near x 92.
    c.Line(52 + 15, 64 - 26, 92, 64, 1.5f, body);
    c.Line(52 + 15, 64 + 26, 92, 64, 1.5f, body);
    c.FillCircle(94, 64, 4, aligned ? pal::kAccent : pal::kOrange);
    c.FillCircle(50, 64, 8, pal::kPanelLight);
    c.Ring(50, 64, 8, 2, body);
    if (aligned) {
        // The beam runs from just past the feed dot to x 124, inside the 128-wide picture.
        c.Line(98, 64, 124, 64, 2, WithAlpha(pal::kAccent, 0.9f));
        c.Glow(pal::kAccent, 3, 0.5f);
    }
    return c;
}

Canvas ClickCircle()
{
    Canvas c(32, 32);
    // Two concentric accent rings, radius 13 and 7, in a 32-pixel square.
    c.Ring(16, 16, 13, 2, pal::kAccent);
    c.Ring(16, 16, 7, 1, WithAlpha(pal::kAccent, 0.6f));
    return c;
}

Canvas FadeBar()
{
    Canvas c(32, 256);
    // Each 1-pixel column gets accent alpha 0.28·t², with t = x/31, so the bar fades in from the
    // left. At x 15, t ≈ 0.48 gives alpha ≈ 0.066. Columns 30 and 31 are overridden with a solid
    // 0.75 edge.
    for (int x = 0; x < 32; ++x) {
        float t = x / 31.0f;
        Rgba col = WithAlpha(pal::kAccent, 0.28f * t * t);
        if (x >= 30)
            col = WithAlpha(pal::kAccent, 0.75f);
        c.FillRect(x, 0, x + 1, 256, col);
    }
    return c;
}

Canvas SliderKnob()
{
    Canvas c(20, 24);
    // A label-coloured rounded body with a white sheen fading from 0.3 to 0 over y 1..12. A void
    // outline follows, then a red 2-pixel stripe at x 9..11 as the grip mark.
    c.FillRoundRect(1, 0, 19, 24, 3, pal::kLabel);
    c.VerticalGradient(2, 1, 18, 12, {1, 1, 1, 0.3f}, {1, 1, 1, 0});
    c.StrokeRoundRect(1, 0, 19, 24, 3, 1, pal::kVoid);
    c.FillRect(9, 5, 11, 19, pal::kWarning);
    return c;
}

Canvas Toggle(bool on)
{
    Canvas c(56, 20);
    // A corner radius of 9 on the 18-high body makes both ends fully round.
    c.FillRoundRect(0, 1, 56, 19, 9, on ? WithAlpha(pal::kAccent, 0.25f) : pal::kRecess);
    c.StrokeRoundRect(0, 1, 56, 19, 9, 1.5f, on ? pal::kAccent : pal::kFrameBright);
    // on moves the knob from x 10 to 46. The text goes to the free side: "ON" is centred at x 22,
    // left of the knob, and "OFF" at x 33, right of it.
    c.FillCircle(on ? 46.0f : 10.0f, 10, 6, on ? pal::kAccent : pal::kFrameBright);
    DrawTextCentred(c, TextStyle{Face::Mono, 10, on ? pal::kAccent : pal::kDimText, 0}, on ? 22.0f : 33.0f, 10,
                    on ? "ON" : "OFF");
    return c;
}

Canvas FileMarker(bool selected)
{
    Canvas c(199, 15);
    // Selected uses warning red at 0.16 fill, otherwise the accent at 0.10. Both get a solid
    // 3-pixel left stripe and a half-alpha outline in the same colour.
    Rgba col = selected ? pal::kWarning : pal::kAccent;
    c.FillRect(0, 0, 199, 15, WithAlpha(col, selected ? 0.16f : 0.10f));
    c.FillRect(0, 0, 3, 15, col);
    c.StrokeRect(0, 0, 199, 15, WithAlpha(col, 0.5f));
    return c;
}

Canvas ToolbarButton(const std::string& label, bool hover, bool chargeTrack, int width)
{
    Canvas c(width, 40);
    Rgba accent = pal::kAccent;
    // Hover uses a translucent accent fill, an accent outline and a 2-pixel accent bar at the top.
    // Idle uses the panel body with a title-coloured gradient.
    if (hover) {
        c.FillRoundRect(0, 0, float(width), 40, 3, WithAlpha(accent, 0.22f));
        c.StrokeRoundRect(0, 0, float(width), 40, 3, 1.5f, accent);
        c.FillRect(2, 2, width - 2, 4, accent);
    } else {
        c.FillRoundRect(0, 0, float(width), 40, 3, pal::kPanelLight);
        c.VerticalGradient(1, 1, width - 1, 39, pal::kTitleTop, pal::kPanel);
        c.StrokeRoundRect(0, 0, float(width), 40, 3, 1, pal::kFrame);
    }
    // Widths under 60 get 18-point text; wider buttons get 12-point text.
    TextStyle ts{Face::Mono, width < 60 ? 18 : 12, hover ? pal::kAccent : pal::kLabel, 1};
    // The "*" label becomes a star in the text colour and returns early, so neither chargeTrack
    // nor the label text applies to it.
    if (label == "*") { // achievements: a five-pointed star
        std::vector<Point> star;
        for (int i = 0; i < 10; ++i) {
            float a = -kPiF / 2 + i * kPiF / 5, r = i % 2 ? 5.0f : 12.0f;
            star.push_back({width / 2.0f + std::cos(a) * r, 21 + std::sin(a) * r});
        }
        c.FillPolygons({star}, ts.color);
        return c;
    }
    // Moves the label up to baseline 11 and adds an empty recess at fixed x 12..89 and y 18..28.
    // It does not scale with width; the entries that set this flag are all 100 wide.
    if (chargeTrack) {
        DrawTextCentred(c, ts, width / 2.0f, 11, label);
        c.FillRect(12, 18, 89, 28, pal::kRecess);
        c.StrokeRect(12, 18, 89, 28, hover ? pal::kAccentDim : pal::kFrame);
    } else {
        DrawTextCentred(c, ts, width / 2.0f, width < 60 ? 20.0f : 15.0f, label);
        // An underline 30 pixels in from each side, for example 30..70 on a 100-wide button.
        // Narrow buttons get none.
        if (width >= 60)
            c.FillRect(30, 28, width - 30, 29, hover ? accent : pal::kFrame);
    }
    return c;
}

Canvas Toolbar()
{
    constexpr int W = 1420, H = 110;
    Canvas c(W, H);
    // The top band stays clear: the map's scroll readout sits just above the buttons.
    constexpr int kTop = 13;
    // The panel runs to H + 8, beyond the 110-pixel canvas, so only its top corners show rounded.
    c.FillRoundRect(0, kTop, W, H + 8, 8, WithAlpha(pal::kPanel, 0.97f));
    c.VerticalGradient(2, kTop + 2, W - 2, 40, pal::kTitleTop, WithAlpha(pal::kPanel, 0.0f));
    c.StrokeRoundRect(0, kTop, W, H + 8, 8, 1.5f, pal::kFrameBright);
    // A 2-pixel accent-dim rule along the top edge from x 200 to 1220.
    c.FillRect(200, kTop, 1220, kTop + 2, pal::kAccentDim);
    DrawScanlines(c, 2, kTop + 4, W - 2, H, 0.1f);
    // Status display for the status window (480..940 across, 60..105 down).
    DrawRecess(c, 474, 62, 946, 106);
    // Brand at both ends, inside the part a 1280-wide screen still shows.
    TextStyle brand{Face::Mono, 20, pal::kAccent, 3};
    DrawText(c, brand, 88, 48, "KESTRUNE");
    Caption(c, 88, 66, "LOCALHOST TERMINAL", pal::kDimText, 10);
    Caption(c, 88, 80, "v1.0  //  SECURE LINK", pal::kDimText, 10);
    // A six-segment meter with the first four segments lit.
    for (int i = 0; i < 6; ++i)
        c.FillRect(88 + i * 22, 90, 88 + i * 22 + 18, 96, i < 4 ? pal::kAccentDim : pal::kGrid);
    Caption(c, 1210, 48, "NODE STATUS", pal::kDimText, 10);
    // Eight status dots 14 pixels apart; every third one (i = 2 and 5) is orange.
    for (int i = 0; i < 8; ++i)
        c.FillCircle(1216 + i * 14, 62, 3.5f, i % 3 == 2 ? pal::kOrange : pal::kAccentDim);
    Caption(c, 1210, 86, "TRACE MONITOR", pal::kDimText, 10);
    return c;
}

Canvas ToolbarTop()
{
    constexpr int W = 2560, H = 50; // drawn centred: wide enough for wide screens
    Canvas c(W, H);
    c.VerticalGradient(0, 0, W, H - 2, Hex(0x0d1114, 0.97f), Hex(0x07090b, 0.94f));
    c.FillRect(0, H - 2, W, H - 1, pal::kFrameBright);
    c.FillRect(0, H - 1, W, H, WithAlpha(pal::kVoid, 0.8f));
    // L is the left edge of a 1024-wide strip centred in the picture: (2560 - 1024) / 2 = 768. The
    // dividers sit at its quarter points, the rule runs under it, and accent ticks stand 36..40
    // pixels outside each end.
    int L = (W - 1024) / 2;
    for (int s : {256, 512, 768})
        c.FillRect(L + s - 3, 6, L + s - 2, 32, pal::kFrame);
    c.FillRect(L, 34, L + 1024, 35, WithAlpha(pal::kGrid, 1));
    c.FillRect(L - 40, 10, L - 36, 28, pal::kAccent);
    c.FillRect(L + 1036, 10, L + 1040, 28, pal::kAccent);
    DrawScanlines(c, 0, 0, W, H - 2, 0.15f);
    return c;
}

Canvas InfoWindow(bool right)
{
    Canvas c(310, 80);
    // With right, the diamond is at x 25 and the panel spans 40..310. Otherwise the diamond is at
    // 285 and the panel spans 0..270. Either way a leader line at y 25 bridges the 15-pixel gap,
    // and the 3-pixel accent edge faces the diamond.
    int sx = right ? 25 : 285; // the server's point within the picture
    int px0 = right ? 40 : 0, px1 = right ? 310 : 270;
    c.FillRoundRect(float(px0), 4, float(px1), 78, 3, Hex(0x050708, 0.72f));
    c.StrokeRoundRect(float(px0), 4, float(px1), 78, 3, 1, WithAlpha(pal::kFrame, 0.9f));
    c.FillRect(right ? px0 : px1 - 3, 4, right ? px0 + 3 : px1, 78, WithAlpha(pal::kAccent, 0.85f));
    c.Line(float(sx), 25, right ? float(px0) : float(px1), 25, 1, WithAlpha(pal::kAccent, 0.7f));
    // Server marker: a diamond with a dot.
    std::vector<Point> diamond = {{float(sx), 18}, {sx + 7.0f, 25}, {float(sx), 32}, {sx - 7.0f, 25}};
    c.FillPolygons({diamond}, Hex(0x050708, 0.9f));
    c.Line(float(sx), 18, sx + 7.0f, 25, 1.5f, pal::kAccent);
    c.Line(sx + 7.0f, 25, float(sx), 32, 1.5f, pal::kAccent);
    c.Line(float(sx), 32, sx - 7.0f, 25, 1.5f, pal::kAccent);
    c.Line(sx - 7.0f, 25, float(sx), 18, 1.5f, pal::kAccent);
    c.FillCircle(sx + 0.5f, 25.5f, 2, pal::kLabel);
    return c;
}

Canvas ScrollBar()
{
    Canvas c(400, 12);
    c.FillRect(0, 3, 400, 9, pal::kRecess);
    c.StrokeRect(0, 3, 400, 9, pal::kFrame);
    // 21 ticks at 20-pixel spacing. Every fifth tick (i % 5 == 0) runs the full 0..12; the others
    // run 2..10. The (i == 20) term moves the last tick to 399..400, so it stays inside the
    // 400-pixel canvas.
    for (int i = 0; i <= 20; ++i)
        c.FillRect(i * 20 - (i == 20), i % 5 == 0 ? 0 : 2, i * 20 + 1 - (i == 20), i % 5 == 0 ? 12 : 10, pal::kFrame);
    // A 2-pixel centre mark at 199..201 in the brighter frame colour.
    c.FillRect(199, 0, 201, 12, pal::kFrameBright);
    return c;
}

Canvas ScrollCursor()
{
    Canvas c(16, 10);
    // An upward triangle with its apex at (8, 0) and its base along the bottom. The extra braces
    // build the list of polygons inline.
    c.FillPolygons({{{8, 0}, {16, 10}, {0, 10}}}, pal::kAccent);
    return c;
}

// paused chooses the "hold" tag and a large PAUSED heading instead of a text recess. It also
// switches the stripes from orange to accent-dim and the seal from "!" to "II", and draws the seal
// 2 pixels lower.
Canvas SystemMessageWindow(const std::string& title, bool paused)
{
    Canvas c = MakeWindow(kBoxW, kBoxH, title, paused ? "hold" : "sys");
    if (paused) {
        DrawTextCentred(c, TextStyle{Face::Mono, 34, pal::kAccent, 6}, kBoxW / 2.0f, 120, "PAUSED");
        DrawTextCentred(c, TextStyle{Face::Mono, 12, pal::kDimText, 1}, kBoxW / 2.0f, 160, "SIMULATION HALTED");
        c.FillRect(60, 180, 260, 181, pal::kFrame);
    } else {
        DrawRecess(c, 14, 34, kBoxW - 14, 136);
    }
    // Hazard band and a faint seal in the lower half.
    Canvas stripes(kBoxW - 28, 12);
    // The stripes are drawn on their own canvas, 28 narrower than the box. Shapes that start at x
    // = -20 or run past the right end are cut to that width before it is placed at (14, 300),
    // inside the 14-pixel margins. Each stripe is 10 wide on a 20-pixel pitch and leans 12 pixels
    // over its 12-pixel height.
    for (int x = -20; x < kBoxW; x += 20)
        stripes.FillPolygons({{{float(x), 0}, {x + 10.0f, 0}, {x + 22.0f, 12}, {x + 12.0f, 12}}},
                             WithAlpha(paused ? pal::kAccentDim : pal::kOrange, 0.5f));
    c.Draw(stripes, 14, 300);
    // Frame rules sit just above (298) and just below (313) the 12-high band at 300..312.
    c.FillRect(14, 298, kBoxW - 14, 299, pal::kFrame);
    c.FillRect(14, 313, kBoxW - 14, 314, pal::kFrame);
    float cx = kBoxW / 2.0f, cy = paused ? 240.0f : 238.0f;
    c.Ring(cx, cy, 36, 2, WithAlpha(pal::kFrame, 0.9f));
    c.Ring(cx, cy, 26, 1, WithAlpha(pal::kFrame, 0.6f));
    DrawTextCentred(c, TextStyle{Face::Mono, 28, WithAlpha(pal::kFrameBright, 0.8f), 0}, cx, cy, paused ? "II" : "!");
    DrawTextCentred(c, TextStyle{Face::Mono, 10, pal::kDimText, 1}, cx, 330,
                    paused ? "KESTRUNE // STANDBY" : "AWAITING OPERATOR INPUT");
    return c;
}

Canvas NewMessageNotifier()
{
    Canvas c(350, 40);
    c.FillRoundRect(0, 0, 350, 40, 4, WithAlpha(pal::kPanel, 0.97f));
    c.StrokeRoundRect(0, 0, 350, 40, 4, 1.5f, pal::kOrange);
    c.FillRect(0, 0, 4, 40, pal::kOrange);
    // Envelope.
    c.StrokeRect(14, 11, 42, 29, pal::kOrange, 2);
    c.Line(15, 12, 28, 22, 2, pal::kOrange);
    c.Line(41, 12, 28, 22, 2, pal::kOrange);
    DrawText(c, TextStyle{Face::Mono, 13, pal::kOrange, 1}, 52, 19, "INCOMING MESSAGE");
    DrawText(c, TextStyle{Face::Mono, 10, pal::kDimText, 1}, 52, 32, "secure channel");
    return c;
}

Canvas TabletArrow(bool right)
{
    Canvas c(71, 40);
    // Three chevrons 14 pixels apart, with alpha rising from 0.45 to 0.95 as k grows. The right
    // arrow places them at 18, 32, 46 and the left arrow at 53, 39, 25, so the brightest is always
    // at the pointing end. dir flips which way each chevron's point at y 20 faces.
    for (int k = 0; k < 3; ++k) {
        float x = right ? 18.0f + k * 14 : 53.0f - k * 14;
        float dir = right ? 1 : -1;
        c.Line(x - dir * 8, 6, x + dir * 8, 20, 4, WithAlpha(pal::kAccent, 0.45f + 0.25f * k));
        c.Line(x + dir * 8, 20, x - dir * 8, 34, 4, WithAlpha(pal::kAccent, 0.45f + 0.25f * k));
    }
    return c;
}

Canvas EscButton(bool hover)
{
    Canvas c = MakeButton(64, 64, "ESC", hover);
    return c;
}

Canvas LevelIntroWindow()
{
    constexpr int W = 1024, H = 600;
    Canvas c(W, H);
    c.FillRoundRect(0, 0, W, H, 6, WithAlpha(pal::kPanel, 0.98f));
    // A 40-pixel grid below the 46-pixel title area, with vertical lines from x 20 and horizontal
    // lines from y 60.
    for (int x = 20; x < W - 4; x += 40)
        c.FillRect(x, 46, x + 1, H - 4, WithAlpha(pal::kGrid, 0.45f));
    for (int y = 60; y < H - 4; y += 40)
        c.FillRect(4, y, W - 4, y + 1, WithAlpha(pal::kGrid, 0.45f));
    DrawScanlines(c, 2, 46, W - 2, H - 2, 0.12f);
    c.VerticalGradient(2, 2, W - 2, 44, pal::kTitleTop, pal::kTitleBottom);
    c.FillRect(2, 44, W - 2, 45, pal::kFrame);
    c.FillRect(8, 12, 12, 34, pal::kAccent);
    TextStyle tag{Face::Mono, 11, pal::kDimText, 1};
    // Right-aligned: x = W - 12 - the measured text width, so the tag ends 12 pixels from the
    // right edge.
    DrawText(c, tag, W - 12 - TextWidth(tag, "MISSION BRIEFING // EYES ONLY"), 27, "MISSION BRIEFING // EYES ONLY");
    // A left recess with an empty caption and a large right recess filling the rest down to 40
    // pixels above the bottom.
    DrawRecess(c, 16, 61, 324, 449, "");
    DrawRecess(c, 326, 52, W - 16, H - 40);
    DrawText(c, tag, 20, 466, "SATELLITE RECON");
    // A twelve-segment meter with the first seven segments lit.
    for (int i = 0; i < 12; ++i)
        c.FillRect(20 + i * 25, 476, 20 + i * 25 + 20, 480, i < 7 ? pal::kAccentDim : pal::kGrid);
    DrawText(c, tag, 20, 500, "UPLINK: ENCRYPTED");
    DrawText(c, tag, 20, 516, "TRACE COUNTERMEASURES: ACTIVE");
    DrawText(c, TextStyle{Face::Mono, 11, pal::kAccentDim, 1}, 330, H - 16, "[ CLICK OR PRESS ANY KEY TO CONTINUE ]");
    // The outline and corner brackets are drawn last so that nothing inside covers them.
    c.StrokeRoundRect(0, 0, W, H, 6, 1.5f, pal::kFrameBright);
    DrawCornerBrackets(c, 0, 0, W, H, 18, pal::kAccentDim);
    return c;
}

Canvas BackgroundPattern()
{
    // A 128 by 100 tile. It has grid lines every 16 pixels in a lighter shade, then a 25% black
    // line on every third row.
    Canvas c(128, 100, Hex(0x07090b));
    for (int x = 0; x < 128; x += 16)
        c.FillRect(x, 0, x + 1, 100, Hex(0x0f1417));
    for (int y = 0; y < 100; y += 16)
        c.FillRect(0, y, 128, y + 1, Hex(0x0f1417));
    for (int y = 0; y < 100; y += 3)
        c.FillRect(0, y, 128, y + 1, {0, 0, 0, 0.25f});
    return c;
}

} // namespace

// Writes each skin picture in turn. A failed save only prints a message and adds to out.failures,
// so the remaining pictures are still written.
void GenerateSkin(Output& out)
{
    out.Picture(kSkin + "kezgui-window-levelintro.png", LevelIntroWindow());
    out.Picture(kSkin + "kezgui-bg-pattern.png", BackgroundPattern());
    out.Picture(kSkin + "kezgui-window-console.png", ConsoleWindow());
    out.Picture(kSkin + "kezgui-window-objectives.png", RowsWindow("Objectives", "mission", 43));
    out.Picture(kSkin + "kezgui-window-objectives-status-0.png", StatusMark(false, false));
    out.Picture(kSkin + "kezgui-window-objectives-status-1.png", StatusMark(true, false));
    out.Picture(kSkin + "kezgui-window-help.png", TextWindow("Help", "manual"));
    out.Picture(kSkin + "kezgui-window-achievements.png", RowsWindow("Achievements", "record", 38));
    out.Picture(kSkin + "kezgui-window-achievements-status-0.png", StatusMark(false, true));
    out.Picture(kSkin + "kezgui-window-achievements-status-1.png", StatusMark(true, true));
    out.Picture(kSkin + "kezgui-window-messages.png", MessagesWindow());
    // Writes serverlock-1..3. ServerLock(3) reaches the cross-hair branch because only 1 and 2
    // have their own cases.
    for (int i = 1; i <= 3; ++i)
        out.Picture(kSkin + "kezgui-serverlock-" + std::to_string(i) + ".png", ServerLock(i));
    out.Picture(kSkin + "kezgui-tool-emp-blast.png", EmpBlast());
    out.Picture(kSkin + "kezgui-tool-emp-satellite.png", Satellite(false));
    out.Picture(kSkin + "kezgui-tool-emp-satellite-aligned.png", Satellite(true));
    out.Picture(kSkin + "kezgui-clickcircle.png", ClickCircle());
    out.Picture(kSkin + "kezgui-fadebar.png", FadeBar());
    out.Picture(kSkin + "kezgui-tool-dos-window.png", DosWindow());
    out.Picture(kSkin + "kezgui-tool-voiceprintpassword-window.png", VoicePrintWindow());
    out.Picture(kSkin + "tool-interface/kezgui-window-interface.png", InterfaceWindow());
    out.Picture(kSkin + "tool-interface/kezgui-window-fileview.png", FileViewWindow());
    out.Picture(kSkin + "kezgui-tool-firewall-attack.png", FirewallWindow());
    out.Picture(kSkin + "kezgui-element-slider.png", SliderKnob());
    // Login and cancel use "" and "-over" suffixes; the tool-interface buttons use "-0" and "-1".
    ButtonPair(out, "kezgui-button-login", "", "-over", 100, 26, "Login");
    ButtonPair(out, "kezgui-button-cancel", "", "-over", 100, 26, "Cancel", ButtonKind::Danger);
    ButtonPair(out, "tool-interface/kezgui-button-logout", "-0", "-1", 100, 26, "Logout", ButtonKind::Danger);
    ButtonPair(out, "tool-interface/kezgui-button-download", "-0", "-1", 100, 26, "Download");
    ButtonPair(out, "tool-interface/kezgui-button-upload", "-0", "-1", 100, 26, "Upload");
    ButtonPair(out, "tool-interface/kezgui-button-transfer", "-0", "-1", 100, 26, "Transfer $");
    out.Picture(kSkin + "tool-interface/kezgui-element-toggle-0.png", Toggle(false));
    out.Picture(kSkin + "tool-interface/kezgui-element-toggle-1.png", Toggle(true));
    out.Picture(kSkin + "tool-interface/kezgui-element-filemarker-0.png", FileMarker(false));
    out.Picture(kSkin + "tool-interface/kezgui-element-filemarker-1.png", FileMarker(true));
    ButtonPair(out, "tool-interface/kezgui-button-view", "-0", "-1", 100, 26, "View");
    ButtonPair(out, "tool-interface/kezgui-button-close", "-0", "-1", 100, 26, "Close");
    ButtonPair(out, "tool-interface/kezgui-button-delete", "-0", "-1", 100, 26, "Delete", ButtonKind::Danger);
    out.Picture(kSkin + "tool-hardware/kezgui-tool-hardware.png", HardwareWindow());
    ButtonPair(out, "tool-hardware/kezgui-button-firewall", "-0", "-1", 100, 26, "+Firewall");
    ButtonPair(out, "tool-hardware/kezgui-button-cpu", "-0", "-1", 100, 26, "+CPU");
    ButtonPair(out, "tool-hardware/kezgui-button-integrity", "-0", "-1", 100, 26, "+Integrity");
    out.Picture(kSkin + "tool-hardware/kezgui-tool-hardware-icon-firewall.png", HardwareIcon(0));
    out.Picture(kSkin + "tool-hardware/kezgui-tool-hardware-icon-cpu.png", HardwareIcon(1));
    out.Picture(kSkin + "tool-hardware/kezgui-tool-hardware-icon-integrity.png", HardwareIcon(2));
    out.Picture(kSkin + "kezgui-window-keycrack.png", KeyCrackWindow());
    out.Picture(kSkin + "kezgui-window-retinalscan.png", RetinaWindow());
    out.Picture(kSkin + "toolbar/kezgui-toolbar.png", Toolbar());
    // One toolbar button: the name part of its file, its label, whether it has a charge track, and
    // its width.
    struct ToolbarEntry {
        const char* file;
        const char* label;
        bool charge;
        int width;
    };
    // 13 entries, each written as an idle picture and an "-over" picture. Only dos and emp have
    // charge tracks. The two 40-wide entries are the "*" star and "?".
    const ToolbarEntry entries[] = {
        {"firewall", "FIREWALL", false, 100},
        {"dos", "D.O.S.", true, 100},
        {"emp", "EMP", true, 100},
        {"voiceprint", "VOICEPRINT", false, 100},
        {"retina", "RETINA", false, 100},
        {"keycrack", "KEY CRACK", false, 100},
        {"interface", "INTERFACE", false, 100},
        {"console", "CONSOLE", false, 100},
        {"hardware", "HARDWARE", false, 100},
        {"objectives", "OBJECTIVES", false, 100},
        {"messages", "MESSAGES", false, 100},
        {"achievements", "*", false, 40},
        {"help", "?", false, 40},
    };
    for (const auto& e : entries) {
        std::string base = kSkin + "toolbar/kezgui-button-" + e.file;
        out.Picture(base + ".png", ToolbarButton(e.label, false, e.charge, e.width));
        out.Picture(base + "-over.png", ToolbarButton(e.label, true, e.charge, e.width));
    }
    // Solid strips 1 pixel wide and 8 high, one orange and one in the accent colour.
    Canvas fill0(1, 8, pal::kOrange), fill1(1, 8, pal::kAccent);
    out.Picture(kSkin + "toolbar/kezgui-button-empdos-fill-0.png", fill0);
    out.Picture(kSkin + "toolbar/kezgui-button-empdos-fill-1.png", fill1);
    out.Picture(kSkin + "kezgui-toolbar-top.png", ToolbarTop());
    out.Picture(kSkin + "kezgui-server-infowindow-left.png", InfoWindow(false));
    out.Picture(kSkin + "kezgui-server-infowindow-right.png", InfoWindow(true));
    out.Picture(kSkin + "targetmap/horiz-scroll-bar.png", ScrollBar());
    out.Picture(kSkin + "targetmap/horiz-scroll-bar-cursor.png", ScrollCursor());
    // The system-message and paused boxes come from the same function, told apart by the paused
    // flag.
    out.Picture(kSkin + "kezgui-window-systemmessage.png", SystemMessageWindow("System message", false));
    ButtonPair(out, "kezgui-button-yes", "", "-over", 100, 26, "Yes");
    ButtonPair(out, "kezgui-button-no", "", "-over", 100, 26, "No", ButtonKind::Danger);
    ButtonPair(out, "kezgui-button-ok", "-0", "-1", 100, 26, "OK");
    out.Picture(kSkin + "kezgui-window-paused.png", SystemMessageWindow("Paused", true));
    out.Picture(kSkin + "new-message-notifier/kezgui-newmessagenotifier.png", NewMessageNotifier());
    ButtonPair(out, "new-message-notifier/kezgui-button-read", "-0", "-1", 100, 26, "Read");
    out.Picture(kSkin + "tablet/kezgui-tablet-arrow-left.png", TabletArrow(false));
    out.Picture(kSkin + "tablet/kezgui-tablet-arrow-right.png", TabletArrow(true));
    out.Picture(kSkin + "tablet/kezgui-button-esc.png", EscButton(false));
    out.Picture(kSkin + "tablet/kezgui-button-esc-over.png", EscButton(true));
}

} // namespace assetgen
