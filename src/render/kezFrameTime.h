// The one animation step of the program: the previous frame's duration in seconds.
#pragma once

extern float g_FrameTime;
