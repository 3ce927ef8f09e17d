#pragma once
// The game's one seeded random source: a run is replayed exactly from its seed.
#include <cstdint>
#include <random>

namespace sakanova::engine {

class Random {
  public:
    explicit Random(uint64_t seed = 1) : m_gen(seed), m_seed(seed) {}
    void Seed(uint64_t seed) {
        m_gen.seed(seed);
        m_seed = seed;
    }
    uint64_t seed() const { return m_seed; }

    // Uniform in [min, max] for floats.
    float Range(float min, float max) {
        if (max <= min) return min;
        return min + (max - min) * Value();
    }
    // Uniform in [min, max) for integers; min when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
        return static_cast<int>(min + static_cast<int64_t>(m_gen() % span));
    }
    // Uniform in [0, 1].
    float Value() { return static_cast<float>(m_gen() >> 40) / static_cast<float>((1ULL << 24) - 1); }

  private:
    std::mt19937_64 m_gen;
    uint64_t m_seed;
};

}  // namespace sakanova::engine
