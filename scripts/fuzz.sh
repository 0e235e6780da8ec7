#!/usr/bin/env bash
# Usage: scripts/fuzz.sh SECONDS [HARNESS...]
# Builds every fuzz harness with clang and runs each (or those named) for SECONDS, one after the
# other, from the hand-made hostile seeds in fuzz/seeds, the demo game's files and the corpus
# earlier runs kept (build/fuzz-corpus). Prints the executions and findings of each; exits 1
# when any harness found something (kept in build/<preset>/findings).
#
#   FUZZ_PRESET=fuzz-volume  builds without AddressSanitizer and comparison tracing, three to
#                            six times faster, for long runs; replay their corpus under the fuzz
#                            preset with SECONDS=0
#   FUZZ_RUNS=N              stops a harness after N executions
#
# SECONDS=0 runs every input of the corpus and the seeds once and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:?usage: scripts/fuzz.sh SECONDS [HARNESS...]}
shift
preset=${FUZZ_PRESET:-fuzz}
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"

build=build/$preset
corpus=build/fuzz-corpus
demo=$build/demo-game
harnesses=(map_file world_file default_savegame settings png_image room_analysis cli_arguments save_journal cell_clip)
[ $# -eq 0 ] || harnesses=("$@")
# The harnesses write every input to a file; in memory that costs no disk and no real sync.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

# The demo game's files, each given to the harness that reads its kind.
for harness in "${harnesses[@]}"; do
  rm -rf "$build/demo-seeds/$harness"
  mkdir -p "$build/demo-seeds/$harness" "$corpus/$harness"
done
n=0
while IFS= read -r -d '' file; do
  n=$((n + 1))
  case "${file,,}" in
    */map.bin) target=map_file ;;
    */world.ini) target=world_file ;;
    */defaultsavegame.ini) target=default_savegame ;;
    *.png) target=png_image ;;
    *) continue ;;
  esac
  if [ -d "$build/demo-seeds/$target" ]; then cp "$file" "$build/demo-seeds/$target/$n-$(basename "$file")"; fi
done < <(find "$demo" -type f -print0)

if [ "$seconds" -eq 0 ]; then limits=(-runs=0); else limits=(-max_total_time="$seconds"); fi
[ -z "${FUZZ_RUNS:-}" ] || limits+=(-runs="$FUZZ_RUNS")

printf '%-18s %12s %8s %8s\n' harness executions exec/s findings
status=0
for harness in "${harnesses[@]}"; do
  findings=$build/findings/$harness
  rm -rf "$findings"
  mkdir -p "$findings"
  log=$build/findings/$harness.log
  # A finding stops the run; the exit status is read from the files it leaves.
  nice -n 10 "$build/fuzz/${harness}_fuzz" "${limits[@]}" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" \
    "$corpus/$harness" "fuzz/seeds/$harness" "$build/demo-seeds/$harness" >"$log" 2>&1 || true
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -1)
  # Slow units are reported for information; crashes, leaks, timeouts and memory blow-ups count.
  found=$(find "$findings" -type f ! -name 'slow-unit-*' | wc -l)
  printf '%-18s %12s %8s %8s\n' "$harness" "${runs:-?}" "${speed:-?}" "$found"
  if [ "$found" -ne 0 ] || [ -z "$runs" ]; then
    status=1
    echo "  see $log" >&2
    tail -40 "$log" >&2
  fi
done
exit $status
