/*
 * Keeps each server's per-frame state moving. In a deathmatch a destroyed server counts down and
 * comes back with fresh stats. A revealed server then fills its DOS and EMP charges, eases its
 * shown score toward the real one, animates its map position with the shared selection progress
 * and runs down a hacked server's access time. UpdateServer is called once per server per frame,
 * and Charge and Respawn are its helpers.
 */
#include "ai/kezServerUpkeep.h"

#include "gui/kezTextWindow.h"
#include "render/kezFrameTime.h"
#include "world/kezGameLevel.h"
#include "world/kezServer.h"
#include "world/kezWorldSound.h"

#include <algorithm>

namespace {

// Seconds a charge takes to fill: base - 5 x CPU.
constexpr float kEmpChargeBase = 130.0f;
constexpr float kDosChargeBase = 70.0f;
constexpr float kRespawnSeconds = 10.0f;
constexpr float kSelectionSeconds = 0.8f;

// Fills one charge. A CPU so high that the fill time is zero or negative fills it at once. True when
// the charge has just become full.
bool Charge(float& charge, float dt, float base, int32_t cpu)
{
    if (charge >= kChargeFull)
        return false;
    // At CPU 2 this gives 70 - 10 = 60 s for DOS and 130 - 10 = 120 s for EMP. Each frame adds the
    // fraction dt / seconds of a full charge.
    const float seconds = base - 5.0f * static_cast<float>(cpu);
    if (seconds <= 0.0f)
        charge = kChargeFull;
    else
        charge += dt * kChargeFull / seconds;
    // Overshoot is clipped, so the value never passes kChargeFull. True comes only on the filling
    // frame, which is why the ready message plays once.
    if (charge < kChargeFull)
        return false;
    charge = kChargeFull;
    return true;
}

void Respawn(kezServer& server, kezTextWindow& statusWindow)
{
    // The countdown runs only while integrity stays 0. When it ends the server comes back and the
    // timer is re-armed for its next destruction.
    server.m_RespawnTimer = std::max(0.0f, server.m_RespawnTimer - g_FrameTime);
    if (server.m_RespawnTimer > 0.0f)
        return;
    server.m_Integrity = 5;
    server.m_Firewall = 2;
    server.m_CPU = 2;
    server.ChangeAccessCode();
    server.m_StoleMoney = 0;
    server.m_SpendCooldown = 0.0f;
    server.m_RespawnTimer = kRespawnSeconds;
    server.m_Revealed = 1;
    statusWindow.PrintLine("%s RESPAWNED!", server.m_ShortName);
    worldPlaySound("kez-audio/kez-audiofx-system-activated.wav");
}

} // namespace

void UpdateServer(kezServer& server, float frameMs, kezTextWindow& statusWindow, int32_t mode)
{
    const float dt = frameMs / 1000.0f;
    if (g_AISetting_Deathmatch == 1 && server.m_Integrity == 0)
        Respawn(server, statusWindow);
    if (server.m_Revealed == 0)
        return;

    if (server.m_ShownScore < server.m_Score)
        ++server.m_ShownScore;
    server.m_FrameMs = frameMs;

    // A charge holds still while the player is aiming that very attack.
    if (mode != kModeEmpAttack && Charge(server.m_EmpCharge, dt, kEmpChargeBase, server.m_CPU) &&
        server.m_IsLocalhost == 1) {
        worldPlaySound("kez-audio/soundfx-voice-ready.wav");
        statusWindow.PrintLine("localhost:// EMP (ElectroMagnetic Pulse) ready.");
    }
    if (mode != kModeDosAttack && Charge(server.m_DosCharge, dt, kDosChargeBase, server.m_CPU) &&
        server.m_IsLocalhost == 1) {
        worldPlaySound("kez-audio/soundfx-voice-ready.wav");
        statusWindow.PrintLine("localhost:// DOS (Denial of Service) attack ready.");
    }

    // g_SelectionProgress is shared. It climbs from 0 to 100 over 0.8 s, and every revealed
    // server's shown position is scaled by it, so after 0.4 s a marker sits halfway from 0 to its
    // coordinates.
    if (server.m_Selected == 1 && g_SelectionProgress < 100.0f) {
        g_SelectionProgress += dt * 100.0f / kSelectionSeconds;
        if (g_SelectionProgress > 100.0f) {
            worldPlaySound("kez-audio/soundfx-tick-2.wav");
            g_SelectionProgress = 100.0f;
        }
    }
    server.m_ShownLatitude = server.m_Latitude * g_SelectionProgress / 100.0f;
    server.m_ShownLongitude = server.m_Longitude * g_SelectionProgress / 100.0f;

    if (server.m_AccessTimer > 0.0f && server.m_AccessTimer < 361.0f) {
        server.m_AccessTimer -= dt;
        // A timer landing exactly on 0 has run out too: left at 0 it would never run again.
        if (server.m_AccessTimer <= 0.0f) {
            server.m_AccessTimer = -1.0f;
            server.ChangeAccessCode();
        }
    }
}
