// The menu panel's parts: the profile page's LOAD and DELETE plates, the notes and their box, the footer
// hints, the storefront entries with and without the storefront, and a profile whose mod can't be loaded.
// The picture checks read the runnable tree's generated art and fonts.
#include "engine/kezEngineTestFixture.h"
#include "engine/kezGameMenu.h"
#include "platform/kezSteamSimulation.h"
#include "render/kezRendererOpenGL.h"
#include "system/kezKeys.h"

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

class MenuPanelTest : public EngineTest {
protected:
    // The profile page with one profile selected.
    void OpenProfiles(const char* mod = "TestMod")
    {
        g_Profiles.AddProfile("one", mod, 1);
        Click(kRowX, RowY(2));
        ASSERT_EQ(Page(), MENU_PROFILES);
        Click(kRowX, RowY(0));
        ASSERT_EQ(g_Engine.m_Menu.m_Selected, 0);
    }
};

// The generated picture of the runnable tree, converted to 0xRRGGBBAA pixels; null when absent.
SDL_Surface* GeneratedPicture(const std::string& name)
{
    SDL_Surface* loaded = IMG_Load((std::string(KEZ_GAME_DIR) + "/kez-graphics/" + name).c_str());
    if (!loaded)
        return nullptr;
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    return picture;
}

uint32_t PixelOf(const SDL_Surface* picture, int x, int y)
{
    return static_cast<const uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x];
}

bool GeneratedTreePresent()
{
    return access((std::string(KEZ_GAME_DIR) + "/kez-graphics/res-menu-background.png").c_str(), R_OK) == 0;
}

} // namespace

TEST_F(MenuPanelTest, LoadAndDeleteAnswerAClickAnywhereOnTheirFace)
{
    // Layout corner (-80, -50): LOAD's face is x 801..927, y 331..361; DELETE's y 451..481.
    const struct {
        const char* m_Where;
        int m_X, m_Y;
        int32_t m_Page;
        int32_t m_Profiles;
    } cases[] = {
        {"load: middle of the face", 864, 346, MENU_PROFILE_LEVELS, 1},
        {"load: on the label, lower third", 880, 358, MENU_PROFILE_LEVELS, 1},
        {"load: top-left corner of the face", 801, 331, MENU_PROFILE_LEVELS, 1},
        {"load: bottom-right corner of the face", 927, 361, MENU_PROFILE_LEVELS, 1},
        {"load: left of the face", 800, 346, MENU_PROFILES, 1},
        {"load: below the face", 864, 362, MENU_PROFILES, 1},
        {"delete: middle of the face", 864, 466, MENU_PROFILES, 0},
        {"delete: lower third", 900, 479, MENU_PROFILES, 0},
        {"delete: above the face", 864, 450, MENU_PROFILES, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.m_Where);
        g_Profiles.Reset();
        g_Engine.m_Menu.m_Page = MENU_MAIN;
        OpenProfiles();
        Click(c.m_X, c.m_Y);
        EXPECT_EQ(Page(), c.m_Page);
        EXPECT_EQ(g_Profiles.m_ProfileCount, c.m_Profiles);
        if (g_Profiles.m_ProfileCount > 0)
            g_Profiles.DeleteProfile(0);
    }
}

TEST_F(MenuPanelTest, AProfileWhoseModCantBeLoadedDoesNotStartAndKeepsItsMod)
{
    for (const char* mod : {"../TestMod", "Missing"}) {
        SCOPED_TRACE(mod);
        g_Profiles.Reset();
        g_Engine.m_Menu.m_Page = MENU_MAIN;
        g_Game.SetGameMod("TestMod", 0);
        OpenProfiles(mod);
        const std::string stored = Data("one.profile");
        Click(864, 346);
        EXPECT_EQ(Page(), MENU_PROFILES);
        EXPECT_STREQ(g_Game.m_ModName, "TestMod");
        EXPECT_NE(kezReadLog().find("kezGameMenu::UpdateMenu() - profile (one): the mod (" + std::string(mod) +
                                    ") can't be loaded"),
                  std::string::npos);
        // Nothing rewrites the stored name: the file still names the mod, before and after a save.
        g_Profiles.SaveProfile(0);
        EXPECT_EQ(Data("one.profile"), stored);
        EXPECT_EQ(stored.substr(0, stored.find('\n')), mod);
        g_Profiles.DeleteProfile(0);
    }
}

TEST_F(MenuPanelTest, WithoutTheStorefrontTheTwoEntriesShowANote)
{
    Click(kRowX, RowY(4));
    EXPECT_EQ(Page(), MENU_MAIN);
    EXPECT_EQ(g_Engine.m_Menu.m_StorefrontNote, MENU_RESULT_MORE_LEVELS);
    Click(kRowX, RowY(5));
    EXPECT_EQ(g_Engine.m_Menu.m_StorefrontNote, MENU_NEWS);
    EXPECT_TRUE(kezSteamSimulation().m_OpenedWebPages.empty());
    // Another entry takes the note away.
    Click(kRowX, RowY(3));
    EXPECT_EQ(g_Engine.m_Menu.m_StorefrontNote, 0);
    Key(SDLK_ESCAPE);
    EXPECT_EQ(Page(), MENU_MAIN);
    EXPECT_EQ(g_Engine.m_Menu.m_StorefrontNote, 0);
    // The levels note says where mods go and names the guide shipped there.
    EXPECT_NE(strstr(g_MenuNotes[NOTE_MORE_LEVELS_WHERE].m_Text, "kez-gamemods/"), nullptr);
    EXPECT_NE(strstr(g_MenuNotes[NOTE_MORE_LEVELS_GUIDE].m_Text, "kez-gamemods/MODDING.txt"), nullptr);
    EXPECT_EQ(access(KEZ_FIXTURES_DIR "/../../data/kez-gamemods/MODDING.txt", R_OK), 0);
}

namespace {

class StorefrontMenuTest : public MenuPanelTest {
protected:
    void WriteFixtures() override
    {
        kezSteamSimulationReset();
        kezSteamSimulationEnable(true);
        MenuPanelTest::WriteFixtures();
    }
    void TearDown() override { kezSteamSimulationReset(); }
};

} // namespace

TEST_F(StorefrontMenuTest, WithTheStorefrontTheTwoEntriesOpenItsPages)
{
    ASSERT_EQ(g_Engine.m_SteamAvailable, 1);
    Click(kRowX, RowY(4));
    Click(kRowX, RowY(5));
    const auto& pages = kezSteamSimulation().m_OpenedWebPages;
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_NE(pages[0].find(std::to_string(kezSteamSimulation().m_AppId)), std::string::npos);
    EXPECT_NE(pages[1].find("news"), std::string::npos);
    EXPECT_EQ(g_Engine.m_Menu.m_StorefrontNote, 0);
    EXPECT_EQ(Page(), MENU_MAIN);
}

TEST(MenuFooter, EachPageHintsTheInputItTakes)
{
    for (int32_t page : {MENU_NEW_PROFILE_NAME, MENU_OPENWORLD_NAME}) {
        const std::string hint = kezGameMenu::FooterHint(page);
        EXPECT_NE(hint.find("ENTER"), std::string::npos) << page;
        EXPECT_EQ(hint.find("CLICK"), std::string::npos) << page;
        EXPECT_NE(hint.find("ESC"), std::string::npos) << page;
    }
    for (int32_t page : {MENU_MODS, MENU_OPENWORLD_DIFFICULTY, MENU_NEW_PROFILE_DIFFICULTY, MENU_OPENWORLD_LEVELS,
                         MENU_PROFILE_LEVELS, MENU_PROFILES, MENU_OPTIONS}) {
        const std::string hint = kezGameMenu::FooterHint(page);
        EXPECT_NE(hint.find("CLICK"), std::string::npos) << page;
        EXPECT_NE(hint.find("ESC"), std::string::npos) << page;
    }
    // Escape does nothing on the main page, and it hints so also in the frame that delivers a result.
    for (int32_t page : {int32_t{MENU_MAIN}, int32_t{MENU_RESULT_START_PROFILE}, int32_t{MENU_RESULT_QUIT}})
        EXPECT_EQ(std::string(kezGameMenu::FooterHint(page)).find("ESC"), std::string::npos) << page;
}

TEST(MenuPictures, EveryNoteFitsTheBoxPaintedIntoThePanel)
{
    if (!GeneratedTreePresent())
        GTEST_SKIP() << "no generated pictures in " << KEZ_GAME_DIR;
    kezScratchDir dir;
    ASSERT_EQ(symlink(KEZ_GAME_DIR "/kez-graphics", "kez-graphics"), 0);
    kezSoftwareCanvas canvas;
    g_KezRenderer.LoadFonts();

    // The box's frame is where the menu's numbers put it: its left and right border columns.
    SDL_Surface* panel = GeneratedPicture("res-menu-background.png");
    ASSERT_NE(panel, nullptr);
    const int middle = (kezGameMenu::kNoteBoxTop + kezGameMenu::kNoteBoxBottom) / 2;
    const uint32_t border = PixelOf(panel, kezGameMenu::kNoteBoxLeft, middle);
    EXPECT_EQ(PixelOf(panel, kezGameMenu::kNoteBoxRight - 1, middle), border);
    EXPECT_NE(PixelOf(panel, kezGameMenu::kNoteBoxRight - 3, middle), border);
    EXPECT_NE(PixelOf(panel, kezGameMenu::kNoteBoxRight + 3, middle), border);
    SDL_FreeSurface(panel);

    for (const kezMenuNoteText& note : g_MenuNotes) {
        const int32_t width = kezGameMenu::TextWidth(note.m_Font, note.m_Text);
        EXPECT_GT(width, 0) << note.m_Text;
        EXPECT_LE(width, kezGameMenu::kNoteTextWidth) << note.m_Text;
    }
    g_KezRenderer.Reset();
    kezImage::ForgetRenderer(canvas.Renderer());
}

TEST(MenuPictures, LoadAndDeletePlatesCoverExactlyTheirClickAreas)
{
    if (!GeneratedTreePresent())
        GTEST_SKIP() << "no generated pictures in " << KEZ_GAME_DIR;
    // The click area is 128 x 32 with exclusive bounds 5 pixels inside the picture's corner: pixels 6..132
    // across and 6..36 down.
    for (const char* name : {"res-menu-button-profile-load.png", "res-menu-button-profile-delete.png"}) {
        SCOPED_TRACE(name);
        SDL_Surface* plate = GeneratedPicture(name);
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->w, 133);
        EXPECT_EQ(plate->h, 37);
        int outside = 0, face = 0;
        for (int y = 0; y < plate->h; ++y)
            for (int x = 0; x < plate->w; ++x) {
                const bool inArea = x >= 6 && x <= 132 && y >= 6 && y <= 36;
                const bool visible = (PixelOf(plate, x, y) & 0xff) != 0;
                outside += visible && !inArea;
                face += visible && inArea;
            }
        EXPECT_EQ(outside, 0);
        // The face fills its area but for the rounded corners.
        EXPECT_GE(face, 127 * 31 - 20);
        SDL_FreeSurface(plate);
    }
}

TEST(MenuPictures, PanelFooterIsLeftForTheMenuToFill)
{
    if (!GeneratedTreePresent())
        GTEST_SKIP() << "no generated pictures in " << KEZ_GAME_DIR;
    SDL_Surface* panel = GeneratedPicture("res-menu-background.png");
    ASSERT_NE(panel, nullptr);
    // No painted text where the menu draws its hints: nothing brighter than the panel's grid lines.
    int bright = 0;
    for (int y = 484; y < 508; ++y)
        for (int x = 40; x < 472; ++x) {
            const uint32_t p = PixelOf(panel, x, y);
            bright += ((p >> 24) & 0xff) > 45 || ((p >> 16) & 0xff) > 45 || ((p >> 8) & 0xff) > 45;
        }
    EXPECT_EQ(bright, 0);
    SDL_FreeSurface(panel);
}

TEST(MenuPictures, SlidingWorldMapIsFaintAndFadesOutAtItsEdges)
{
    if (!GeneratedTreePresent())
        GTEST_SKIP() << "no generated pictures in " << KEZ_GAME_DIR;
    SDL_Surface* map = GeneratedPicture("res-menu-slidingworldmap.png");
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->w, 1024);
    ASSERT_EQ(map->h, 512);
    const auto maxAlpha = [&](int x0, int y0, int x1, int y1) {
        uint32_t most = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                most = std::max(most, PixelOf(map, x, y) & 0xff);
        return most;
    };
    // Sides and far south transparent (no straight edge of Antarctica), the middle visible but faint.
    EXPECT_EQ(maxAlpha(0, 0, 8, 512), 0u);
    EXPECT_EQ(maxAlpha(1016, 0, 1024, 512), 0u);
    EXPECT_EQ(maxAlpha(0, 450, 1024, 512), 0u);
    EXPECT_LT(maxAlpha(0, 0, 60, 512), maxAlpha(300, 0, 724, 512) / 4);
    EXPECT_GT(maxAlpha(300, 0, 724, 450), 40u);
    EXPECT_LE(maxAlpha(0, 0, 1024, 512), 100u);
    SDL_FreeSurface(map);
}
