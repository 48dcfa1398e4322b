// The benchmarks' full level: every limit of a level used (50 servers with 10 files, 20 objectives,
// 21 messages, both map pictures), written into the working folder as the mod "Bench" with one level.
#pragma once

void WriteBenchMod();
