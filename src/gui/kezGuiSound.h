// The sound effects of windows and widgets (typing tick, hover tick, toggle click) go through here, so
// that tests can listen in without an audio device.
#pragma once

using kezGuiSoundHook = void (*)(const char* path);

// nullptr plays through the sound manager again.
void guiSetSoundHook(kezGuiSoundHook hook);
void guiPlaySound(const char* path);
