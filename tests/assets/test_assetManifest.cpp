// The asset manifest against the runnable tree and the code: every listed file is there with its size,
// every asset path the code names is listed, and the sounds, fonts and playlists are well formed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Checks the tab-separated asset manifest both ways. ReadManifest parses the rows, and Expand
// turns placeholder rows into concrete paths from the levels and mods under kSource's data folder.
// The first test finds each path under kGame and compares PNG sizes. The reverse checks take
// string literals from the C++ sources with StringLiterals and keep those IsAssetLiteral accepts.
// They then ask Listed, using the wildcard patterns of LiteralPattern and Matches, whether some
// row covers each one; another test walks the interface folders for unlisted files. The last tests
// read listed WAV headers and samples, font width tables and music playlists.
const std::string kSource = KEZ_SOURCE_DIR;
// Root of the runnable tree: listed paths, sounds, fonts and playlists are opened relative to it,
// while the manifest and the sources are read from kSource.
const std::string kGame = KEZ_GAME_DIR;

// One manifest row; width and height stay -1 when their column holds "-", and the first test then
// only checks that the file exists.
struct Entry {
    std::string path; // may hold <mod>, <level>, <server>
    int width = -1, height = -1;
    std::string screens;
};

// Reads data/asset-manifest.tsv under kSource, skipping blank lines and lines that start with '#'.
// Columns split on tabs into path, width, height and screens; extra columns are ignored, and a row
// with fewer than four records a failure and is dropped. A file that can't be opened yields an
// empty list, which the first test's size assertion catches.
std::vector<Entry> ReadManifest()
{
    std::vector<Entry> entries;
    std::ifstream in(kSource + "/data/asset-manifest.tsv");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cols;
        std::stringstream ss(line);
        std::string col;
        while (std::getline(ss, col, '\t'))
            cols.push_back(col);
        if (cols.size() < 4) {
            ADD_FAILURE() << "manifest line without four columns: " << line;
            continue;
        }
        // A "-" size becomes -1; any other text goes through std::stoi, so "64" becomes 64 and
        // non-numeric text throws out of the calling test.
        Entry e{cols[0], cols[1] == "-" ? -1 : std::stoi(cols[1]), cols[2] == "-" ? -1 : std::stoi(cols[2]), cols[3]};
        entries.push_back(e);
    }
    return entries;
}

// Whole file as bytes, opened in binary mode so no line ending is translated; a missing file gives
// an empty string, which every caller's size check rejects.
std::string ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads only the first 24 bytes: the eight-byte PNG signature, then the IHDR chunk type at 12,
// whose data begins with width and height as big-endian 32-bit integers at offsets 16 and 20.
// Short files, a wrong signature or another first chunk return false and leave w and h untouched.
bool PngSize(const fs::path& p, int& w, int& h)
{
    std::string d = ReadAll(p);
    if (d.size() < 24 || d.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || d.compare(12, 4, "IHDR") != 0)
        return false;
    // Big-endian read: bytes 00 00 02 80 at o give (0x02 << 8) | 0x80 = 640.
    auto be = [&](size_t o) {
        return int((uint8_t(d[o]) << 24) | (uint8_t(d[o + 1]) << 16) | (uint8_t(d[o + 2]) << 8) | uint8_t(d[o + 3]));
    };
    w = be(16);
    h = be(20);
    return true;
}

// The n-th line (1-based) of a server's info file starts with a camera switch (type 2).
bool HasCameraSwitch(const fs::path& info)
{
    std::ifstream in(info);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n)
        if ((n == 12 || n == 14 || n == 16) && std::atoi(line.c_str()) == 2)
            return true;
    return false;
}

// A level folder data/kez-gamemods/<mod>/<level>, with those servers of its serverlist whose info
// file has a camera switch; only they fill the <server> placeholder.
struct Level {
    std::string mod, level;
    std::vector<std::string> cameraServers;
};

// Walks each mod folder and, inside it, each folder holding a serverlist. The list starts with a
// count followed by whitespace-separated server names; reading stops after count names or when
// names run out. The error_code overload makes a missing folder yield no entries instead of
// throwing.
std::vector<Level> DataLevels()
{
    std::vector<Level> levels;
    fs::path mods = fs::path(kSource) / "data" / "kez-gamemods";
    std::error_code ec;
    for (const auto& m : fs::directory_iterator(mods, ec)) {
        if (!m.is_directory())
            continue;
        for (const auto& l : fs::directory_iterator(m.path(), ec)) {
            if (!l.is_directory() || !fs::exists(l.path() / "serverlist"))
                continue;
            Level lv{m.path().filename().string(), l.path().filename().string(), {}};
            std::ifstream list(l.path() / "serverlist");
            int count = 0;
            std::string name;
            list >> count;
            for (int i = 0; i < count && list >> name; ++i)
                if (HasCameraSwitch(l.path() / name / "info"))
                    lv.cameraServers.push_back(name);
            levels.push_back(lv);
        }
    }
    return levels;
}

// Stems of the ".mod" files directly in data/kez-gamemods, so "a.mod" gives "a"; these, not the
// level folders, fill <mod> in rows that have no <level>.
std::vector<std::string> ModsWithModFile()
{
    std::vector<std::string> mods;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(fs::path(kSource) / "data" / "kez-gamemods", ec))
        if (e.path().extension() == ".mod")
            mods.push_back(e.path().stem().string());
    return mods;
}

// The next search starts after the inserted text, so a replacement containing from is not expanded
// again: Replace("ab", "a", "aa") gives "aab".
std::string Replace(std::string s, const std::string& from, const std::string& to)
{
    for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
        s.replace(p, from.size(), to);
    return s;
}

// Concrete paths of an entry: placeholders expand over the level folders of the repo's data.
std::vector<std::string> Expand(const Entry& e, const std::vector<Level>& levels, const std::vector<std::string>& mods)
{
    if (e.path.find('<') == std::string::npos)
        return {e.path};
    std::vector<std::string> out;
    // Rows with <mod> but no <level> expand once per .mod file; rows with <level> expand once per
    // level folder, taking <mod> from that level's parent folder.
    if (e.path.find("<level>") == std::string::npos) {
        for (const auto& m : mods)
            out.push_back(Replace(e.path, "<mod>", m));
        return out;
    }
    for (const auto& lv : levels) {
        std::string p = Replace(Replace(e.path, "<mod>", lv.mod), "<level>", lv.level);
        // A row with <server> yields one path per camera server of the level, so a level with none
        // contributes no path for that row.
        if (p.find("<server>") == std::string::npos) {
            out.push_back(p);
            continue;
        }
        for (const auto& s : lv.cameraServers)
            out.push_back(Replace(p, "<server>", s));
    }
    return out;
}

// String literals of a C++ source, comments skipped and adjacent literals joined.
std::vector<std::string> StringLiterals(const std::string& src)
{
    std::vector<std::string> out;
    // joinNext stays true while only whitespace or comments follow the last literal, so
    // "kez-audio/" "a.wav" becomes one entry "kez-audio/a.wav"; any other character clears it.
    bool joinNext = false;
    for (size_t i = 0; i < src.size(); ++i) {
        char c = src[i];
        // The scan stops on the newline, and the loop's ++i steps past it.
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            while (i < src.size() && src[i] != '\n')
                ++i;
            continue;
        }
        if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            size_t end = src.find("*/", i + 2);
            i = end == std::string::npos ? src.size() : end + 1;
            continue;
        }
        if (c == '\'') { // character literal
            // Skipped so that '"' opens no string; a backslash skips the next character, so '\''
            // ends at its closing quote.
            for (++i; i < src.size() && src[i] != '\''; ++i)
                if (src[i] == '\\')
                    ++i;
            joinNext = false;
            continue;
        }
        if (c == '"') {
            std::string lit;
            for (++i; i < src.size() && src[i] != '"'; ++i) {
                // An escape keeps only the escaped character: "b\"c" yields b"c, and \n yields the
                // letter n.
                if (src[i] == '\\' && i + 1 < src.size()) {
                    lit += src[++i];
                    continue;
                }
                lit += src[i];
            }
            if (joinNext && !out.empty())
                out.back() += lit;
            else
                out.push_back(lit);
            joinNext = true;
            continue;
        }
        if (!std::isspace((unsigned char)c))
            joinNext = false;
    }
    return out;
}

// Accepts a non-empty literal without spaces that either starts with one of the five interface
// folders or ends in .png, .wav or .ogg.
bool IsAssetLiteral(const std::string& lit)
{
    if (lit.find(' ') != std::string::npos || lit.empty())
        return false;
    for (const char* prefix : {"kez-graphics/", "kez-skins/", "kez-audio/", "kez-music/", "kez-text/"})
        if (lit.rfind(prefix, 0) == 0)
            return true;
    auto endsWith = [&](const char* ext) { return lit.size() >= 4 && lit.compare(lit.size() - 4, 4, ext) == 0; };
    bool media = endsWith(".png") || endsWith(".wav") || endsWith(".ogg");
    return media; // bare skin names, level pictures and "kez-gamemods/..." pictures
}

// A literal as a pattern: each printf directive becomes a wildcard (kAny) that stands for any text.
constexpr char kAny = '\x01';

// %% becomes a literal '%'. After any other '%', the flag, width and precision characters in "-+
// #0123456789." are skipped, i is left on the next character, and the loop's ++i drops it. So
// "%02d.wav" becomes kAny followed by ".wav", and "100%%" stays "100%".
std::string LiteralPattern(const std::string& lit)
{
    std::string out;
    for (size_t i = 0; i < lit.size(); ++i) {
        if (lit[i] != '%') {
            out += lit[i];
            continue;
        }
        if (i + 1 < lit.size() && lit[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < lit.size() && std::string("-+ #0123456789.").find(lit[j]) != std::string::npos)
            ++j;
        out += kAny;
        i = j; // the conversion letter
    }
    return out;
}

// Whole-text match; kAny matches one or more characters.
bool Matches(const std::string& pattern, const std::string& text, size_t p = 0, size_t t = 0)
{
    // At a wildcard every split that gives it at least one character is tried, recursing on the
    // rest of the pattern. For kAny + ".wav" against "12.wav" it tries "1" (rest "2.wav" fails),
    // then "12" (rest ".wav" matches). A trailing kAny therefore cannot match nothing: "f/" + kAny
    // fails on "f/".
    while (p < pattern.size()) {
        if (pattern[p] == kAny) {
            for (size_t k = t + 1; k <= text.size(); ++k)
                if (Matches(pattern, text, p + 1, k))
                    return true;
            return false;
        }
        if (t >= text.size() || pattern[p] != text[t])
            return false;
        ++p;
        ++t;
    }
    // The text must be used up too, so a pattern that matches only a prefix of the text fails.
    return t == text.size();
}

// Checks a literal against each raw row, with placeholders replaced by fixed words so that a
// wildcard can stand for them. It tries the whole path, then the path without its last extension,
// so "kez-graphics/fonts/f" matches "kez-graphics/fonts/f.png". Next comes a plain prefix test for
// literals ending in '/', and for literals not starting with "kez-" every suffix or every part
// after a slash.
bool Listed(const std::string& lit, const std::vector<std::string>& manifestPaths)
{
    std::string pattern = LiteralPattern(lit);
    bool bare = lit.rfind("kez-", 0) != 0;
    for (const auto& raw : manifestPaths) {
        // "kez-gamemods/<mod>/<level>/targetmap-0.png" becomes ".../MOD/LEVEL/targetmap-0.png",
        // which the pattern of "kez-gamemods/%s/%s/targetmap-0.png" matches with one wildcard each
        // for MOD and LEVEL.
        std::string path = Replace(Replace(Replace(raw, "<mod>", "MOD"), "<level>", "LEVEL"), "<server>", "SERVER");
        // With no '.' in the path, find_last_of returns npos and noExt is the whole path.
        std::string noExt = path.substr(0, path.find_last_of('.'));
        if (Matches(pattern, path) || Matches(pattern, noExt))
            return true;
        // A literal ending in '/' names a folder, and any row beneath it counts: "kez-audio/"
        // covers "kez-audio/countdown/7.wav".
        if (!lit.empty() && lit.back() == '/' && path.rfind(lit, 0) == 0)
            return true;
        if (bare && (lit[0] == '-' || lit[0] == '.' || lit[0] == '%')) { // a name ending built at run time
            // Every suffix is tried, so a literal such as "-2.png" matches any row that ends in
            // it.
            for (size_t from = 0; from < path.size(); ++from)
                if (Matches(pattern, path.substr(from)))
                    return true;
        }
        if (bare) { // a file name inside a folder the code names elsewhere ("kez-skins/%s/%s")
            // For "kez-skins/kez-black/toolbar/kezgui-toolbar.png" the second try is
            // "toolbar/kezgui-toolbar.png".
            size_t slash = path.find('/');
            while (slash != std::string::npos) {
                if (Matches(pattern, path.substr(slash + 1)))
                    return true;
                slash = path.find('/', slash + 1);
            }
        }
    }
    return false;
}

} // namespace

TEST(AssetManifest, EveryListedFileIsInTheTreeWithItsSize)
{
    auto entries = ReadManifest();
    // Guards against an unreadable or truncated manifest, which would otherwise let the loop below
    // pass with nothing checked.
    ASSERT_GT(entries.size(), 150u);
    auto levels = DataLevels();
    auto mods = ModsWithModFile();
    for (const auto& e : entries)
        for (const auto& rel : Expand(e, levels, mods)) {
            fs::path p = fs::path(kGame) / rel;
            if (rel.find("/camera-view.png") != std::string::npos ||
                rel.find("level-screenshot.png") != std::string::npos) {
                // Levels may bring their own picture; any size that fits the slot is fine then.
                if (!fs::exists(p))
                    ADD_FAILURE() << "missing " << rel;
                continue;
            }
            if (!fs::exists(p)) {
                ADD_FAILURE() << "missing " << rel;
                continue;
            }
            // Rows whose width column is "-" are only checked for presence.
            if (e.width < 0)
                continue;
            int w = 0, h = 0;
            // ASSERT ends the whole test at the first file that is not a PNG, while size
            // mismatches are reported for every file.
            ASSERT_TRUE(PngSize(p, w, h)) << rel << " is not a PNG";
            EXPECT_EQ(w, e.width) << rel;
            EXPECT_EQ(h, e.height) << rel;
        }
}

TEST(AssetManifest, EveryAssetPathInTheCodeIsListed)
{
    // Raw rows with their placeholders are passed on; Listed substitutes them itself.
    std::vector<std::string> paths;
    for (const auto& e : ReadManifest())
        paths.push_back(e.path);
    std::set<std::string> unlisted;
    int checked = 0;
    // Only .cpp and .h files under src are scanned.
    for (const auto& f : fs::recursive_directory_iterator(fs::path(kSource) / "src")) {
        auto ext = f.path().extension();
        if (ext != ".cpp" && ext != ".h")
            continue;
        for (const auto& lit : StringLiterals(ReadAll(f.path()))) {
            if (!IsAssetLiteral(lit))
                continue;
            ++checked;
            // The set keeps each literal-and-file pair once, so a path repeated in one file is
            // reported once, and the failures below come out sorted.
            if (!Listed(lit, paths))
                unlisted.insert(lit + "  (" + f.path().filename().string() + ")");
        }
    }
    for (const auto& u : unlisted)
        ADD_FAILURE() << "not in data/asset-manifest.tsv: " << u;
    // Stores how many literals were checked as a property of the test report.
    RecordProperty("asset_literals_checked", checked);
}

// The other way round: nothing in the interface folders goes unlisted (an unused or misnamed asset).
TEST(AssetManifest, EveryInterfaceFileInTheTreeIsListed)
{
    // Matched by exact string, so a placeholder row never accounts for a file here; every file
    // under these folders needs a row of its own.
    std::set<std::string> listed;
    for (const auto& e : ReadManifest())
        listed.insert(e.path);
    for (const char* folder : {"kez-graphics", "kez-skins", "kez-audio", "kez-music", "kez-text"})
        for (const auto& f : fs::recursive_directory_iterator(fs::path(kGame) / folder)) {
            if (!f.is_regular_file())
                continue;
            // generic_string gives '/' separators, the form the manifest paths use.
            std::string rel = fs::relative(f.path(), kGame).generic_string();
            EXPECT_TRUE(listed.count(rel)) << rel << " is in the tree but not in data/asset-manifest.tsv";
        }
}

TEST(AssetManifest, LiteralScanHandlesCommentsAndJoinedStrings)
{
    // Expected: the line comment and the block comment drop their literals, "kez-audio/" "a.wav"
    // joins into one, the character literal '"' opens no string, and the escaped quote survives as
    // b"c.
    auto lits = StringLiterals(
        "// \"kez-audio/nope.wav\"\nPlay(\"kez-audio/\" \"a.wav\"); /* \"x.png\" */ c = '\"'; s = \"b\\\"c\";");
    ASSERT_EQ(lits.size(), 2u);
    EXPECT_EQ(lits[0], "kez-audio/a.wav");
    EXPECT_EQ(lits[1], "b\"c");
    // Rows as the manifest holds them; Listed turns the <mod> and <level> of the third into MOD
    // and LEVEL.
    std::vector<std::string> paths = {"kez-audio/countdown/7.wav", "kez-skins/kez-black/toolbar/kezgui-toolbar.png",
                                      "kez-gamemods/<mod>/<level>/targetmap-0.png", "kez-graphics/fonts/f.png"};
    EXPECT_TRUE(Listed("kez-audio/countdown/%d.wav", paths));
    // Wildcards match '/' too, so the second one covers "toolbar/kezgui-toolbar.png".
    EXPECT_TRUE(Listed("kez-skins/%s/%s", paths));
    EXPECT_TRUE(Listed("toolbar/kezgui-toolbar.png", paths));
    EXPECT_TRUE(Listed("kez-gamemods/%s/%s/targetmap-0.png", paths));
    // Matches through the row without its extension.
    EXPECT_TRUE(Listed("kez-graphics/fonts/f", paths));
    // Fails: it starts with "kez-", so only the whole row and the row without extension are tried,
    // and neither ends in .ogg.
    EXPECT_FALSE(Listed("kez-audio/countdown/%d.ogg", paths));
    // Bare, but no part after a slash equals it, and it starts with 't', so no suffix search is
    // made.
    EXPECT_FALSE(Listed("toolbar/kezgui-toolbar-2.png", paths));
}

TEST(AssetManifest, SoundsArePcmWithoutClipping)
{
    int sounds = 0;
    for (const auto& e : ReadManifest()) {
        // Only manifest rows ending in .wav are opened.
        if (e.path.size() < 4 || e.path.compare(e.path.size() - 4, 4, ".wav") != 0)
            continue;
        ++sounds;
        std::string d = ReadAll(fs::path(kGame) / e.path);
        // Assumes the canonical 44-byte header: format at offset 20 must be 1 (PCM), bits per
        // sample at 34 must be 16, and the 32-bit sample rate at 24 must be 44100.
        ASSERT_GT(d.size(), 44u) << e.path;
        ASSERT_EQ(d.compare(0, 4, "RIFF"), 0) << e.path;
        ASSERT_EQ(d.compare(8, 4, "WAVE"), 0) << e.path;
        auto le16 = [&](size_t o) { return int(uint8_t(d[o]) | (uint8_t(d[o + 1]) << 8)); };
        EXPECT_EQ(le16(20), 1) << e.path << ": not PCM";
        EXPECT_EQ(le16(34), 16) << e.path;
        EXPECT_EQ(le16(24) | (le16(26) << 16), 44100) << e.path;
        int peak = 0;
        // Samples are read as signed 16-bit from offset 44 on; a full-scale -32768 has abs 32768
        // and so counts as clipping too, and a peak of 1000 or less counts as near silence.
        for (size_t o = 44; o + 1 < d.size(); o += 2)
            peak = std::max(peak, std::abs(int(int16_t(le16(o)))));
        EXPECT_LT(peak, 32767) << e.path << " clips";
        EXPECT_GT(peak, 1000) << e.path << " is nearly silent";
    }
    // At least 30 sounds, so a manifest that lost its WAV rows fails here.
    EXPECT_GE(sounds, 30);
}

TEST(AssetManifest, FontWidthFilesHoldAWidthPerByte)
{
    for (const char* base : {"kez-font-512-10-bg", "kez-font-512-12-bg", "kez-font-interface-anonymouspro10bold"}) {
        std::ifstream in(kGame + "/kez-graphics/fonts/" + base + ".ini");
        std::vector<int> widths;
        int w;
        // Reading stops at the first non-number, so exactly 256 integers must precede it.
        while (in >> w)
            widths.push_back(w);
        ASSERT_EQ(widths.size(), 256u) << base;
        for (int c = 0; c < 256; ++c)
            EXPECT_TRUE(widths[c] >= 0 && widths[c] <= 32) << base << " byte " << c;
        // Each printable character from '!' to '~' needs a width, and so does the space checked
        // just below.
        for (int c = 33; c < 127; ++c)
            EXPECT_GT(widths[c], 0) << base << " prints nothing for '" << char(c) << "'";
        EXPECT_GT(widths[' '], 0) << base;
    }
}

TEST(AssetManifest, PlaylistsNameAtLeastTwoOggTracks)
{
    for (const char* list : {"playlist-menu.txt", "playlist-levelintro.txt", "playlist-game.txt"}) {
        std::ifstream in(kGame + "/kez-music/" + list);
        int count = 0;
        in >> count;
        // A missing file leaves count at 0 and fails here.
        EXPECT_GE(count, 2) << list;
        std::string track;
        // Drops the rest of the count line so that the next getline reads the first track path.
        std::getline(in, track);
        for (int i = 0; i < count && std::getline(in, track); ++i) {
            // Track paths are relative to kGame; each must be larger than 100000 bytes and begin
            // with the Ogg capture pattern "OggS".
            std::string d = ReadAll(fs::path(kGame) / track);
            EXPECT_GT(d.size(), 100000u) << track;
            EXPECT_EQ(d.compare(0, 4, "OggS"), 0) << track << " is not an Ogg stream";
        }
    }
}
