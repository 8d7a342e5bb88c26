#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game; --build-only
# stops after the build.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
  cd "$root"
  source tools/build.sh
  install_missing_packages
  build release build palunsim palunsim-play
)
[ "${1:-}" = --build-only ] || exec "$root/build/palunsim" "$@"
