// Line-by-line reading of the game's text files. Every line comes back without its line end (LF or CR LF),
// cut to the buffer; the rest of an overlong line is skipped rather than read as a new line, and a line
// holding a NUL byte ends there. Untrusted files (mods, settings, profiles) all go through this.
#pragma once

#include <cstddef>
#include <cstdio>

class kezLineReader {
public:
    kezLineReader() = default;
    explicit kezLineReader(const char* path) { Open(path); }
    ~kezLineReader() { Close(); }
    kezLineReader(const kezLineReader&) = delete;
    kezLineReader& operator=(const kezLineReader&) = delete;

    bool Open(const char* path);
    void Close();
    bool IsOpen() const { return m_File != nullptr; }

    // False at the end of the file (buffer then holds ""). size must be at least 1.
    bool ReadLine(char* buffer, size_t size);
    // Like ReadLine, but an overlong line is not cut: it comes back in pieces of at most size - 1
    // characters, one per call (LastLineWasCut is true for every piece but the last). For text that is
    // shown to players, where nothing may go missing. size must be at least 2.
    bool ReadLinePiece(char* buffer, size_t size);

    bool LastLineWasCut() const { return m_Cut; }
    bool LastLineHadNul() const { return m_HadNul; }
    int LineNumber() const { return m_LineNumber; }

private:
    // The next byte of the file, after those that were read ahead and given back (at most two).
    int Next();
    void PushBack(int c);

    FILE* m_File = nullptr;
    int m_Back[2] = {};
    int m_PushedBack = 0;
    bool m_Cut = false;
    bool m_HadNul = false;
    int m_LineNumber = 0;
};
