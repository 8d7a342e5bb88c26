#!/usr/bin/env bash
# The game asked to fill the screen does so on a bare X server, where no window manager would do it.
#   tests/window/fullscreen.sh GAME
set -euo pipefail
game=$1
data=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$data/display" 2>/dev/null &
server=$!
player=
finish() {
  [ -z "$player" ] || { kill "$player" && wait "$player"; } 2>/dev/null || true
  kill "$server" 2>/dev/null || true
  rm -rf "$data"
}
trap finish EXIT
while [ ! -s "$data/display" ]; do sleep 0.1; done
export DISPLAY=:$(cat "$data/display") LIBGL_ALWAYS_SOFTWARE=1
"$game" --fullscreen --data-dir "$data/game" &
player=$!
for _ in $(seq 100); do
  geometry=$(xwininfo -name PalunSim 2>/dev/null | awk '/Absolute upper-left|Width|Height/ {printf "%s ", $NF}') || true
  [ -n "$geometry" ] && break
  sleep 0.1
done
echo "The window: ${geometry:-none} (left, top, width, height)"
[ "$geometry" = "0 0 1600 900 " ]
