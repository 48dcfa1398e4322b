// The game's side of the command console: its keyboard focus, its dictionary and its commands.
#include "game/kezGame.h"

void kezGame::RunConsoleCommand()
{
    const int32_t code = m_Console.TakeCommand();
    if (code == kConsoleNoCommand)
        return;
    // CLOSE closes the window at once, although the echo of its line is still being typed.
    if (code == kConsoleClose)
        m_WindowConsole.Hide();
    m_Console.RunCommand(code, *this, m_SelectedTarget);
}

void kezGame::ConsoleKey(int32_t key)
{
    m_Console.ProcessKey(key);
}

void kezGame::OpenConsole()
{
    // Tab completes the built-in words and the servers the player can see.
    m_Console.Dictionary_Reset();
    for (int32_t i = 0; i < m_ServerCount; ++i)
        if (m_Servers[i].m_Revealed == 1)
            m_Console.Dictionary_Add(m_Servers[i].m_Name);
    m_WindowConsole.Toggle();
}
