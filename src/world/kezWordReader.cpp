/*
 * Splits a line-based file into words, reading a new line from kezLineReader only when the current
 * line has no non-blank characters left.
 */
#include "world/kezWordReader.h"

#include "system/kezLineReader.h"

#include <cctype>
#include <cstdio>
#include <cstring>

namespace {

bool IsBlank(char c)
{
    return isspace(static_cast<unsigned char>(c)) != 0;
}

} // namespace

bool kezWordReader::NextWord(char* word, size_t size)
{
    word[0] = '\0';
    for (;;) {
        while (m_Line[m_Position] != '\0' && IsBlank(m_Line[m_Position]))
            ++m_Position;
        if (m_Line[m_Position] != '\0')
            break;
        // Blank lines are skipped by this loop; the position is reset before each new line is
        // read.
        m_Position = 0;
        if (!m_Reader.ReadLine(m_Line, sizeof m_Line))
            return false;
    }
    const size_t start = m_Position;
    while (m_Line[m_Position] != '\0' && !IsBlank(m_Line[m_Position]))
        ++m_Position;
    // snprintf cuts the word to size - 1 characters, but m_Position still moves past the whole
    // word.
    snprintf(word, size, "%.*s", static_cast<int>(m_Position - start), m_Line + start);
    return true;
}
