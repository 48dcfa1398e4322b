#include "system/kezLineReader.h"

bool kezLineReader::Open(const char* path)
{
    Close();
    m_File = fopen(path, "rb");
    m_LineNumber = 0;
    return m_File != nullptr;
}

void kezLineReader::Close()
{
    if (m_File)
        fclose(m_File);
    m_File = nullptr;
}

bool kezLineReader::ReadLine(char* buffer, size_t size)
{
    buffer[0] = '\0';
    m_Cut = false;
    m_HadNul = false;
    if (!m_File)
        return false;

    size_t length = 0;
    bool readAny = false;
    bool ended = false; // stop storing after a NUL
    int c;
    while ((c = getc(m_File)) != EOF) {
        readAny = true;
        if (c == '\n')
            break;
        if (c == '\0') {
            m_HadNul = true;
            ended = true;
            continue;
        }
        if (ended)
            continue;
        if (length + 1 < size)
            buffer[length++] = static_cast<char>(c);
        else
            m_Cut = true;
    }
    if (length > 0 && buffer[length - 1] == '\r')
        --length;
    buffer[length] = '\0';
    if (readAny)
        ++m_LineNumber;
    return readAny;
}
