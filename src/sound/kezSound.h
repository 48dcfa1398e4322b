// The sound manager: fire-and-forget sound effects from WAV files and shuffled music playlists.
#pragma once

#include <SDL_mixer.h>

#include <cstdint>

class kezSoundManager {
public:
    static constexpr int kMaxTracks = 128;
    static constexpr int kTrackPathSize = 1024;
    static constexpr int kEffectRing = 128;

    kezSoundManager();

    void Init();
    // Loads the WAV file from disk and plays it once on the first free channel.
    void PlaySound(const char* path);
    // Reads and shuffles a playlist ("count" line, then one path per line) and starts its first track.
    void PlayList_Load(const char* path);
    void PlayList_Play();
    // Next track once the current one has stopped (a paused track counts as playing), or at once with 1.
    void PlayList_Next(int32_t force);
    // Pauses the music, or resumes it when paused.
    void PlayList_Pasue();
    // Effect volume from "sound_volume_fx", music volume from "sound_volume_music" (0..100; a value
    // below 0, as a missing line gives, leaves that volume unchanged).
    void ApplyVolumes();

    // Stops and frees the music and every effect, empties the list (tests start clean).
    void Reset();

    int32_t m_TrackCount = 0;
    int32_t m_CurrentTrack = 0;
    char m_Tracks[kMaxTracks][kTrackPathSize] = {};
    int32_t m_MusicPaused = 0;
    Mix_Music* m_Music = nullptr;
    Mix_Chunk* m_Effects[kEffectRing] = {};
    int32_t m_EffectChannels[kEffectRing] = {};
    int32_t m_NextEffect = 0;

private:
    void FreeMusic();

    int32_t m_FailedInARow = 0; // tracks of the list that failed to load one after another
};

extern kezSoundManager g_Sound;

// Plays a sound effect through the one sound manager.
void PlaySound(const char* path);
