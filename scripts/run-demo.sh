#!/usr/bin/env bash
# Builds the program and shows it at work on the bundled demo game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release
cmake --build --preset release
demo=build/release/demo-game/Worlds/Meadow
cli=build/release/cli/roomwright-cli
set -x
"$cli" info "$demo"
"$cli" rooms "$demo"
