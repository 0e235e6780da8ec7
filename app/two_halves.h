#pragma once

#include <cstddef>
#include <thread>

namespace rw {

// Runs `part(first, last)` over the first half of `count` items on this thread and over the
// second half on another, for work over a whole large level that the editor waits for; under
// `worthASecondThread` items, starting a thread costs more than it spares, and this thread
// does all of it. `part` must be safe to run on both halves at once.
template <typename TPart>
void InTwoHalves(std::size_t count, std::size_t worthASecondThread, TPart&& part)
{
    if (count < worthASecondThread) {
        part(std::size_t{0}, count);
        return;
    }
    const std::size_t half = count / 2;
    std::jthread second([&part, half, count] { part(half, count); });
    part(std::size_t{0}, half);
}

}  // namespace rw
