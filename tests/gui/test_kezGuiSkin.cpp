// The skin's table of 109 images.
#include "gui/kezGuiSkin.h"
#include "gui/kezGuiTestSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using GuiSkin = GuiTest;

// Only the interface window's file is written, so every other slot goes through the failure path.
// The set of pointers proves the 109 slots are separate objects, not one shared fallback image.
TEST_F(GuiSkin, EverySlotHoldsAnImageEvenWhenItsFileIsMissing)
{
    kezMakeDirs("kez-skins/kez-black/tool-interface");
    kezWriteSolidPng("kez-skins/kez-black/tool-interface/kezgui-window-interface.png", 40, 30, kezRgba(1, 2, 3));
    // Load takes only the skin name; the files are looked up under "kez-skins/<name>/", as the
    // failure message below shows.
    g_Skin.Load("kez-black");

    std::set<kezImage*> distinct;
    for (int i = 0; i < kSkinImageCount; ++i) {
        ASSERT_NE(g_Skin.m_Images[i], nullptr) << i;
        distinct.insert(g_Skin.m_Images[i]);
    }
    EXPECT_EQ(distinct.size(), 109u);
    // Width 40 comes from the PNG written above, so this slot was really read from disk.
    EXPECT_EQ(g_Skin.Image(kSkinInterfaceWindow)->m_Width, 40);
    EXPECT_NE(g_Skin.Image(kSkinInterfaceWindow)->m_Texture, nullptr);
    // The console file was never written, so its texture stays null and the failure is logged with
    // its full path.
    EXPECT_EQ(g_Skin.Image(kSkinWindowConsole)->m_Texture, nullptr);
    EXPECT_NE(
        Log().find("kezImage::LoadFromFile(kez-skins/kez-black/kezgui-window-console.png) - FAILED TO LOAD IMAGE"),
        std::string::npos);

    // Loading again replaces every image.
    g_Skin.Image(kSkinInterfaceWindow)->m_Alpha = 0.25f;
    // The file is rewritten 50 wide so the next check can tell a fresh image from the old one. The
    // alpha of 0.25 set above must come back as 1.0, which shows Load does not keep the earlier
    // image's state.
    kezWriteSolidPng("kez-skins/kez-black/tool-interface/kezgui-window-interface.png", 50, 30, kezRgba(1, 2, 3));
    g_Skin.Load("kez-black");
    EXPECT_EQ(g_Skin.Image(kSkinInterfaceWindow)->m_Width, 50);
    EXPECT_EQ(g_Skin.Image(kSkinInterfaceWindow)->m_Alpha, 1.0f);
}

TEST_F(GuiSkin, LoadsInTheLoggedOrder)
{
    g_Skin.Load("kez-black");
    // Every image once, in this order: 0-6, 11-13, 17, 18, 23, 19, 21, 29-40, 22, 41-46, 20, 24-28, 14-16,
    // 59-87, 7-10, 47-58, 88-108.
    const int ranges[][2] = {{0, 6},   {11, 13}, {17, 18}, {23, 23}, {19, 19}, {21, 21}, {29, 40}, {22, 22},
                             {41, 46}, {20, 20}, {24, 28}, {14, 16}, {59, 87}, {7, 10},  {47, 58}, {88, 108}};
    // The expected lines are built from each slot's own FormatPath(FileName(index)), so the check
    // ties slot numbers to the order of loading.
    std::vector<std::string> expected;
    for (const auto& range : ranges)
        for (int index = range[0]; index <= range[1]; ++index)
            expected.push_back(std::string("kezImage::LoadFromFile(") + g_Skin.FormatPath(kezGuiSkin::FileName(index)) +
                               ") - Loading image");
    // Worked: the ranges hold 7+3+2+1+1+1+12+1+6+1+5+3+29+4+12+21 = 109 indexes, so a miscounted
    // range shows up here.
    ASSERT_EQ(expected.size(), 109u);

    std::vector<std::string> logged;
    const std::string log = Log();
    for (size_t at = log.find("kezImage::LoadFromFile("); at != std::string::npos;
         at = log.find("kezImage::LoadFromFile(", at + 1)) {
        const size_t end = log.find('\n', at);
        // On a last line without a newline, end is npos and substr takes the rest of the log.
        // Failure lines share the prefix, which is why they are filtered out next.
        const std::string line = log.substr(at, end - at);
        if (line.find(" - Loading image") != std::string::npos)
            logged.push_back(line);
    }
    EXPECT_EQ(logged, expected);
}

TEST_F(GuiSkin, TheTwoSystemMessageWindowsAreSeparateImages)
{
    kezMakeDirs("kez-skins/kez-black");
    // Both slots are loaded from this one file, yet they must be separate images so that fading
    // one leaves the other alone.
    kezWriteSolidPng("kez-skins/kez-black/kezgui-window-systemmessage.png", 64, 32, kezRgba(9, 9, 9));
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
    // FileName gives a path relative to the skin folder, here inside tool-interface; FormatPath
    // adds the folder and the loaded skin name.
    EXPECT_STREQ(g_Skin.FormatPath(kezGuiSkin::FileName(21)),
                 "kez-skins/kez-black/tool-interface/kezgui-window-interface.png");
    EXPECT_STREQ(kezGuiSkin::FileName(kSkinToolbarHelpOver), "toolbar/kezgui-button-help-over.png");
    EXPECT_STREQ(kezGuiSkin::FileName(kSkinButtonOk1), "kezgui-button-ok-1.png");
    // One past the last slot gives an empty name.
    EXPECT_STREQ(kezGuiSkin::FileName(109), "");
}

TEST_F(GuiSkin, LookupsNeverGiveNull)
{
    // Image returns an object before Load and for indexes such as -1 and 109, so callers do not
    // have to check for null.
    ASSERT_NE(g_Skin.Image(5), nullptr); // before Load
    EXPECT_EQ(g_Skin.Image(5)->m_Texture, nullptr);
    EXPECT_NE(g_Skin.Image(-1), nullptr);
    EXPECT_NE(g_Skin.Image(109), nullptr);
}

} // namespace
