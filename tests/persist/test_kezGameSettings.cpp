/*
 * Exercises the global settings store g_Settings through files under sys-kez-appdata. Load reads
 * name-value lines from kPath and writes kDefaults when the file is absent. The Get calls read the
 * parsed entries, and each Set call rewrites the whole file from memory. Every test starts from
 * SetUp, which runs sysInit and then Reset; LoadFrom writes a file and loads it in one step. The
 * tests cover parsing rules, numeric conversion, duplicate names, limits on line length and entry
 * count, and what is kept when saving or creating the file fails.
 */
#include "persist/kezGameSettings.h"
#include "support/kezTestSupport.h"
#include "system/kezSystem.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

const char* const kPath = "sys-kez-appdata/settings.ini";
// Exact bytes Load writes for a missing file: nine entries in this order, one per line, each a
// name, one space and a value.
const std::string kDefaults =
    "video_fullscreen 1\nvideo_windowed_width 1024\nvideo_windowed_height 600\nsound_volume_music 60\n"
    "sound_volume_fx 50\ninput_softtouch 1\ngame_autosubmit 0\ngame_ow_name kezPlayer\n"
    "game_openworld_state nnnnnnnnn\n";

class SettingsTest : public testing::Test {
protected:
    void SetUp() override
    {
        sysInit();
        // g_Settings is a single global, so without Reset the entries of the previous test would
        // still be in memory here.
        g_Settings.Reset();
    }
    // Pairs with sysInit in SetUp, so each test opens and closes its own logs.
    void TearDown() override { sysCloseLogs(); }
    void LoadFrom(const std::string& content)
    {
        kezWriteFile(kPath, content);
        g_Settings.Load(kPath);
    }
    kezScratchDir m_Dir;
};

} // namespace

TEST_F(SettingsTest, MissingFileIsCreatedWithTheNineDefaults)
{
    g_Settings.Load(kPath);
    // Creating the file leaves exactly kDefaults on disk, and the log still records that opening
    // the file failed first.
    EXPECT_EQ(kezReadFile(kPath), kDefaults);
    EXPECT_EQ(g_Settings.m_Count, 9);
    EXPECT_EQ(g_Settings.GetInt("video_fullscreen"), 1);
    EXPECT_EQ(g_Settings.GetInt("sound_volume_music"), 60);
    EXPECT_EQ(g_Settings.GetInt("sound_volume_fx"), 50);
    EXPECT_STREQ(g_Settings.GetString("game_ow_name"), "kezPlayer");
    EXPECT_NE(kezReadFile("sys-kez-appdata/Kestrune.log").find("ERROR opening setting file."), std::string::npos);
}

TEST_F(SettingsTest, CommentsAndBlankLinesAreSkippedAndDroppedOnSave)
{
    // Empty lines and lines whose first or second character is a slash are skipped, so only three
    // of the seven lines become entries: sound_volume_music, name and bare.
    LoadFrom("// comment\n/x second-char slash\nx/ second char\n\nsound_volume_music 60\r\nname two words\nbare\n");
    EXPECT_EQ(g_Settings.m_Count, 3);
    EXPECT_EQ(g_Settings.GetInt("sound_volume_music"), 60);
    EXPECT_STREQ(g_Settings.GetString("name"), "two words");
    // A line without a space gives a name with an empty value.
    EXPECT_STREQ(g_Settings.GetString("bare"), "");
    g_Settings.SetInt("sound_volume_music", 45);
    // SetInt rewrites the file from the three entries in memory, in load order, each as name,
    // space, value; the skipped lines and the carriage return are not written back.
    EXPECT_EQ(kezReadFile(kPath), "sound_volume_music 45\nname two words\nbare \n");
    EXPECT_EQ(g_Settings.GetInt("sound_volume_music"), 45);
}

TEST_F(SettingsTest, NameIsTheFirstWordAndValueFollowsTheFirstSpace)
{
    LoadFrom("  indented value\ntabbed\tword\nkey  two spaces\n");
    // The value starts after the line's first space, even when that space comes before the name.
    EXPECT_STREQ(g_Settings.GetString("indented"), " indented value");
    // The name stops at the tab, but the value only starts after a space and this line has none,
    // so the value is empty.
    EXPECT_STREQ(g_Settings.GetString("tabbed"), "");
    // With two spaces the value begins at the second one.
    EXPECT_STREQ(g_Settings.GetString("key"), " two spaces");
}

TEST_F(SettingsTest, NumericReads)
{
    LoadFrom("a 1.9\nb letters\nc -3.7\nd 12abc\nhuge 1e30\ntiny -1e30\nnan nan\n");
    const struct {
        const char* name;
        int32_t value;
    } cases[] = {{"a", 1},  {"b", 0}, {"c", -3}, {"d", 12}, {"missing", -1}, {"huge", INT32_MAX}, {"tiny", INT32_MIN},
                 {"nan", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(g_Settings.GetInt(c.name), c.value) << c.name;
    // An unknown name gives nullptr from GetString and 0 from GetChar.
    EXPECT_EQ(g_Settings.GetString("missing"), nullptr);
    EXPECT_EQ(g_Settings.GetChar("missing", 0), 0);
}

TEST_F(SettingsTest, DuplicatesReadTheFirstAndSetBoth)
{
    LoadFrom("v 1\nv 2\n");
    // Reads return the first of two entries with the same name.
    EXPECT_EQ(g_Settings.GetInt("v"), 1);
    g_Settings.SetString("v", "7");
    // SetString writes the new text into both entries named v.
    EXPECT_EQ(kezReadFile(kPath), "v 7\nv 7\n");
    // SetString leaves the cached number alone: a setting is text or number, never both.
    EXPECT_EQ(g_Settings.GetInt("v"), 1);
}

TEST_F(SettingsTest, SetCharChangesOneCharacterAndUnknownNamesStillRewrite)
{
    g_Settings.Load(kPath);
    // SetChar replaces the character at index 2 of the stored value, counting from 0.
    g_Settings.SetChar("game_openworld_state", 2, 'y');
    EXPECT_STREQ(g_Settings.GetString("game_openworld_state"), "nnynnnnnn");
    EXPECT_EQ(g_Settings.GetChar("game_openworld_state", 2), 'y');
    g_Settings.SetChar("game_openworld_state", 50, 'y'); // past the value: ignored
    EXPECT_STREQ(g_Settings.GetString("game_openworld_state"), "nnynnnnnn");

    // The file is replaced on disk without the store knowing; SetInt on an unknown name still
    // rewrites the file from memory, dropping the stale line and adding nothing.
    kezWriteFile(kPath, "stale\n");
    g_Settings.SetInt("no_such_setting", 3);
    EXPECT_EQ(kezReadFile(kPath).find("stale"), std::string::npos);
    EXPECT_EQ(kezReadFile(kPath).find("no_such_setting"), std::string::npos);
}

TEST_F(SettingsTest, HostileFilesLoadSafely)
{
    std::string manyEntries;
    // 1100 distinct entries, more than the store holds.
    for (int i = 0; i < 1100; ++i)
        manyEntries += "key" + std::to_string(i) + " " + std::to_string(i) + "\n";
    // Expected entry counts. An overlong line is cut but does not spill into a third entry. The
    // NUL case is built with an explicit length of 16 so the NUL byte and the line after it stay
    // in the string. A last line without a line end still counts. 1100 entries stop at
    // kMaxEntries.
    const struct {
        const char* label;
        std::string content;
        int32_t count;
    } cases[] = {
        {"overlong line", "long " + std::string(3000, 'v') + "\nafter 1\n", 2},
        {"NUL byte", std::string("nul a\0b\nafter 1\n", 16), 2},
        {"no final line end", "a 1\nlast 5", 2},
        {"too many entries", manyEntries, kezGameSettings::kMaxEntries},
    };
    for (const auto& c : cases) {
        g_Settings.Reset();
        LoadFrom(c.content);
        EXPECT_EQ(g_Settings.m_Count, c.count) << c.label;
    }
    g_Settings.Reset();
    LoadFrom("long " + std::string(3000, 'v') + "\nafter 1\n");
    // The 3000-character value keeps its first 1018 characters, and the next line is still read as
    // its own entry.
    EXPECT_EQ(strlen(g_Settings.GetString("long")), 1018u);
    EXPECT_EQ(g_Settings.GetInt("after"), 1);
    g_Settings.Reset();
    LoadFrom("a 1\nlast 5");
    // The final line without a line end is read in full.
    EXPECT_EQ(g_Settings.GetInt("last"), 5);
}

TEST_F(SettingsTest, FailedSaveKeepsThePreviousFileAndTheValuesInMemory)
{
    g_Settings.Load(kPath);
    // The save is made to fail either by pointing m_Path below a regular file or by making the
    // folder read-only.
    if (geteuid() == 0) {
        // Root ignores permission bits; a path through a regular file fails for everyone.
        snprintf(g_Settings.m_Path, sizeof g_Settings.m_Path, "%s", "sys-kez-appdata/settings.ini/x");
    } else {
        chmod("sys-kez-appdata", 0555);
    }
    testing::internal::CaptureStdout();
    g_Settings.SetInt("sound_volume_music", 10);
    const std::string out = testing::internal::GetCapturedStdout();
    // Write access comes back right after the failed save, before any check, so the rest of the
    // test runs in a writable folder.
    chmod("sys-kez-appdata", 0755);
    // The failure is reported on stdout, the old file keeps the defaults, memory holds the new
    // value 10, and no temporary file is left beside kPath.
    EXPECT_NE(out.find("\nError opening file..."), std::string::npos);
    EXPECT_EQ(kezReadFile(kPath), kDefaults);
    EXPECT_EQ(g_Settings.GetInt("sound_volume_music"), 10);
    EXPECT_FALSE(kezFileExists(std::string(kPath) + ".tmp"));
}

TEST_F(SettingsTest, UnwritableFolderLeavesTheStoreEmpty)
{
    // With the folder removed, Load can neither read the file nor write the defaults, and the
    // defaults are then not kept in memory either. The store stays empty and lookups give their
    // results for missing names.
    std::filesystem::remove_all("sys-kez-appdata");
    g_Settings.Load(kPath);
    EXPECT_EQ(g_Settings.m_Count, 0);
    EXPECT_EQ(g_Settings.GetInt("video_fullscreen"), -1);
    EXPECT_EQ(g_Settings.GetString("game_ow_name"), nullptr);
}
