// The current mod's name table for the console's name-resolution commands; replaced by each SetGameMod.
#pragma once

#include "world/kezWorldLimits.h"

struct kezDnsEntry {
    char m_Name[256];
    char m_Address[256];
};

extern kezDnsEntry g_DnsTable[kMaxDnsEntries];
extern int32_t g_DnsCount;
