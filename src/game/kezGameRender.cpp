// The game screen, drawn once a frame after the input and the world update: the map with its links, the
// heads-up texts, the bottom strip, the toolbar, every game window in a fixed order and the pause overlay.
// Nothing here changes the rules; it writes only its own display state.
#include "game/kezGame.h"

#include "game/kezGameColours.h"
#include "game/kezGameModes.h"
#include "gui/kezGuiSkin.h"
#include "online/kezGameAchievements.h"
#include "render/kezFrameTime.h"
#include "render/kezRenderMath.h"
#include "render/kezRendererOpenGL.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"

#include <cmath>
#include <cstring>

namespace {

// The band of the top texts is 1024 pixels wide, centred.
constexpr int32_t kTopBand = 1024;
constexpr int32_t kFpsGraphMax = 60;
constexpr float kTraceWarning = 75.0f;
constexpr float kLinkColour[3] = {1.0f, 0.39f, 0.09f};

// Per-second rate that stays a plain number: a zero (or not yet measured) time gives 0, not infinity.
float PerSecond(float count, float seconds)
{
    if (!(seconds > 0.0f))
        return 0.0f;
    const float rate = count / seconds;
    return std::isfinite(rate) ? rate : 0.0f;
}

int32_t FrameRateSample()
{
    const float rate = PerSecond(1.0f, g_FrameTime);
    return rate >= static_cast<float>(kFpsGraphMax) ? kFpsGraphMax : kezTruncToInt(rate);
}

} // namespace

int32_t kezGame::DrawnServerCount() const
{
    if (m_ServerCount < 0)
        return 0;
    return m_ServerCount < kMaxServers ? m_ServerCount : kMaxServers;
}

bool kezGame::IsDrawnServer(int32_t index) const
{
    return index >= 0 && index < DrawnServerCount();
}

void kezGame::RenderGame()
{
    // Frames drawn; the achievements step below also runs the platform's callbacks.
    ++m_RenderFrames;

    DrawTargetMap(m_MapScroll);
    DrawBottomStrip();
    DrawLinks();
    const kezServer& localhost = m_Servers[kLocalhost];
    const int32_t count = DrawnServerCount();
    for (int32_t i = 0; i < count; ++i)
        DrawServer(m_Servers[i], localhost.m_KnownAccessCode[i]);
    DrawDiagnostics();
    if (m_Mode == MODE_IDLE)
        g_Skin.Image(kSkinClickCircle)->Render(m_ClickX - 16, m_ClickY - 16);
    DrawTopTexts();

    m_WindowToolbar.Render();
    m_WindowStatus.Render();
    DrawChargeStrips();
    DrawToolWindows();
    DrawInfoWindows();
    DrawDialogs();

    m_WindowLevelIntro.Render();
    const int32_t level = m_CurrentLevel >= 0 && m_CurrentLevel < kMaxLevels ? m_CurrentLevel : 0;
    if (m_WindowLevelIntro.IsOpen())
        m_WindowLevelIntro.DrawText(20, 20, kHudHighlight.r, kHudHighlight.g, kHudHighlight.b, 1, "%s",
                                    m_LevelTitle[level]);
    m_WindowNewMessage.Render();

    DrawEdgeArrows();
    if (m_Mode == MODE_PAUSED)
        g_KezRenderer.RenderFilledBox(0, 50, g_ScreenWidth, g_ScreenHeight - 100, 0.0f, 0.0f, 0.0f, 0.9f);
    m_WindowPaused.Render();
}

void kezGame::DrawBottomStrip()
{
    const int32_t w = g_ScreenWidth;
    const int32_t h = g_ScreenHeight;
    kezImage& pattern = *g_Skin.Image(kSkinBgPattern);
    CopyOpaqueWithoutBlending(pattern);
    for (int32_t k = 0; k <= w / 128; ++k)
        pattern.Render(128 * k, h - 100);

    // The sweep: the world update restarts the bar's slide; drawing moves it across.
    g_Skin.Image(kSkinFadeBar)->Render(-32, 50, -1, h - 150);

    g_Skin.Image(kSkinMapScrollBar)->Render(35, h - 125);
    g_KezRenderer.RenderText(3, h - 125, 0.5f, 0.5f, 0.5f, 2, "-200");
    g_KezRenderer.RenderText(440, h - 125, 0.5f, 0.5f, 0.5f, 2, "200");
    const int32_t s = kezTruncToInt(m_MapScroll / 3.0f);
    g_KezRenderer.RenderText(s + 245, h - 111, 0.5f, 0.5f, 0.5f, 2, "%3.3f/tracking", static_cast<double>(m_MapScroll));
    g_Skin.Image(kSkinMapScrollBarCursor)->Render(s + 230, h - 110);
}

void kezGame::DrawLinks()
{
    const kezServer& localhost = m_Servers[kLocalhost];
    if (!IsDrawnServer(kLocalhost))
        return;
    // Entries that name no server of the level are passed over: the link runs on from the last real one.
    const kezServer* last = &localhost;
    const int32_t bounced = m_BounceCount < kMaxBounceLink ? m_BounceCount : kMaxBounceLink;
    for (int32_t k = 0; k < bounced; ++k) {
        if (!IsDrawnServer(m_BounceLink[k]))
            continue;
        const kezServer& next = m_Servers[m_BounceLink[k]];
        g_KezRenderer.RenderThickLine(last->GetScreenX(), last->GetScreenY(), next.GetScreenX(), next.GetScreenY(),
                                      kLinkColour[0], kLinkColour[1], kLinkColour[2], 3.0f);
        last = &next;
    }

    if (kezIsAttackMode(m_Mode) && IsDrawnServer(m_SelectedTarget)) {
        const kezServer& target = m_Servers[m_SelectedTarget];
        g_KezRenderer.RenderThickLine(last->GetScreenX(), last->GetScreenY(), target.GetScreenX(), target.GetScreenY(),
                                      kHudRed.r, kHudRed.g, kHudRed.b, 3.0f);
    }

    const int32_t count = DrawnServerCount();
    for (int32_t i = 0; i < count; ++i) {
        const kezServer& attacker = m_Servers[i];
        if (!(attacker.m_AttackProgress > 0.0f) || !IsDrawnServer(attacker.m_AttackTarget))
            continue;
        const kezServer& victim = m_Servers[attacker.m_AttackTarget];
        const int32_t x = attacker.GetScreenX();
        const int32_t y = attacker.GetScreenY();
        const int32_t tx = victim.GetScreenX();
        const int32_t ty = victim.GetScreenY();
        g_KezRenderer.RenderThickLine(x, y, tx, ty, 0.7f, 0.7f, 0.7f, 2.0f);
        const float part = attacker.m_AttackProgress / 100.0f;
        g_KezRenderer.RenderThickLine(x, y, kezTruncToInt(static_cast<float>(x) + static_cast<float>(tx - x) * part),
                                      kezTruncToInt(static_cast<float>(y) + static_cast<float>(ty - y) * part),
                                      kHudRed.r, kHudRed.g, kHudRed.b, 2.0f);
    }
}

void kezGame::DrawDiagnostics()
{
    const int32_t w = g_ScreenWidth;
    const int32_t h = g_ScreenHeight;
    g_KezRenderer.RenderText(10, h - 155, 0.35f, 0.35f, 0.35f, 2, "[%s]", kezGameModeName(m_Mode));
    g_KezRenderer.RenderText(10, h - 140, 0.35f, 0.35f, 0.35f, 2, "FPS: %3.0f (Avg: %2.1f)",
                             static_cast<double>(PerSecond(1.0f, g_FrameTime)),
                             static_cast<double>(PerSecond(static_cast<float>(m_RenderFrames), m_LevelTime)));
    g_KezRenderer.RenderText(w - 70, h - 115, 0.5f, 0.5f, 0.5f, 0, "%s", utilFormatTime(m_PlayTime));

    if (m_RenderFrames % 3 == 0) {
        memmove(&m_FpsHistory[0], &m_FpsHistory[1], sizeof m_FpsHistory - sizeof m_FpsHistory[0]);
        m_FpsHistory[kFpsHistorySize - 1] = FrameRateSample();
    }
    int32_t low = m_FpsHistory[0];
    for (int32_t i = 1; i < kFpsHistorySize - 1; ++i)
        low = m_FpsHistory[i] < low ? m_FpsHistory[i] : low;
    const int32_t base = h - 125;
    for (int32_t i = 0; i < kFpsHistorySize; ++i)
        g_KezRenderer.RenderLine(237 + i, base, 237 + i, base + low - m_FpsHistory[i], 0.2f, 0.2f, 0.2f, 0.35f);
}

void kezGame::DrawTopTexts()
{
    kezImage& topBar = *g_Skin.Image(kSkinToolbarTop);
    topBar.Render((g_ScreenWidth - topBar.m_Width) / 2, 0);
    m_WindowTicker.Render();

    const int32_t left = (g_ScreenWidth - kTopBand) / 2;
    const kezServer& localhost = m_Servers[kLocalhost];
    const kezColour& hi = kHudHighlight;
    const kezColour& red = kHudRed;

    if (IsDrawnServer(m_SelectedTarget)) {
        const kezServer& target = m_Servers[m_SelectedTarget];
        g_KezRenderer.RenderText(left + 773, 5, 0.5f, 0.5f, 0.5f, 0, "lat: %3.2f | long: %3.2f",
                                 static_cast<double>(target.m_ShownLatitude),
                                 static_cast<double>(target.m_ShownLongitude));
    }

    if (m_BounceCount <= 0)
        g_KezRenderer.RenderText(left + 5, 5, hi.r, hi.g, hi.b, 0, "Bounced link: none");
    else
        g_KezRenderer.RenderText(left + 5, 5, hi.r, hi.g, hi.b, 0, "Bounced link: %d | CPU: %d", m_BounceCount,
                                 GetCPUPower());

    if (m_SelectedTarget < 1)
        g_KezRenderer.RenderText(left + 5, 20, hi.r, hi.g, hi.b, 0, "Your tracetime: %d s",
                                 kezTruncToInt(GetTraceTime()));
    else if (m_TraceDelay > 0.0f)
        g_KezRenderer.RenderText(left + 5, 20, red.r, red.g, red.b, 0, "Trace will start in %2.2fs",
                                 static_cast<double>(m_TraceDelay));
    else if (m_Blink == 0)
        g_KezRenderer.RenderText(left + 5, 20, red.r, red.g, red.b, 0, "You are being traced!");

    const int32_t score = m_OpenWorld ? localhost.m_OpenWorldScore : localhost.m_ShownScore;
    g_KezRenderer.RenderText(left + 517, 5, hi.r, hi.g, hi.b, 0, "Score: %d", score);
    g_KezRenderer.RenderText(left + 517, 20, hi.r, hi.g, hi.b, 0, "Money: $%d", localhost.m_Money);

    // Under a minute the countdown turns red and blinks off for a tenth of every second.
    const float timeLeft = FirstTimeLimit();
    if (timeLeft >= 60.0f || timeLeft == -1.0f)
        g_KezRenderer.RenderText(left + 261, 5, hi.r, hi.g, hi.b, 0, "Time left: %s", utilFormatTime(timeLeft));
    else if (kezTruncToInt(m_PlayTime * 10.0f) % 10 != 0)
        g_KezRenderer.RenderText(left + 261, 5, red.r, red.g, red.b, 0, "Time left: %3s", utilFormatTime(timeLeft));

    if (localhost.m_TraceLevel < kTraceWarning)
        g_KezRenderer.RenderText(left + 261, 20, hi.r, hi.g, hi.b, 0, "Trace level: %3.2f %%",
                                 static_cast<double>(localhost.m_TraceLevel));
    else if (m_Blink != 1)
        g_KezRenderer.RenderText(left + 261, 20, red.r, red.g, red.b, 0, "Trace level: %3.2f %%",
                                 static_cast<double>(localhost.m_TraceLevel));
}

void kezGame::DrawChargeStrips()
{
    // One pixel column per unit of charge over the DOS and EMP buttons; the full strip lights up.
    const kezServer& localhost = m_Servers[kLocalhost];
    const struct {
        int32_t m_Item;
        float m_Charge;
    } strips[] = {{2, localhost.m_DosCharge}, {4, localhost.m_EmpCharge}};
    for (const auto& strip : strips) {
        kezImage& fill =
            *g_Skin.Image(strip.m_Charge == kChargeFull ? kSkinToolbarEmpDosFill1 : kSkinToolbarEmpDosFill0);
        const int32_t x = m_WindowToolbar.m_X + m_WindowToolbar.m_ItemX[strip.m_Item] + 13;
        const int32_t y = m_WindowToolbar.m_Y + m_WindowToolbar.m_ItemY[strip.m_Item] + 19;
        for (int32_t i = 0; static_cast<float>(i) < strip.m_Charge; ++i)
            fill.Render(x + i, y);
    }
}

void kezGame::DrawToolWindows()
{
    // A tool draws its own window while its mode is on and the window is fully open; otherwise the window is
    // only rendered, so that it can finish closing.
    auto toolWindow = [this](int32_t mode, kezTextWindow& window, void (kezGame::*run)()) {
        if (m_Mode == mode && window.IsOpen())
            (this->*run)();
        else
            window.Render();
    };
    toolWindow(MODE_ATTACK_FIREWALL, m_WindowFirewall, &kezGame::RunFirewallAttack);
    toolWindow(MODE_ATTACK_VPTOOL, m_WindowVoicePrint, &kezGame::RunVoicePrint);
    toolWindow(MODE_ATTACK_DOS, m_WindowDos, &kezGame::RunDos);
    // The EMP has no window of its own.
    if (m_Mode == MODE_ATTACK_EMP)
        RunEmp();
    toolWindow(MODE_ATTACK_KEYCRACK, m_WindowKeyCrack, &kezGame::RunKeyCrack);
    toolWindow(MODE_ATTACK_RETINA, m_WindowRetinalScan, &kezGame::RunRetinalScan);
    toolWindow(MODE_INTERFACE, m_WindowInterface, &kezGame::RunInterface);
    toolWindow(MODE_MESSAGES, m_WindowMessages, &kezGame::RunMessages);
    toolWindow(MODE_HARDWARE, m_WindowHardware, &kezGame::RunHardware);
}

void kezGame::DrawInfoWindows()
{
    m_WindowConsole.Render();
    // The prompt blinks with the frames it is drawn in.
    if (m_WindowConsole.IsOpen())
        m_WindowConsole.DrawText(20, 345, kHudHighlight.r, kHudHighlight.g, kHudHighlight.b, 2, "%s",
                                 m_Console.GetPromptLine());
    m_WindowHelp.Render();
    m_WindowAchievements.Render();
    // Unlocks and the list in the achievements window; this also delivers the platform's callbacks.
    g_Achievements.Render(m_WindowAchievements, m_WindowStatus);

    m_WindowObjectives.Render();
    if (m_WindowObjectives.IsOpen()) {
        const int32_t objectives = m_ObjectiveCount < kMaxObjectives ? m_ObjectiveCount : kMaxObjectives;
        for (int32_t i = 0; i < objectives; ++i) {
            m_WindowObjectives.DrawText(70, 48 + 40 * i, 0.8f, 0.8f, 0.8f, 2, "%s", m_Objectives[i].m_Title);
            m_WindowObjectives.DrawText(70, 63 + 40 * i, 0.8f, 0.8f, 0.8f, 2, "%s", m_Objectives[i].m_Detail);
        }
    }
    DrawScoreboard(m_WindowObjectives);
}

void kezGame::DrawDialogs()
{
    // The question's text follows the mode, so it is rebuilt every frame.
    m_WindowQuestion.Clear();
    switch (m_Mode) {
    case MODE_SM_EXIT: m_WindowQuestion.Print("\n\n  Exit to main menu?"); break;
    case MODE_SM_EXIT_2:
        m_WindowQuestion.Print(
            "\n  This level is completed.\n\n  YES - advance to the next level.\n  NO - return to the main menu.");
        break;
    case MODE_FAILED: m_WindowQuestion.Print("\n\n  Level failed.\n  Return to the main menu?"); break;
    case MODE_COMPLETED:
        m_WindowQuestion.Print("\n  Level completed.\n  Advance to the next level?\n\n  You can press ESCAPE later\n  "
                               "to advance to the next level.");
        break;
    default: break;
    }
    m_WindowQuestion.Render();

    m_WindowNotice.Clear();
    if (m_Mode == MODE_SM_CONFIRM_FAILED) {
        // A message trigger can push the trace past 100: that is still a trace, not a destroyed localhost.
        if (m_Servers[kLocalhost].m_TraceLevel >= 100.0f)
            m_WindowNotice.Print("\n\n  You have been traced.\n  You have lost the game.");
        else
            m_WindowNotice.Print("\n\n  Your integrity level is 0.\n  You have lost the game.");
    }
    m_WindowNotice.Render();
}

void kezGame::CopyOpaqueWithoutBlending(kezImage& image)
{
    // Opaque pictures that are not fading are copied without blending: the same pixels, for less work.
    if (image.m_Texture)
        SDL_SetTextureBlendMode(image.m_Texture,
                                image.m_Opaque && image.m_Alpha >= 1.0f ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

void kezGame::DrawEdgeArrows()
{
    // Both arrows pulse: a second fading out, a second fading in.
    const int32_t y = (g_ScreenHeight - 150) / 2 - 20;
    const struct {
        int32_t m_Skin;
        int32_t m_X;
    } arrows[] = {{kSkinTabletArrowLeft, 0}, {kSkinTabletArrowRight, g_ScreenWidth - 71}};
    for (const auto& arrow : arrows) {
        kezImage& image = *g_Skin.Image(arrow.m_Skin);
        if (image.m_Alpha == 0.0f || image.m_Alpha == 1.0f)
            image.m_AlphaSpeed = -image.m_AlphaSpeed;
        image.Render(arrow.m_X, y);
    }
}
