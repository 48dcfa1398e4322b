// Tablet PC question: 1 when the machine has a touch screen, the nearest Linux equivalent.
#pragma once
#include <cstdint>

int32_t platformIsTabletPC();
