#!/usr/bin/env bash
# Times roomwright-cli on generated levels against gzip on the same files, in the same run, and
# prints the figures and ratios that docs/performance.md reports.
#
#   bench/cli_figures.sh [BUILD_DIR] [ROOMS ...]     (default: build/release 5000 20000 80000)
#
# Needs hyperfine, GNU time (/usr/bin/time) and python3. RUNS (default 5) sets the runs of each
# command after one warm-up; WORK (default a new temporary folder) holds levels and results.
set -euo pipefail

build=$(realpath "${1:-build/release}")
shift || true
sizes=("$@")
[ ${#sizes[@]} -gt 0 ] || sizes=(5000 20000 80000)
runs=${RUNS:-5}
work=${WORK:-$(mktemp -d "${TMPDIR:-/tmp}/roomwright-figures-XXXXXX")}
cli="$build/cli/roomwright-cli --game-folder $build/demo-game"
mkdir -p "$work"
echo "levels and results in $work" >&2

for rooms in "${sizes[@]}"; do
  level="$work/level-$rooms"
  out="$work/out-$rooms"
  if [ ! -f "$level/Map.bin" ]; then
    "$build/tools/make-large-level" "$rooms" "$level"
  fi
  gzip -dc "$level/Map.bin" > "$work/map-$rooms.raw"
  # Every room: the rectangle of the level's bounds; the copy goes right below the level.
  read -r minX minY maxX maxY < <($cli info "$level" | python3 -c \
    'import json, sys; b = json.load(sys.stdin)["bounds"]; print(b["minX"], b["minY"], b["maxX"], b["maxY"])')
  all="$minX,$minY,$maxX,$maxY"
  below="0,$((maxY - minY + 1))"
  bench() {  # NAME COMMAND...
    local name=$1
    shift
    hyperfine -N --warmup 1 --runs "$runs" --style none --export-json "$work/$name-$rooms.json" "$@" > /dev/null
  }
  echo "timing $rooms rooms" >&2
  bench load "$cli info $level" "gzip -dc $level/Map.bin"
  bench save "$cli resave $level $out/resave" "gzip -6 -c $work/map-$rooms.raw"
  bench wallswims "$cli wallswims $level" "$cli info $level"
  bench shifts "$cli shifts $level"
  bench duplicate "$cli duplicate $level $out/duplicate --offset $below"
  bench select "$cli set-param $level $out/set-param --select $all --param Music --add 1"
  for i in 1 2 3; do
    /usr/bin/time -f %M $cli info "$level" 2>> "$work/peak-$rooms.txt" > /dev/null
  done
done

python3 - "$work" "${sizes[@]}" <<'PY'
import json, math, os, statistics, sys

work, sizes = sys.argv[1], [int(s) for s in sys.argv[2:]]

def medians(name, rooms):
    with open(os.path.join(work, f"{name}-{rooms}.json")) as f:
        return [statistics.median(r["times"]) for r in json.load(f)["results"]]

rows = {}
print("| rooms | uncompressed map MB | info s | gzip -dc s | info / gzip -dc | resave s | gzip -6 s | resave / gzip -6 "
      "| wallswims s | wallswims / info | shifts s | duplicate s | set-param s | info peak MiB | peak limit MiB |")
print("|---" * 15 + "|")
for rooms in sizes:
    info, gunzip = medians("load", rooms)
    resave, gzip6 = medians("save", rooms)
    wallswims, info2 = medians("wallswims", rooms)
    shifts, = medians("shifts", rooms)
    duplicate, = medians("duplicate", rooms)
    select, = medians("select", rooms)
    raw = os.path.getsize(os.path.join(work, f"map-{rooms}.raw"))
    with open(os.path.join(work, f"peak-{rooms}.txt")) as f:
        peak = max(int(line) for line in f if line.strip()) / 1024
    limit = (1.5 * raw + 50e6) / 2**20
    rows[rooms] = dict(info=info, resave=resave, wallswims=wallswims, shifts=shifts, duplicate=duplicate, select=select)
    print(f"| {rooms} | {raw / 1e6:.1f} | {info:.3f} | {gunzip:.3f} | {info / gunzip:.2f} | {resave:.3f} | {gzip6:.3f} "
          f"| {resave / gzip6:.2f} | {wallswims:.3f} | {wallswims / info2:.2f} | {shifts:.3f} | {duplicate:.3f} "
          f"| {select:.3f} | {peak:.1f} | {limit:.1f} |")

print()
print("Growth of the time per doubling of the rooms (2.00 is linear):")
print()
print("| from | to | " + " | ".join(rows[sizes[0]]) + " |")
print("|---|---|" + "---|" * len(rows[sizes[0]]))
for small, large in zip(sizes, sizes[1:]):
    doublings = math.log2(large / small)
    factors = [(rows[large][k] / rows[small][k]) ** (1 / doublings) for k in rows[small]]
    print(f"| {small} | {large} | " + " | ".join(f"{f:.2f}" for f in factors) + " |")
PY
