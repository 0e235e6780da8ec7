#pragma once

namespace rw {

// Whether AddressSanitizer watches this build. Memory that the program pools itself hides uses
// after free and leaks from it, so pools step aside when it is on.
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool UnderMemorySanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool UnderMemorySanitizer = true;
#else
inline constexpr bool UnderMemorySanitizer = false;
#endif
#else
inline constexpr bool UnderMemorySanitizer = false;
#endif

}  // namespace rw
