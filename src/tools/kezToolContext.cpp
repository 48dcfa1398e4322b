/*
 * Turns the context's server indexes into the level's server records, and writes a tool's refusal
 * to the status window together with the error voice.
 */
#include "tools/kezToolContext.h"

#include "gui/kezTextWindow.h"
#include "world/kezGameLevel.h"
#include "world/kezWorldSound.h"

#include <cstdarg>
#include <cstdio>

kezServer& kezToolContext::Localhost() const
{
    return m_Level.m_Servers[kLocalhost];
}

kezServer& kezToolContext::Target() const
{
    return m_Level.m_Servers[m_Target];
}

void toolReportError(kezTextWindow& status, const char* format, ...)
{
    char text[kezTextWindow::kFormatSize];
    va_list args;
    va_start(args, format);
    // vsnprintf cuts an overlong message at kFormatSize, so the status line stays bounded whatever
    // the arguments.
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    worldPlaySound("kez-audio/soundfx-voice-error.wav");
    status.PrintLine("/c2[ERROR] %s", text);
}
