// The skin's table of 109 images.
#include "gui/kezGuiSkin.h"
#include "gui/kezGuiTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using GuiSkin = GuiTest;

TEST_F(GuiSkin, EverySlotHoldsAnImageEvenWhenItsFileIsMissing)
{
    kezMakeDirs("kez-skins/kez-black/tool-interface");
    WriteSolidPng("kez-skins/kez-black/tool-interface/kezgui-window-interface.png", 40, 30, GuiRgba(1, 2, 3));
    g_Skin.Load("kez-black");

    std::set<kezImage*> distinct;
    for (int i = 0; i < kSkinImageCount; ++i) {
        ASSERT_NE(g_Skin.m_Images[i], nullptr) << i;
        distinct.insert(g_Skin.m_Images[i]);
    }
    EXPECT_EQ(distinct.size(), 109u);
    EXPECT_EQ(g_Skin.Image(kSkinInterfaceWindow)->m_Width, 40);
    EXPECT_NE(g_Skin.Image(kSkinInterfaceWindow)->m_Texture, nullptr);
    EXPECT_EQ(g_Skin.Image(kSkinWindowConsole)->m_Texture, nullptr);
    EXPECT_NE(Log().find("kezImage::LoadFromFile(kez-skins/kez-black/kezgui-window-console.png) - FAILED TO LOAD IMAGE"),
              std::string::npos);

    // Loading again replaces every image.
    g_Skin.Image(kSkinInterfaceWindow)->m_Alpha = 0.25f;
    WriteSolidPng("kez-skins/kez-black/tool-interface/kezgui-window-interface.png", 50, 30, GuiRgba(1, 2, 3));
    g_Skin.Load("kez-black");
    EXPECT_EQ(g_Skin.Image(kSkinInterfaceWindow)->m_Width, 50);
    EXPECT_EQ(g_Skin.Image(kSkinInterfaceWindow)->m_Alpha, 1.0f);
}

TEST_F(GuiSkin, LoadsInTheLoggedOrder)
{
    g_Skin.Load("kez-black");
    const std::string log = Log();
    // First, a few from the middle, and the last, in the order the log shows them.
    const int order[] = {0, 6, 11, 13, 17, 18, 23, 19, 21, 29, 40, 22, 41, 46, 20, 24, 28, 14, 16, 59, 87, 7, 10, 47, 58, 88, 108};
    size_t at = 0;
    for (int index : order) {
        const std::string line =
            std::string("kezImage::LoadFromFile(") + g_Skin.FormatPath(kezGuiSkin::FileName(index)) + ") - Loading image";
        const size_t found = log.find(line, at);
        ASSERT_NE(found, std::string::npos) << index;
        at = found + 1;
    }
}

TEST_F(GuiSkin, TheTwoSystemMessageWindowsAreSeparateImages)
{
    kezMakeDirs("kez-skins/kez-black");
    WriteSolidPng("kez-skins/kez-black/kezgui-window-systemmessage.png", 64, 32, GuiRgba(9, 9, 9));
    g_Skin.Load("kez-black");
    kezImage& question = g_Skin[kSkinSystemMessageQuestion];
    kezImage& notice = g_Skin[kSkinSystemMessageNotice];
    ASSERT_NE(&question, &notice);
    EXPECT_EQ(question.m_Width, 64);
    EXPECT_EQ(notice.m_Width, 64);
    question.m_Alpha = 0.0f;
    question.m_AlphaSpeed = -1.0f;
    EXPECT_EQ(notice.m_Alpha, 1.0f);
    EXPECT_EQ(notice.m_AlphaSpeed, 1.0f);
}

TEST_F(GuiSkin, PathsJoinFolderSkinAndFile)
{
    g_Skin.Load("kez-black");
    EXPECT_STREQ(g_Skin.FormatPath(kezGuiSkin::FileName(21)), "kez-skins/kez-black/tool-interface/kezgui-window-interface.png");
    EXPECT_STREQ(kezGuiSkin::FileName(kSkinToolbarHelpOver), "toolbar/kezgui-button-help-over.png");
    EXPECT_STREQ(kezGuiSkin::FileName(kSkinButtonOk1), "kezgui-button-ok-1.png");
    EXPECT_STREQ(kezGuiSkin::FileName(109), "");
}

TEST_F(GuiSkin, LookupsNeverGiveNull)
{
    ASSERT_NE(g_Skin.Image(5), nullptr);  // before Load
    EXPECT_EQ(g_Skin.Image(5)->m_Texture, nullptr);
    EXPECT_NE(g_Skin.Image(-1), nullptr);
    EXPECT_NE(g_Skin.Image(109), nullptr);
}

}  // namespace
