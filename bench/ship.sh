#!/usr/bin/env bash
# The figures a release is held to, on the software driver at 1280x720: frame times in the garage, the
# town by day and by night and the five-bike race, every scene's load, launch to the first frame, and
# the peak of memory over a tour. Run once with a drawing thread for each core and once with eight.
# Each figure is held to its target: what misses is said, with by how much, and the script then fails.
#   bench/ship.sh [BUILD_FOLDER]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
ninja -C "$build" palunsim-bench >/dev/null
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe
results=$(mktemp)
trap 'rm -f "$results"' EXIT

# The counters a target holds, their largest value, and the unit they are told in.
targets='median ms=16.7=ms
99% ms=33=ms
slowest ms@ShipSceneLoad=500=ms
slowest ms@ShipLaunchToFirstFrame=1000=ms
peak MB=250=MB'

# Reads palunsim-bench's JSON, in which every field has a line of its own, and prints each figure beside
# its target, and each benchmark that failed. Fails when a figure misses or a benchmark failed.
hold_to_targets() {
  awk -v targets="$targets" '
    BEGIN {
      count = split(targets, lines, "\n")
      for (i = 1; i <= count; ++i) {
        split(lines[i], parts, "=")
        counter[i] = parts[1]; limit[i] = parts[2]; unit[i] = parts[3]
      }
    }
    function value(line) { sub(/^[^:]*: */, "", line); sub(/,$/, "", line); gsub(/"/, "", line); return line }
    function short(name) { sub(/\/(iterations|real_time|manual_time).*$/, "", name); return name }
    /^ *"name": / { name = value($0) }
    /^ *"error_message": / { print "  FAILED " short(name) ": " value($0); ++misses }
    {
      for (i = 1; i <= count; ++i) {
        key = counter[i]; only = ""
        if (split(key, scoped, "@") == 2) { key = scoped[1]; only = scoped[2] }
        if (index($0, "\"" key "\": ") == 0 || (only != "" && index(name, only) != 1)) continue
        figure = value($0) + 0
        missed = figure > limit[i] + 0
        printf "  %-6s %-34s %-11s %8.2f %s, target %s", (missed ? "MISSED" : "ok"), short(name), key, figure, unit[i],
               limit[i]
        if (missed) { printf ", over by %.2f %s", figure - limit[i], unit[i]; ++misses }
        printf "\n"
      }
    }
    END { exit misses > 0 }
  ' "$1"
}

echo "Targets: median frame <= 16.7 ms, 99% <= 33 ms, first frame <= 1000 ms, scene load <= 500 ms," \
  "peak <= 250 MB"
failed=0
for threads in all 8; do
  echo
  echo "== drawing threads: $threads of $(nproc) cores; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
  if [ "$threads" = all ]; then unset LP_NUM_THREADS; else export LP_NUM_THREADS=$threads; fi
  "$build/palunsim-bench" --benchmark_filter='^Ship' --benchmark_out="$results" --benchmark_out_format=json ||
    failed=1
  echo "-- load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
  if hold_to_targets "$results"; then echo "-- every figure within its target"; else failed=1; fi
done
echo
if [ "$failed" = 0 ]; then echo "Every figure met its target."; else echo "Some figures missed their targets."; fi
exit "$failed"
