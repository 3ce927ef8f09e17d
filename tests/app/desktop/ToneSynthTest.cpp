/*
 * Checks the generated 16-bit sounds by measuring their samples, and the WAV writer by reading its
 * bytes back at fixed offsets. The two tests share nothing: the header test uses five hand-picked
 * samples, including both 16-bit extremes, instead of a real effect.
 */
#include "app/desktop/ToneSynth.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace sakanova::desktop {
namespace {

TEST(ToneSynth, EffectsAreShortAudibleAndStartAndEndQuietly) {
    struct Case {
        const char* name;
        std::vector<int16_t> samples;
    };
    const Case cases[] = {
        {"pop", ToneSynth::Pop()}, {"coin", ToneSynth::Coin()}, {"whoosh", ToneSynth::Whoosh()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GT(c.samples.size(), 100u);
        EXPECT_LT(c.samples.size(), static_cast<size_t>(ToneSynth::kSampleRate));  // under a second
        int peak = 0;
        // Measured as int, a sample of -32768 counts as 32768, which 16 bits cannot hold, so it
        // fails the upper limit too.
        for (int16_t s : c.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 3000);   // can be heard
        EXPECT_LT(peak, 32767);  // and never clips
        // A jump from or to silence clicks in the speakers.
        EXPECT_LT(std::abs(c.samples.front()), 200);
        EXPECT_LT(std::abs(c.samples.back()), 200);
    }
}

TEST(ToneSynth, WavHeaderDescribesTheSamples) {
    std::vector<int16_t> samples = {0, 1000, -1000, 32767, -32768};
    std::vector<uint8_t> wav = ToneSynth::ToWav(samples, 22050);
    // 44 header bytes and two per sample, here 54. It must stop the test on failure, since the
    // reads below index without a check.
    ASSERT_EQ(wav.size(), 44u + samples.size() * 2);
    // Little-endian. The top byte is widened to unsigned first, because shifting 128 or more left
    // by 24 does not fit an int.
    auto u32 = [&](size_t at) {
        return wav[at] | (wav[at + 1] << 8) | (wav[at + 2] << 16) | (uint32_t(wav[at + 3]) << 24);
    };
    auto u16 = [&](size_t at) { return wav[at] | (wav[at + 1] << 8); };
    EXPECT_EQ(std::memcmp(wav.data(), "RIFF", 4), 0);
    // The RIFF size leaves out its own 8-byte chunk header: 54 - 8 = 46.
    EXPECT_EQ(u32(4), wav.size() - 8);
    EXPECT_EQ(std::memcmp(wav.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(u16(20), 1);  // PCM
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u32(24), 22050u);
    EXPECT_EQ(u32(28), 44100u);  // bytes per second
    EXPECT_EQ(u16(34), 16);
    EXPECT_EQ(std::memcmp(wav.data() + 36, "data", 4), 0);
    EXPECT_EQ(u32(40), samples.size() * 2);
    EXPECT_EQ(static_cast<int16_t>(u16(44 + 3 * 2)), 32767);
    // Sample 4 starts at byte 52 and reads as 32768 until the cast brings its sign back.
    EXPECT_EQ(static_cast<int16_t>(u16(44 + 4 * 2)), -32768);
}

}  // namespace
}  // namespace sakanova::desktop
