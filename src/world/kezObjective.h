// One goal of a level: a typed condition on the world (the types are evaluated by kezGameLevel::Update).
#pragma once

#include "world/kezWorldLimits.h"

enum kezObjectiveStatus : int32_t {
    kObjectivePending = 1,
    kObjectiveCompleted = 2,
    kObjectiveFailed = 3,
};

struct kezObjective {
    int32_t m_Type = 0;
    char m_Param1[kWordSize] = {};
    char m_Param2[kWordSize] = {};
    float m_Value = 0.0f; // types 1 and 4: seconds left, trace limit
    char m_Title[kTextSize] = {};
    char m_Detail[kTextSize] = {};
    int32_t m_Status = kObjectivePending;
};
