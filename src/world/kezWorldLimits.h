// The fixed sizes of the world records. Nothing read from a mod may grow past them.
#pragma once

#include <cstdint>

constexpr int32_t kMaxLevels = 100;
constexpr int32_t kMaxServers = 50; // the localhost included
constexpr int32_t kMaxFiles = 10;
constexpr int32_t kMaxSwitches = 3;
constexpr int32_t kMaxObjectives = 20;
constexpr int32_t kMaxMessages = 21;
constexpr int32_t kMaxBounceLink = 50;
constexpr int32_t kMaxDnsEntries = 4096;
constexpr int32_t kVoiceSampleCount = 11;

constexpr int kServerNameSize = 128;
constexpr int kPasswordSize = 128;
constexpr int kWordSize = 256;
constexpr int kTextSize = 1024;

constexpr int32_t kLocalhost = 0;

// EMP and DOS charges are full at this value.
constexpr float kChargeFull = 75.0f;
// An undefended server's access timer: never counted down.
constexpr float kAccessNeverExpires = 365.0f;
// Access won by a firewall attack.
constexpr float kAccessAfterHack = 360.0f;
