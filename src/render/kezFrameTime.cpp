/*
 * Holds the frame duration, which starts at one sixtieth of a second until a frame has been
 * measured.
 */
#include "render/kezFrameTime.h"

float g_FrameTime = 1.0f / 60.0f;
