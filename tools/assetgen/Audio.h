// Sample buffers, the small synthesis kit shared by effects and music, and the WAV and Ogg Vorbis writers.
#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265f;

using Mono = std::vector<float>;

struct Stereo {
    Mono left, right;
    explicit Stereo(size_t n = 0) : left(n), right(n) {}
    size_t Size() const { return left.size(); }
};

inline size_t Samples(float seconds)
{
    return size_t(seconds * kRate);
}

// Scales so that the RMS reaches rmsDb (dBFS) unless that would put the peak above peakDb.
void Normalise(Mono& s, float rmsDb, float peakDb);
void Normalise(Stereo& s, float rmsDb, float peakDb);
void FadeEdges(Mono& s, float inSeconds, float outSeconds);
float PeakDb(const Mono& s);
float RmsDb(const Mono& s);

bool WriteWav(const std::string& path, const Mono& samples);
bool WriteOgg(const std::string& path, const Stereo& samples, float quality, const std::string& title);

// One-pole and state-variable filters, kept as small structs so each voice has its own state.
struct OnePole {
    float z = 0;
    float Lowpass(float x, float cutoffHz)
    {
        float a = 1 - std::exp(-2 * kPi * cutoffHz / kRate);
        z += a * (x - z);
        return z;
    }
};

struct Svf {
    float low = 0, band = 0;
    // Returns low-pass; band-pass and high-pass are left in the members for the caller.
    float high = 0;
    float Process(float x, float cutoffHz, float resonance)
    {
        // 2 sin(x) by its series: exact to 1e-4 up to the clamp, and far cheaper per sample.
        float w = kPi * std::min(cutoffHz, kRate / 6.0f) / kRate, w2 = w * w;
        float f = 2 * w * (1 - w2 / 6 * (1 - w2 / 20));
        float q = 1 - resonance;
        low += f * band;
        high = x - low - q * band;
        band += f * high;
        return low;
    }
};

} // namespace assetgen
