/*
 * Sends world sound effects to the test hook when one is set, otherwise to PlaySound.
 */
#include "world/kezWorldSound.h"

#include "sound/kezSound.h"

namespace {

kezWorldSoundHook s_Hook = nullptr;

} // namespace

void worldSetSoundHook(kezWorldSoundHook hook)
{
    s_Hook = hook;
}

void worldPlaySound(const char* path)
{
    if (s_Hook)
        s_Hook(path);
    else
        PlaySound(path);
}
