#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test,
# then builds and runs the threaded tests under ThreadSanitizer, then runs every fuzz harness
# briefly (FUZZ_SECONDS each, 15 by default; docs/reliability.md has the long runs).
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset test
cmake --build --preset test
ctest --preset test -j "$(nproc)"
cmake --preset tsan
cmake --build --preset tsan
ctest --preset tsan -j "$(nproc)"
./scripts/fuzz.sh "${FUZZ_SECONDS:-15}"
