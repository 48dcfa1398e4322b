// The colours of the operations-room look (docs/ART.md). The text colours are the ones the game draws with.
#pragma once

#include "Canvas.h"

namespace assetgen::pal {

// Text colours used by the game, kept here so the pictures are checked against them.
inline const Rgba kHighlight = {0.67f, 0.87f, 0.003f, 1};
inline const Rgba kWarning = {0.8f, 0.0f, 0.0f, 1};
inline const Rgba kOrange = {0.98f, 0.64f, 0.07f, 1};
inline const Rgba kMenuOrange = {0.988f, 0.367f, 0.058f, 1};

// Surfaces: near-black so that even the dark red text keeps its contrast.
inline const Rgba kVoid = Hex(0x050607);
inline const Rgba kPanel = Hex(0x0a0d0f);
inline const Rgba kPanelLight = Hex(0x11161a);
inline const Rgba kRecess = Hex(0x030404);
inline const Rgba kTitleTop = Hex(0x1b2328);
inline const Rgba kTitleBottom = Hex(0x0f1417);

// Lines and chrome.
inline const Rgba kFrame = Hex(0x3c4850);
inline const Rgba kFrameBright = Hex(0x6b7b84);
inline const Rgba kGrid = Hex(0x1a2226);
inline const Rgba kDimText = Hex(0x5d6a72);
inline const Rgba kLabel = Hex(0xd7dee2);

// Highlight family for accents: the full colour, a dim version for idle chrome, a glow.
inline const Rgba kAccent = kHighlight;
inline const Rgba kAccentDim = Hex(0x4d6410);
inline const Rgba kAccentDeep = Hex(0x1c2608);

// Map.
inline const Rgba kSea = Hex(0x06090b);
inline const Rgba kLand = Hex(0x16201a);
inline const Rgba kCoast = Hex(0x55761a);

} // namespace assetgen::pal
