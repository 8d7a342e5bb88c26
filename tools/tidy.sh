#!/usr/bin/env bash
# Runs clang-tidy with the project's .clang-tidy over every source the release build compiles.
# Usage: tools/tidy.sh [REGEX...]   (a regex narrows the sources, as in: tools/tidy.sh src/riding/)
# It runs one clang-tidy a core; TIDY_JOBS=N runs N at once instead.
set -euo pipefail
cd "$(dirname "$0")/.."
[ -f build/compile_commands.json ] || cmake --preset release >/dev/null

# Clang reads GCC's command lines, but not its precompiled headers: it takes the header as text once
# -include passes the driver by, and leaves GCC's own warning options alone.
mkdir -p build/tidy
sed -E 's#-include ([^ ]*cmake_pch\.hxx)#-Xclang -include -Xclang \1#g; s# -fpch-preprocess##g' \
  build/compile_commands.json >build/tidy/compile_commands.json

run-clang-tidy -p build/tidy -j "${TIDY_JOBS:-$(nproc)}" -quiet -extra-arg=-Wno-unknown-warning-option \
  "${@:-$PWD/(src|apps|tests|bench)/}" 2>&1 | sed 's/\x1b\[[0-9;]*m//g' >build/tidy/report.txt || true
# A header's findings come once for every source that includes it.
grep -E '^/.*: (warning|error):' build/tidy/report.txt | sort -u >build/tidy/findings.txt || true
count=$(wc -l <build/tidy/findings.txt)
if [ "$count" -gt 0 ]; then
  cat build/tidy/findings.txt >&2
  echo "clang-tidy: $count findings in $SECONDS s (details in build/tidy/report.txt)" >&2
  exit 1
fi
echo "clang-tidy: clean in $SECONDS s"
