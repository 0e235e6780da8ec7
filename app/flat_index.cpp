#include "app/flat_index.h"

#include <random>

namespace rw {

std::uint64_t NewHashSeed()
{
    std::random_device device;
    return (std::uint64_t{device()} << 32) | device();
}

}  // namespace rw
