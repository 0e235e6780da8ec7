#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rw {

// A well-spread 64-bit number from any key (the finaliser of SplitMix64).
inline std::uint64_t MixBits(std::uint64_t value)
{
    value ^= value >> 30;
    value *= 0xBF58476D1CE4E5B9ull;
    value ^= value >> 27;
    value *= 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

// A seed for a new table, different each time and unknown outside the process, so that keys
// chosen to collide in a hostile file are no likelier to collide than any others.
std::uint64_t NewHashSeed();

// A table from 64-bit keys to small values in one flat array: open addressing with linear
// probing, never more than half full, so that lookups over a whole level of tens of thousands
// of rooms stay quick and in the cache. A value-initialised TValue marks a free slot and is
// never stored.
template <typename TValue>
class TFlatIndex {
public:
    TFlatIndex() : slots_(InitialSlots), seed_(NewHashSeed()) {}

    // Adds the key with `value` unless the key is there already; returns whether it was added.
    bool Add(std::uint64_t key, const TValue& value)
    {
        if (2 * (count_ + 1) > slots_.size())
            Grow();
        TSlot& slot = Probe(key);
        if (slot.value != TValue{})
            return false;
        slot = {key, value};
        ++count_;
        return true;
    }

    // The value stored under the key, or a value-initialised one.
    TValue Find(std::uint64_t key) const { return const_cast<TFlatIndex*>(this)->Probe(key).value; }

    // Takes the key out; returns whether it was there. The entries probed past its slot move
    // back into the gap, so every other key stays reachable without tombstones.
    bool Remove(std::uint64_t key)
    {
        TSlot* gap = &Probe(key);
        if (gap->value == TValue{})
            return false;
        const std::size_t mask = slots_.size() - 1;
        std::size_t hole = static_cast<std::size_t>(gap - slots_.data());
        for (std::size_t at = (hole + 1) & mask; slots_[at].value != TValue{}; at = (at + 1) & mask) {
            const std::size_t home = Home(slots_[at].key);
            // The entry may fill the hole unless its home lies cyclically in (hole, at].
            if (((at - home) & mask) >= ((at - hole) & mask)) {
                slots_[hole] = slots_[at];
                hole = at;
            }
        }
        slots_[hole] = TSlot{};
        --count_;
        return true;
    }

    void Clear()
    {
        slots_.assign(InitialSlots, TSlot{});
        count_ = 0;
    }

private:
    static constexpr std::size_t InitialSlots = 64;

    struct TSlot {
        std::uint64_t key = 0;
        TValue value{};
    };

    std::size_t Home(std::uint64_t key) const { return static_cast<std::size_t>(MixBits(key ^ seed_)) & (slots_.size() - 1); }

    // The slot that holds the key, or the free slot where it belongs.
    TSlot& Probe(std::uint64_t key)
    {
        const std::size_t mask = slots_.size() - 1;
        std::size_t at = Home(key);
        while (slots_[at].value != TValue{} && slots_[at].key != key)
            at = (at + 1) & mask;
        return slots_[at];
    }

    void Grow()
    {
        std::vector<TSlot> old(slots_.size() * 2);
        old.swap(slots_);
        for (const TSlot& slot : old)
            if (slot.value != TValue{})
                Probe(slot.key) = slot;
    }

    std::vector<TSlot> slots_;  // a power of two
    std::size_t count_ = 0;
    std::uint64_t seed_;
};

}  // namespace rw
