#include "app/flat_index.h"

#include <atomic>
#include <random>

namespace rw {

std::uint64_t NewHashSeed()
{
    // Asking the system for randomness costs more than a small level's whole index; one secret
    // drawn once, stepped and mixed for each table, is as hard to aim keys at.
    static const std::uint64_t secret = [] {
        std::random_device device;
        return (std::uint64_t{device()} << 32) | device();
    }();
    static std::atomic<std::uint64_t> tables{0};
    std::uint64_t z = secret + (tables.fetch_add(1, std::memory_order_relaxed) + 1) * 0x9E3779B97F4A7C15ull;
    // splitmix64's finaliser
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace rw
