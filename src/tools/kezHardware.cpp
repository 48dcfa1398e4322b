/*
 * Runs the hardware shop window. OpenHardware clears the message line and opens the window. While
 * it is open, RunHardware draws an icon row and a price line for firewall, CPU and integrity,
 * handles clicks on the three buy buttons, and prints the latest message. A purchase spends the
 * localhost's money and raises a stat by one, up to kHardwareMaxLevel; integrity also lowers the
 * trace level by 10, floored at 0. In an open world the price goes to a configured destination
 * server, which also gains a firewall level, plus an integrity level in deathmatch.
 */
#include "tools/kezHardware.h"

#include "gui/kezGuiSkin.h"
#include "gui/kezTextWindow.h"
#include "render/kezImage.h"
#include "tools/kezToolContext.h"
#include "world/kezGameLevel.h"
#include "world/kezWorldSound.h"
#include "world/kezWorldText.h"

#include <cstdio>

namespace {

constexpr float kTextGrey = 0.9f;
constexpr int32_t kFont = 2;
constexpr float kTraceReduction = 10.0f;
constexpr const char* kClickSound = "kez-audio/kez-soundfx-click.wav";
constexpr const char* kNoMoney = "You don't have enough money to purchase this upgrade.";

// These are the window's item numbers for the three buy buttons.
enum kezHardwareButton : int32_t {
    kButtonFirewall = 0,
    kButtonCpu = 2,
    kButtonIntegrity = 4,
};

void SetMessage(kezHardware& hardware, const char* text)
{
    // Passing the text through "%s" keeps any percent sign in it from being read as a format.
    // snprintf also cuts the text to the buffer.
    snprintf(hardware.m_HardwareMessage, sizeof hardware.m_HardwareMessage, "%s", text);
}

// The open world's money destination, or null when there is none.
kezServer* MoneyDestination(kezGameLevel& level)
{
    // There is a destination only in an open world whose configured index names one of the level's
    // servers.
    if (level.m_OpenWorld != 1 || g_AISetting_MoneyDest < 0 || g_AISetting_MoneyDest >= level.m_ServerCount)
        return nullptr;
    return &level.m_Servers[g_AISetting_MoneyDest];
}

void FundDestination(kezGameLevel& level, int32_t price)
{
    kezServer* destination = MoneyDestination(level);
    if (!destination)
        return;
    destination->m_Money = kezAddClamped(destination->m_Money, price);
    destination->m_Firewall = kezAddClamped(destination->m_Firewall, 1);
    if (g_AISetting_Deathmatch == 1)
        destination->m_Integrity = kezAddClamped(destination->m_Integrity, 1);
}

// Firewall and CPU: the limit message, then the money message, which wins when both hold.
void BuyLevel(kezHardware& hardware, kezToolContext& context, int32_t& value, const char* done)
{
    kezServer& localhost = context.Localhost();
    if (value >= kHardwareMaxLevel)
        SetMessage(hardware, "Upgrade limit reached.");
    if (localhost.m_Money < kHardwareLevelPrice)
        SetMessage(hardware, kNoMoney);
    if (localhost.m_Money < kHardwareLevelPrice || value >= kHardwareMaxLevel)
        return;
    value += 1;
    localhost.m_Money -= kHardwareLevelPrice;
    // value refers to the localhost's own field. The done text is a format whose %d receives the
    // price.
    snprintf(hardware.m_HardwareMessage, sizeof hardware.m_HardwareMessage, done, kHardwareLevelPrice);
    worldPlaySound(kClickSound);
    FundDestination(context.m_Level, kHardwareLevelPrice);
}

void BuyIntegrity(kezHardware& hardware, kezToolContext& context)
{
    kezServer& localhost = context.Localhost();
    if (localhost.m_Integrity >= kHardwareMaxLevel)
        SetMessage(hardware, "Integrity level is at it's maximum value.");
    if (localhost.m_Money < kHardwareIntegrityPrice)
        SetMessage(hardware, "You don't have enough money to enhance your integrity.");
    if (localhost.m_Money < kHardwareIntegrityPrice || localhost.m_Integrity >= kHardwareMaxLevel)
        return;
    localhost.m_Integrity += 1;
    // A trace level of 7 drops to 0 rather than -3.
    localhost.m_TraceLevel -= kTraceReduction;
    if (localhost.m_TraceLevel < 0.0f)
        localhost.m_TraceLevel = 0.0f;
    localhost.m_Money -= kHardwareIntegrityPrice;
    SetMessage(hardware, "Integrity enhanced by 1. Trace level reduced by 10 percent.");
    worldPlaySound(kClickSound);
    FundDestination(context.m_Level, kHardwareIntegrityPrice);
    // The destination is locked again: whatever access the player held to it is gone.
    if (kezServer* destination = MoneyDestination(context.m_Level)) {
        // After the purchase the destination's access timer is set to -1 and its access code is
        // changed.
        destination->m_AccessTimer = -1.0f;
        destination->ChangeAccessCode();
    }
}

// One icon per level, up to ten, in a row from the window's corner.
void DrawIcons(const kezTextWindow& window, int32_t skinImage, int32_t count, int32_t y)
{
    // Icons sit 50 pixels apart. A count above 10 still draws ten, and a count of zero or less
    // draws none.
    kezImage& icon = *g_Skin.Image(skinImage);
    for (int32_t i = 0; i < kHardwareMaxLevel && i < count; ++i)
        icon.Render(window.m_X + 20 + 50 * i, window.m_Y + y);
}

} // namespace

void OpenHardware(kezHardware& hardware, kezToolContext& context)
{
    SetMessage(hardware, "-");
    context.m_Window.Toggle();
}

void RunHardware(kezHardware& hardware, kezToolContext& context)
{
    kezTextWindow& window = context.m_Window;
    window.Render();
    if (!window.IsOpen())
        return;
    kezServer& localhost = context.Localhost();

    DrawIcons(window, kSkinHardwareIconFirewall, localhost.m_Firewall, 60);
    DrawIcons(window, kSkinHardwareIconCpu, localhost.m_CPU, 130);
    DrawIcons(window, kSkinHardwareIconIntegrity, localhost.m_Integrity, 200);

    window.DrawText(20, 45, kTextGrey, kTextGrey, kTextGrey, kFont, "Firewall level: %d | Upgrade price: $%d / unit",
                    localhost.m_Firewall, kHardwareLevelPrice);
    window.DrawText(20, 115, kTextGrey, kTextGrey, kTextGrey, kFont, "CPU level: %d | Upgrade price: $%d / unit",
                    localhost.m_CPU, kHardwareLevelPrice);
    // The "%" argument prints a literal percent sign through "%s".
    window.DrawText(20, 185, kTextGrey, kTextGrey, kTextGrey, kFont,
                    "Integrity level: %d | Upgrade price: $%d (+10%s trace level reduction)", localhost.m_Integrity,
                    kHardwareIntegrityPrice, "%");

    // The icons and prices are drawn before any purchase, so a purchase shows in them from the
    // next frame.
    if (window.WasClicked(kButtonFirewall))
        BuyLevel(hardware, context, localhost.m_Firewall, "Firewall upgraded one level at a cost of $%d");
    if (window.WasClicked(kButtonCpu))
        BuyLevel(hardware, context, localhost.m_CPU, "CPU upgraded one level at a cost of $%d");
    if (window.WasClicked(kButtonIntegrity))
        BuyIntegrity(hardware, context);

    // The message is drawn last, so a purchase made this frame shows its message at once.
    window.DrawText(20, 250, kTextGrey, kTextGrey, kTextGrey, kFont, "%s", hardware.m_HardwareMessage);
}
