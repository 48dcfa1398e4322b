/*
 * Writes a replacement as "<path>.tmp" and renames it over the target only after flush, sync and
 * close all succeed; in every other case the destructor removes the temporary file.
 */
#include "platform/kezAtomicFile.h"

#include <unistd.h>

#include <cstdio>

kezAtomicFile::kezAtomicFile(const char* path)
{
    snprintf(m_Path, sizeof m_Path, "%s", path);
    snprintf(m_TempPath, sizeof m_TempPath, "%s.tmp", m_Path);
    m_File = fopen(m_TempPath, "w");
}

kezAtomicFile::~kezAtomicFile()
{
    if (m_File)
        fclose(m_File);
    if (!m_Committed)
        remove(m_TempPath);
}

bool kezAtomicFile::Commit()
{
    if (!m_File)
        return false;
    bool ok = fflush(m_File) == 0 && !ferror(m_File) && fsync(fileno(m_File)) == 0;
    // The file is closed even when flushing failed, and the handle is nulled so the destructor
    // never closes it twice.
    ok = fclose(m_File) == 0 && ok;
    m_File = nullptr;
    if (!ok || rename(m_TempPath, m_Path) != 0)
        return false;
    m_Committed = true;
    return true;
}
