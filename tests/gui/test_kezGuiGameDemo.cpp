// The demo scene once more with the game's own fonts and skin, when the runnable tree has them: the
// picture shows whether the windows, buttons and knobs fit the generated artwork.
#include "gui/kezGuiSkin.h"
#include "gui/kezGuiTestSupport.h"

#include "render/kezFrameTime.h"
#include "render/kezRendererOpenGL.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace {

const std::string kGameDir = KEZ_GAME_DIR;

class GuiGameDemo : public GuiTest {
protected:
    static bool AssetsPresent()
    {
        return kezFileExists(kGameDir + "/kez-graphics/fonts/kez-font-interface-anonymouspro10bold.png") &&
               kezFileExists(kGameDir + "/kez-skins/kez-black/kezgui-window-console.png");
    }
};

TEST_F(GuiGameDemo, ConsoleQuestionAndSliderWithTheGameSkin)
{
    if (!AssetsPresent())
        GTEST_SKIP() << "no generated fonts and skin in " << kGameDir;
    ASSERT_EQ(symlink((kGameDir + "/kez-graphics").c_str(), "kez-graphics"), 0);
    ASSERT_EQ(symlink((kGameDir + "/kez-skins").c_str(), "kez-skins"), 0);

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
    question->HandleInput(700 + 60, 420 + buttonY + 10, 0, 0);

    canvas.Clear(10, 12, 16);
    console->Render();
    question->Render();
    question->DrawText(40, buttonY - 60, 0.8f, 0.8f, 0.8f, 0, "Slider at %d", question->m_SliderPos[4]);
    EXPECT_EQ(question->m_ItemVisible[1], 1);
    ASSERT_TRUE(canvas.SavePng((kGameDir + "/../gui-demo-game.png").c_str()));

    g_Skin.Reset();
    g_KezRenderer.Reset();
    kezImage::ForgetRenderer(canvas.Renderer());
}

} // namespace
