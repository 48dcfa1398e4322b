// Level files shown by the tools (file viewer, messages): only files inside the current mod's folder open.
#pragma once

class kezGameLevel;
class kezTextWindow;

// True when path is "kez-gamemods/<current mod>/" followed by names the level loader accepts.
bool toolIsModFilePath(const kezGameLevel& level, const char* path);
// LoadText of a mod file; any other path shows "File not found : <path>" as a missing file would.
void toolLoadModText(kezTextWindow& window, const kezGameLevel& level, const char* path);
