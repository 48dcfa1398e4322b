/*
 * Runs one computer-controlled server's turn per call: its timers tick, it spends stolen money,
 * and once its hostility countdown has run out it picks a victim and an attack. UpdateAI reads and
 * writes the shared servers array and the g_AISetting globals. ChooseFreely (open world with no
 * fixed target) or ChooseFixed (target from level data) decides the target and the kind of attack.
 * Firewall, EMP and DOS attacks damage the victim, raise its hostility and restart the attacker's
 * countdown from AttackCountDownStart. Stolen money later goes through Spend into upgrades and
 * FundMoneyDestination.
 */
#include "ai/kezServerAI.h"

#include "gui/kezTextWindow.h"
#include "persist/kezPlayerProfileManager.h"
#include "render/kezFrameTime.h"
#include "system/kezSystem.h"
#include "world/kezGameLevel.h"
#include "world/kezServer.h"
#include "world/kezWorldSound.h"
#include "world/kezWorldText.h"

#include <algorithm>

namespace {

const char* const kIncomingSound = "kez-audio/kez-audiofx-incoming.wav";

const char* const kChatFirewall[3] = {"Let's put some fire on that firewall!", "I want your cash.",
                                      "Is your firewall strong enough?"};
const char* const kChatDos[3] = {"Floodgates are open!", "I love denial of service attacks.", "Packets dispatched."};
const char* const kChatEmp[3] = {"EMP blast away...", "Gotta love satellites!", "Let's make some DAMAGE."};
const char* const kChatMoneyTaken[3] = {"Thanks for the cash!", "Is it payday already?", "Cash is king!"};
const char* const kChatMoneySpent[3] = {"Spending money was always easy.", "I just bought some new toys.",
                                        "There goes my money."};

enum class kezAttackKind { None, Firewall, Dos, Emp };

// Each table has three lines, so sysRandom(3) must return an index from 0 to 2.
const char* ChatLine(const char* const table[3])
{
    return table[sysRandom(3)];
}

// True while the attacker's remembered code for that index still matches the victim's current
// code. A changed code makes it false again.
bool HasHacked(const kezServer& attacker, const kezServer& victim, int32_t victimIndex)
{
    return attacker.m_KnownAccessCode[victimIndex] == victim.m_AccessCode;
}

// Subtracts from a level value without going below 0.
void Damage(int32_t& value, int32_t amount)
{
    // The negation is done in int64_t and the result is floored at 0: a value of 1 less 2 ends at
    // 0.
    value = std::max(0, kezAddClamped(value, -static_cast<int64_t>(amount)));
}

void Spend(kezServer servers[], int32_t count, kezServer& spender, int32_t amount, int32_t& upgraded,
           kezTextWindow& ticker)
{
    // Callers check that m_Money covers amount first. The same amount is also paid to the money
    // destination.
    spender.m_Money -= amount;
    upgraded = kezAddClamped(upgraded, 1);
    FundMoneyDestination(servers, count, amount);
    ticker.Type("\n%s> %s", spender.m_ShortName, ChatLine(kChatMoneySpent));
}

void SpendStolenMoney(kezServer servers[], int32_t count, kezServer& s, kezTextWindow& ticker)
{
    if (s.m_OpenWorld != 1 || s.m_StoleMoney == 0 || g_AISetting_MoneySpend != 1 || s.m_SpendCooldown != 0.0f)
        return;
    // Integrity is bought first for 10000, then firewall and CPU for 5000 each, whichever is not
    // ahead of the other, and the money is checked again after each purchase. For example, with
    // 20000, integrity 3, firewall 4 and CPU 4, the server ends with integrity 4, firewall 5, CPU
    // 5 and no money.
    if (s.m_Money >= 10000 && s.m_Integrity < 5)
        Spend(servers, count, s, 10000, s.m_Integrity, ticker);
    if (s.m_Money >= 5000 && s.m_Integrity > 2 && s.m_Firewall < 10 && s.m_Firewall <= s.m_CPU)
        Spend(servers, count, s, 5000, s.m_Firewall, ticker);
    if (s.m_Money >= 5000 && s.m_Integrity > 2 && s.m_CPU < 10 && s.m_CPU <= s.m_Firewall)
        Spend(servers, count, s, 5000, s.m_CPU, ticker);
}

// EMP and DOS in free choice: the strongest firewall above the localhost's, else the highest integrity.
bool ChooseStrongest(const kezServer servers[], int32_t count, int32_t attacker, int32_t& target)
{
    // target starts at server 0, so only a strictly higher firewall moves it. Scanning downward, a
    // tie keeps the higher index. Because false is returned whenever target is 0, server 0 is
    // never chosen here.
    for (int32_t j = count - 1; j >= 0; --j)
        if (servers[j].m_Firewall > servers[target].m_Firewall && servers[j].m_Integrity > 0 && j != attacker)
            target = j;
    if (target != 0)
        return true;
    for (int32_t j = count - 1; j >= 0; --j)
        if (servers[j].m_Integrity > servers[target].m_Integrity && servers[j].m_Integrity > 0 && j != attacker)
            target = j;
    return target != 0;
}

kezAttackKind ChooseFreely(const kezServer servers[], int32_t count, int32_t a, int32_t& target)
{
    const kezServer& s = servers[a];
    // Attack power is the server's own CPU plus the CPU of every server whose access code it still
    // holds.
    int64_t power = s.m_CPU;
    for (int32_t j = 0; j < count; ++j)
        if (HasHacked(s, servers[j], j))
            power += servers[j].m_CPU;

    target = 0;
    kezAttackKind kind = kezAttackKind::None;
    // Among living, not-yet-hacked servers whose firewall the power can beat, the richest is
    // chosen. With >= and a downward scan, a tie goes to the lower index. The first comparison is
    // against server 0's money, so a server poorer than server 0 is passed over.
    for (int32_t j = count - 1; j >= 0; --j) {
        const kezServer& v = servers[j];
        if (power >= v.m_Firewall && !HasHacked(s, v, j) && v.m_Money >= servers[target].m_Money && v.m_Integrity > 0 &&
            j != a) {
            target = j;
            kind = kezAttackKind::Firewall;
        }
    }
    // Only when no firewall attack is possible: EMP is tried before DOS, and each needs a full
    // charge.
    if (kind == kezAttackKind::None && s.m_EmpCharge == kChargeFull && ChooseStrongest(servers, count, a, target))
        kind = kezAttackKind::Emp;
    if (kind == kezAttackKind::None && s.m_DosCharge == kChargeFull && ChooseStrongest(servers, count, a, target))
        kind = kezAttackKind::Dos;
    return kind;
}

kezAttackKind ChooseFixed(const kezServer servers[], int32_t count, int32_t a, int32_t& target)
{
    // -1 means no fixed target and is read as server 0.
    target = g_AISetting_AIAttackTarget == -1 ? 0 : g_AISetting_AIAttackTarget;
    // The setting comes from level data: only a real server other than the attacker can be its victim.
    if (target < 0 || target >= count || target == a)
        return kezAttackKind::None;
    const kezServer& s = servers[a];
    const kezServer& v = servers[target];
    kezAttackKind kind = kezAttackKind::None;
    // Later checks override earlier ones. An unprotected, unhacked victim therefore gets a
    // firewall attack even when the charges are full, and EMP wins over DOS.
    if (v.m_Integrity > 0) {
        if (s.m_DosCharge == kChargeFull)
            kind = kezAttackKind::Dos;
        if (s.m_EmpCharge == kChargeFull)
            kind = kezAttackKind::Emp;
        if (v.m_Firewall <= 0 && !HasHacked(s, v, target))
            kind = kezAttackKind::Firewall;
    }
    return kind;
}

} // namespace

float AttackCountDownStart()
{
    // Each step of difficulty shortens the wait by 30, so difficulty 2 gives 120.
    return 180.0f - 30.0f * g_Difficulty;
}

void FundMoneyDestination(kezServer servers[], int32_t count, int32_t amount)
{
    const int32_t dest = g_AISetting_MoneyDest;
    // A destination outside the array, such as -1, means the money goes nowhere.
    if (dest < 0 || dest >= count)
        return;
    kezServer& server = servers[dest];
    server.m_Money = kezAddClamped(server.m_Money, amount);
    server.m_Firewall = kezAddClamped(server.m_Firewall, 1);
    if (g_AISetting_Deathmatch == 1)
        server.m_Integrity = kezAddClamped(server.m_Integrity, 1);
}

int32_t UpdateAI(int32_t a, kezServer servers[], int32_t count, kezTextWindow& ticker, int32_t paused)
{
    if (a < 0 || a >= count)
        return 0;
    kezServer& s = servers[a];
    if (s.m_AI == 0)
        return 0;
    if (s.m_Integrity == 0) {
        s.m_AttackProgress = 0.0f;
        return 0;
    }

    // The countdown falls by the frame time but never below m_Hostile, and it does not move while
    // paused or while m_Hostile is 0. An attack is due once it has reached m_Hostile.
    if (s.m_Hostile != 0.0f && paused == 0)
        s.m_HostileCountDown = std::max(s.m_Hostile, s.m_HostileCountDown - g_FrameTime);
    // The spending cooldown keeps running while paused.
    s.m_SpendCooldown = std::max(0.0f, s.m_SpendCooldown - g_FrameTime);
    if (s.m_AttackProgress > 0.0f) {
        // Advances 10 points per unit of frame time, so an attack started at 0.01 returns to 0
        // after about 10.
        s.m_AttackProgress += 100.0f * g_FrameTime / 10.0f;
        if (s.m_AttackProgress >= 100.0f)
            s.m_AttackProgress = 0.0f;
    }

    SpendStolenMoney(servers, count, s, ticker);

    if (s.m_Hostile < s.m_HostileCountDown)
        return 0;

    int32_t t = 0;
    const kezAttackKind kind = (s.m_OpenWorld == 1 && g_AISetting_AIAttackTarget == -1)
                                   ? ChooseFreely(servers, count, a, t)
                                   : ChooseFixed(servers, count, a, t);
    // The countdown restarts from the same value whether or not an attack is made.
    const float countDownStart = AttackCountDownStart();
    if (kind == kezAttackKind::None) {
        s.m_HostileCountDown = countDownStart;
        return 0;
    }

    kezServer& v = servers[t];
    // Each attack lowers hostility by 5, down to m_OpenWorld as a float. This lowers the floor the
    // countdown must reach, so the next attack is due later.
    s.m_Hostile = std::max(static_cast<float>(s.m_OpenWorld), s.m_Hostile - 5.0f);
    const char* const* chat = kChatFirewall;
    switch (kind) {
    case kezAttackKind::Firewall:
        Damage(v.m_Integrity, 1);
        v.AdjustHostility(10.0f + 5.0f * g_Difficulty);
        // -1 marks a timer that is not running; a timer already running keeps its time.
        if (v.m_AccessTimer == -1.0f)
            v.m_AccessTimer = kAccessAfterHack;
        // Remembering the code makes HasHacked true for this victim. Its CPU then adds to attack
        // power, and it stays out of later firewall choices until its code changes.
        s.m_KnownAccessCode[t] = v.m_AccessCode;
        if (v.m_Money > 0 && s.m_OpenWorld == 1) {
            ticker.Type("\n%s> %s", s.m_ShortName, ChatLine(kChatMoneyTaken));
            s.m_Money = kezAddClamped(s.m_Money, v.m_Money);
            v.m_Money = 0;
            s.m_StoleMoney = 1;
            // Stolen money waits until the 20 cooldown has run out before SpendStolenMoney can use
            // it.
            s.m_SpendCooldown = 20.0f;
        }
        ++s.m_FirewallAttacks;
        chat = kChatFirewall;
        break;
    case kezAttackKind::Emp:
        Damage(v.m_Integrity, 2);
        Damage(v.m_Firewall, 2);
        v.AdjustHostility(20.0f + 5.0f * g_Difficulty);
        s.m_EmpCharge = 0.0f;
        ++s.m_EmpAttacks;
        chat = kChatEmp;
        break;
    case kezAttackKind::Dos:
        Damage(v.m_Integrity, 1);
        Damage(v.m_Firewall, 1);
        v.AdjustHostility(15.0f + 5.0f * g_Difficulty);
        s.m_DosCharge = 0.0f;
        ++s.m_DosAttacks;
        chat = kChatDos;
        break;
    case kezAttackKind::None: break;
    }
    s.m_HostileCountDown = countDownStart;
    if (t == kLocalhost)
        worldPlaySound(kIncomingSound);

    s.m_AttackTarget = t;
    // Any value above 0 marks an attack in progress and starts the advance at the top of UpdateAI.
    s.m_AttackProgress = 0.01f;
    ticker.Type("\n%s> %s: %s", s.m_ShortName, v.m_ShortName, ChatLine(chat));
    return 1;
}
