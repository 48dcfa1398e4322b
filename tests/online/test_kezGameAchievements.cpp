// The local achievements: the file, unlocking at 100 and the list in the achievements window.
#include "gui/kezGuiSkin.h"
#include "gui/kezGuiTestSupport.h"
#include "online/kezGameAchievements.h"
#include "platform/kezSteamSimulation.h"
#include "system/kezSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Colours of the row text for locked and unlocked achievements. The pixel counts at the end look
// for exactly these values, so a locked row must contain no unlocked-green pixels and an unlocked
// row no grey ones.
const uint32_t kLockedGrey = kezRgba(127, 127, 127);  // 0.5
const uint32_t kUnlockedGreen = kezRgba(170, 224, 2); // (0.67, 0.88, 0.01)
// The file LoadAchievements reads and SaveAchievements writes. The tests compare its whole text,
// so every byte of the layout counts.
const std::string kFile = "sys-kez-appdata/achievements.dat";

// g_Achievements and the storefront simulation are global, so both are reset before and after each
// test. This keeps one test's counters, flags and storefront objects from reaching the next.
class AchievementsTest : public GuiTest {
protected:
    void SetUp() override
    {
        GuiTest::SetUp();
        kezSteamSimulationReset();
        g_Achievements.Reset();
        // Gives the status window a size, so Render has somewhere to write the unlock message that
        // the tests read back by row.
        m_Status->Create(0, 0, 460, 200);
    }
    void TearDown() override
    {
        // Resets again on the way out, so the next test starts from defaults however this one
        // ended.
        g_Achievements.Reset();
        kezSteamSimulationReset();
        GuiTest::TearDown();
    }
    // Lines of "flag\ncounter\n" for the seven achievements.
    static std::string FileOf(const int (&flags)[7], const int (&counters)[7])
    {
        // Builds the file as one flag line and one counter line for each achievement, flag first.
        // For example, flags {0, 1, ...} and counters {0, 250, ...} begin "0\n0\n1\n250\n".
        std::string text;
        for (int i = 0; i < 7; ++i)
            text += std::to_string(flags[i]) + "\n" + std::to_string(counters[i]) + "\n";
        return text;
    }
    static std::string Row(int i)
    {
        // RowText fills a fixed buffer, and the whole row is returned as a string. The longest row
        // checked here is far below 256 characters.
        char text[256];
        g_Achievements.RowText(i, text, sizeof text);
        return text;
    }
    static int Glyphs(const std::string& text)
    {
        // Counts the characters that the block font draws, which is every character except a
        // blank. "100 FIREWALL attacks." has 21 characters and 2 blanks, so it counts 19.
        return static_cast<int>(text.size() - std::count(text.begin(), text.end(), ' '));
    }
    void Frame()
    {
        // The canvas is cleared first, so pixel counts see only this frame's drawing. Render both
        // draws the list and notices counters that reached the goal, so an unlock only ever
        // happens inside a frame.
        m_Canvas.Clear();
        m_Window->Render();
        g_Achievements.Render(*m_Window, *m_Status);
    }

    std::unique_ptr<kezTextWindow> m_Window = NewWindow();
    std::unique_ptr<kezTextWindow> m_Status = NewWindow();
};

TEST_F(AchievementsTest, MissingFileIsCreatedWithZerosAndNoStorefrontObjects)
{
    // With the simulated storefront enabled and no file present, the first load writes a file of
    // zeros.
    kezSteamSimulationEnable(true);
    g_Achievements.LoadAchievements();
    // Seven pairs of "0\n", that is 14 zero lines.
    EXPECT_EQ(kezReadFile(kFile), FileOf({0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}));
    // A fresh installation's first level has no storefront objects ...
    EXPECT_EQ(g_Achievements.m_SteamAchievements, nullptr);
    EXPECT_EQ(g_Achievements.m_SteamLeaderboards, nullptr);
    EXPECT_EQ(g_Achievements.m_SteamStats, nullptr);
    // ... the second has.
    g_Achievements.LoadAchievements();
    EXPECT_NE(g_Achievements.m_SteamAchievements, nullptr);
    EXPECT_NE(g_Achievements.m_SteamLeaderboards, nullptr);
    EXPECT_NE(g_Achievements.m_SteamStats, nullptr);
}

TEST_F(AchievementsTest, SaveAndLoadKeepCountersPastTheGoal)
{
    // A counter of 250 is past the goal of 100. It is saved as it is, not cut back to 100.
    g_Achievements.m_Counters[1] = 250;
    g_Achievements.m_Unlocked[1] = 1;
    g_Achievements.m_Counters[6] = 37;
    g_Achievements.SaveAchievements();
    EXPECT_EQ(kezReadFile(kFile), FileOf({0, 1, 0, 0, 0, 0, 0}, {0, 250, 0, 0, 0, 0, 37}));
    // The save must leave no temporary file beside the real one.
    EXPECT_FALSE(kezFileExists(kFile + ".tmp"));

    g_Achievements.Reset();
    g_Achievements.LoadAchievements();
    EXPECT_EQ(g_Achievements.m_Counters[1], 250);
    EXPECT_EQ(g_Achievements.m_Unlocked[1], 1);
    EXPECT_EQ(g_Achievements.m_Counters[6], 37);
    EXPECT_EQ(kezReadLog().find("LoadAchievements() - ("), std::string::npos); // a sound file says nothing
}

TEST_F(AchievementsTest, DamagedFileLoadsWhatItCanAndDefaultsTheRest)
{
    struct Case {
        const char* name;
        std::string file;
        int flags[7];
        int counters[7];
        const char* log; // part of the line that reports the damage
    };
    const Case cases[] = {
        {"junk line",
         "0\n12\nabc\n40\n1\n150\n",
         {0, 0, 1, 0, 0, 0, 0},
         {12, 40, 150, 0, 0, 0, 0},
         "(achievements.dat) line 3 (abc) is not a usable flag, 0 taken"},
        {"missing lines",
         "1\n100\n0\n5\n",
         {1, 0, 0, 0, 0, 0, 0},
         {100, 5, 0, 0, 0, 0, 0},
         "(achievements.dat) ends after 4 lines, the rest set to 0"},
        {"empty file", "", {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0}, "ends after 0 lines"},
        {"huge counter",
         "0\n99999999999999999999\n0\n3000000000\n0\n7\n",
         {0, 0, 0, 0, 0, 0, 0},
         {0, 0, 7, 0, 0, 0, 0},
         "line 2 (99999999999999999999) is not a usable counter"},
        {"negative and odd flags",
         "0\n-5\n2\n8\n 1 \n 9 \n0\n12x\n",
         {0, 0, 1, 0, 0, 0, 0},
         {0, 8, 9, 0, 0, 0, 0},
         "line 8 (12x) is not a usable counter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from a reset, and all counters are then set to 77. A value left over
        // from a previous case would show as a 77.
        g_Achievements.Reset();
        for (int i = 0; i < 7; ++i)
            g_Achievements.m_Counters[i] = 77; // nothing of a previous level survives a damaged file
        kezWriteFile(kFile, c.file);
        g_Achievements.LoadAchievements();
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(g_Achievements.m_Unlocked[i], c.flags[i]) << i;
            EXPECT_EQ(g_Achievements.m_Counters[i], c.counters[i]) << i;
        }
        // Besides the values, each case must log the line that reports its damage.
        EXPECT_NE(kezReadLog().find(c.log), std::string::npos);
    }
}

TEST_F(AchievementsTest, ReachingTheGoalUnlocksInThatFrameAndRewritesTheFile)
{
    kezWriteFile(kFile, FileOf({0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 99, 0, 0, 0}));
    g_Achievements.LoadAchievements();
    Frame();
    // At 99 the goal is not reached, so the frame leaves the flag at 0.
    EXPECT_EQ(g_Achievements.m_Unlocked[3], 0);

    g_Achievements.m_Counters[3] += 1;
    Frame();
    // The goal of 100 is reached, and the same frame sets the flag, writes the message and saves
    // the file.
    EXPECT_EQ(g_Achievements.m_Unlocked[3], 1);
    EXPECT_STREQ(m_Status->Row(0), "[ACHIEVEMENT UNLOCKED] - 100 EMP attacks launched.");
    EXPECT_EQ(kezReadFile(kFile), FileOf({0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 100, 0, 0, 0}));
    // Without the storefront the unlock stays local.
    EXPECT_EQ(kezReadLog().find("Unlocking achievement on STEAM"), std::string::npos);

    // Counting on past the goal unlocks nothing again.
    g_Achievements.m_Counters[3] += 5;
    Frame();
    Frame();
    // Counting on to 105 over two frames writes no second message into the status window.
    EXPECT_STREQ(m_Status->Row(1), "");
    // Saved by hand to show that 105 is kept as it is while the flag stays 1.
    g_Achievements.SaveAchievements();
    EXPECT_EQ(kezReadFile(kFile), FileOf({0, 0, 0, 1, 0, 0, 0}, {0, 0, 0, 105, 0, 0, 0}));
}

TEST_F(AchievementsTest, WindowListsMarksAndWhatIsLeftToGo)
{
    // The block font draws one solid block per character. That makes the number of coloured pixels
    // on a line predictable.
    WriteBlockFont("blocks");
    UseFont("blocks");
    g_Achievements.m_Counters[0] = 37;
    g_Achievements.m_Counters[1] = 150;
    g_Achievements.m_Unlocked[1] = 1;
    // A locked row adds "(N to go). " with N = 100 minus the counter: 100 - 37 = 63, and a counter
    // of 0 gives 100. An unlocked row shows no remainder, even with its counter at 150.
    EXPECT_EQ(Row(0), "100 servers hacked. (63 to go). ");
    EXPECT_EQ(Row(1), "100 FIREWALL attacks.");
    EXPECT_EQ(Row(2), "100 D.O.S attacks launched. (100 to go). ");

    m_Window->Create(0, 0, 630, 350);
    m_Window->Toggle();
    // Toggle opens the window over several frames. The loop runs up to 120 frames until IsOpen()
    // reports 1, and one more frame then draws it at rest.
    for (int i = 0; i < 120 && m_Window->IsOpen() != 1; ++i)
        Frame();
    ASSERT_EQ(m_Window->IsOpen(), 1);
    Frame();

    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        // Only row 1 is unlocked, so only row 1 gets the status-1 image.
        EXPECT_EQ(m_Window->m_ItemImage[i], g_Skin.Image(i == 1 ? kSkinAchievementsStatus1 : kSkinAchievementsStatus0));
        EXPECT_EQ(m_Window->m_ItemX[i], 20);
        EXPECT_EQ(m_Window->m_ItemY[i], 40 + 40 * i);
        EXPECT_EQ(m_Window->m_ItemVisible[i], 1);
    }
    // Each line is drawn whole at (65, 48 + 40 i) in its colour: one block per character but the blanks.
    const int y = 48 + 4;
    // Each drawn character adds kBlockGlyphWidth - 1 pixels on the scanned line. Row 0 has 32
    // characters and 6 blanks, so 26 blocks.
    EXPECT_EQ(CountPixels(65, y, 639, y, kLockedGrey), Glyphs(Row(0)) * (kBlockGlyphWidth - 1));
    EXPECT_EQ(CountPixels(65, y + 40, 639, y + 40, kUnlockedGreen), Glyphs(Row(1)) * (kBlockGlyphWidth - 1));
    // The unlocked row is drawn all in green, with no grey part for a remainder.
    EXPECT_EQ(CountPixels(65, y + 40, 639, y + 40, kLockedGrey), 0);
}

} // namespace
