/*
 * Computes short effects sample by sample and can wrap them as WAV bytes. Each effect works out
 * its length, shapes a sine or noise with a loudness curve, and passes the result through `Edge`
 * and `ToSample`. There is no shared state and no outside randomness, so each call of an effect
 * gives the same samples.
 */
#include "app/desktop/ToneSynth.h"

#include <algorithm>
#include <cmath>

namespace sakanova::desktop {

namespace {
constexpr double kTwoPi = 6.283185307179586;

int16_t ToSample(double v) {
    // Clamping comes first, as converting an out-of-range double to int16_t is undefined.
    return static_cast<int16_t>(std::clamp(v, -1.0, 1.0) * 32767.0);
}

size_t Samples(double seconds) {
    return static_cast<size_t>(seconds * ToneSynth::kSampleRate);
}

// A short fade at both ends so no effect starts or stops with a click.
double Edge(size_t i, size_t n) {
    // 4 ms is 176.4 samples, so sample 0 is silent and sample 88 is at about half strength. `i`
    // must not exceed `n`, or the unsigned `n - i` wraps round.
    const double fade = 0.004 * ToneSynth::kSampleRate;
    return std::min({1.0, static_cast<double>(i) / fade, static_cast<double>(n - i) / fade});
}

// A four-letter chunk name (or two), byte by byte.
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (; *tag; ++tag) out.push_back(static_cast<uint8_t>(*tag));
}
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    // WAV numbers are stored low byte first; shifting gives that order on any machine.
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(v >> (8 * k)));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
}  // namespace

std::vector<int16_t> ToneSynth::Pop() {
    // A quick downward sweep with a fast decay reads as a soft "pop".
    const size_t n = Samples(0.08);
    std::vector<int16_t> out(n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        // The pitch starts at 940 Hz and falls towards 320, reaching about 337 at the end of the
        // 0.08 seconds.
        double freq = 320.0 + 620.0 * std::exp(-t * 45.0);
        // The phase is summed step by step because the pitch keeps changing; sin(freq × t) would
        // give the wrong pitch during a sweep.
        phase += kTwoPi * freq / kSampleRate;
        out[i] = ToSample(0.5 * std::sin(phase) * std::exp(-t * 30.0) * Edge(i, n));
    }
    return out;
}

std::vector<int16_t> ToneSynth::Coin() {
    // Two bright notes a fourth apart, the second ringing out.
    const double first = 0.07, total = 0.38;
    const size_t n = Samples(total);
    std::vector<int16_t> out(n);
    for (size_t i = 0; i < n; ++i) {
        double t = static_cast<double>(i) / kSampleRate;
        double freq = t < first ? 987.77 : 1318.51;
        // Time restarts for the second note, so its sine starts from zero and its decay from full
        // loudness.
        double local = t < first ? t : t - first;
        double env = t < first ? 1.0 : std::exp(-local * 9.0);
        // A quieter octave on top brightens the tone. The sum stays within 1.3, and 1.3 × 0.32 =
        // 0.416 never reaches the clamp.
        double v = std::sin(kTwoPi * freq * local) + 0.3 * std::sin(kTwoPi * 2 * freq * local);
        out[i] = ToSample(0.32 * v * env * Edge(i, n));
    }
    return out;
}

std::vector<int16_t> ToneSynth::Whoosh() {
    // Noise through a low-pass filter whose opening swells and falls with the loudness.
    const size_t n = Samples(0.32);
    std::vector<int16_t> out(n);
    uint32_t noise = 0x9e3779b9u;
    double low = 0;
    for (size_t i = 0; i < n; ++i) {
        double x = static_cast<double>(i) / static_cast<double>(n);
        // The multiplication is meant to wrap at 32 bits. The fixed seed repeats the same noise on
        // each call.
        noise = noise * 1664525u + 1013904223u;
        // Drops the low 8 bits, the least random ones in this kind of generator, and maps the
        // other 24 to the range from -1 up to just below 1.
        double white = static_cast<double>(noise >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
        double swell = std::sin(3.14159265358979 * x);
        double cutoff = 300.0 + 2500.0 * swell;
        // The share of the gap to the new noise value that the filter closes per sample: about
        // 0.04 at 300 Hz and 0.33 at 2800 Hz. A larger share lets more high frequencies through.
        double a = 1.0 - std::exp(-kTwoPi * cutoff / kSampleRate);
        low += a * (white - low);
        out[i] = ToSample(0.9 * low * swell * swell * Edge(i, n));
    }
    return out;
}

std::vector<uint8_t> ToneSynth::ToWav(const std::vector<int16_t>& samples, int sampleRate) {
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own 8-byte header: 3528 samples are 7056 data bytes, so 7092 is
    // written here and the whole file has 7100.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVEfmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<uint32_t>(sampleRate));
    // Bytes per second, then bytes per sample frame and bits per sample. All three follow from
    // 16-bit mono and must change together with it.
    PutU32(out, static_cast<uint32_t>(sampleRate) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (int16_t s : samples) PutU16(out, static_cast<uint16_t>(s));
    return out;
}

}  // namespace sakanova::desktop
