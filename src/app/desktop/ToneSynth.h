#pragma once
// The game's few sound effects, synthesised at start instead of read from files: a soft pop
// for items, a two-note coin chime for money, and a whoosh for things flying past.
#include <cstdint>
#include <vector>

namespace sakanova::desktop {

class ToneSynth {
  public:
    static constexpr int kSampleRate = 44100;

    // 16-bit mono samples at kSampleRate.
    static std::vector<int16_t> Pop();
    static std::vector<int16_t> Coin();
    static std::vector<int16_t> Whoosh();

    // A complete in-memory WAV file of the samples, for the mixer's loader.
    static std::vector<uint8_t> ToWav(const std::vector<int16_t>& samples, int sampleRate = kSampleRate);
};

}  // namespace sakanova::desktop
