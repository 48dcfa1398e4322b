// kez-audio/: interface ticks, tool noises, alarms and the machine voice (espeak-ng, then ring-modulated).
#include "Generators.h"

#include "Audio.h"
#include "Random.h"

#include <espeak-ng/speak_lib.h>

#include <cstdio>
#include <string>

namespace assetgen {

namespace {

// Effect loudness: one target for everything, quieter for the ticks heard many times a second.
constexpr float kEffectRms = -18, kEffectPeak = -1;
constexpr float kTickRms = -24, kTickPeak = -8;

float Env(float t, float attack, float decay)
{
    return t < attack ? t / attack : std::exp(-(t - attack) / decay);
}

Mono Tone(float seconds, float freq, float attack, float decay, float fmRatio = 0, float fmDepth = 0)
{
    Mono s(Samples(seconds));
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / kRate;
        float mod = fmDepth * std::sin(2 * kPi * freq * fmRatio * t);
        s[i] = std::sin(2 * kPi * freq * t + mod) * Env(t, attack, decay);
    }
    return s;
}

void MixInto(Mono& dst, const Mono& src, float at, float gain = 1)
{
    size_t off = Samples(at);
    if (dst.size() < off + src.size())
        dst.resize(off + src.size());
    for (size_t i = 0; i < src.size(); ++i)
        dst[off + i] += src[i] * gain;
}

Mono Noise(float seconds, float cutoff, float decay, uint64_t seed)
{
    Random rnd(seed);
    OnePole lp;
    Mono s(Samples(seconds));
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / kRate;
        s[i] = lp.Lowpass(rnd.Range(-1, 1), cutoff) * std::exp(-t / decay);
    }
    return s;
}

Mono Sweep(float seconds, float f0, float f1, float decay, bool square = false)
{
    Mono s(Samples(seconds));
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / kRate, u = t / seconds;
        float f = f0 * std::pow(f1 / f0, u);
        phase += 2 * kPi * f / kRate;
        float v = std::sin(phase);
        if (square)
            v = v > 0 ? 0.6f : -0.6f;
        s[i] = v * std::exp(-t / decay) * std::min(1.0f, t * 200);
    }
    return s;
}

// ---- Machine voice ----
Mono g_SpeechBuffer;
int g_SpeechRate = 22050;

int CollectSpeech(short* wav, int count, espeak_EVENT*)
{
    if (wav)
        for (int i = 0; i < count; ++i)
            g_SpeechBuffer.push_back(wav[i] / 32768.0f);
    return 0;
}

bool InitSpeech()
{
    g_SpeechRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
    if (g_SpeechRate <= 0)
        return false;
    espeak_SetSynthCallback(CollectSpeech);
    espeak_VOICE voice{};
    voice.languages = "en";
    voice.gender = 2;
    espeak_SetVoiceByProperties(&voice);
    espeak_SetParameter(espeakRATE, 140, 0);
    espeak_SetParameter(espeakPITCH, 38, 0);
    espeak_SetParameter(espeakRANGE, 8, 0); // nearly flat intonation: an announcer, not a person
    return true;
}

Mono Speak(const std::string& text)
{
    g_SpeechBuffer.clear();
    espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_AUTO, nullptr, nullptr);
    espeak_Synchronize();
    // Resample to the game's rate.
    Mono raw = g_SpeechBuffer;
    // Trim the silence espeak leaves around the words.
    size_t a = 0, b = raw.size();
    while (a < b && std::fabs(raw[a]) < 0.002f)
        ++a;
    while (b > a && std::fabs(raw[b - 1]) < 0.002f)
        --b;
    Mono out(size_t(double(b - a) * kRate / g_SpeechRate));
    for (size_t i = 0; i < out.size(); ++i) {
        double src = a + double(i) * g_SpeechRate / kRate;
        size_t k = size_t(src);
        float t = float(src - k);
        float v0 = raw[std::min(k, raw.size() - 1)], v1 = raw[std::min(k + 1, raw.size() - 1)];
        out[i] = v0 + (v1 - v0) * t;
    }
    // Machine colour: ring modulation blended in, a short metallic comb, a telephone-like band.
    Mono shaped(out.size() + Samples(0.12f));
    std::vector<float> comb(Samples(0.0065f), 0.0f);
    size_t ci = 0;
    Svf band;
    OnePole low;
    for (size_t i = 0; i < shaped.size(); ++i) {
        float t = float(i) / kRate;
        float x = i < out.size() ? out[i] : 0.0f;
        float ring = x * std::sin(2 * kPi * 55 * t);
        float v = 0.55f * x + 0.45f * ring;
        float delayed = comb[ci];
        comb[ci] = v + delayed * 0.45f;
        ci = (ci + 1) % comb.size();
        v = v + 0.5f * delayed;
        band.Process(v, 3200, 0.2f);
        float hp = v - low.Lowpass(v, 180);
        shaped[i] = 0.6f * band.low + 0.4f * hp;
    }
    // Gentle saturation evens out the syllables, so short and long lines sit at the same loudness.
    Normalise(shaped, 0, 0);
    const float drive = 2.2f, norm = std::tanh(drive);
    for (float& v : shaped)
        v = std::tanh(drive * v) / norm;
    FadeEdges(shaped, 0.004f, 0.03f);
    return shaped;
}

// ---- Effects ----
Mono Tick()
{
    Mono s = Tone(0.025f, 2600, 0.0005f, 0.004f);
    MixInto(s, Noise(0.01f, 6000, 0.002f, 1), 0, 0.3f);
    return s;
}

Mono TickTwo()
{
    Mono s = Tone(0.06f, 1320, 0.001f, 0.02f);
    MixInto(s, Tone(0.09f, 1980, 0.001f, 0.03f), 0.045f);
    return s;
}

Mono Click()
{
    Mono s = Noise(0.03f, 3000, 0.006f, 2);
    MixInto(s, Tone(0.04f, 180, 0.001f, 0.01f), 0, 0.8f);
    return s;
}

Mono TypeTick()
{
    Mono s = Noise(0.018f, 5000, 0.003f, 3);
    MixInto(s, Tone(0.012f, 3400, 0.0005f, 0.002f), 0, 0.3f);
    return s;
}

Mono ServerOver()
{
    return Tone(0.16f, 880, 0.002f, 0.05f, 2.0f, 1.2f);
}

Mono Beeps(int count, float freq, float spacing, float length)
{
    Mono s;
    for (int i = 0; i < count; ++i)
        MixInto(s, Tone(length, freq * (1 + 0.125f * i), 0.003f, length / 3), i * spacing);
    return s;
}

Mono Alarm()
{
    Mono s(Samples(0.9f));
    float phase = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        float t = float(i) / kRate;
        float f = int(t / 0.15f) % 2 ? 620.0f : 830.0f;
        phase += 2 * kPi * f / kRate;
        float v = std::sin(phase) + 0.3f * std::sin(3 * phase);
        s[i] = v * std::min(1.0f, t * 100) * std::min(1.0f, (0.9f - t) * 20);
    }
    return s;
}

Mono Emp()
{
    Mono s = Sweep(3.0f, 1800, 40, 1.2f);
    MixInto(s, Noise(3.0f, 900, 0.9f, 4), 0, 0.9f);
    MixInto(s, Tone(2.0f, 42, 0.01f, 0.7f), 0, 1.3f);
    Random rnd(5);
    for (int i = 0; i < 40; ++i)
        MixInto(s, Noise(0.015f, 8000, 0.004f, 100 + i), rnd.Range(0.1f, 2.4f), rnd.Range(0.2f, 0.6f));
    return s;
}

Mono Impact()
{
    Mono s = Tone(0.5f, 55, 0.002f, 0.15f, 0.5f, 2);
    MixInto(s, Noise(0.4f, 1500, 0.08f, 6), 0, 0.9f);
    MixInto(s, Beeps(2, 990, 0.12f, 0.08f), 0.25f, 0.35f);
    return s;
}

Mono Piy()
{
    Mono s = Sweep(0.18f, 600, 2400, 0.3f);
    MixInto(s, Sweep(0.12f, 2400, 1200, 0.2f), 0.2f);
    MixInto(s, Beeps(3, 1800, 0.05f, 0.03f), 0.36f, 0.5f);
    return s;
}

Mono PowerUp()
{
    Mono s = Sweep(0.7f, 110, 880, 2.0f, true);
    OnePole lp;
    for (float& v : s)
        v = lp.Lowpass(v, 2500);
    FadeEdges(s, 0.01f, 0.2f);
    return s;
}

Mono VoiceLine(const std::string& text, const Mono& before = {}, float gap = 0.0f)
{
    Mono v = Speak(text);
    Mono s = before;
    MixInto(s, v, before.empty() ? 0.0f : float(before.size()) / kRate + gap);
    return s;
}

void Save(Output& out, const std::string& file, Mono s, bool tick = false)
{
    if (tick)
        Normalise(s, kTickRms, kTickPeak);
    else
        Normalise(s, kEffectRms, kEffectPeak);
    if (!WriteWav(out.gameDir + "/kez-audio/" + file, s))
        out.Fail("cannot write kez-audio/" + file);
}

} // namespace

void GenerateSoundEffects(Output& out)
{
    Save(out, "soundfx-tick.wav", Tick(), true);
    Save(out, "soundfx-tick-2.wav", TickTwo(), true);
    Save(out, "kez-soundfx-click.wav", Click(), true);
    Save(out, "kez-audiofx-typetick.wav", TypeTick(), true);
    Save(out, "kez-audiofx-serverover.wav", ServerOver(), true);
    Save(out, "kez-soundfx-emp.wav", Emp());
    Save(out, "kez-audiofx-impact.wav", Impact());
    Save(out, "kez-audiofx-piy.wav", Piy());

    if (!InitSpeech()) {
        out.Fail("espeak-ng could not start; voice lines missing");
        return;
    }
    Save(out, "kez-audiofx-incoming-transmission.wav",
         VoiceLine("Incoming transmission.", Beeps(3, 1200, 0.11f, 0.07f), 0.15f));
    Save(out, "kez-audiofx-incoming.wav", VoiceLine("Incoming attack!", Alarm(), 0.05f));
    Save(out, "kez-audiofx-system-activated.wav", VoiceLine("System activated.", PowerUp(), 0.0f));
    Save(out, "kez-audiofx-please-hold.wav", VoiceLine("Please hold.", Beeps(1, 1000, 0, 0.08f), 0.08f));
    Save(out, "soundfx-voice-accessing.wav", VoiceLine("Accessing."));
    Save(out, "soundfx-voice-engaging.wav", VoiceLine("Engaging."));
    Save(out, "soundfx-voice-accepted.wav", VoiceLine("Accepted."));
    Save(out, "soundfx-voice-access-denied.wav", VoiceLine("Access denied."));
    Save(out, "soundfx-voice-complete.wav", VoiceLine("Attack complete."));
    Save(out, "soundfx-voice-ready.wav", VoiceLine("Ready."));
    Save(out, "soundfx-voice-error.wav", VoiceLine("Error."));
    const char* numbers[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};
    for (int i = 0; i <= 10; ++i)
        Save(out, "countdown/" + std::to_string(i) + ".wav", VoiceLine(std::string(numbers[i]) + "."));
    espeak_Terminate();
}

} // namespace assetgen
