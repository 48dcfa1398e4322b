// The shared pieces of the look: window frames, recessed panels, buttons and small marks.
#pragma once

#include "Canvas.h"

#include <string>

namespace assetgen {

enum class ButtonKind { Normal, Danger };

// A window background: panel, scanlines, frame, corner brackets and a title bar naming the tool.
Canvas MakeWindow(int width, int height, const std::string& title, const std::string& tag = "");
// A sunken area that tools draw into.
void DrawRecess(Canvas& c, int x0, int y0, int x1, int y1, const std::string& caption = "");
// A horizontal slider track for a knob at x that moves by range pixels; y is the knob's top.
void DrawSliderTrack(Canvas& c, int x, int y, int range, int knobWidth, int knobHeight);
// Normal and hover images of a labelled button: hover is filled, so it reads at a glance.
Canvas MakeButton(int width, int height, const std::string& label, bool hover, ButtonKind kind = ButtonKind::Normal);
void DrawCornerBrackets(Canvas& c, int x0, int y0, int x1, int y1, int len, Rgba color);
void DrawScanlines(Canvas& c, int x0, int y0, int x1, int y1, float strength);

} // namespace assetgen
