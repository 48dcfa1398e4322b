// The data checksum of a level: a weighted sum over its servers that the loader accumulates and the
// mission end compares against the values expected for the shipped open-world levels. Changing a weight
// changes every expected value.
#pragma once

#include "world/kezServer.h"

#include <cstdint>

constexpr uint32_t kChecksumWeightMoney = 1;     // dollars dominate the sum already
constexpr uint32_t kChecksumWeightIntegrity = 3; // small values: distinct odd weights keep them apart
constexpr uint32_t kChecksumWeightCPU = 5;
constexpr uint32_t kChecksumWeightFirewall = 7;

// One server's share. The sum wraps as a 32-bit value (unsigned arithmetic, so never undefined).
inline uint32_t kezServerChecksum(const kezServer& server)
{
    return static_cast<uint32_t>(server.m_Money) * kChecksumWeightMoney +
           static_cast<uint32_t>(server.m_Integrity) * kChecksumWeightIntegrity +
           static_cast<uint32_t>(server.m_CPU) * kChecksumWeightCPU +
           static_cast<uint32_t>(server.m_Firewall) * kChecksumWeightFirewall;
}
