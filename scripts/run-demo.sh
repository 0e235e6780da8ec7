#!/usr/bin/env bash
# Builds the program and shows it at work on the bundled demo game folder: the editor on the
# demo level when a display is there, and a tour of the command-line tool in any case.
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

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display: the editor (build/release/windows/roomwright) is not started."
  exit 0
fi
# The editor keeps its settings beside the demo output, with the demo game as its game folder.
settings=$out/Roomwright.ini
if [ ! -f "$settings" ]; then
  printf 'Roomwright.ini v1\r\n%s/\r\n%s/Worlds/\r\n' "$(realpath "$game")" "$(realpath "$game")" > "$settings"
fi
# Qt wants a private runtime folder; a fresh one is made when the session has none.
runtime=""
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  runtime=$(mktemp -d)
  export XDG_RUNTIME_DIR=$runtime
fi
status=0
build/release/windows/roomwright --settings-file "$settings" "$level" || status=$?
[ -z "$runtime" ] || rm -rf "$runtime"
exit $status
