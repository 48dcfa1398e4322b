/*
 * Turns generated sample buffers at kRate into finished audio files. Peak and RMS give levels, in
 * dB for reporting. Normalise applies one gain that reaches a target RMS without letting the peak
 * pass a ceiling. FadeEdges ramps the ends linearly. The results are written either as 16-bit mono
 * PCM WAV or as stereo Ogg Vorbis encoded in 4096-frame blocks until the end-of-stream page is
 * written.
 */
#include "Audio.h"

#include "Canvas.h"

#include <vorbis/vorbisenc.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace assetgen {

namespace {
// Largest absolute sample, or 0 for an empty buffer.
float Peak(const Mono& s)
{
    float p = 0;
    for (float v : s)
        p = std::max(p, std::fabs(v));
    return p;
}
// Sums squares in double to limit rounding on long buffers. An empty buffer gives 0 instead of
// dividing by zero.
float Rms(const Mono& s)
{
    double acc = 0;
    for (float v : s)
        acc += double(v) * v;
    return s.empty() ? 0.0f : float(std::sqrt(acc / s.size()));
}
// Takes the smaller of the gain that reaches the RMS target and the gain that puts the peak at the
// ceiling. For rms 0.1, target -14 dB, peak 0.8 and ceiling -1 dB, the two gains are about 2.0 and
// 1.11, so the result is 1.11. Silence (peak 0) returns 1.
float Gain(float peak, float rms, float rmsDb, float peakDb)
{
    if (peak <= 0)
        return 1;
    float g = std::pow(10.0f, rmsDb / 20) / std::max(rms, 1e-9f);
    return std::min(g, std::pow(10.0f, peakDb / 20) / peak);
}
} // namespace

float PeakDb(const Mono& s)
{
    // The 1e-9 floor makes silence read -180 dB instead of minus infinity.
    return 20 * std::log10(std::max(Peak(s), 1e-9f));
}
float RmsDb(const Mono& s)
{
    return 20 * std::log10(std::max(Rms(s), 1e-9f));
}

void Normalise(Mono& s, float rmsDb, float peakDb)
{
    float g = Gain(Peak(s), Rms(s), rmsDb, peakDb);
    for (float& v : s)
        v *= g;
}

void Normalise(Stereo& s, float rmsDb, float peakDb)
{
    // Both channels get one gain, which keeps their balance. The combined RMS is the root of the
    // mean of the two channel powers.
    float peak = std::max(Peak(s.left), Peak(s.right));
    float rms = std::sqrt((Rms(s.left) * Rms(s.left) + Rms(s.right) * Rms(s.right)) / 2);
    float g = Gain(peak, rms, rmsDb, peakDb);
    for (float& v : s.left)
        v *= g;
    for (float& v : s.right)
        v *= g;
}

void FadeEdges(Mono& s, float inSeconds, float outSeconds)
{
    // Lengths are capped at the buffer size. For in = 4, the first four samples are scaled by 0,
    // 0.25, 0.5 and 0.75, so the first sample becomes 0. The fade-out mirrors this from the last
    // sample. On a short buffer the two fades can overlap and multiply.
    size_t in = std::min(s.size(), Samples(inSeconds)), out = std::min(s.size(), Samples(outSeconds));
    for (size_t i = 0; i < in; ++i)
        s[i] *= float(i) / in;
    for (size_t i = 0; i < out; ++i)
        s[s.size() - 1 - i] *= float(i) / out;
}

bool WriteWav(const std::string& path, const Mono& samples)
{
    if (!MakeDirectories(path))
        return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    // WAV header fields are little-endian, so the bytes are written one by one, independent of the
    // host's byte order.
    auto u32 = [&](uint32_t v) {
        uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [&](uint16_t v) {
        uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    uint32_t bytes = uint32_t(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size counts the 36 header bytes after this field plus the data. The fmt chunk that
    // follows is PCM, one channel, kRate, two bytes per frame, 16 bits.
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(bytes);
    std::vector<int16_t> pcm(samples.size());
    for (size_t i = 0; i < samples.size(); ++i)
        pcm[i] = int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767));
    bool ok = std::fwrite(pcm.data(), 2, pcm.size(), f) == pcm.size();
    return std::fclose(f) == 0 && ok;
}

bool WriteOgg(const std::string& path, const Stereo& s, float quality, const std::string& title)
{
    if (!MakeDirectories(path))
        return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // If encoder setup fails, the file is closed and the info cleared before returning false.
    if (vorbis_encode_init_vbr(&vi, 2, kRate, quality) != 0) {
        std::fclose(f);
        vorbis_info_clear(&vi);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", title.c_str());
    vorbis_comment_add_tag(&vc, "ARTIST", "Kestrune asset generator");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x4b45); // fixed serial: identical files on every run
    ogg_packet header, comm, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comm);
    ogg_stream_packetin(&os, &code);
    ogg_page og;
    bool ok = true;
    auto writePage = [&](const ogg_page& p) {
        ok = ok && std::fwrite(p.header, 1, p.header_len, f) == size_t(p.header_len);
        ok = ok && std::fwrite(p.body, 1, p.body_len, f) == size_t(p.body_len);
    };
    // Flushes so the three header packets sit on their own pages before any audio data.
    while (ogg_stream_flush(&os, &og))
        writePage(og);
    size_t pos = 0;
    const size_t block = 4096;
    bool eos = false;
    // Each pass feeds up to 4096 frames, then drains every finished block and packet into pages.
    // Once the input runs out, a zero-length write tells the encoder the stream has ended. Empty
    // input reaches that on the first pass.
    while (!eos) {
        size_t n = std::min(block, s.Size() - pos);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, int(n));
            // Left and right are copied into the encoder's per-channel buffers; each is expected
            // to hold s.Size() frames.
            std::memcpy(buf[0], s.left.data() + pos, n * sizeof(float));
            std::memcpy(buf[1], s.right.data() + pos, n * sizeof(float));
            vorbis_analysis_wrote(&vd, int(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    writePage(og);
                    if (ogg_page_eos(&og))
                        eos = true;
                }
            }
        }
        if (n == 0 && !eos) { // flush whatever is left once the end has been written
            while (ogg_stream_flush(&os, &og)) {
                writePage(og);
                if (ogg_page_eos(&og))
                    eos = true;
            }
            eos = true;
        }
    }
    // Encoder state is released in reverse order of setup, and the close result decides success
    // along with the page writes.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return std::fclose(f) == 0 && ok;
}

} // namespace assetgen
