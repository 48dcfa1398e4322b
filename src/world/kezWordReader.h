// White-space separated words across the lines of a text file (the server list and the file lists put
// their count and names on as many lines as they like).
#pragma once

#include <cstddef>

class kezLineReader;

class kezWordReader {
public:
    explicit kezWordReader(kezLineReader& reader) : m_Reader(reader) {}

    // False when the file has no more words (word then holds ""). Longer words are cut to the buffer.
    bool NextWord(char* word, size_t size);

private:
    kezLineReader& m_Reader;
    char m_Line[1024] = {};
    size_t m_Position = 0;
};
