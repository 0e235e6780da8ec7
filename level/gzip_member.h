#pragma once

#include <string_view>

#include "app/huge_pages.h"

namespace rw {

// `bytes` as one gzip member, compressed in one piece: libdeflate's level 6, which gives the
// size of zlib's default level in about half its time. Throws std::bad_alloc when memory runs out.
THugeBuffer GzipMember(std::string_view bytes);

}  // namespace rw
