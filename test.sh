#!/usr/bin/env bash
# Installs what is missing, checks the sources, builds everything and runs every test and playthrough.
# With --sanitize, under the address and undefined-behaviour sanitizers. Other arguments go to ctest.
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
