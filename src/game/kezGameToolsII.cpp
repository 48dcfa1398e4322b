// The game's bridge to the key crack, the retinal scan, the voiceprint, the denial of service and the EMP.
#include "game/kezGame.h"

#include "tools/kezDosAttack.h"
#include "tools/kezEmpAttack.h"
#include "tools/kezKeyCrack.h"
#include "tools/kezRetinalScan.h"
#include "tools/kezVoicePrint.h"

// Always returns true, whatever ::StartDos does. The context is rebuilt from the DoS window on
// each call, so Start and Run draw into the same window, as with every tool below.
bool kezGame::StartDos()
{
    kezToolContext context = ToolContext(m_WindowDos);
    ::StartDos(m_DosAttack, context);
    return true;
}

void kezGame::RunDos()
{
    kezToolContext context = ToolContext(m_WindowDos);
    ::RunDos(m_DosAttack, context);
}

// True only when the tool's flag is exactly 1; any other value, zero or not, reads as not running.
bool kezGame::DosRunning() const
{
    return m_DosAttack.m_DosRunning == 1;
}

// The EMP has no window of its own; it is handed the status line in that place.
bool kezGame::StartEmp()
{
    // Always returns true. Start and Run both read the dish position from the game at each call,
    // so a dish moved between frames reaches the tool on its next Run.
    kezToolContext context = ToolContext(m_WindowStatus);
    ::StartEmp(m_EmpAttack, context, m_EmpDishX, m_EmpDishY);
    return true;
}

void kezGame::RunEmp()
{
    kezToolContext context = ToolContext(m_WindowStatus);
    ::RunEmp(m_EmpAttack, context, m_EmpDishX, m_EmpDishY);
}

// Forwards straight to the tool with no context, so nothing is drawn through a window here.
void kezGame::EmpClick()
{
    ::EmpClick(m_EmpAttack);
}

void kezGame::ResetEmp()
{
    ::ResetEmp(m_EmpAttack);
}

bool kezGame::StartVoicePrint()
{
    kezToolContext context = ToolContext(m_WindowVoicePrint);
    ::StartVoicePrint(m_VoicePrintTool, context);
    return true;
}

void kezGame::RunVoicePrint()
{
    kezToolContext context = ToolContext(m_WindowVoicePrint);
    ::RunVoicePrint(m_VoicePrintTool, context);
}

bool kezGame::StartRetinalScan()
{
    kezToolContext context = ToolContext(m_WindowRetinalScan);
    ::StartRetinalScan(m_RetinalScan, context);
    return true;
}

void kezGame::RunRetinalScan()
{
    kezToolContext context = ToolContext(m_WindowRetinalScan);
    ::RunRetinalScan(m_RetinalScan, context);
}

// Same pattern as the other tools: it always returns true, and the key-crack window's context is
// built anew for each call.
bool kezGame::StartKeyCrack()
{
    kezToolContext context = ToolContext(m_WindowKeyCrack);
    ::StartKeyCrack(m_KeyCrack, context);
    return true;
}

void kezGame::RunKeyCrack()
{
    kezToolContext context = ToolContext(m_WindowKeyCrack);
    ::RunKeyCrack(m_KeyCrack, context);
}
