// The game screen read back from a software canvas: texts are compared, pixel for pixel, with the same
// text drawn alone in the expected colour at the expected place, so content, colour and placement are
// checked at once. Skin pictures are small stand-ins whose colours mark where they landed.
#include "game/kezGame.h"
#include "game/kezGameColours.h"
#include "game/kezGameModes.h"
#include "gui/kezGuiSkin.h"
#include "gui/kezGuiTestSupport.h"
#include "online/kezGameAchievements.h"
#include "persist/kezGameSettings.h"
#include "persist/kezPlayerProfileManager.h"
#include "render/kezFrameTime.h"
#include "render/kezRendererOpenGL.h"
#include "support/kezTestSupport.h"
#include "system/kezScreen.h"
#include "system/kezSystem.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr uint32_t kBackground = kezRgba(0, 0, 0);
// Corner marks of the two label boxes, the charge strips and the pause box.
constexpr uint32_t kLeftBoxMark = kezRgba(10, 200, 30);
constexpr uint32_t kRightBoxMark = kezRgba(30, 10, 200);
constexpr uint32_t kFillCharging = kezRgba(0, 120, 240);
constexpr uint32_t kFillFull = kezRgba(250, 250, 0);
constexpr uint32_t kPausedBox = kezRgba(90, 60, 120);
constexpr uint32_t kLinkPixel = kezRgba(255, 99, 22);
constexpr kezColour kGrey(float v)
{
    return {v, v, v};
}

// The readable letter font, with lower case told apart from capitals by a bar under the glyph.
void WriteCaseFont(const std::string& base)
{
    WriteLetterFont(base);
    SDL_Surface* sheet = IMG_Load((base + ".png").c_str());
    ASSERT_NE(sheet, nullptr);
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(sheet, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(sheet);
    for (int c = 'a'; c <= 'z'; ++c) {
        // Glyph rows start 10 pixels into the cell; the bar goes on the ninth.
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels->pixels) + ((c / 16) * 32 + 18) * pixels->pitch);
        for (int x = 0; x < 5; ++x)
            row[(c % 16) * 32 + x] = kezRgba(255, 255, 255);
    }
    ASSERT_EQ(IMG_SavePNG(pixels, (base + ".png").c_str()), 0);
    SDL_FreeSurface(pixels);
}

// The top texts' band on a 1280-pixel screen.
constexpr int kBand = (1280 - 1024) / 2;

class GameRenderTest : public testing::Test {
protected:
    void SetUp() override
    {
        sysInit();
        g_Settings.Reset();
        g_Profiles.Reset();
        g_Achievements.Reset();
        g_FrameTime = 1.0f / 60.0f;
        g_SelectionProgress = 0.0f;
        g_LevelTime = 0.0f;
        WriteCaseFont("letters");
        g_KezRenderer.m_Fonts[0].Load("letters", 10);
        g_KezRenderer.m_Fonts[1].Load("letters", 12);
        g_KezRenderer.m_Fonts[2].Load("letters", 11);
        const std::string skin = "kez-skins/kez-black/";
        kezMakeDirs(skin + "toolbar");
        // Label boxes: transparent but for their two corner pixels.
        auto corners = [](uint32_t mark) {
            return [mark](int x, int y) {
                return (x == 0 && y == 0) || (x == 309 && y == 79) ? mark : kezRgba(0, 0, 0, 0);
            };
        };
        kezWritePng(skin + "kezgui-server-infowindow-left.png", 310, 80, corners(kLeftBoxMark));
        kezWritePng(skin + "kezgui-server-infowindow-right.png", 310, 80, corners(kRightBoxMark));
        kezWriteSolidPng(skin + "toolbar/kezgui-button-empdos-fill-0.png", 1, 8, kFillCharging);
        kezWriteSolidPng(skin + "toolbar/kezgui-button-empdos-fill-1.png", 1, 8, kFillFull);
        kezWriteSolidPng(skin + "kezgui-window-paused.png", 320, 345, kPausedBox);
        kezWriteSolidPng(skin + "kezgui-window-systemmessage.png", 320, 345, kezRgba(40, 40, 40));
        g_Skin.Load("kez-black");

        m_Game = std::make_unique<kezGame>();
        m_Game->SetupGame();
        m_Game->ResetGame();
        // Localhost (label left), a relay (label right) and a mail server (label left).
        AddServer(0, "localhost", 300, 400, 0);
        AddServer(1, "relay", 700, 400, 1);
        AddServer(2, "mail", 700, 600, 0);
        m_Game->m_ServerCount = 3;
        m_Game->m_Servers[0].m_IsLocalhost = 1;
    }

    void TearDown() override
    {
        m_Game.reset();
        g_Skin.Reset();
        g_KezRenderer.Reset();
        g_FrameTime = 1.0f / 60.0f;
        g_SelectionProgress = 0.0f;
        g_LevelTime = 0.0f;
        kezImage::ForgetRenderer(m_Canvas.Renderer());
        sysCloseLogs();
    }

    kezServer& AddServer(int i, const char* name, int x, int y, int labelRight)
    {
        kezServer& server = m_Game->m_Servers[i];
        server.ResetServer();
        snprintf(server.m_Name, sizeof server.m_Name, "%s", name);
        server.BuildShortName();
        server.m_Revealed = 1;
        server.m_LabelRight = labelRight;
        server.SetMapPosition(x, y);
        return server;
    }
    kezServer& Server(int i) { return m_Game->m_Servers[i]; }

    // One drawn frame, kept for the checks below (which draw their references on the canvas).
    void Render()
    {
        m_Canvas.Clear();
        m_Game->RenderGame();
        Snap();
    }
    void Snap()
    {
        m_Frame.assign(static_cast<size_t>(1280 * 800), 0);
        for (int y = 0; y < 800; ++y)
            for (int x = 0; x < 1280; ++x)
                m_Frame[static_cast<size_t>(y * 1280 + x)] = m_Canvas.Pixel(x, y);
    }
    uint32_t FramePixel(int x, int y) const
    {
        if (x < 0 || y < 0 || x >= 1280 || y >= 800)
            return 0;
        return m_Frame[static_cast<size_t>(y * 1280 + x)];
    }
    int CountFrame(int x1, int y1, int x2, int y2, uint32_t rgba) const
    {
        int count = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x)
                count += FramePixel(x, y) == rgba;
        return count;
    }

    // The rectangle a line of text of that length covers, with a glyph of margin to the right.
    struct Area {
        int x1, y1, x2, y2;
    };
    static Area TextArea(int x, int y, int font, size_t length)
    {
        const int size = font == 0 ? 10 : (font == 1 ? 12 : 11);
        const int inkTop = y - (32 - size) / 2 + 10;
        return {x - 2, inkTop - 3, x + 7 * static_cast<int>(length) + 8, inkTop + 9};
    }

    // The frame shows exactly this text there and nothing else around it.
    testing::AssertionResult TextAt(int x, int y, kezColour colour, int font, const std::string& text)
    {
        const Area area = TextArea(x, y, font, text.size());
        m_Canvas.Clear();
        g_KezRenderer.RenderText(x, y, colour.r, colour.g, colour.b, font, "%s", text.c_str());
        int differing = 0, inked = 0;
        for (int py = area.y1; py <= area.y2; ++py)
            for (int px = area.x1; px <= area.x2; ++px) {
                const uint32_t want = m_Canvas.Pixel(px, py);
                inked += want != kBackground;
                differing += want != FramePixel(px, py);
            }
        if (inked == 0)
            return testing::AssertionFailure() << "reference text \"" << text << "\" draws nothing";
        if (differing != 0)
            return testing::AssertionFailure()
                   << differing << " pixels differ from \"" << text << "\" at (" << x << ", " << y << ")";
        return testing::AssertionSuccess();
    }
    // Nothing is drawn where a text of that length would be.
    testing::AssertionResult NoTextAt(int x, int y, int font, size_t length) const
    {
        const Area area = TextArea(x, y, font, length);
        const int drawn = (area.x2 - area.x1 + 1) * (area.y2 - area.y1 + 1) -
                          CountFrame(area.x1, area.y1, area.x2, area.y2, kBackground);
        if (drawn != 0)
            return testing::AssertionFailure() << drawn << " pixels drawn at (" << x << ", " << y << ")";
        return testing::AssertionSuccess();
    }

    kezScratchDir m_Dir;
    kezSoftwareCanvas m_Canvas{1280, 800};
    std::unique_ptr<kezGame> m_Game;
    std::vector<uint32_t> m_Frame;
};

TEST_F(GameRenderTest, TopLeftShowsTheLinkAndTheTraceState)
{
    const kezColour hi = kHudHighlight;
    const kezColour red = kHudRed;
    // Nothing bounced, nothing selected: the trace time is 5 s per localhost firewall level.
    Render();
    EXPECT_TRUE(TextAt(kBand + 5, 5, hi, 0, "Bounced link: none"));
    EXPECT_TRUE(TextAt(kBand + 5, 20, hi, 0, "Your tracetime: 20 s"));
    EXPECT_TRUE(NoTextAt(kBand + 773, 5, 0, 24));

    // The localhost selected: still the trace time, and its position.
    m_Game->m_SelectedTarget = 0;
    Server(0).m_ShownLatitude = 1.5f;
    Server(0).m_ShownLongitude = -2.25f;
    Render();
    EXPECT_TRUE(TextAt(kBand + 5, 20, hi, 0, "Your tracetime: 20 s"));
    EXPECT_TRUE(TextAt(kBand + 773, 5, kGrey(0.5f), 0, "lat: 1.50 | long: -2.25"));

    // A remote target while its delay runs, then traced, blinking off for a tenth of a second.
    m_Game->m_BounceLink[0] = 1;
    m_Game->m_BounceCount = 1;
    Server(1).m_CPU = 3;
    m_Game->m_SelectedTarget = 2;
    m_Game->m_TraceDelay = 3.5f;
    Render();
    EXPECT_TRUE(TextAt(kBand + 5, 5, hi, 0, "Bounced link: 1 | CPU: 5"));
    EXPECT_TRUE(TextAt(kBand + 5, 20, red, 0, "Trace will start in 3.50s"));
    m_Game->m_TraceDelay = 0.0f;
    Render();
    EXPECT_TRUE(TextAt(kBand + 5, 20, red, 0, "You are being traced!"));
    m_Game->m_Blink = 1;
    Render();
    EXPECT_TRUE(NoTextAt(kBand + 5, 20, 0, 21));
}

TEST_F(GameRenderTest, TraceLevelTurnsRedAtSeventyFiveAndBlinks)
{
    const struct {
        float trace;
        int blink;
        bool shown;
        kezColour colour;
        const char* text;
    } cases[] = {
        {74.99f, 0, true, kHudHighlight, "Trace level: 74.99 %"},
        {74.99f, 1, true, kHudHighlight, "Trace level: 74.99 %"},
        {75.0f, 0, true, kHudRed, "Trace level: 75.00 %"},
        {75.0f, 1, false, kHudRed, "Trace level: 75.00 %"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.trace << " blink " << c.blink);
        Server(0).m_TraceLevel = c.trace;
        m_Game->m_Blink = c.blink;
        Render();
        if (c.shown)
            EXPECT_TRUE(TextAt(kBand + 261, 20, c.colour, 0, c.text));
        else
            EXPECT_TRUE(NoTextAt(kBand + 261, 20, 0, strlen(c.text)));
    }
}

TEST_F(GameRenderTest, TimeLeftIsRedAndBlinksUnderAMinute)
{
    Render();
    EXPECT_TRUE(TextAt(kBand + 261, 5, kHudHighlight, 0, "Time left: unlimited"));

    kezObjective& limit = m_Game->m_Objectives[0];
    limit.m_Type = 1;
    m_Game->m_ObjectiveCount = 1;
    limit.m_Value = 125.0f;
    Render();
    EXPECT_TRUE(TextAt(kBand + 261, 5, kHudHighlight, 0, std::string("Time left: ") + utilFormatTime(125.0f)));

    limit.m_Value = 45.3f;
    m_Game->m_PlayTime = 10.25f;
    Render();
    EXPECT_TRUE(TextAt(kBand + 261, 5, kHudRed, 0, std::string("Time left: ") + utilFormatTime(45.3f)));
    // The first tenth of every second it is off.
    m_Game->m_PlayTime = 10.05f;
    Render();
    EXPECT_TRUE(NoTextAt(kBand + 261, 5, 0, 18));
}

TEST_F(GameRenderTest, LabelBoxAndTextSitLeftOrRightOfTheServer)
{
    Render();
    // Left: the box 285 pixels left and 25 up, the text 270 pixels left.
    EXPECT_EQ(FramePixel(700 - 285, 600 - 25), kLeftBoxMark);
    EXPECT_EQ(FramePixel(700 - 285 + 309, 600 - 25 + 79), kLeftBoxMark);
    EXPECT_TRUE(TextAt(700 - 270, 600 - 15, kGrey(0.85f), 0, "mail"));
    EXPECT_TRUE(TextAt(700 - 270, 600, kHudOrange, 2, "Firewall: 4 CPU: 2 Integrity: 10"));
    // Right: the box 25 pixels left, the text 20 pixels right.
    EXPECT_EQ(FramePixel(700 - 25, 400 - 25), kRightBoxMark);
    EXPECT_EQ(FramePixel(700 - 25 + 309, 400 - 25 + 79), kRightBoxMark);
    EXPECT_TRUE(TextAt(700 + 20, 400 - 15, kGrey(0.85f), 0, "relay"));
    // The localhost carries the player's name.
    EXPECT_TRUE(TextAt(300 - 270, 400 - 15, kHudOrange, 0, ".localhost"));

    // Held access turns the label red and shows the countdown by the server.
    Server(1).m_AccessTimer = 42.0f;
    Server(0).m_KnownAccessCode[1] = Server(1).m_AccessCode;
    Render();
    EXPECT_TRUE(TextAt(700 + 20, 400 - 15, kHudRed, 0, "relay"));
    EXPECT_TRUE(TextAt(700 - 10, 400 + 15, kHudRed, 2, " 42"));
}

TEST_F(GameRenderTest, InfoLinesByKindOfServer)
{
    kezServer& relay = Server(1);
    const int tx = 700 + 20;
    const int y = 400;
    relay.m_VoicePrint = 1;
    relay.m_EncryptionKey = 1;
    Render();
    EXPECT_TRUE(TextAt(tx, y + 15, kGrey(0.65f), 2, "Voiceprint authentication present"));
    EXPECT_TRUE(TextAt(tx, y + 30, kGrey(0.65f), 2, "Encryption key present"));

    // An AI server shows its hostility and charges while idle...
    relay.m_EncryptionKey = 0;
    relay.m_AI = 1;
    relay.m_Hostile = 12.5f;
    relay.m_HostileCountDown = 40.0f;
    relay.m_EmpCharge = 75.0f;
    relay.m_DosCharge = 37.0f;
    Render();
    EXPECT_TRUE(TextAt(tx, y + 15, kGrey(0.65f), 2, "Hostile: 12.5% | Attack in: 27.5s"));
    EXPECT_TRUE(TextAt(tx, y + 30, kGrey(0.65f), 2, "EMP: 100 % | DOS:  49 %"));
    relay.m_Hostile = 0.0f;
    Render();
    EXPECT_TRUE(TextAt(tx, y + 15, kGrey(0.65f), 2, "AI controlled server (NOT HOSTILE)"));

    // ...and its authentication instead while hovered, brighter, with the hover square.
    relay.m_HoverGlow = 8.0f;
    Render();
    EXPECT_TRUE(TextAt(tx, y + 15, kGrey(0.9f), 2, "Voiceprint authentication present"));
    EXPECT_TRUE(NoTextAt(tx, y + 30, 2, 24));
    EXPECT_EQ(CountFrame(700 - 8, y - 8, 700 + 8, y + 8, kezRgba(216, 216, 216)), 17 * 17);
}

TEST_F(GameRenderTest, HiddenServerUnderAttackIsDrawnDestroyedOneIsNot)
{
    // The relay, hidden, attacks the mail server below it: half the line red, the rest grey.
    kezServer& relay = Server(1);
    relay.m_Revealed = 0;
    relay.m_AttackProgress = 50.0f;
    relay.m_AttackTarget = 2;
    Server(2).SetMapPosition(700, 600);
    Server(2).m_Integrity = 0;
    Render();
    EXPECT_TRUE(TextAt(700 + 20, 400 - 15, kGrey(0.85f), 0, "relay"));
    EXPECT_EQ(FramePixel(700, 450), kezRgba(204, 0, 0));
    EXPECT_EQ(FramePixel(700, 550), kezRgba(178, 178, 178));
    // The destroyed mail server is gone, box and labels.
    EXPECT_NE(FramePixel(700 - 285, 600 - 25), kLeftBoxMark);
    EXPECT_TRUE(NoTextAt(700 - 270, 600 - 15, 0, 4));
}

TEST_F(GameRenderTest, LinksSkipIndexesOutsideTheLevel)
{
    // Server 7 and 9 lie past the level's three servers: nothing may be drawn to them.
    AddServer(7, "ghost", 500, 200, 1);
    AddServer(9, "phantom", 1000, 200, 1);
    m_Game->m_BounceLink[0] = 7;
    m_Game->m_BounceLink[1] = 1;
    m_Game->m_BounceCount = 2;
    m_Game->m_SelectedTarget = 9;
    m_Game->m_Mode = MODE_ATTACK_FIREWALL;
    Render();
    // The link runs from the localhost straight to the relay.
    EXPECT_EQ(FramePixel(500, 400), kLinkPixel);
    EXPECT_EQ(CountFrame(380, 180, 1100, 320, kBackground), (1100 - 380 + 1) * (320 - 180 + 1));
    EXPECT_TRUE(NoTextAt(kBand + 773, 5, 0, 24));

    // No target at all in a tool's mode: no attack line.
    m_Game->m_SelectedTarget = -1;
    m_Game->m_BounceCount = 0;
    Render();
    EXPECT_EQ(CountFrame(301, 395, 699, 405, kLinkPixel), 0);
    EXPECT_EQ(CountFrame(301, 395, 699, 405, kezRgba(204, 0, 0)), 0);
}

TEST_F(GameRenderTest, FrameRateWithoutTimeIsZero)
{
    g_FrameTime = 0.0f;
    m_Game->m_LevelTime = 0.0f;
    m_Game->m_RenderFrames = 2;
    m_Game->m_FpsHistory[kFpsHistorySize - 1] = 33;
    Render();
    EXPECT_TRUE(TextAt(10, 800 - 140, kGrey(0.35f), 2, "FPS:   0 (Avg: 0.0)"));
    EXPECT_TRUE(TextAt(10, 800 - 155, kGrey(0.35f), 2, "[_IDLE]"));
    EXPECT_EQ(m_Game->m_FpsHistory[kFpsHistorySize - 1], 0);
    EXPECT_EQ(m_Game->m_FpsHistory[kFpsHistorySize - 2], 33);

    // A sample every third frame, capped at 60.
    const struct {
        float frameTime;
        int sample;
    } samples[] = {{0.0625f, 16}, {0.5f, 2}, {1e-7f, 60}};
    for (const auto& s : samples) {
        g_FrameTime = s.frameTime;
        Render();
        Render();
        Render();
        EXPECT_EQ(m_Game->m_FpsHistory[kFpsHistorySize - 1], s.sample) << s.frameTime;
    }
}

TEST_F(GameRenderTest, ChargeStripsOnePixelPerUnitLitWhenFull)
{
    // The DOS button is item 2 of the toolbar: strip at its corner plus (13, 19).
    const kezTextWindow& toolbar = m_Game->m_WindowToolbar;
    const int x = toolbar.m_X + toolbar.m_ItemX[2] + 13;
    const int y = toolbar.m_Y + toolbar.m_ItemY[2] + 19;
    const int ex = toolbar.m_X + toolbar.m_ItemX[4] + 13;
    Server(0).m_DosCharge = 74.5f;
    Server(0).m_EmpCharge = 75.0f;
    Render();
    EXPECT_EQ(CountFrame(x - 5, y, x + 100, y, kFillCharging), 75);
    EXPECT_EQ(FramePixel(x, y), kFillCharging);
    EXPECT_EQ(FramePixel(x + 74, y + 7), kFillCharging);
    EXPECT_EQ(CountFrame(ex - 5, y, ex + 100, y + 7, kFillFull), 75 * 8);

    Server(0).m_DosCharge = 75.0f;
    Server(0).m_EmpCharge = 0.0f;
    Render();
    EXPECT_EQ(CountFrame(x - 5, y, x + 100, y + 7, kFillFull), 75 * 8);
    EXPECT_EQ(CountFrame(ex - 5, y, ex + 100, y + 7, kFillCharging), 0);
}

TEST_F(GameRenderTest, PauseDimsTheMapAndShowsItsBox)
{
    m_Game->m_Mode = MODE_PAUSED;
    m_Game->m_WindowPaused.Show();
    m_Canvas.Clear(200, 200, 200);
    m_Game->RenderGame();
    Snap();
    // Rows 50 to 700 are dimmed to a tenth, the bars above and below keep their colour.
    EXPECT_EQ(FramePixel(5, 49), kezRgba(200, 200, 200));
    EXPECT_EQ(FramePixel(5, 701), kezRgba(200, 200, 200));
    for (const auto& [px, py] : {std::pair{5, 50}, std::pair{1279, 700}, std::pair{640, 120}}) {
        const uint32_t pixel = FramePixel(px, py);
        EXPECT_LT(pixel >> 24, 30u) << px << "," << py;
    }
    const int bx = (1280 - 320) / 2;
    const int by = (800 - 345) / 2 + 50;
    EXPECT_EQ(FramePixel(bx, by), kPausedBox);
    EXPECT_EQ(FramePixel(bx + 319, by + 344), kPausedBox);
    EXPECT_NE(FramePixel(bx - 1, by), kPausedBox);
}

TEST_F(GameRenderTest, LostNoticeNamesTheCause)
{
    m_Game->m_Mode = MODE_SM_CONFIRM_FAILED;
    // A message trigger may push the trace past 100: still a trace.
    for (const float trace : {100.0f, 103.0f}) {
        Server(0).m_TraceLevel = trace;
        Render();
        EXPECT_STREQ(m_Game->m_WindowNotice.Row(2), "  You have been traced.") << trace;
    }
    Server(0).m_TraceLevel = 40.0f;
    Server(0).m_Integrity = 0;
    Render();
    EXPECT_STREQ(m_Game->m_WindowNotice.Row(2), "  Your integrity level is 0.");
    m_Game->m_Mode = MODE_SM_EXIT;
    Render();
    EXPECT_STREQ(m_Game->m_WindowNotice.Row(2), "");
    EXPECT_STREQ(m_Game->m_WindowQuestion.Row(2), "  Exit to main menu?");
}

// A picture of one colour without an alpha channel.
void WriteOpaquePng(const std::string& path, int width, int height, uint8_t r, uint8_t g, uint8_t b)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    ASSERT_NE(surface, nullptr);
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, r, g, b));
    ASSERT_EQ(IMG_SavePNG(surface, path.c_str()), 0);
    SDL_FreeSurface(surface);
}

TEST_F(GameRenderTest, MapPictureCoversTheTilesWhereItLies)
{
    WriteOpaquePng("tile.png", 512, 512, 20, 40, 60);
    WriteOpaquePng("map.png", 100, 50, 200, 150, 100);
    kezWritePng("glass.png", 100, 50, [](int, int) { return kezRgba(200, 150, 100, 128); });
    kezImage& tile = m_Game->m_TargetMapImage[0];
    kezImage& map = m_Game->m_TargetMapImage[1];
    ASSERT_EQ(tile.LoadFromFile("tile.png"), 1);
    ASSERT_EQ(map.LoadFromFile("map.png"), 1);
    m_Game->m_MapWidth = 1000;
    m_Game->m_MapHeight = 600;
    m_Game->m_MapScroll = 40.0f;
    const uint32_t tileColour = kezRgba(20, 40, 60);
    const uint32_t mapColour = kezRgba(200, 150, 100);
    // The map's corner: (1280 - 1000) / 2 - 40 = 100; it reaches x 1099 and y 649.
    for (int frame = 0; frame < 2; ++frame) {
        Render();
        EXPECT_EQ(FramePixel(100, 50), mapColour);
        EXPECT_EQ(FramePixel(1099, 649), mapColour);
        EXPECT_EQ(FramePixel(99, 50), tileColour);
        EXPECT_EQ(FramePixel(1100, 649), tileColour);
        EXPECT_EQ(FramePixel(640, 650), tileColour);
        EXPECT_EQ(FramePixel(640, 49), kBackground);
    }
    // Drawn at one size, the picture was scaled once to it.
    EXPECT_EQ(map.m_Width, 1000);
    EXPECT_EQ(map.m_Height, 600);

    // A translucent map lets the tiles through.
    ASSERT_EQ(map.LoadFromFile("glass.png"), 1);
    Render();
    const uint32_t blended = FramePixel(500, 300);
    EXPECT_NE(blended, mapColour);
    EXPECT_GT(blended >> 24, 20u);
    EXPECT_LT(blended >> 24, 200u);
}

TEST_F(GameRenderTest, ScoreboardListsHighestFirstAndTheLocalhostLastInRed)
{
    m_Game->m_OpenWorld = 1;
    Server(1).m_AI = 1;
    Server(1).m_FirewallAttacks = 3; // 300
    Server(2).m_AI = 1;
    Server(2).m_FirewallAttacks = 1; // 100 + 400 = 500
    Server(2).m_DosAttacks = 2;
    AddServer(3, "bystander", 100, 100, 1).m_FirewallAttacks = 9; // not AI: not listed
    m_Game->m_ServerCount = 4;
    g_LevelTime = 90.5f;
    kezTextWindow& window = m_Game->m_WindowObjectives;
    window.Show();

    m_Canvas.Clear();
    m_Game->DrawScoreboard(window);
    Snap();
    const int wx = window.m_X;
    const int wy = window.m_Y;
    const kezColour grey = kGrey(0.7f);
    EXPECT_TRUE(TextAt(wx + 20, wy + 135, kHudHighlight, 0, "Player"));
    EXPECT_TRUE(TextAt(wx + 520, wy + 135, kHudHighlight, 0, "Score"));
    EXPECT_TRUE(TextAt(wx + 20, wy + 165, grey, 2, "mail"));
    EXPECT_TRUE(TextAt(wx + 445, wy + 165, grey, 2, "30 s"));
    EXPECT_TRUE(TextAt(wx + 520, wy + 165, grey, 2, "500"));
    EXPECT_TRUE(TextAt(wx + 20, wy + 180, grey, 2, "relay"));
    EXPECT_TRUE(TextAt(wx + 520, wy + 180, grey, 2, "300"));
    EXPECT_TRUE(TextAt(wx + 20, wy + 195, kHudRed, 2, "localhost"));
    EXPECT_TRUE(TextAt(wx + 445, wy + 195, kHudRed, 2, "-1 s"));
    EXPECT_TRUE(NoTextAt(wx + 20, wy + 210, 2, 9));
    EXPECT_EQ(Server(3).m_OpenWorldScore, 900);
    // The servers themselves keep their places.
    EXPECT_STREQ(Server(1).m_Name, "relay");
}

TEST(GameModeName, NamesEveryModeAndNothingOutside)
{
    EXPECT_STREQ(kezGameModeName(MODE_IDLE), "_IDLE");
    EXPECT_STREQ(kezGameModeName(MODE_ATTACK_KEYCRACK), "_ATTACK_KEYCRACK");
    EXPECT_STREQ(kezGameModeName(MODE_COMPLETED), "_COMPLETED");
    EXPECT_STREQ(kezGameModeName(MODE_PAUSED), "_PAUSED");
    EXPECT_STREQ(kezGameModeName(-1), "");
    EXPECT_STREQ(kezGameModeName(20), "");
}

} // namespace
