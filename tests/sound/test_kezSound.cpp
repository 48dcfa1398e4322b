/*
 * Checks g_Sound, the SDL_mixer based sound manager, covering startup, volume settings, the ring
 * of one-shot effects and the shuffled music playlist. Each test starts with sysInit, settings
 * loaded from settings.ini and a freshly reset and initialised manager, and asserts the mixer is
 * open. TearDown resets the manager before closing the mixer. WriteWav generates the test audio,
 * and playlists are written as a count line followed by file names, then loaded through
 * PlayList_Load. PlayList_Next is called once per frame; 1 forces a skip, while 0 moves on only
 * once the music has stopped.
 */
#include "persist/kezGameSettings.h"
#include "sound/kezSound.h"
#include "support/kezTestSupport.h"
#include "system/kezSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

// A WAV file in the device's own format (44100 Hz, signed 16-bit, stereo) so that loaded chunks keep
// their byte length. dataBytes, when given, cuts the file after that many bytes of samples while the
// header still announces them all.
void WriteWav(const std::string& path, float seconds, int dataBytes = -1)
{
    // Frames are truncated to whole samples: 0.5 s gives 22050 frames, or 88200 data bytes at 4
    // bytes per frame.
    const uint32_t frames = static_cast<uint32_t>(44100 * seconds);
    const uint32_t announced = frames * 4;
    std::string wav = "RIFF";
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            wav += static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    auto put16 = [&](uint16_t v) {
        wav += static_cast<char>(v & 0xFF);
        wav += static_cast<char>(v >> 8);
    };
    // The RIFF size counts everything after itself: "WAVE" (4), the fmt header (8) and body (16),
    // and the data header (8) make 36, plus the samples.
    put32(36 + announced);
    wav += "WAVEfmt ";
    // The fmt body declares PCM (1), 2 channels, 44100 Hz, 176400 bytes per second, 4-byte blocks
    // and 16 bits per sample.
    put32(16);
    put16(1);
    put16(2);
    put32(44100);
    put32(44100 * 4);
    put16(4);
    put16(16);
    wav += "data";
    put32(announced);
    // With dataBytes given, fewer bytes follow than the data header announces, e.g. 400 of 176400
    // for one second.
    const uint32_t written = dataBytes < 0 ? announced : static_cast<uint32_t>(dataBytes);
    // This writes a square wave: every byte is 0x40 for 25 frames, then 0xC0 for 25 frames.
    for (uint32_t i = 0; i < written; ++i)
        wav += static_cast<char>((i / 4) % 50 < 25 ? 0x40 : 0xC0);
    kezWriteFile(path, wav);
}

class SoundTest : public testing::Test {
protected:
    void SetUp() override
    {
        sysInit();
        g_Settings.Reset();
        g_Settings.Load(sysDataPath("settings.ini"));
        g_Sound.Reset();
        g_Sound.Init();
        // Mix_QuerySpec returns 0 while no audio device is open, so this stops the test if Init
        // did not open one.
        ASSERT_NE(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
    }
    void TearDown() override
    {
        // The manager is reset first, so its chunks and music are released while the mixer is
        // still open.
        g_Sound.Reset();
        Mix_CloseAudio();
        g_Settings.Reset();
        sysCloseLogs();
    }
    static std::string Log() { return kezReadLog(); }
    static int Count(const std::string& text, const std::string& what)
    {
        int count = 0;
        // Searches again from one past each match, so overlapping occurrences are all counted.
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            ++count;
        return count;
    }
    static std::string Track(int index) { return g_Sound.m_Tracks[index]; }
    // Tracks named track0.wav, track1.wav, ...; playable ones are real WAV files.
    static std::string Playlist(int count, int listed, bool playable)
    {
        // count goes on the first line as given, while listed sets how many names follow, so the
        // two can disagree.
        std::string list = std::to_string(count) + "\n";
        for (int i = 0; i < listed; ++i) {
            const std::string name = "track" + std::to_string(i) + ".wav";
            if (playable)
                WriteWav(name, 3.0f);
            list += name + "\n";
        }
        return list;
    }
    void LoadList(const std::string& content)
    {
        kezWriteFile("list.txt", content);
        g_Sound.PlayList_Load("list.txt");
    }

    kezScratchDir m_Dir;
};

} // namespace

TEST_F(SoundTest, InitLogsAndAppliesTheVolumes)
{
    EXPECT_NE(Log().find("(kezSound)kezSoundManager::Init() - Sound initialized succesfully."), std::string::npos);
    EXPECT_EQ(g_Sound.m_Music, nullptr);
    // Mix_Init(0) initialises nothing new and returns the decoder flags already active, so Init
    // must have set up MP3 and Ogg.
    const int decoders = Mix_Init(0);
    EXPECT_TRUE(decoders & MIX_INIT_MP3);
    EXPECT_TRUE(decoders & MIX_INIT_OGG);
    // Mix_Volume with -1 only queries; 50 and 60 are the effect and music volumes expected from
    // the settings loaded in SetUp.
    EXPECT_EQ(Mix_Volume(0, -1), 50);
    EXPECT_EQ(Mix_VolumeMusic(-1), 60);
}

TEST_F(SoundTest, VolumesAbove100PlayAt100AndBelow0LeaveTheMixerAsItIs)
{
    struct Case {
        const char* m_Name;
        int m_Fx, m_Music, m_ExpectedFx, m_ExpectedMusic;
    } cases[] = {
        {"in range", 100, 0, 100, 0},
        {"in range", 37, 99, 37, 99},
        {"above 100", 150, 2000000000, 100, 100},
        {"below 0 keeps the volumes of the case before", -5, -1, 100, 100},
    };
    // Settings reach the mixer unscaled, so 37 stays 37 on its 0..128 scale. Values over 100, even
    // 2000000000, become 100. Negative values leave the mixer untouched, so the last case still
    // reads the 100s of the case before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        g_Settings.SetInt("sound_volume_fx", c.m_Fx);
        g_Settings.SetInt("sound_volume_music", c.m_Music);
        g_Sound.ApplyVolumes();
        // All 8 channels are checked, so the effect volume must be set on every one, not just
        // channel 0.
        for (int channel = 0; channel < 8; ++channel)
            EXPECT_EQ(Mix_Volume(channel, -1), c.m_ExpectedFx);
        EXPECT_EQ(Mix_VolumeMusic(-1), c.m_ExpectedMusic);
    }
}

TEST_F(SoundTest, MissingVolumeLinesKeepTheGameAudible)
{
    // A settings file without the lines (or none at all, on a read-only folder): the mixer stays at full.
    Mix_Volume(-1, MIX_MAX_VOLUME);
    Mix_VolumeMusic(MIX_MAX_VOLUME);
    g_Settings.Reset();
    g_Sound.ApplyVolumes();
    EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_Volume(7, -1), MIX_MAX_VOLUME);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
}

TEST_F(SoundTest, EffectsFillARingOf128AndReuseItsSlots)
{
    WriteWav("fx.wav", 0.5f);
    // 128 plays fill every slot once and bring the next index back round to 0.
    for (int i = 0; i < 128; ++i)
        PlaySound("fx.wav");
    EXPECT_EQ(g_Sound.m_NextEffect, 0);
    std::set<int> channels;
    for (int i = 0; i < 128; ++i) {
        ASSERT_NE(g_Sound.m_Effects[i], nullptr) << i;
        // Negative entries are skipped; the remaining ones may name at most 8 distinct channels,
        // numbered 0 to 7.
        if (g_Sound.m_EffectChannels[i] >= 0)
            channels.insert(g_Sound.m_EffectChannels[i]);
    }
    EXPECT_GE(g_Sound.m_EffectChannels[0], 0);
    EXPECT_LE(channels.size(), 8u);
    EXPECT_LE(*channels.rbegin(), 7);

    // The 129th effect frees the first one's slot before loading; this one can't load, so the slot stays empty.
    PlaySound("missing.wav");
    EXPECT_EQ(g_Sound.m_Effects[0], nullptr);
    EXPECT_EQ(g_Sound.m_EffectChannels[0], -1);
    // The index advances even though the load failed, so the next effect goes to slot 1.
    EXPECT_EQ(g_Sound.m_NextEffect, 1);
    PlaySound("fx.wav");
    EXPECT_NE(g_Sound.m_Effects[1], nullptr);
    EXPECT_EQ(g_Sound.m_NextEffect, 2);
}

TEST_F(SoundTest, EffectsThatAreNotSoundsPlayNothingAndLogNothing)
{
    WriteWav("good.wav", 0.2f);
    const std::string good = kezReadFile("good.wav");
    kezWriteFile("headeronly.wav", good.substr(0, 30));
    kezWriteFile("text.wav", "RIFF but not really a sound file\n");
    kezWriteFile("empty.wav", "");
    const std::string before = Log();
    int slot = 0;
    // Missing, header-only, non-WAV and empty files, and the kez-audio path, each take one slot
    // and leave it empty, adding nothing to the log.
    for (const char* path : {"missing.wav", "headeronly.wav", "text.wav", "empty.wav", "kez-audio"}) {
        SCOPED_TRACE(path);
        PlaySound(path);
        EXPECT_EQ(g_Sound.m_Effects[slot], nullptr);
        EXPECT_EQ(g_Sound.m_EffectChannels[slot], -1);
        ++slot;
    }
    EXPECT_EQ(Log(), before);

    // Samples cut short: what the file really holds is played, nothing read past its end.
    WriteWav("cut.wav", 1.0f, 400);
    PlaySound("cut.wav");
    Mix_Chunk* chunk = g_Sound.m_Effects[slot];
    ASSERT_NE(chunk, nullptr);
    EXPECT_GT(chunk->alen, 0u);
    // The header announces 176400 bytes, but the loaded chunk holds at most the 400 actually
    // written.
    EXPECT_LE(chunk->alen, 400u);
}

TEST_F(SoundTest, PlaylistIsReadCountedShuffledAndStarted)
{
    // The count is 3, so the fourth name is never read or logged.
    LoadList(Playlist(3, 3, true) + "ignored.wav\n");
    ASSERT_EQ(g_Sound.m_TrackCount, 3);
    EXPECT_EQ(g_Sound.m_CurrentTrack, 0);
    EXPECT_EQ(Track(1), "track1.wav"); // the middle of an odd list never moves
    // Shuffling only trades mirror positions, so in a 3-track list the two ends may swap while
    // track1 stays put.
    EXPECT_EQ(std::set<std::string>({Track(0), Track(2)}), std::set<std::string>({"track0.wav", "track2.wav"}));
    EXPECT_NE(g_Sound.m_Music, nullptr);
    // Loading starts the first track at once, unpaused.
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    EXPECT_EQ(g_Sound.m_MusicPaused, 0);

    const std::string log = Log();
    for (const std::string& line : {std::string("(kezSound)kezSoundManager::PlayList_Load() - Loading playlist"),
                                    std::string("(kezSound)kezSoundManager::PlayList_Load() - 3 song(s)"),
                                    std::string("(kezSound)kezSoundManager::PlayList_Load() - (track1.wav)"),
                                    std::string("(kezSound)kezSoundManager::SHUFFLE - (track1.wav)"),
                                    "(kezSound)kezSoundManager::PLAY - (0)(" + Track(0) + ")",
                                    "(kezSound)kezSoundManager::PlayList_Play() - playing track (" + Track(0) + ")",
                                    std::string("(kezSound)kezSoundManager::PlayList_Load() - Done")})
        EXPECT_NE(log.find(line), std::string::npos) << line;
    EXPECT_EQ(log.find("ignored.wav"), std::string::npos);
    EXPECT_EQ(log.find("error"), std::string::npos);
}

TEST_F(SoundTest, ShuffleOnlyTradesMirrorPositions)
{
    // Missing files: only the order matters here.
    bool outerSwapped = false, outerKept = false, innerSwapped = false, innerKept = false;
    // Sixty loads give each pair many chances, so both outcomes of both mirror pairs should turn
    // up if each pair is swapped at random.
    for (int round = 0; round < 60; ++round) {
        LoadList(Playlist(4, 4, false));
        ASSERT_EQ(g_Sound.m_TrackCount, 4);
        for (int i = 0; i < 4; ++i) {
            const std::string own = "track" + std::to_string(i) + ".wav";
            const std::string mirror = "track" + std::to_string(3 - i) + ".wav";
            // Position i holds its own track or the one at 3 - i, nothing else.
            ASSERT_TRUE(Track(i) == own || Track(i) == mirror) << Track(i);
        }
        (Track(0) == "track0.wav" ? outerKept : outerSwapped) = true;
        (Track(1) == "track1.wav" ? innerKept : innerSwapped) = true;
    }
    EXPECT_TRUE(outerSwapped && outerKept && innerSwapped && innerKept);
}

TEST_F(SoundTest, OddPlaylistsKeepWhatIsValid)
{
    const std::string longName = std::string(2000, 'x') + ".wav";
    std::string nul = "2\nab";
    nul += '\0';
    nul += "cd.wav\nnext.wav\n";
    using Tracks = std::set<std::string>;
    struct Case {
        const char* m_Name;
        std::string m_Content;
        Tracks m_Tracks; // in any order: the list is shuffled
    } cases[] = {
        {"count 0", "0\nunused.wav\n", {}},
        {"count not a number", "many\na.wav\n", {}},
        {"negative count", "-4\na.wav\n", {}},
        {"fewer lines than counted", "5\na.wav\nb.wav\n", {"a.wav", "b.wav"}},
        {"overlong path is cut", "1\n" + longName + "\n", {std::string(1023, 'x')}},
        {"nul byte ends the line", nul, {"ab", "next.wav"}},
        {"crlf lines", "1\r\nsong.ogg\r\n", {"song.ogg"}},
        {"empty file", "", {}},
    };
    // A count that is 0, non-numeric or negative loads nothing. A short list keeps the names it
    // has and logs how many were found. A path is cut to 1023 characters, and a nul byte or a CR
    // ends a name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.m_Name);
        LoadList(c.m_Content);
        Tracks loaded;
        for (int i = 0; i < g_Sound.m_TrackCount; ++i)
            loaded.insert(Track(i));
        EXPECT_EQ(g_Sound.m_TrackCount, static_cast<int>(c.m_Tracks.size()));
        EXPECT_EQ(loaded, c.m_Tracks);
        // With no tracks, slot 0 reads empty, so the earlier list is cleared, not kept.
        if (c.m_Tracks.empty()) {
            EXPECT_EQ(Track(0), "");
        }
    }
    EXPECT_NE(Log().find("playlist (list.txt) ends after 2 of 5 tracks"), std::string::npos);
}

TEST_F(SoundTest, EmptyPlaylistLogsTheFailedPlayOnceAndThenRests)
{
    LoadList("0\n");
    EXPECT_EQ(g_Sound.m_TrackCount, 0);
    EXPECT_NE(Log().find("(kezSound)kezSoundManager::PlayList_Load() - 0 song(s)"), std::string::npos);
    // The play attempted at load fails once; later frames, and even a forced skip, do not try
    // again on an empty list.
    EXPECT_EQ(Count(Log(), "PlayList_Play() - error loading track"), 1);
    for (int frame = 0; frame < 10; ++frame)
        g_Sound.PlayList_Next(0);
    g_Sound.PlayList_Next(1);
    EXPECT_EQ(Count(Log(), "PlayList_Play() - error loading track"), 1);
}

TEST_F(SoundTest, ListOfUnplayableTracksIsTriedOnceRoundThenWaits)
{
    LoadList(Playlist(3, 3, false));
    for (int frame = 0; frame < 10; ++frame)
        g_Sound.PlayList_Next(0);
    const std::string log = Log();
    // Each of the three missing tracks fails once to load and once to play as the frames step
    // through the list, after which the manager stops retrying on its own.
    EXPECT_EQ(Count(log, "PlayList_Play() - error loading track"), 3);
    EXPECT_EQ(Count(log, "PlayList_Play() - error playing track"), 3);
    EXPECT_NE(log.find("error loading track ("), std::string::npos);
    // A forced skip still tries.
    g_Sound.PlayList_Next(1);
    // A forced skip still tries the next track after the round, adding a fourth load error.
    EXPECT_EQ(Count(Log(), "PlayList_Play() - error loading track"), 4);
}

TEST_F(SoundTest, OverlongPlaylistKeepsItsFirst128Tracks)
{
    LoadList(Playlist(130, 130, false));
    // The first 128 names are kept, so track128 and track129 never appear, whatever the shuffle.
    EXPECT_EQ(g_Sound.m_TrackCount, 128);
    EXPECT_NE(Log().find("playlist (list.txt) announces 130 tracks, keeping the first 128"), std::string::npos);
    std::set<std::string> tracks;
    for (int i = 0; i < 128; ++i)
        tracks.insert(Track(i));
    EXPECT_EQ(tracks.size(), 128u);
    EXPECT_EQ(tracks.count("track128.wav"), 0u);
    EXPECT_EQ(tracks.count("track127.wav"), 1u);
}

TEST_F(SoundTest, UnreadablePlaylistKeepsTheCurrentList)
{
    LoadList(Playlist(2, 2, true));
    Mix_Music* playing = g_Sound.m_Music;
    const std::string first = Track(0);
    // A playlist that can't be opened changes nothing: the count, the order and the playing music
    // all stay.
    g_Sound.PlayList_Load("kez-music/missing.txt");
    EXPECT_NE(Log().find("can't open playlist (kez-music/missing.txt), keeping the current list"), std::string::npos);
    EXPECT_EQ(g_Sound.m_TrackCount, 2);
    EXPECT_EQ(Track(0), first);
    EXPECT_EQ(g_Sound.m_Music, playing);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}

TEST_F(SoundTest, NextWaitsForTheTrackToStopUnlessForced)
{
    LoadList(Playlist(3, 3, true));
    // Without force, Next does nothing while a track plays.
    g_Sound.PlayList_Next(0);
    EXPECT_EQ(g_Sound.m_CurrentTrack, 0); // still playing

    g_Sound.PlayList_Pasue();
    EXPECT_EQ(g_Sound.m_MusicPaused, 1);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    EXPECT_NE(Log().find("(kezSound)kezSoundManager::PlayList_Pasue() - Music paused(1)"), std::string::npos);
    g_Sound.PlayList_Next(0);
    EXPECT_EQ(g_Sound.m_CurrentTrack, 0); // a paused track counts as playing

    // A forced skip moves to the next track, clears the pause and starts playing.
    g_Sound.PlayList_Next(1);
    EXPECT_EQ(g_Sound.m_CurrentTrack, 1);
    EXPECT_EQ(g_Sound.m_MusicPaused, 0);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 1);

    // The end of a track: the next frame starts the next one, and the list starts over after the last.
    Mix_HaltMusic();
    g_Sound.PlayList_Next(0);
    EXPECT_EQ(g_Sound.m_CurrentTrack, 2);
    Mix_HaltMusic();
    g_Sound.PlayList_Next(0);
    // Track 2 was the last of three, so the list starts over at 0.
    EXPECT_EQ(g_Sound.m_CurrentTrack, 0);
    EXPECT_NE(Log().find("(kezSound)kezSoundManager::PLAY - (2)(" + Track(2) + ")"), std::string::npos);

    // Each call toggles the pause, so two calls leave the music playing.
    g_Sound.PlayList_Pasue();
    g_Sound.PlayList_Pasue();
    EXPECT_EQ(g_Sound.m_MusicPaused, 0);
    EXPECT_EQ(Mix_PausedMusic(), 0);
    EXPECT_NE(Log().find("Music paused(0)"), std::string::npos);
}

TEST_F(SoundTest, NewPlaylistReplacesTheMusic)
{
    LoadList(Playlist(2, 2, true));
    WriteWav("other.wav", 3.0f);
    // Loading a second list replaces the first list's tracks and starts the new one.
    LoadList("1\nother.wav\n");
    EXPECT_EQ(g_Sound.m_TrackCount, 1);
    EXPECT_EQ(Track(0), "other.wav");
    EXPECT_NE(g_Sound.m_Music, nullptr);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
}
