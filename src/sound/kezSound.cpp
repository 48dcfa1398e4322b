/*
 * Plays sound effects and music through SDL_mixer for the single manager g_Sound. Effects go
 * through a ring of kEffectRing chunk slots: each PlaySound frees whatever the next slot held,
 * then loads and plays the new file, so a chunk lives until its slot comes round again or Reset
 * runs. Music follows a playlist: PlayList_Load reads a count and the paths, shuffles them,
 * applies the volumes and starts the first track through PlayList_Play, and PlayList_Next advances
 * with wrap-around once the current track has stopped. m_FailedInARow is shared by Load, Play and
 * Next, and it halts the automatic advance after as many load failures in a row as the list has
 * tracks.
 */
#include "sound/kezSound.h"

#include "persist/kezGameSettings.h"
#include "system/kezLineReader.h"
#include "system/kezSystem.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

// The manager that the free PlaySound below forwards to.
kezSoundManager g_Sound;

namespace {

constexpr int kVolumeMax = 100;

// The options keep both volumes in 0..100; a hand-edited settings file may not. A missing line reads as -1:
// below 0 leaves the mixer's volume as it is (full at start), so a player without the line still hears
// the game; above 100 plays at 100.
void ApplyVolume(const char* name, int (*setVolume)(int))
{
    const int32_t value = g_Settings.GetInt(name);
    if (value < 0)
        return;
    // A settings value of 250 reaches the mixer as 100, and 40 passes unchanged.
    setVolume(value > kVolumeMax ? kVolumeMax : value);
}

// Gives Mix_Volume the same int(int) shape as Mix_VolumeMusic so ApplyVolume can take either;
// channel -1 sets the volume of every channel.
int SetEffectVolume(int volume)
{
    return Mix_Volume(-1, volume);
}

} // namespace

void PlaySound(const char* path)
{
    g_Sound.PlaySound(path);
}

// -1 marks a slot with no channel, the same value PlaySound stores when a load fails.
kezSoundManager::kezSoundManager()
{
    for (int32_t& channel : m_EffectChannels)
        channel = -1;
}

// Init can run again: the device is opened only when Mix_QuerySpec reports it closed, and
// FreeMusic drops any track left from before.
void kezSoundManager::Init()
{
    sysLog("(kezSound)kezSoundManager::Init() - Sound initialized succesfully.");
    SDL_Init(SDL_INIT_EVERYTHING);
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    // Start-up normally has the device open already; opening it twice would need two closes at exit.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0)
        Mix_OpenAudio(44100, AUDIO_S16LSB, 2, 4096);
    FreeMusic();
    ApplyVolumes();
}

void kezSoundManager::ApplyVolumes()
{
    ApplyVolume("sound_volume_fx", SetEffectVolume);
    ApplyVolume("sound_volume_music", Mix_VolumeMusic);
}

// Slots are reused in turn: with kEffectRing 128, the 129th call lands back on slot 0 and frees
// its chunk, so at most 128 effects stay loaded.
void kezSoundManager::PlaySound(const char* path)
{
    const int32_t slot = m_NextEffect;
    // Freeing an effect that still sounds stops it.
    if (m_Effects[slot])
        Mix_FreeChunk(m_Effects[slot]);
    m_Effects[slot] = Mix_LoadWAV_RW(SDL_RWFromFile(path, "rb"), 1);
    // Plays once (0 extra loops) with no time limit; Mix_PlayChannelTimed also returns -1 when
    // every channel is busy.
    m_EffectChannels[slot] = m_Effects[slot] ? Mix_PlayChannelTimed(-1, m_Effects[slot], 0, -1) : -1;
    m_NextEffect = (slot + 1) % kEffectRing;
}

// Halts before freeing so the mixer is done with the music; m_Music ends null either way, so a
// second call does nothing.
void kezSoundManager::FreeMusic()
{
    if (m_Music) {
        Mix_HaltMusic();
        Mix_FreeMusic(m_Music);
    }
    m_Music = nullptr;
}

// A playlist that can't be opened leaves the list and the playing music as they were; once it
// opens, the old list is replaced even if the file turns out short.
void kezSoundManager::PlayList_Load(const char* path)
{
    sysLog("(kezSound)kezSoundManager::PlayList_Load() - Loading playlist");
    kezLineReader reader(path);
    if (!reader.IsOpen()) {
        sysLog("(kezSound)kezSoundManager::PlayList_Load() - can't open playlist (%s), keeping the current list", path);
        return;
    }

    char line[kTrackPathSize];
    reader.ReadLine(line, sizeof line);
    // strtol reads the leading number: "5 songs" gives 5, while an empty file or "abc" gives 0
    // tracks.
    int32_t count = static_cast<int32_t>(strtol(line, nullptr, 10));
    if (count < 0)
        count = 0;
    // A count of 300 is cut to 128, and only the first 128 paths are read.
    if (count > kMaxTracks) {
        sysLog("(kezSound)kezSoundManager::PlayList_Load() - playlist (%s) announces %d tracks, keeping the first %d",
               path, count, kMaxTracks);
        count = kMaxTracks;
    }

    FreeMusic();
    m_TrackCount = count;
    m_CurrentTrack = 0;
    m_FailedInARow = 0;
    sysLog("(kezSound)kezSoundManager::PlayList_Load() - %d song(s)", m_TrackCount);

    int32_t read = 0;
    while (read < m_TrackCount && reader.ReadLine(m_Tracks[read], kTrackPathSize)) {
        utilStripNewLine(m_Tracks[read]);
        sysLog("(kezSound)kezSoundManager::PlayList_Load() - (%s)", m_Tracks[read]);
        ++read;
    }
    // A file announcing 5 tracks but holding 3 path lines ends with m_TrackCount 3, so Next wraps
    // before the slots this list did not fill.
    if (read < m_TrackCount) {
        sysLog("(kezSound)kezSoundManager::PlayList_Load() - playlist (%s) ends after %d of %d tracks", path, read,
               m_TrackCount);
        m_TrackCount = read;
    }
    // An empty list has nothing to play: no stale path from an earlier list either.
    if (m_TrackCount == 0)
        m_Tracks[0][0] = '\0';

    // A track only ever trades places with its mirror position.
    for (int32_t round = 0; round < m_TrackCount; ++round) {
        const int32_t k = sysRandom(m_TrackCount);
        // With 4 tracks, k 1 swaps slots 1 and 2 and k 0 swaps slots 0 and 3; with an odd count
        // the middle track never moves, and a pair can swap back in a later round.
        const int32_t mirror = m_TrackCount - 1 - k;
        if (k == mirror)
            continue;
        char swap[kTrackPathSize];
        memcpy(swap, m_Tracks[k], sizeof swap);
        memcpy(m_Tracks[k], m_Tracks[mirror], sizeof swap);
        memcpy(m_Tracks[mirror], swap, sizeof swap);
    }
    for (int32_t i = 0; i < m_TrackCount; ++i)
        sysLog("(kezSound)kezSoundManager::SHUFFLE - (%s)", m_Tracks[i]);

    // Reapplied here so volume settings changed since Init reach the mixer before the first track
    // starts.
    ApplyVolumes();
    PlayList_Play();
    sysLog("(kezSound)kezSoundManager::PlayList_Load() - Done");
}

// Plays the current track once; an index outside 0..kMaxTracks-1 starts over at 0.
void kezSoundManager::PlayList_Play()
{
    if (m_CurrentTrack < 0 || m_CurrentTrack >= kMaxTracks)
        m_CurrentTrack = 0;
    const char* track = m_Tracks[m_CurrentTrack];
    sysLog("(kezSound)kezSoundManager::PLAY - (%d)(%s)", m_CurrentTrack, track);
    FreeMusic();
    m_Music = Mix_LoadMUS(track);
    sysLog("(kezSound)kezSoundManager::PlayList_Play() - playing track (%s)", track);
    // One track that loads resets the count, so Next keeps moving on as long as some track of the
    // list loads.
    if (!m_Music) {
        sysLog("(kezSound)kezSoundManager::PlayList_Play() - error loading track (%s)(%d)", Mix_GetError(),
               m_CurrentTrack);
        ++m_FailedInARow;
    } else {
        m_FailedInARow = 0;
    }
    if (Mix_PlayMusic(m_Music, 1) != 0)
        sysLog("(kezSound)kezSoundManager::PlayList_Play() - error playing track (%s)", Mix_GetError());
    // Starting a track ends any pause, so the next PlayList_Pasue pauses rather than resumes.
    m_MusicPaused = 0;
}

// With 3 tracks and m_CurrentTrack 2, the next track is 0. force 1 skips the pause, playing and
// failure checks, but an empty list still returns.
void kezSoundManager::PlayList_Next(int32_t force)
{
    if (force != 1) {
        if (m_MusicPaused == 1 || Mix_PlayingMusic())
            return;
        // Every track of the list failed in turn: stop retrying them each frame until asked.
        if (m_FailedInARow >= m_TrackCount)
            return;
    }
    if (m_TrackCount <= 0)
        return;
    FreeMusic();
    ++m_CurrentTrack;
    if (m_CurrentTrack >= m_TrackCount)
        m_CurrentTrack = 0;
    PlayList_Play();
}

void kezSoundManager::PlayList_Pasue()
{
    if (m_MusicPaused == 1) {
        m_MusicPaused = 0;
        Mix_ResumeMusic();
    } else {
        m_MusicPaused = 1;
        Mix_PauseMusic();
    }
    sysLog("(kezSound)kezSoundManager::PlayList_Pasue() - Music paused(%d)", m_MusicPaused);
}

// Returns the manager to its constructed state: no music, no chunks, every channel -1, the
// counters 0 and every track path zeroed.
void kezSoundManager::Reset()
{
    FreeMusic();
    for (int i = 0; i < kEffectRing; ++i) {
        if (m_Effects[i])
            Mix_FreeChunk(m_Effects[i]);
        m_Effects[i] = nullptr;
        m_EffectChannels[i] = -1;
    }
    m_TrackCount = 0;
    m_CurrentTrack = 0;
    m_MusicPaused = 0;
    m_NextEffect = 0;
    m_FailedInARow = 0;
    memset(m_Tracks, 0, sizeof m_Tracks);
}
