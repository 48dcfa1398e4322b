// Replaces a file as a whole: the text goes to a temporary file beside it, is flushed to disk, then renamed
// over the old one, so a crash or a full disk never leaves a half-written file.
#pragma once

#include <cstdio>

class kezAtomicFile {
public:
    // Opens "<path>.tmp" for writing; File() is none when that fails.
    explicit kezAtomicFile(const char* path);
    ~kezAtomicFile(); // abandons the temporary file unless Commit succeeded
    kezAtomicFile(const kezAtomicFile&) = delete;
    kezAtomicFile& operator=(const kezAtomicFile&) = delete;

    FILE* File() const { return m_File; }
    // Flushes, syncs and renames over the target; false (and the old file kept) on any failure.
    bool Commit();

private:
    char m_Path[1024];
    char m_TempPath[1040];
    FILE* m_File = nullptr;
    bool m_Committed = false;
};
