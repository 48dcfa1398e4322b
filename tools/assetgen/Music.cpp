// kez-music/: six procedurally composed tracks, two per playlist, each with its own tempo, key and layers.
#include "Generators.h"

#include "Audio.h"
#include "Random.h"

#include <functional>
#include <string>
#include <thread>

namespace assetgen {

namespace {

// Each layer is its own power of two, so a plan's layers and the result of Active are sets of
// layers, combined with | and tested with &.
enum Layer : unsigned {
    kPad = 1,
    kDrone = 2,
    kBass = 4,
    kArp = 8,
    kKick = 16,
    kHat = 32,
    kSnare = 64,
    kLead = 128,
    kPulse = 256,
    kClock = 512
};

// One track's recipe. Composer keeps a reference to it, so the plan must outlive the Composer; the
// static vector in Plans does.
struct TrackPlan {
    const char* file;
    const char* title;
    float bpm;
    int root;                // MIDI note of the key's tonic
    std::vector<int> scale;  // semitones of the mode
    // Cycled by bar index in RenderBar, so the list can have any non-zero length; four entries
    // give a four-bar cycle.
    std::vector<int> chords; // scale degree of each bar's chord, cycled
    int bars;
    unsigned layers;  // which layers the full arrangement uses
    int bassSteps;    // bass notes per bar (4, 8 or 16)
    int arpSteps;     // arpeggio notes per bar
    float brightness; // filter openness 0..1
    uint64_t seed;
};

// Semitone offsets from the root, seven per mode; ScaleNote wraps degrees over these. The two
// modes differ only in the second degree (2 against 1 semitones).
const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kPhrygian = {0, 1, 3, 5, 7, 8, 10};

float Hz(float midi)
{
    // Equal temperament with MIDI 69 at 440 Hz; for example, root 50 gives 440 * 2^(-19/12), about
    // 146.8 Hz.
    return 440.0f * std::pow(2.0f, (midi - 69) / 12);
}

constexpr float kTail = 2.5f; // seconds after the last bar for the reverb to die away

// Renders one plan into a stereo buffer. Each voice method writes through Add into both m_Mix and
// the m_Send bus, and ApplyReverb later feeds the send bus back into the mix. Buffers are never
// cleared, so each Composer is meant for one Render.
class Composer {
public:
    // Relies on member order: m_Beat and m_Bar are declared before the buffers, so m_Bar is set
    // when they are sized. At 72 bpm a beat is 0.833 s and a bar 3.333 s, so 24 bars plus kTail
    // make 82.5 s.
    explicit Composer(const TrackPlan& plan)
        : m_Plan(plan), m_Beat(60.0f / plan.bpm), m_Bar(4 * m_Beat), m_Mix(Samples(plan.bars * m_Bar + kTail)),
          m_Send(Samples(plan.bars * m_Bar + kTail)), m_Rnd(plan.seed)
    {
    }

    Stereo Render()
    {
        for (int bar = 0; bar < m_Plan.bars; ++bar)
            RenderBar(bar);
        // Reverb needs the whole send bus, so it runs only after every bar is rendered.
        ApplyReverb();
        // Bus saturation tames the drum transients, so busy and quiet tracks end up equally loud.
        Normalise(m_Mix, 0, 0);
        // Dividing by tanh(drive) keeps a full-scale sample at full scale; 0.5 becomes tanh(0.8) /
        // tanh(1.6), about 0.72.
        const float drive = 1.6f, norm = std::tanh(drive);
        for (float& v : m_Mix.left)
            v = std::tanh(drive * v) / norm;
        for (float& v : m_Mix.right)
            v = std::tanh(drive * v) / norm;
        Normalise(m_Mix, -17, -1.5f);
        // The fade comes after the last Normalise, so normalising cannot lift the faded end back
        // up.
        FadeOut();
        return m_Mix;
    }

private:
    // Which layers play in a bar: a sparse opening, the full body with a breakdown, a thinning close.
    unsigned Active(int bar) const
    {
        int n = m_Plan.bars;
        unsigned all = m_Plan.layers;
        unsigned rhythm = kKick | kHat | kSnare | kBass;
        // The checks run in order, so an earlier case wins. For 40 bars: 0–3 intro, 4–7 without
        // drums or lead, 20–23 breakdown, 36–39 close, and the lead plays only in bars 12–15 and
        // 28–31, where bar / 4 is odd. Every result is masked by the plan's own layers.
        if (bar < 4)
            return all & (kPad | kDrone | kClock | kPulse);
        if (bar < 8)
            return all & ~(kLead | kSnare | kKick);
        if (bar >= n / 2 && bar < n / 2 + 4)
            return all & ~rhythm & ~kLead; // breakdown
        if (bar >= n - 4)
            return all & (kPad | kDrone | kArp);
        if ((bar / 4) % 2 == 0)
            return all & ~kLead;
        return all;
    }

    int ScaleNote(int degree, int octave = 0) const
    {
        const auto& sc = m_Plan.scale;
        int n = int(sc.size());
        // Floor division, so negative degrees wrap downwards: with seven notes, degree -1 gives
        // octave -1 and index 6, root + 10 - 12; degree 9 gives octave 1 and index 2.
        int oct = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
        int idx = degree - oct * n;
        return m_Plan.root + sc[idx] + 12 * (oct + octave);
    }

    void RenderBar(int bar)
    {
        unsigned on = Active(bar);
        float t0 = bar * m_Bar;
        // The second half answers the first: same chords, started two bars later in the cycle.
        size_t chordIndex = bar + (bar >= m_Plan.bars / 2 ? 2 : 0);
        // For example, with 24 bars and chords {0, 5, 2, 6}, bar 12 uses index 14 and so degree 2,
        // where bar 11 used degree 6.
        int degree = m_Plan.chords[chordIndex % m_Plan.chords.size()];
        int phrase = bar / 8; // the arpeggio's shape changes every eight bars
        // A triad stacked in scale thirds; for Standby, degree 0 in D minor gives MIDI 50, 53 and
        // 57.
        int chord[3] = {ScaleNote(degree), ScaleNote(degree + 2), ScaleNote(degree + 4)};
        if (on & kPad)
            for (int k = 0; k < 3; ++k)
                Pad(t0, m_Bar * 1.02f, Hz(chord[k] + 12), 0.05f, k);
        if (on & kDrone)
            Drone(t0, m_Bar, Hz(ScaleNote(0, -1)));
        if (on & kBass)
            for (int s = 0; s < m_Plan.bassSteps; ++s) {
                float step = m_Bar / m_Plan.bassSteps;
                int note = chord[0] - 12;
                // Because of short-circuiting, a random number is drawn only for plans with eight
                // or more steps and only on steps 3, 7, 11 and 15; changing this changes every
                // later random draw in the track.
                if (m_Plan.bassSteps >= 8 && s % 4 == 3 && m_Rnd.Uniform() < 0.5f)
                    note += 12;
                // Notes fill 90% of their step, and the first step of each group of four is
                // accented.
                Bass(t0 + s * step, step * 0.9f, Hz(note), s % 4 == 0 ? 1.0f : 0.75f);
            }
        if (on & kPulse)
            for (int s = 0; s < 4; ++s)
                Bass(t0 + s * m_Beat, m_Beat * 0.6f, Hz(chord[0] - 12), 0.6f);
        if (on & kArp)
            for (int s = 0; s < m_Plan.arpSteps; ++s) {
                float step = m_Bar / m_Plan.arpSteps;
                // The three phrase shapes: rising 0, 1, 2; falling 2, 1, 0; and, for steps 0 to 5,
                // the order 0, 2, 1, 1, 0, 2.
                int pick = phrase % 3 == 0 ? s % 3 : phrase % 3 == 1 ? 2 - s % 3 : (s * 2 + s / 3) % 3;
                // Alternates between one and two octaves up every three steps; odd steps pan
                // right, even ones left.
                int note = chord[pick] + 12 * (1 + (s / 3) % 2);
                Pluck(t0 + s * step, step * 1.5f, Hz(note), 0.12f, (s % 2) ? 0.7f : 0.3f);
            }
        if (on & kKick)
            for (int b = 0; b < 4; ++b)
                Kick(t0 + b * m_Beat);
        if (on & kSnare) {
            // Backbeat on beats two and four.
            for (int b = 1; b < 4; b += 2)
                Snare(t0 + b * m_Beat);
            // Adds hits at 3.25, 3.5 and 3.75 beats in the last bar of every eight.
            if (bar % 8 == 7) // a short roll leads into the next phrase
                for (int k = 1; k < 4; ++k)
                    Snare(t0 + 3 * m_Beat + k * m_Beat / 4);
        }
        if (on & kHat)
            for (int s = 0; s < 8; ++s)
                Hat(t0 + s * m_Beat / 2 + (s % 2 ? 0.0f : 0.0f), s % 2 ? 0.5f : 0.25f);
        if (on & kClock)
            for (int b = 0; b < 4; ++b)
                Hat(t0 + b * m_Beat, b == 0 ? 0.45f : 0.3f);
        if (on & kLead)
            Lead(t0, degree);
    }

    void Add(size_t i, float l, float r, float send)
    {
        // Samples past the end are dropped, so tails that overrun the buffer are cut off rather
        // than written out of range.
        if (i >= m_Mix.Size())
            return;
        m_Mix.left[i] += l;
        m_Mix.right[i] += r;
        m_Send.left[i] += l * send;
        m_Send.right[i] += r * send;
    }

    void Pad(float t0, float dur, float f, float gain, int voice)
    {
        // The extra 1.2 s holds the release. Attack takes 0.8 s, and each of three saws detuned by
        // ±0.4% starts at a random phase.
        size_t start = Samples(t0), n = Samples(dur + 1.2f);
        float pan = 0.5f + 0.3f * (voice - 1);
        float ph[3] = {m_Rnd.Uniform(), m_Rnd.Uniform(), m_Rnd.Uniform()};
        float det[3] = {0.996f, 1.0f, 1.004f};
        Svf lp;
        float cutoff = 0;
        for (size_t i = 0; i < n; ++i) {
            float t = float(i) / kRate;
            float env = std::min(1.0f, t / 0.8f) * (t < dur ? 1.0f : std::exp(-(t - dur) / 0.35f));
            float v = 0;
            for (int k = 0; k < 3; ++k) {
                ph[k] += f * det[k] / kRate;
                ph[k] -= std::floor(ph[k]);
                v += 2 * ph[k] - 1;
            }
            // Recomputed every 64 samples to save work. It uses absolute time, so the 10 s sweep
            // runs on across notes; at brightness 0.35 it moves between 690 and 1290 Hz.
            if (i % 64 == 0)
                cutoff = 500 + 1400 * m_Plan.brightness + 300 * std::sin(2 * kPi * 0.1f * (t0 + t)); // slow sweep
            v = lp.Process(v / 3, cutoff, 0.1f);
            v *= env * gain;
            Add(start + i, v * (1 - pan), v * pan, 0.6f);
        }
    }

    void Drone(float t0, float dur, float f)
    {
        size_t start = Samples(t0), n = Samples(dur);
        for (size_t i = 0; i < n; ++i) {
            // Absolute time keeps the sine phase continuous from one bar's drone to the next, so
            // the joins do not click.
            float t = t0 + float(i) / kRate;
            float lfo = 0.5f + 0.5f * std::sin(2 * kPi * 0.07f * t);
            float v = (std::sin(2 * kPi * f * t) + 0.4f * std::sin(2 * kPi * f * 1.5f * t) * lfo) * 0.07f;
            Add(start + i, v, v, 0.3f);
        }
    }

    void Bass(float t0, float dur, float f, float vel)
    {
        size_t start = Samples(t0), n = Samples(dur + 0.05f);
        float ph = 0;
        Svf lp;
        for (size_t i = 0; i < n; ++i) {
            float t = float(i) / kRate;
            ph += f / kRate;
            ph -= std::floor(ph);
            float saw = 2 * ph - 1;
            // The filter closes from 1100 + 1500 * brightness Hz down to 200 Hz; at brightness 0.5
            // it starts at 1850 Hz and is near 807 Hz after 80 ms.
            float cutoff = 200 + (900 + 1500 * m_Plan.brightness) * std::exp(-t / 0.08f);
            float v = lp.Process(saw, cutoff, 0.55f);
            // A 2.5 ms attack and a 10 ms release; the extra 0.05 s in n leaves room for that
            // release.
            float env = std::min(1.0f, t * 400) * (t < dur ? 1.0f : std::exp(-(t - dur) / 0.01f));
            v = (v + 0.5f * std::sin(2 * kPi * f * t)) * env * 0.16f * vel;
            Add(start + i, v, v, 0.05f);
        }
    }

    void Pluck(float t0, float dur, float f, float gain, float pan)
    {
        size_t start = Samples(t0), n = Samples(dur + 0.3f);
        for (size_t i = 0; i < n; ++i) {
            float t = float(i) / kRate;
            // The decay time grows with brightness, and the FM depth follows the envelope, so the
            // tone darkens as the note fades.
            float env = std::min(1.0f, t * 300) * std::exp(-t / (0.12f + 0.1f * m_Plan.brightness));
            float v = std::sin(2 * kPi * f * t + 1.5f * env * std::sin(2 * kPi * f * 2 * t)) * env * gain;
            Add(start + i, v * (1 - pan), v * pan, 0.55f);
        }
    }

    void Kick(float t0)
    {
        size_t start = Samples(t0), n = Samples(0.35f);
        float ph = 0;
        for (size_t i = 0; i < n; ++i) {
            float t = float(i) / kRate;
            // Pitch glides from 135 Hz to 45 Hz; the phase is summed step by step because the
            // frequency changes.
            float f = 45 + 90 * std::exp(-t / 0.03f);
            ph += 2 * kPi * f / kRate;
            float v = std::sin(ph) * std::exp(-t / 0.12f) * 0.5f;
            // No send, so the kick stays dry.
            Add(start + i, v, v, 0.0f);
        }
    }

    void Snare(float t0)
    {
        size_t start = Samples(t0), n = Samples(0.25f);
        Svf bp;
        for (size_t i = 0; i < n; ++i) {
            float t = float(i) / kRate;
            // The output is read from bp.band after Process; it is noise band-passed at 2500 Hz
            // over a 190 Hz body.
            bp.Process(m_Rnd.Range(-1, 1), 2500, 0.3f);
            float v = (bp.band * 0.8f + 0.4f * std::sin(2 * kPi * 190 * t)) * std::exp(-t / 0.06f) * 0.28f;
            Add(start + i, v * 0.9f, v, 0.35f);
        }
    }

    void Hat(float t0, float vel)
    {
        size_t start = Samples(t0), n = Samples(0.06f);
        OnePole lp;
        for (size_t i = 0; i < n; ++i) {
            float t = float(i) / kRate;
            float x = m_Rnd.Range(-1, 1);
            // Subtracting the 7 kHz lowpass leaves only the noise's high part, which decays with a
            // 15 ms time constant.
            float v = (x - lp.Lowpass(x, 7000)) * std::exp(-t / 0.015f) * 0.16f * vel;
            Add(start + i, v * 0.7f, v, 0.15f);
        }
    }

    void Lead(float t0, int degree)
    {
        // A short phrase from the chord's neighbourhood: a random walk on the scale, two notes per beat at most.
        int pos = degree + 7;
        float t = t0;
        // The 0.01 s margin stops rounding from adding a note at the very end of the bar; a long
        // last note can still ring into the next bar.
        while (t < t0 + m_Bar - 0.01f) {
            // A quarter or an eighth note, doubled one time in five.
            float len = m_Beat * (m_Rnd.Uniform() < 0.5f ? 1.0f : 0.5f) * (m_Rnd.Uniform() < 0.2f ? 2.0f : 1.0f);
            pos += m_Rnd.Int(5) - 2;
            pos = std::max(degree + 4, std::min(degree + 11, pos));
            // A quarter of the steps rest, but the walk still moves and time still advances.
            if (m_Rnd.Uniform() < 0.75f)
                LeadNote(t, len, Hz(ScaleNote(pos, 1)));
            t += len;
        }
    }

    void LeadNote(float t0, float dur, float f)
    {
        size_t start = Samples(t0), n = Samples(dur + 0.4f);
        float ph = 0;
        for (size_t i = 0; i < n; ++i) {
            float t = float(i) / kRate;
            // A 5.5 Hz vibrato of ±0.4% that fades in over the first third of a second.
            float vib = 1 + 0.004f * std::sin(2 * kPi * 5.5f * t) * std::min(1.0f, t * 3);
            ph += f * vib / kRate;
            ph -= std::floor(ph);
            // A triangle wave from the phase: 1 at phase 0 and -1 at phase 0.5.
            float tri = 4 * std::fabs(ph - 0.5f) - 1;
            float env = std::min(1.0f, t * 60) * (t < dur ? 1.0f : std::exp(-(t - dur) / 0.12f));
            float v = tri * env * 0.07f;
            Add(start + i, v * 0.45f, v * 0.55f, 0.7f);
        }
    }

    void ApplyReverb()
    {
        // Schroeder reverb on the send bus: four combs into two all-passes per side.
        auto process = [](const Mono& in, Mono& out, int spread) {
            // Lengths in samples; the right side's offset of 23 makes the two sides differ. Each
            // comb buffer holds twice its listed length, and that buffer length is the delay.
            const int combLen[4] = {1557 + spread, 1617 + spread, 1491 + spread, 1422 + spread};
            const int apLen[2] = {225 + spread / 2, 556 + spread / 2};
            std::vector<std::vector<float>> comb(4), ap(2);
            for (int k = 0; k < 4; ++k)
                comb[k].assign(combLen[k] * 2, 0.0f);
            for (int k = 0; k < 2; ++k)
                ap[k].assign(apLen[k], 0.0f);
            size_t ci[4] = {}, ai[2] = {};
            float damp[4] = {};
            for (size_t i = 0; i < in.size(); ++i) {
                float acc = 0;
                for (int k = 0; k < 4; ++k) {
                    float y = comb[k][ci[k]];
                    // A one-pole lowpass inside the 0.82 feedback loop, so high frequencies die
                    // away faster than low ones.
                    damp[k] = y * 0.6f + damp[k] * 0.4f;
                    comb[k][ci[k]] = in[i] * 0.25f + damp[k] * 0.82f;
                    ci[k] = (ci[k] + 1) % comb[k].size();
                    acc += y;
                }
                for (int k = 0; k < 2; ++k) {
                    float b = ap[k][ai[k]];
                    // A Schroeder all-pass with gain 0.5; its output is added at half level onto
                    // the dry mix.
                    float y = -acc + b;
                    ap[k][ai[k]] = acc + b * 0.5f;
                    ai[k] = (ai[k] + 1) % ap[k].size();
                    acc = y;
                }
                out[i] += acc * 0.5f;
            }
        };
        process(m_Send.left, m_Mix.left, 0);
        process(m_Send.right, m_Mix.right, 23);
    }

    void FadeOut()
    {
        // Over the last two bars and the reverb tail, so the track ends rather than stops.
        size_t n = m_Mix.Size(), fade = std::min(n, Samples(2 * m_Bar + kTail));
        for (size_t i = 0; i < fade && i < n; ++i) {
            float g = float(i) / fade;
            m_Mix.left[n - 1 - i] *= g * g;
            m_Mix.right[n - 1 - i] *= g * g;
        }
    }

    const TrackPlan& m_Plan;
    float m_Beat, m_Bar;
    Stereo m_Mix, m_Send;
    // Seeded from the plan, so a track is the same on every run; all voices draw from this one
    // stream in bar order.
    Random m_Rnd;
};

const std::vector<TrackPlan>& Plans()
{
    // Built once and kept for the whole program, so the references held by Composers stay valid.
    static const std::vector<TrackPlan> plans = {
        {"menu-standby.ogg",
         "Standby",
         72,
         50,
         kMinor,
         {0, 5, 2, 6},
         24,
         kPad | kDrone | kArp | kLead,
         4,
         8,
         0.35f,
         11},
        {"menu-night-shift.ogg",
         "Night Shift",
         96,
         45,
         kMinor,
         {0, 3, 5, 4},
         36,
         kPad | kBass | kHat | kArp | kLead,
         8,
         8,
         0.5f,
         12},
        {"intro-briefing.ogg",
         "Briefing",
         64,
         40,
         kPhrygian,
         {0, 1, 0, 6},
         20,
         kDrone | kPulse | kClock | kArp | kPad,
         4,
         4,
         0.2f,
         21},
        {"intro-dossier.ogg",
         "Dossier",
         80,
         48,
         kMinor,
         {0, 5, 3, 4},
         24,
         kPad | kDrone | kArp | kPulse,
         4,
         8,
         0.3f,
         22},
        {"game-intrusion.ogg",
         "Intrusion",
         124,
         42,
         kMinor,
         {0, 5, 3, 4},
         40,
         kKick | kHat | kSnare | kBass | kArp | kLead | kPad,
         16,
         16,
         0.7f,
         31},
        {"game-trace-route.ogg",
         "Trace Route",
         132,
         47,
         kPhrygian,
         {0, 1, 5, 0},
         44,
         kKick | kHat | kSnare | kBass | kArp | kDrone,
         16,
         16,
         0.85f,
         32},
    };
    return plans;
}

} // namespace

void GenerateMusic(Output& out)
{
    // The tracks are independent: two threads halve the encoding time on the two cores.
    const auto& plans = Plans();
    // A thread starting at 1 renders plans 1, 3 and 5, and the calling thread renders 0, 2 and 4.
    // Each Composer has its own buffers and Random; the plans are only read, and both threads call
    // into out.
    auto work = [&](size_t first) {
        for (size_t i = first; i < plans.size(); i += 2) {
            Stereo mix = Composer(plans[i]).Render();
            std::string rel = std::string("kez-music/") + plans[i].file;
            if (!WriteOgg(out.gameDir + "/" + rel, mix, 0.1f, plans[i].title))
                out.Fail("cannot write " + rel);
        }
    };
    std::thread other(work, 1);
    work(0);
    // Joining before return keeps the references the lambda captured valid while the other thread
    // runs.
    other.join();
}

} // namespace assetgen
