/*
 * Parses level text without failing: integers go through strtoll and are clamped to int32, floats
 * go through atof and are clamped to ±3e38 with NaN read as 0, and words are split on six ASCII
 * blank characters.
 */
#include "world/kezWorldText.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

int32_t Clamp(long long value)
{
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

} // namespace

int32_t kezParseNextInt(const char*& cursor)
{
    char* end = nullptr;
    const long long value = strtoll(cursor, &end, 10);
    // strtoll accepts leading blanks and a sign, so "  42x" gives 42 and leaves the cursor at "x";
    // with no digits the cursor stays where it was.
    if (end == cursor)
        return 0;
    cursor = end;
    return Clamp(value);
}

int32_t kezParseInt(const char* text)
{
    return kezParseNextInt(text);
}

void kezCutComment(char* line)
{
    // Cuts at the first "//" anywhere in the line, inside a word as well.
    char* comment = strstr(line, "//");
    if (comment)
        *comment = '\0';
}

int32_t kezTruncate(double value)
{
    if (std::isnan(value))
        return 0;
    // The bounds are checked in double before the cast because converting an out-of-range double
    // to int32 is undefined; 3e9 gives INT32_MAX.
    if (value >= 2147483647.0)
        return INT32_MAX;
    if (value <= -2147483648.0)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

int32_t kezAddClamped(int32_t a, int64_t b)
{
    // The sum is formed in 64 bits, so INT32_MAX + 1 clamps to INT32_MAX instead of wrapping.
    return Clamp(static_cast<long long>(a) + b);
}

float kezParseFloat(const char* text)
{
    const double value = atof(text);
    if (std::isnan(value))
        return 0.0f;
    if (value > 3.0e38)
        return 3.0e38f;
    if (value < -3.0e38)
        return -3.0e38f;
    return static_cast<float>(value);
}

bool kezNextWord(const char*& cursor, char* word, int size)
{
    word[0] = '\0';
    // Uses a fixed set of blank characters rather than isspace, unlike kezWordReader.
    while (*cursor != '\0' && strchr(" \t\r\n\v\f", *cursor) != nullptr)
        ++cursor;
    if (*cursor == '\0')
        return false;
    int length = 0;
    while (*cursor != '\0' && strchr(" \t\r\n\v\f", *cursor) == nullptr) {
        // Characters beyond size - 1 are dropped, but the cursor still moves past them.
        if (length + 1 < size)
            word[length++] = *cursor;
        ++cursor;
    }
    word[length] = '\0';
    return true;
}
