// One scripted trigger of a level: a condition plus an action (deliver, reveal a server, change the trace).
#pragma once

#include "world/kezWorldLimits.h"

struct kezMessage {
    int32_t m_Type = 0; // condition 1-9, +40 reveal action, +80 trace action
    char m_Param1[kWordSize] = {};
    char m_Param2[kWordSize] = {};
    char m_Param3[kWordSize] = {};
    float m_Time = 0.0f; // condition 1: seconds of level time
    char m_Path[kTextSize] = {};
    int32_t m_Delivered = 0;
    char m_Subject[kTextSize] = {};
};
