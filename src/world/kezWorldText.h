// Number parsing for level files: untrusted text never overflows and never fails, it reads as 0.
#pragma once

#include <cstdint>

// Like atoi, but values beyond int32 are clamped instead of undefined. Text that is not a number reads 0.
int32_t kezParseInt(const char* text);
// Reads the next integer from *cursor and moves past it; 0 when none is left.
int32_t kezParseNextInt(const char*& cursor);
// Level-file comments: the line ends at its first "//".
void kezCutComment(char* line);
// Float to int32 with truncation, clamped so that absurd level data can't overflow the conversion.
int32_t kezTruncate(double value);
// a + b within int32.
int32_t kezAddClamped(int32_t a, int64_t b);
// Like atof, but clamped to the float range (NaN reads 0).
float kezParseFloat(const char* text);
// Copies the next white-space separated word of *cursor into word (cut to size) and moves past it.
// False, with word "", when the text has no more words.
bool kezNextWord(const char*& cursor, char* word, int size);
