// The sound effects of the world's rules (objectives, AI attacks, charges) go through here, so that
// tests can listen in without an audio device.
#pragma once

using kezWorldSoundHook = void (*)(const char* path);

// nullptr plays through the sound manager again.
void worldSetSoundHook(kezWorldSoundHook hook);
void worldPlaySound(const char* path);
