// The generator's parts, one per family of assets. Each writes into out.gameDir.
#pragma once

#include "Output.h"

namespace assetgen {

void GenerateSkin(Output& out);          // kez-skins/kez-black/
void GenerateMenuPictures(Output& out);  // kez-graphics/ pictures of the menu and its background
void GenerateFontSheets(Output& out);    // kez-graphics/fonts/
void GenerateLevelPictures(Output& out); // kez-gamemods/<mod>/<level>/ maps and screenshots
void GenerateSoundEffects(Output& out);  // kez-audio/ effects and voice lines
void GenerateMusic(Output& out);         // kez-music/ tracks

} // namespace assetgen
