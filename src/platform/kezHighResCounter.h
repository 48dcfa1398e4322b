// High-resolution counter, read through SDL.
#pragma once
#include <cstdint>

uint64_t platformHighResCounter();
// Counts per second; 0 when the system has no such counter.
uint64_t platformHighResFrequency();
