#!/usr/bin/env bash
# The figures a release is held to, on the software driver at 1280x720: frame times in the garage, the
# town by day and by night and the five-bike race, every scene's load, launch to the first frame, and
# the peak of memory over a tour. Run once with a drawing thread for each core and once with eight.
#   bench/ship.sh [BUILD_FOLDER]     (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
ninja -C "$build" palunsim-bench >/dev/null
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe

echo "Targets: median frame <= 16.7 ms, 99% <= 33 ms, first frame <= 1000 ms, scene load <= 500 ms," \
  "peak <= 250 MB"
for threads in all 8; do
  echo
  echo "== drawing threads: $threads of $(nproc) cores; load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
  if [ "$threads" = all ]; then unset LP_NUM_THREADS; else export LP_NUM_THREADS=$threads; fi
  "$build/palunsim-bench" --benchmark_filter='^Ship'
done
