// A console bound to a plain 600 x 600 window, keys typed through ProcessKey, and entered lines run the
// way the world update runs them.
#pragma once

#include "console/kezCommandConsole.h"
#include "support/kezTestSupport.h"
#include "system/kezKeys.h"
#include "system/kezSystem.h"
#include "world/kezDns.h"
#include "world/kezWorldTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Key codes from text: characters as themselves, "{tab}", "{left}", "{right}", "{home}", "{end}", "{bs}",
// "{del}", "{up}", "{down}" and "{enter}" as the special keys.
inline std::vector<int32_t> KeyCodes(const std::string& text)
{
    static const struct {
        const char* m_Name;
        int32_t m_Code;
    } kNamed[] = {{"tab", KEY_TAB},   {"left", KEY_LEFT},    {"right", KEY_RIGHT}, {"home", KEY_HOME},
                  {"end", KEY_END},   {"bs", KEY_BACKSPACE}, {"del", KEY_DELETE},  {"up", KEY_UP},
                  {"down", KEY_DOWN}, {"enter", KEY_ENTER}};
    std::vector<int32_t> codes;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{') {
            codes.push_back(static_cast<unsigned char>(text[i]));
            continue;
        }
        const size_t close = text.find('}', i);
        const std::string name = text.substr(i + 1, close - i - 1);
        int32_t code = KEY_NONE;
        for (const auto& named : kNamed)
            if (name == named.m_Name)
                code = named.m_Code;
        EXPECT_NE(code, KEY_NONE) << "unknown key name " << name;
        codes.push_back(code);
        i = close;
    }
    return codes;
}

class ConsoleTest : public testing::Test {
protected:
    void SetUp() override
    {
        sysInit();
        m_Console->Bind(*m_Window);
    }
    void TearDown() override
    {
        g_DnsCount = 0;
        sysCloseLogs();
    }

    void Press(const std::string& keys)
    {
        for (int32_t code : KeyCodes(keys))
            m_Console->ProcessKey(code);
    }
    // Enters the line and runs its command as the world update does; returns what was typed into the
    // window for it, echo included.
    std::string Run(const std::string& line, int32_t target = -1)
    {
        m_Window->m_PendingText[0] = '\0';
        Press(line);
        m_Console->ProcessKey(KEY_ENTER);
        const int32_t code = m_Console->TakeCommand();
        if (code != kConsoleNoCommand)
            m_Console->RunCommand(code, *m_Level, target);
        return Queue();
    }
    std::string Queue() const { return m_Window->m_PendingText; }
    std::string Line() const { return m_Console->m_InputLine; }

    kezScratchDir m_Dir;
    std::unique_ptr<kezTextWindow> m_Window = MakeWindow();
    std::unique_ptr<kezCommandConsole> m_Console = std::make_unique<kezCommandConsole>();
    std::unique_ptr<kezGameLevel> m_Level = MakeLevel(1);
};
