#!/usr/bin/env bash
# Checks what the compiler does not: formatting, includes that climb out of their folder, the platform
# libraries kept to the engine, clashing type names, and files too long to take in at once.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0
complain() {
  [ -z "$2" ] || { printf '%s\n%s\n' "$1" "$2" >&2; status=1; }
}

find src apps tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 |
  xargs -0 -n 32 -P "$(nproc)" clang-format --dry-run --Werror || status=1

# The libraries' include paths hold the direction of includes; a path that climbs out would slip past.
complain "Include by the folder's name, without \"..\":" \
  "$(grep -rnE '#include "([^"]*/)?\.\./' src apps tests bench)"

complain "Only the engine talks to the platform's libraries:" \
  "$(grep -rnE '#include <(SDL|GLES|bt|Bullet|AL/|sqlite|enet)' src --exclude-dir=engine)"

# Everything shares one namespace, and the linker silently merges two types of one name.
complain "These types are defined in more than one header:" \
  "$(grep -rhoP '^(class|struct|enum class) \w+(?=( final)?( :| \{|$))' src --include='*.h' |
    awk '{print $NF}' | sort | uniq -d)"

# A file longer than this is several files' worth; tools/long_code.sh lists the longest functions too.
complain "Files over 400 lines, to be split:" \
  "$(find src apps tests bench \( -name '*.h' -o -name '*.cpp' \) -exec wc -l {} + |
    awk '$2 != "total" && $1 > 400 {print $1, $2}')"

exit $status
