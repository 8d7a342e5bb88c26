#!/usr/bin/env bash
# Remakes the README's pictures: plays tests/scenarios/readme_shots.play and keeps each picture at half
# size, in 256 colours, as docs/shots/NAME.png.
set -euo pipefail
cd "$(dirname "$0")/.."
command -v convert >/dev/null ||
  { echo "readme_shots.sh needs ImageMagick: sudo apt-get install imagemagick" >&2; exit 1; }
[ -x build/palunsim-play ] || ./run.sh --build-only
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build/palunsim-play tests/scenarios/readme_shots.play --out "$work"
mkdir -p docs/shots
for shot in "$work"/*.png; do
  convert "$shot" -resize 640x360 -strip -colors 256 "PNG8:docs/shots/$(basename "$shot")"
done
ls -l docs/shots
