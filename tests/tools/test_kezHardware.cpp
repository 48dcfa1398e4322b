// Hardware upgrades through whole game frames: the three purchases with their messages and precedence,
// the trace reduction, the level icons, and the open world's money destination.
#include "kezToolsITestFixture.h"

#include "gui/kezGuiSkin.h"
#include "tools/kezHardware.h"
#include "world/kezGameLevel.h"

namespace {

// The money refusal shared by the firewall and CPU buttons; integrity has its own wording.
constexpr const char* kNoMoney = "You don't have enough money to purchase this upgrade.";

class HardwareTest : public ToolsTest {
protected:
    // Opens the window with the toolbar key 'h'; each opening resets the message to "-", so the
    // purchase loop sees only the message of its own click.
    void OpenHardware()
    {
        Key('h');
        ASSERT_EQ(g_Game.m_Mode, MODE_HARDWARE) << StatusText();
        EXPECT_STREQ(g_Game.m_Hardware.m_HardwareMessage, "-");
        WaitOpen(g_Game.m_WindowHardware);
    }
    // Button indices are 0 for firewall, 2 for CPU and 4 for integrity.
    void Buy(int32_t button) { ClickItem(g_Game.m_WindowHardware, button); }
};

TEST_F(HardwareTest, PurchasesAndTheirMessages)
{
    enum { kFirewall = 0, kCpu = 2, kIntegrity = 4 };
    struct Case {
        int32_t button, firewall, cpu, integrity, money;
        float trace;
        int32_t firewallAfter, cpuAfter, integrityAfter, moneyAfter;
        float traceAfter;
        const char* message;
    };
    // Each row sets the localhost before the click and lists it after. Firewall and CPU cost $5000
    // and integrity $10000, and each stops at 10. Integrity also takes 10 from the trace, floored
    // at 0: 30 becomes 20, and 6 becomes 0.
    const Case cases[] = {
        {kFirewall, 3, 2, 5, 4999, 0, 3, 2, 5, 4999, 0, kNoMoney},
        {kFirewall, 3, 2, 5, 5000, 0, 4, 2, 5, 0, 0, "Firewall upgraded one level at a cost of $5000"},
        // Both refusals hold: the money message, tested last, wins.
        {kFirewall, 10, 2, 5, 2000, 0, 10, 2, 5, 2000, 0, kNoMoney},
        {kFirewall, 10, 2, 5, 9000, 0, 10, 2, 5, 9000, 0, "Upgrade limit reached."},
        {kCpu, 4, 9, 5, 12000, 0, 4, 10, 5, 7000, 0, "CPU upgraded one level at a cost of $5000"},
        {kCpu, 4, 10, 5, 12000, 0, 4, 10, 5, 12000, 0, "Upgrade limit reached."},
        {kIntegrity, 4, 2, 5, 10000, 6, 4, 2, 6, 0, 0, "Integrity enhanced by 1. Trace level reduced by 10 percent."},
        {kIntegrity, 4, 2, 5, 25000, 30, 4, 2, 6, 15000, 20,
         "Integrity enhanced by 1. Trace level reduced by 10 percent."},
        {kIntegrity, 4, 2, 5, 9999, 6, 4, 2, 5, 9999, 6, "You don't have enough money to enhance your integrity."},
        {kIntegrity, 4, 2, 10, 20000, 6, 4, 2, 10, 20000, 6, "Integrity level is at it's maximum value."},
    };
    StartToolsLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        kezServer& localhost = Server(0);
        localhost.m_Firewall = c.firewall;
        localhost.m_CPU = c.cpu;
        localhost.m_Integrity = c.integrity;
        localhost.m_Money = c.money;
        localhost.m_TraceLevel = c.trace;
        OpenHardware();
        s_Sounds.clear();
        Buy(c.button);
        EXPECT_STREQ(g_Game.m_Hardware.m_HardwareMessage, c.message);
        EXPECT_EQ(localhost.m_Firewall, c.firewallAfter);
        EXPECT_EQ(localhost.m_CPU, c.cpuAfter);
        EXPECT_EQ(localhost.m_Integrity, c.integrityAfter);
        EXPECT_EQ(localhost.m_Money, c.moneyAfter);
        EXPECT_FLOAT_EQ(localhost.m_TraceLevel, c.traceAfter);
        // A purchase shows as a change of money, and only then is the click sound expected.
        const bool bought = c.moneyAfter != c.money;
        EXPECT_EQ(CountSound("kez-audio/kez-soundfx-click.wav"), bought ? 1 : 0);
        Key('h'); // the same key closes it
        EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
        WaitClosed(g_Game.m_WindowHardware);
    }
}

TEST_F(HardwareTest, EscapeClosesAndNoTargetIsNeeded)
{
    StartToolsLevel();
    // -1 means no selected target; the hardware window opens anyway.
    g_Game.m_SelectedTarget = -1;
    OpenHardware();
    Key(KEY_ESCAPE);
    EXPECT_EQ(g_Game.m_Mode, MODE_IDLE);
    EXPECT_EQ(g_Game.m_WindowHardware.IsOpen(), 0);
}

TEST_F(HardwareTest, OneIconPerLevel)
{
    StartToolsLevel();
    constexpr uint32_t kFirewallMark = kezRgba(200, 20, 20);
    constexpr uint32_t kCpuMark = kezRgba(20, 200, 20);
    constexpr uint32_t kIntegrityMark = kezRgba(20, 20, 200);
    // Each icon image gets its own colour, so a sampled pixel tells which icon was drawn there.
    MarkSkinImage(kSkinHardwareIconFirewall, 10, 10, kFirewallMark);
    MarkSkinImage(kSkinHardwareIconCpu, 10, 10, kCpuMark);
    MarkSkinImage(kSkinHardwareIconIntegrity, 10, 10, kIntegrityMark);
    // Firewall 0 draws no icon and CPU 3 draws three.
    Server(0).m_Firewall = 0;
    Server(0).m_CPU = 3;
    Server(0).m_Integrity = 12; // more than ten levels still draw ten icons
    OpenHardware();
    Frame();
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        // Icons sit 50 pixels apart from kToolX + 20, in rows at kToolY + 60, 130 and 200; each
        // sample is taken 5 pixels into an icon. Column 10 is checked too, so an eleventh
        // integrity icon would show.
        const int x = kToolX + 20 + 50 * i + 5;
        EXPECT_NE(m_Canvas.Pixel(x, kToolY + 60 + 5), kFirewallMark);
        EXPECT_EQ(m_Canvas.Pixel(x, kToolY + 130 + 5) == kCpuMark, i < 3);
        EXPECT_EQ(m_Canvas.Pixel(x, kToolY + 200 + 5) == kIntegrityMark, i < 10);
    }
}

TEST_F(HardwareTest, OpenWorldPurchasesFundAndRelockTheMoneyDestination)
{
    StartToolsLevel();
    constexpr int32_t kDestination = 3;
    g_Game.m_OpenWorld = 1;
    // These globals outlive the test and are put back at its end.
    g_AISetting_MoneyDest = kDestination;
    g_AISetting_Deathmatch = 1;
    kezServer& destination = Server(kDestination);
    const int32_t firewall = destination.m_Firewall;
    const int32_t integrity = destination.m_Integrity;
    destination.m_Money = 100;
    // Hacking gives the localhost the destination's code, so a later change of code can be seen as
    // a relock.
    Hack(kDestination);
    const int32_t code = destination.m_AccessCode;
    Server(0).m_Money = 15000;
    Server(0).m_Integrity = 5;
    OpenHardware();

    // The CPU's $5000 goes to the destination: 100 + 5000 = 5100. Its firewall and integrity each
    // rise by one, but its access code stays the same.
    Buy(2); // CPU
    EXPECT_EQ(destination.m_Money, 5100);
    EXPECT_EQ(destination.m_Firewall, firewall + 1);
    EXPECT_EQ(destination.m_Integrity, integrity + 1);
    EXPECT_EQ(destination.m_AccessCode, code);

    destination.m_Money = INT32_MAX - 10; // the destination's money stops at its largest value
    Buy(4);                               // integrity
    // Integrity costs the remaining $10000, leaving 0.
    EXPECT_EQ(Server(0).m_Money, 0);
    EXPECT_EQ(destination.m_Money, INT32_MAX);
    // The second purchase raises the firewall again and this time relocks: the timer reads -1, the
    // code changes, and the localhost's known code no longer opens it.
    EXPECT_EQ(destination.m_Firewall, firewall + 2);
    EXPECT_FLOAT_EQ(destination.m_AccessTimer, -1.0f);
    EXPECT_NE(destination.m_AccessCode, code);
    EXPECT_FALSE(destination.HasAccess(Server(0).m_KnownAccessCode[kDestination]));

    // Outside the open world nothing is funded.
    g_Game.m_OpenWorld = 0;
    Server(0).m_Money = 5000;
    // One below the cap, so any deposit would show rather than vanish into the largest value.
    const int32_t money = destination.m_Money - 1;
    destination.m_Money = money;
    Buy(0);
    EXPECT_EQ(destination.m_Money, money);
    // Restore the globals set above for later tests.
    g_AISetting_MoneyDest = -1;
    g_AISetting_Deathmatch = 0;
}

} // namespace
