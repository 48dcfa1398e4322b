/*
 * Reads a file byte by byte through a two-entry push-back stack, which ReadLinePiece uses to look
 * one byte ahead and to hand a byte to its next call. Both read methods clear the cut and NUL
 * flags, then fill the caller's buffer up to its size: ReadLine drops what doesn't fit, while
 * ReadLinePiece stops and leaves it for the next call. The line counter rises once per whole line.
 */
#include "system/kezLineReader.h"

bool kezLineReader::Open(const char* path)
{
    // Closing first and resetting the counter and push-back lets one reader be reused for another
    // file.
    Close();
    m_File = fopen(path, "rb");
    m_LineNumber = 0;
    m_PushedBack = 0;
    return m_File != nullptr;
}

void kezLineReader::Close()
{
    if (m_File)
        fclose(m_File);
    m_File = nullptr;
    m_PushedBack = 0;
}

int kezLineReader::Next()
{
    if (m_PushedBack > 0)
        return m_Back[--m_PushedBack];
    return getc(m_File);
}

void kezLineReader::PushBack(int c)
{
    // Last in, first out: when a CR's lookahead x was pushed and the full buffer then pushes the
    // CR, the next call reads the CR before x, so at most two bytes are ever held.
    m_Back[m_PushedBack++] = c;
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
    while ((c = Next()) != EOF) {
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
        // One byte is kept for the terminator: with size 4, "abcdef" stores "abc" and sets m_Cut.
        if (length + 1 < size)
            buffer[length++] = static_cast<char>(c);
        else
            m_Cut = true;
    }
    if (length > 0 && buffer[length - 1] == '\r')
        --length;
    buffer[length] = '\0';
    // An empty line still counts because its LF was read; false comes only when EOF is hit before
    // any byte.
    if (readAny)
        ++m_LineNumber;
    return readAny;
}

bool kezLineReader::ReadLinePiece(char* buffer, size_t size)
{
    buffer[0] = '\0';
    m_Cut = false;
    m_HadNul = false;
    if (!m_File)
        return false;

    size_t length = 0;
    bool readAny = false;
    int c;
    while ((c = Next()) != EOF) {
        readAny = true;
        if (c == '\n')
            break;
        if (c == '\0') {
            // The line ends at the NUL; its rest is skipped as ReadLine does.
            m_HadNul = true;
            while ((c = Next()) != EOF && c != '\n') {
            }
            break;
        }
        if (c == '\r') {
            // CR LF ends the line; a CR before anything else is text.
            const int after = Next();
            if (after == '\n' || after == EOF)
                break;
            PushBack(after);
        }
        if (length + 1 >= size) {
            // The piece is full: the line goes on in the next one.
            PushBack(c);
            m_Cut = true;
            break;
        }
        buffer[length++] = static_cast<char>(c);
    }
    buffer[length] = '\0';
    // The pieces of a cut line don't count; the number rises once, with the line's last piece.
    if (readAny && !m_Cut)
        ++m_LineNumber;
    return readAny;
}
