// The demo scene once more with the game's own fonts and skin, when the runnable tree has them: the
// picture shows whether the windows, buttons and knobs fit the generated artwork.
#include "gui/kezGuiSkin.h"
#include "gui/kezGuiTestSupport.h"

#include "render/kezFrameTime.h"
#include "render/kezRendererOpenGL.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace {

// Root of the runnable tree; its asset folders are linked into the working folder and the picture
// is saved beside it.
const std::string kGameDir = KEZ_GAME_DIR;

class GuiGameDemo : public GuiTest {
protected:
    static bool AssetsPresent()
    {
        // One font picture and one skin picture stand for the generated assets; without them the
        // test is skipped rather than failed.
        return kezFileExists(kGameDir + "/kez-graphics/fonts/kez-font-interface-anonymouspro10bold.png") &&
               kezFileExists(kGameDir + "/kez-skins/kez-black/kezgui-window-console.png");
    }
};

TEST_F(GuiGameDemo, ConsoleQuestionAndSliderWithTheGameSkin)
{
    if (!AssetsPresent())
        GTEST_SKIP() << "no generated fonts and skin in " << kGameDir;
    // Links under the folders' own names in the working folder; a failed link stops the test.
    ASSERT_EQ(symlink((kGameDir + "/kez-graphics").c_str(), "kez-graphics"), 0);
    ASSERT_EQ(symlink((kGameDir + "/kez-skins").c_str(), "kez-skins"), 0);

    // A canvas of its own, larger than the fixture's, so both windows fit; its renderer is
    // forgotten at the end.
    kezSoftwareCanvas canvas(1280, 800);
    g_KezRenderer.LoadFonts();
    g_Skin.Load("kez-black");
    g_FrameTime = 1.0f / 60.0f;

    auto console = NewWindow();
    console->Create(40, 40, 0, 0);
    console->SetBackground(g_Skin[kSkinWindowConsole]);
    console->PrintLine("/c1Connected to 10.4.77.2 (Orbital Bank)");
    console->PrintLine("> ls");
    console->PrintLine("accounts.db   transfers.log   100%% of quota");
    console->PrintLine("/c2[ERROR] Access denied");
    console->PrintLine(
        "%s", "A long line from a data file wraps at the column count of the window, and goes on in the default grey.");
    console->Show();

    auto question = NewWindow();
    question->Create(700, 420, 0, 0);
    question->SetBackground(g_Skin[kSkinSystemMessageQuestion]);
    question->PrintLine("Do you want to end the level?");
    // Buttons sit 50 pixels above the bottom of the question picture, so they follow whatever
    // height the skin gives it.
    const int buttonY = g_Skin[kSkinSystemMessageQuestion].m_Height - 50;
    question->SetItem(0, g_Skin[kSkinButtonYes], 40, buttonY, 1);
    question->SetItem(1, g_Skin[kSkinButtonYesOver], 40, buttonY, 0);
    question->SetHoverPartner(0, 1);
    question->SetItem(2, g_Skin[kSkinButtonNo], 160, buttonY, 1);
    question->SetItem(3, g_Skin[kSkinButtonNoOver], 160, buttonY, 0);
    question->SetHoverPartner(2, 3);
    question->SetItem(4, g_Skin[kSkinSlider], 40, buttonY - 40, 1);
    question->SetSlider(4, 200, 120);
    question->Show();
    // Points 20 pixels into the yes button and 10 below its top, so its hover partner, item 1, is
    // shown.
    question->HandleInput(700 + 60, 420 + buttonY + 10, 0, 0);

    canvas.Clear(10, 12, 16);
    console->Render();
    question->Render();
    question->DrawText(40, buttonY - 60, 0.8f, 0.8f, 0.8f, 0, "Slider at %d", question->m_SliderPos[4]);
    EXPECT_EQ(question->m_ItemVisible[1], 1);
    ASSERT_TRUE(canvas.SavePng((kGameDir + "/../gui-demo-game.png").c_str()));

    // The pictures land where the windows put them: an opaque pixel of a picture shows unchanged.
    const auto expectPicture = [&](const std::string& file, int x, int y, int px, int py) {
        SDL_Surface* loaded = IMG_Load((kGameDir + "/kez-skins/kez-black/" + file).c_str());
        ASSERT_NE(loaded, nullptr) << file;
        // Converted to RGBA8888 so every pixel is one 32-bit value with red in the top byte and
        // alpha in the low byte.
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
        SDL_FreeSurface(loaded);
        // Pitch is in bytes, so dividing by 4 gives the row length in pixels.
        const uint32_t pixel = static_cast<const uint32_t*>(picture->pixels)[py * picture->pitch / 4 + px];
        SDL_FreeSurface(picture);
        // Blended over the canvas's clear colour (10, 12, 16), within the renderer's rounding.
        const uint32_t alpha = pixel & 0xff;
        ASSERT_GE(alpha, 200u) << file << " is nearly transparent at " << px << "," << py;
        const uint32_t shown = canvas.Pixel(x + px, y + py);
        const int under[3] = {10, 12, 16};
        for (int channel = 0; channel < 3; ++channel) {
            // Shifts 24, 16 and 8 pick red, green and blue.
            const int shift = 24 - 8 * channel;
            const int source = static_cast<int>((pixel >> shift) & 0xff);
            // Example: source 100, alpha 200, under 10 gives (20000 + 550) / 255 = 80, and the
            // canvas may differ by 2.
            const int expected =
                (source * static_cast<int>(alpha) + under[channel] * (255 - static_cast<int>(alpha))) / 255;
            EXPECT_NEAR(static_cast<int>((shown >> shift) & 0xff), expected, 2) << file << " channel " << channel;
        }
    };
    const kezImage& consoleFrame = g_Skin[kSkinWindowConsole];
    // A point halfway across and 12 pixels above the bottom of the console frame, on its border.
    expectPicture("kezgui-window-console.png", 40, 40, consoleFrame.m_Width / 2, consoleFrame.m_Height - 12);
    const kezImage& yesOver = g_Skin[kSkinButtonYesOver];
    expectPicture("kezgui-button-yes-over.png", 700 + 40, 420 + buttonY, yesOver.m_Width / 2, yesOver.m_Height - 3);

    // Row colours: "/c1" yellow-green on row 0, "/c2" red on row 3, neither elsewhere.
    const auto count = [&](int row, uint32_t colour) {
        int n = 0;
        // Rows start 35 below the window's top, 15 apart, each checked 12 pixels high and 20
        // pixels in from each side.
        const int top = 40 + 35 + 15 * row;
        for (int y = top; y <= top + 11; ++y)
            for (int x = 40 + 20; x < 40 + consoleFrame.m_Width - 20; ++x)
                n += canvas.Pixel(x, y) == colour ? 1 : 0;
        return n;
    };
    const uint32_t green = kezRgba(170, 221, 0);
    const uint32_t red = kezRgba(204, 0, 0);
    EXPECT_GT(count(0, green), 20);
    EXPECT_EQ(count(0, red), 0);
    EXPECT_GT(count(3, red), 20);
    EXPECT_EQ(count(3, green), 0);
    EXPECT_EQ(count(1, green) + count(1, red) + count(2, green) + count(2, red), 0);

    // The fixture's teardown forgets only its own canvas, so this canvas's renderer is forgotten
    // here.
    g_Skin.Reset();
    g_KezRenderer.Reset();
    kezImage::ForgetRenderer(canvas.Renderer());
}

} // namespace
