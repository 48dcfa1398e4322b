/*
 * Paints the shared interface pieces (window frames, recessed panels, slider tracks and buttons)
 * into Canvas images, using the pal colours and the text functions. Fonts must already be loaded
 * through InitText, because titles, tags, captions and labels are drawn with DrawText. Each
 * function layers its fills, gradients and strokes in order, so later steps cover earlier ones.
 * The frame strokes and corner brackets come last in MakeWindow so that they sit on top of the
 * title bar.
 */
#include "Widgets.h"

#include "Palette.h"
#include "Text.h"

#include <algorithm>
#include <cctype>

namespace assetgen {

namespace {
std::string Upper(std::string s)
{
    // The cast to unsigned char keeps std::toupper defined for bytes at 0x80 and above, which
    // would be negative as char.
    for (char& ch : s)
        ch = char(std::toupper((unsigned char)ch));
    return s;
}
} // namespace

void DrawScanlines(Canvas& c, int x0, int y0, int x1, int y1, float strength)
{
    // Draws one dark row, then skips two, so a third of the rows are darkened by strength.
    for (int y = y0; y < y1; y += 3)
        c.FillRect(x0, y, x1, y + 1, {0, 0, 0, strength});
}

void DrawCornerBrackets(Canvas& c, int x0, int y0, int x1, int y1, int len, Rgba color)
{
    // Draws eight strips 2 px thick, two at each corner, forming an L len pixels long that lies
    // inside the given box.
    c.FillRect(x0, y0, x0 + len, y0 + 2, color);
    c.FillRect(x0, y0, x0 + 2, y0 + len, color);
    c.FillRect(x1 - len, y0, x1, y0 + 2, color);
    c.FillRect(x1 - 2, y0, x1, y0 + len, color);
    c.FillRect(x0, y1 - 2, x0 + len, y1, color);
    c.FillRect(x0, y1 - len, x0 + 2, y1, color);
    c.FillRect(x1 - len, y1 - 2, x1, y1, color);
    c.FillRect(x1 - 2, y1 - len, x1, y1, color);
}

Canvas MakeWindow(int width, int height, const std::string& title, const std::string& tag)
{
    Canvas c(width, height, {0, 0, 0, 0});
    c.FillRoundRect(0, 0, float(width), float(height), 5, WithAlpha(pal::kPanel, 0.97f));
    // The gradient fades from a light panel tint at the top to nothing at the bottom, and the grid
    // below is drawn over it.
    c.VerticalGradient(3, 30, width - 3, height - 3, WithAlpha(pal::kPanelLight, 0.55f), WithAlpha(pal::kPanel, 0.0f));
    // Faint grid, the operations-room plotting paper; too dim to compete with text.
    for (int x = 20; x < width - 4; x += 40)
        c.FillRect(x, 31, x + 1, height - 4, WithAlpha(pal::kGrid, 0.45f));
    for (int y = 50; y < height - 4; y += 40)
        c.FillRect(4, y, width - 4, y + 1, WithAlpha(pal::kGrid, 0.45f));
    DrawScanlines(c, 2, 30, width - 2, height - 2, 0.12f);
    // Title bar.
    c.VerticalGradient(2, 2, width - 2, 29, pal::kTitleTop, pal::kTitleBottom);
    c.FillRect(2, 29, width - 2, 30, pal::kFrame);
    c.FillRect(8, 9, 12, 21, pal::kAccent);
    TextStyle ts{Face::Mono, 15, pal::kAccent, 1};
    // Keeps the pen's end x so the dotted rule can start just after the title.
    int end = DrawText(c, ts, 20, 20, Upper(title));
    // Dotted rule after the title, then a small system tag at the right.
    std::string right = tag.empty() ? "KESTRUNE//OPS" : Upper(tag);
    TextStyle tagStyle{Face::Mono, 11, pal::kDimText, 1};
    int tagX = width - 12 - TextWidth(tagStyle, right);
    // The dotted rule is drawn only when there is room between the title and the tag. If the title
    // runs up to the tag, the loop draws nothing.
    for (int x = end + 10; x < tagX - 10; x += 4)
        c.FillRect(x, 15, x + 2, 16, WithAlpha(pal::kFrameBright, 0.5f));
    DrawText(c, tagStyle, tagX, 19, right);
    // The outer bright stroke and the inner dark one make a double frame. They are drawn after the
    // title bar so they stay on top of it.
    c.StrokeRoundRect(0, 0, float(width), float(height), 5, 1.5f, pal::kFrameBright);
    c.StrokeRoundRect(2, 2, float(width - 2), float(height - 2), 4, 1, WithAlpha(pal::kVoid, 0.9f));
    DrawCornerBrackets(c, 0, 0, width, height, 14, pal::kAccentDim);
    return c;
}

void DrawRecess(Canvas& c, int x0, int y0, int x1, int y1, const std::string& caption)
{
    c.FillRect(x0, y0, x1, y1, WithAlpha(pal::kRecess, 0.92f));
    c.StrokeRect(x0, y0, x1, y1, pal::kGrid);
    c.FillRect(x0, y0, x1, y0 + 1, WithAlpha(pal::kVoid, 1));
    c.FillRect(x0, y1 - 1, x1, y1, WithAlpha(pal::kFrame, 0.7f));
    // The brackets sit 2 px outside the recess, so they frame it without covering its border.
    DrawCornerBrackets(c, x0 - 2, y0 - 2, x1 + 2, y1 + 2, 6, pal::kFrame);
    if (!caption.empty()) {
        TextStyle ts{Face::Mono, 10, pal::kDimText, 1};
        // The caption baseline is 4 px above the bottom edge, inside the recess.
        DrawText(c, ts, x0 + 4, y1 - 4, Upper(caption));
    }
}

void DrawSliderTrack(Canvas& c, int x, int y, int range, int knobWidth, int knobHeight)
{
    int cy = y + knobHeight / 2;
    // The track runs between the knob's centre at its two end positions, plus 4 px of margin on
    // each side.
    int left = x + knobWidth / 2, right = x + range + knobWidth / 2;
    c.FillRect(left - 4, cy - 3, right + 4, cy + 3, pal::kRecess);
    c.StrokeRect(left - 4, cy - 3, right + 4, cy + 3, pal::kFrame);
    for (int i = 0; i <= 10; ++i) {
        // Eleven ticks split the range into tenths. With range 100 they fall every 10 px, and
        // those at i = 0, 5 and 10 reach cy+10 instead of cy+7.
        int tx = left + range * i / 10;
        c.FillRect(tx, cy + 5, tx + 1, cy + (i % 5 == 0 ? 10 : 7), pal::kFrame);
    }
}

Canvas MakeButton(int width, int height, const std::string& label, bool hover, ButtonKind kind)
{
    Canvas c(width, height, {0, 0, 0, 0});
    Rgba accent = kind == ButtonKind::Danger ? pal::kWarning : pal::kAccent;
    if (hover) {
        c.FillRoundRect(0, 0, float(width), float(height), 3, accent);
        c.VerticalGradient(1, 1, width - 1, height / 2, {1, 1, 1, 0.18f}, {1, 1, 1, 0.0f});
        c.StrokeRoundRect(0, 0, float(width), float(height), 3, 1, Mix(accent, {1, 1, 1, 1}, 0.45f));
    } else {
        c.FillRoundRect(0, 0, float(width), float(height), 3, pal::kPanelLight);
        c.VerticalGradient(1, 1, width - 1, height - 1, WithAlpha(pal::kTitleTop, 1), WithAlpha(pal::kPanel, 1));
        c.StrokeRoundRect(0, 0, float(width), float(height), 3, 1, pal::kFrameBright);
        c.FillRect(3, height - 3, width - 3, height - 2, WithAlpha(accent, 0.55f));
    }
    // On hover, a normal button gets dark text on its accent fill, and a danger button gets white
    // text.
    Rgba text = hover ? (kind == ButtonKind::Danger ? Rgba{1, 1, 1, 1} : pal::kVoid) : pal::kLabel;
    int size = height >= 24 ? 14 : 12;
    TextStyle ts{Face::Mono, size, text, 1};
    std::string up = Upper(label);
    // Shrinks the font one pixel at a time until the label fits within 4 px of each side, but
    // never below 9 px. At 9 px the label may still be too wide.
    while (size > 9 && TextWidth(ts, up) > width - 8)
        ts.pixelSize = --size;
    // The label sits 1 px higher when not hovered, above the accent line at the bottom edge.
    DrawTextCentred(c, ts, width / 2.0f, height / 2.0f - (hover ? 0 : 1), up);
    return c;
}

} // namespace assetgen
