#!/usr/bin/env bash
# Plays the tour of every scene and lays its pictures side by side on one sheet.
# Usage: tools/tour_sheet.sh [OUT_DIR]   (default build/tour; the sheet is OUT_DIR/sheet.png)
set -euo pipefail
cd "$(dirname "$0")/.."
command -v montage >/dev/null ||
  { echo "tour_sheet.sh needs ImageMagick: sudo apt-get install imagemagick" >&2; exit 1; }
out=$(realpath -m "${1:-build/tour}")
[ -x build/palunsim-play ] || ./run.sh --build-only
rm -rf "$out"
mkdir -p "$out"
build/palunsim-play tests/scenarios/tour.play --out "$out/shots" --data-dir "$out/data"
# Every picture at a quarter of 1280x720, named under it, six to a row.
# In the game's own font, which the packages bring: ImageMagick's default may not be there.
montage -label '%t' "$out"/shots/*.png -tile 6x -geometry 320x180+4+4 -pointsize 14 \
  -font "$(fc-match -f '%{file}' Inter:semibold)" \
  -background '#20242c' -fill '#e8e8e8' "$out/sheet.png"
# The log's errors of the whole tour, other than those the game means to log.
grep -h ' E ' "$out"/data/players/*/palunsim.log >"$out/errors.txt" || true
echo "$out/sheet.png ($(wc -l <"$out/errors.txt") errors logged, in $out/errors.txt)"
