#!/usr/bin/env bash
# Installs every build and test dependency, clang with its sanitizer and fuzzer runtimes for
# the fuzz harnesses, the MinGW-w64 cross compiler and Wine for test-play of a Windows game,
# the tools that time the command-line tool (bench/cli_figures.sh), and those that make the
# desktop files, the manual pages and the package and check them (scripts/package.sh), from
# Debian's packages. Safe to run again.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  clang-14 libclang-rt-14-dev
  zlib1g-dev libdeflate-dev libpng-dev
  nlohmann-json3-dev libcli11-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libboost-stacktrace-dev
  qt6-base-dev xvfb xauth fonts-dejavu-core
  python3 gzip
  hyperfine time
  g++-mingw-w64-x86-64 wine wine64
  librsvg2-bin help2man file dpkg-dev
  desktop-file-utils appstream libxml2-utils xdg-utils libfile-mimeinfo-perl shared-mime-info bash-completion man-db
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
