#!/usr/bin/env bash
# Installs what is missing, checks the sources, builds everything, runs every test and playthrough, and
# runs clang-tidy. With --sanitize, the tests and playthroughs only, under the address and
# undefined-behaviour sanitizers. Other arguments go to ctest, and a run they narrow leaves out clang-tidy.
set -euo pipefail
cd "$(dirname "$0")"
source tools/build.sh
install_missing_packages

preset=release folder=build
if [ "${1:-}" = --sanitize ]; then
  preset=sanitize folder=build-sanitize
  shift
  export UBSAN_OPTIONS=print_stacktrace=1
else
  tools/check_sources.sh
fi
build $preset $folder
ctest --test-dir $folder --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
# One build is enough for clang-tidy, which reads the sources and not what the compiler made of them.
[ $preset = sanitize ] || [ $# -gt 0 ] || tools/tidy.sh
