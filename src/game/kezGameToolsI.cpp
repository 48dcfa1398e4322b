// The game's bridge to the firewall attack, the hardware upgrades, the server interface and the messages.
#include "game/kezGame.h"

#include "tools/kezFirewallAttack.h"
#include "tools/kezHardware.h"
#include "tools/kezMessagesWindow.h"
#include "tools/kezServerInterface.h"

// Builds a context on the firewall window and hands it to the free function; always returns true,
// so HandleToolbar always enters the attack mode.
bool kezGame::StartFirewallAttack()
{
    kezToolContext context = ToolContext(m_WindowFirewall);
    ::StartFirewallAttack(m_FirewallAttack, context);
    return true;
}

void kezGame::RunFirewallAttack()
{
    // A fresh context on each call, so CPU power, input and mode reflect this moment.
    kezToolContext context = ToolContext(m_WindowFirewall);
    ::RunFirewallAttack(m_FirewallAttack, context);
}

void kezGame::RequestFirewallClose()
{
    // Only sets the flag; the window is not closed here.
    m_FirewallAttack.m_CloseRequested = 1;
}

bool kezGame::OpenInterface()
{
    kezToolContext context = ToolContext(m_WindowInterface);
    ::OpenInterface(m_Interface, context, m_WindowFileView);
    return true;
}

void kezGame::RunInterface()
{
    kezToolContext context = ToolContext(m_WindowInterface);
    ::RunInterface(m_Interface, context, m_WindowFileView);
}

bool kezGame::InterfaceFileViewShowing() const
{
    // True only when the flag is exactly 1.
    return m_Interface.m_FileViewOpen == 1;
}

bool kezGame::OpenHardware()
{
    // Always returns true, so HandleToolbar always enters MODE_HARDWARE.
    kezToolContext context = ToolContext(m_WindowHardware);
    ::OpenHardware(m_Hardware, context);
    return true;
}

void kezGame::RunHardware()
{
    kezToolContext context = ToolContext(m_WindowHardware);
    ::RunHardware(m_Hardware, context);
}

void kezGame::RunMessages()
{
    kezToolContext context = ToolContext(m_WindowMessages);
    ::RunMessages(context, m_WindowMessageText);
}
