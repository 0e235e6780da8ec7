#!/usr/bin/env bash
# Builds the program and shows it at work on the bundled demo game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake --preset release
cmake --build --preset release
game=build/release/demo-game
level=$game/Worlds/Meadow
out=build/release/demo-output
cli() { build/release/cli/roomwright-cli --game-folder "$game" "$@"; }
set -x
cli info "$level"
mkdir -p "$out"
cli rooms "$level" > "$out/rooms.json"
cli shifts "$level"
cli powerups "$level"
cli wallswims "$level"
cli mask "$level" --room 1000,1000 -o "$out/mask-1000-1000.png"
cli duplicate "$level" "$out/Meadow-doubled" --offset 0,10
cli render "$level" --room 1000,1000 -o "$out/start-room.png"
cli render "$level" --room 1002,1000 -o "$out/room-1002-1000.png"
cli render "$level" --room 1001,1001 --layers B01234567P -o "$out/room-1001-1001-passability.png"
set +x
echo "The start room of the demo level is drawn in $out/start-room.png"
