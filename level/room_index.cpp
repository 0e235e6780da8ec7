#include "level/room_index.h"

#include <random>

#include "level/map_position.h"

namespace rw {

namespace {

constexpr std::size_t InitialSlots = 64;
// Rooms whose X differ only in these low bits sit next to each other in the table.
constexpr unsigned GroupBits = 3;

std::uint64_t Mix(std::uint64_t value)
{
    value ^= value >> 30;
    value *= 0xBF58476D1CE4E5B9ull;
    value ^= value >> 27;
    value *= 0x94D049BB133111EBull;
    return value ^ (value >> 31);
}

}  // namespace

// A seed of its own makes positions that collide on purpose in a hostile map no more likely
// than any others.
TRoomIndex::TRoomIndex() : slots_(InitialSlots), seed_(std::random_device{}()) {}

std::size_t TRoomIndex::Home(std::uint64_t key) const
{
    const std::uint64_t group = Mix((key >> GroupBits) ^ seed_);
    return static_cast<std::size_t>((group << GroupBits) | (key & ((1u << GroupBits) - 1))) & (slots_.size() - 1);
}

TRoomIndex::TSlot& TRoomIndex::Probe(std::uint64_t key)
{
    std::size_t slot = Home(key);
    while (slots_[slot].room && slots_[slot].key != key)
        slot = (slot + 1) & (slots_.size() - 1);
    return slots_[slot];
}

void TRoomIndex::Add(std::int32_t x, std::int32_t y, TPWRoom* room)
{
    if (2 * (count_ + 1) > slots_.size())
        Grow();
    TSlot& slot = Probe(PositionKey(y, x));
    if (!slot.room) {
        slot = {PositionKey(y, x), room};
        ++count_;
    }
}

TPWRoom* TRoomIndex::Find(std::int32_t x, std::int32_t y) const
{
    return const_cast<TRoomIndex*>(this)->Probe(PositionKey(y, x)).room;
}

void TRoomIndex::Grow()
{
    std::vector<TSlot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const TSlot& slot : old)
        if (slot.room)
            Probe(slot.key) = slot;
}

}  // namespace rw
