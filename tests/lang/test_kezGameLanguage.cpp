/*
 * Tests the language table that LoadLanguageFile builds from a text file. A [LANGUAGES] list names
 * the languages, and each [STRING] block gives one line per language; the first line is the key
 * that Translate looks up, and Translate returns the line for the current language. The fixture
 * restarts the system logs and resets the global table around every test. Each test writes its
 * file into a scratch directory and reads the log back to check the error messages. The cases
 * cover unknown keys and languages, malformed blocks and files that go past the 10-language and
 * 256-string limits.
 */
#include "lang/kezGameLanguage.h"
#include "support/kezTestSupport.h"
#include "system/kezSystem.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class LanguageTest : public testing::Test {
protected:
    void SetUp() override
    {
        // sysInit runs before Reset so that errors from loading land in the fresh log that Log()
        // reads.
        sysInit();
        g_Language.Reset();
    }
    void TearDown() override
    {
        g_Language.Reset();
        sysCloseLogs();
    }
    void Load(const std::string& content)
    {
        kezWriteFile("languages.txt", content);
        g_Language.LoadLanguageFile("languages.txt");
    }
    static std::string Log() { return kezReadFile("sys-kez-appdata/Kestrune.log"); }
    kezScratchDir m_Dir;
};

// The blank line that callers append after this list matters: the test below shows that the line
// straight after [/LANGUAGES] is dropped.
const char* const kTwoLanguages = "header\n[LANGUAGES]\nenglish\nromana\n[/LANGUAGES]\n";

} // namespace

TEST_F(LanguageTest, SecondLanguageTranslatesEnglishKeys)
{
    Load(std::string(kTwoLanguages) + "\n[STRING]\nOptions\nOptiuni\n[/STRING]\n[STRING]\nExit\nIesire\n[/STRING]\n");
    EXPECT_EQ(g_Language.m_LanguageCount, 2);
    EXPECT_EQ(g_Language.m_StringCount, 2);
    EXPECT_STREQ(g_Language.Translate("Exit"), "Exit");
    g_Language.SetCurrentLanguage("romana");
    EXPECT_STREQ(g_Language.Translate("Options"), "Optiuni");
    // Keys come only from the first language, so a translation is never a key itself; any miss
    // gives "UNDEFINED: ".
    EXPECT_STREQ(g_Language.Translate("Iesire"), "UNDEFINED: ");
    EXPECT_STREQ(g_Language.Translate("Not a key"), "UNDEFINED: ");
    // An unknown name keeps the previous language (index 1, romana) and logs the failure instead
    // of changing the index.
    g_Language.SetCurrentLanguage("klingon");
    EXPECT_EQ(g_Language.m_CurrentLanguage, 1);
    EXPECT_NE(
        Log().find("kezGameLanguage::SetCurrentLanguage(klingon) - ERROR. Failed to set language set to: klingon"),
        std::string::npos);
}

TEST_F(LanguageTest, LineAfterTheListIsDropped)
{
    // No blank line follows the list, so the first "[STRING]" is dropped and Options/Optiuni never
    // form a block. The second block still loads without its [/STRING].
    Load(std::string(kTwoLanguages) + "[STRING]\nOptions\nOptiuni\n[STRING]\nExit\nIesire\n");
    EXPECT_EQ(g_Language.m_StringCount, 1);
    EXPECT_STREQ(g_Language.Translate("Options"), "UNDEFINED: ");
    EXPECT_STREQ(g_Language.Translate("Exit"), "Exit");
}

TEST_F(LanguageTest, ShortBlockStopsLoading)
{
    // The first block has only one line for two languages. It is counted, but the block that
    // follows it is never read, and romana's entry for Options is empty.
    Load(std::string(kTwoLanguages) + "\n[STRING]\nOptions\n[/STRING]\n[STRING]\nExit\nIesire\n");
    EXPECT_EQ(g_Language.m_StringCount, 1);
    g_Language.SetCurrentLanguage("romana");
    EXPECT_STREQ(g_Language.Translate("Options"), "");
    EXPECT_STREQ(g_Language.Translate("Exit"), "UNDEFINED: ");
    EXPECT_NE(Log().find("ERROR: While loading string: [Options]"), std::string::npos);
}

TEST_F(LanguageTest, BadFilesNeverOverflowTheTables)
{
    // Missing file.
    g_Language.LoadLanguageFile("nowhere.txt");
    EXPECT_STREQ(g_Language.Translate("Exit"), "UNDEFINED: ");
    EXPECT_NE(Log().find("kezGameLanguage::LoadLanguageFile(nowhere.txt) - ERROR. Failed to load language list"),
              std::string::npos);

    // Strings without any language.
    Load("[LANGUAGES]\n[/LANGUAGES]\n\n[STRING]\nExit\n");
    EXPECT_EQ(g_Language.m_StringCount, 0);
    EXPECT_STREQ(g_Language.Translate("Exit"), "UNDEFINED: ");

    // Twelve languages, 300 blocks.
    std::string file = "[LANGUAGES]\n";
    for (int i = 0; i < 12; ++i)
        file += "lang" + std::to_string(i) + "\n";
    file += "[/LANGUAGES]\n\n";
    for (int b = 0; b < 300; ++b) {
        file += "[STRING]\n";
        for (int i = 0; i < 12; ++i)
            file += "text" + std::to_string(b) + "-" + std::to_string(i) + "\n";
        file += "[/STRING]\n";
    }
    // Worked: only lang0 to lang9 are kept and only blocks 0 to 255 load. So text255 translates,
    // text256 does not, and lang11 is unknown, which leaves the current index at 9.
    Load(file);
    EXPECT_EQ(g_Language.m_LanguageCount, 10);
    EXPECT_EQ(g_Language.m_StringCount, 256);
    g_Language.SetCurrentLanguage("lang9");
    EXPECT_STREQ(g_Language.Translate("text255-0"), "text255-9");
    EXPECT_STREQ(g_Language.Translate("text256-0"), "UNDEFINED: ");
    g_Language.SetCurrentLanguage("lang11");
    EXPECT_EQ(g_Language.m_CurrentLanguage, 9);
}

// The shipped file, when the asset generator has produced it.
TEST_F(LanguageTest, ShippedFileHasTheMenuEntries)
{
    const std::string path = std::string(KEZ_GAME_DIR) + "/kez-text/languages.txt";
    // KEZ_GAME_DIR points at the game data; the test is skipped instead of failing when the
    // generated file is absent.
    if (!kezFileExists(path))
        GTEST_SKIP() << "no generated languages.txt";
    g_Language.LoadLanguageFile(path.c_str());
    g_Language.SetCurrentLanguage("english");
    for (const char* key : {"Play: single player", "Play: open world", "Load profile", "Options", "Exit"})
        EXPECT_STREQ(g_Language.Translate(key), key);
}
