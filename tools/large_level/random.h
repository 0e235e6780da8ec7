#pragma once

#include <cstdint>

namespace rw::large {

// SplitMix64: small, fast and the same on every platform, so a room's content depends only on
// its seed.
class TRandom {
public:
    explicit TRandom(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // 0 .. bound - 1; bound > 0.
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }
    // first .. last, both included.
    int Between(int first, int last) { return first + Below(last - first + 1); }
    // True about once in `times` draws.
    bool OneIn(int times) { return Below(times) == 0; }

private:
    std::uint64_t state_;
};

}  // namespace rw::large
