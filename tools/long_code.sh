#!/usr/bin/env bash
# Lists the files and functions too long to take in at once, longest first: files over FILE_LINES
# lines (400) and functions over FUNCTION_LINES lines (60), counted from the signature to the brace.
# Usage: tools/long_code.sh [FOLDER...]   (default: src apps tests bench). Needs universal-ctags.
set -euo pipefail
cd "$(dirname "$0")/.."
file_lines=${FILE_LINES:-400} function_lines=${FUNCTION_LINES:-60}
command -v ctags >/dev/null ||
  { echo "long_code.sh needs universal-ctags: sudo apt-get install universal-ctags" >&2; exit 1; }
folders=("${@:-src}")
[ $# -gt 0 ] || folders=(src apps tests bench)
mapfile -t sources < <(find "${folders[@]}" \( -name '*.h' -o -name '*.cpp' \) | sort)

echo "Files over $file_lines lines:"
wc -l "${sources[@]}" | awk -v most="$file_lines" '$2 != "total" && $1 > most {printf "%6d  %s\n", $1, $2}' |
  sort -rn

echo "Functions over $function_lines lines:"
ctags -x --language-force=C++ --kinds-C++=f --_xformat='%F:%n %{end} %N' -f - "${sources[@]}" |
  awk -v most="$function_lines" '{n = $2 - substr($1, index($1, ":") + 1) + 1}
    n > most {printf "%6d  %s  %s\n", n, $1, $3}' | sort -rn
