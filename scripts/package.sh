#!/usr/bin/env bash
# Builds the release configuration and makes its Debian package,
# build/release/roomwright_<version>_amd64.deb, whose run-time dependencies dpkg-shlibdeps computes
# from the libraries the programs link. Install it with apt-get install ./build/release/roomwright_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release
cmake --build --preset release
cd build/release
cpack -G DEB
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' CMakeCache.txt)
package=roomwright_${version}_amd64.deb
dpkg-deb --info "$package"
echo "The package is build/release/$package"
