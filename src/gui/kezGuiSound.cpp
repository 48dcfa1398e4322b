/*
 * Sends interface sounds to the installed hook when one is set, otherwise to PlaySound.
 */
#include "gui/kezGuiSound.h"

#include "sound/kezSound.h"

namespace {
kezGuiSoundHook s_Hook = nullptr;
}

void guiSetSoundHook(kezGuiSoundHook hook)
{
    s_Hook = hook;
}

void guiPlaySound(const char* path)
{
    if (s_Hook)
        s_Hook(path);
    else
        PlaySound(path);
}
