#!/usr/bin/env bash
# Proves tools/packages.txt on a new machine: makes a minimal Debian 12 root, copies the committed
# project into it, and there runs `./run.sh --build-only`, `./test.sh` and ten seconds of the game in a
# virtual display. Needs root and debootstrap; takes about ten minutes.
#   tools/check_fresh_debian.sh [MIRROR [FOLDER]]
# MIRROR defaults to the first Debian mirror in this machine's apt sources; FOLDER, which must not
# exist yet, to a new temporary one. The root is left in FOLDER for a look inside.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)

host_mirror() {
  cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources 2>/dev/null |
    awk '/^(deb|URIs:) / { for (i = 2; i <= NF; i++) if ($i ~ /^https?:\/\/.*\/debian\/?$/) { print $i; exit } }' ||
    true
}
mirror=${1:-$(host_mirror)}
folder=${2:-$(mktemp -d /tmp/fresh-debian.XXXXXX)/root}
[ -n "$mirror" ] || { echo "No Debian mirror in the apt sources: give one." >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "Making a root needs root." >&2; exit 2; }
[ ! -e "$folder" ] || [ -z "$(ls -A "$folder")" ] || { echo "$folder is not empty." >&2; exit 2; }

mounted=()
release_mounts() {
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}"; done
}
trap release_mounts EXIT

# step NAME COMMAND...: runs it and notes how long it took.
timings=()
step() {
  local name=$1 start=$SECONDS
  shift
  echo "== $name"
  "$@"
  timings+=("$(printf '%-24s %4d s' "$name" $((SECONDS - start)))")
}

# inside SCRIPT: runs SCRIPT in the root as a user's login would, with nothing of this shell's setup.
inside() {
  chroot "$folder" /usr/bin/env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin /bin/bash -euo pipefail -c "$1"
}

make_root() {
  debootstrap --variant=minbase bookworm "$folder" "$mirror"
  for place in proc sys dev dev/pts; do
    mount --bind "/$place" "$folder/$place"
    mounted+=("$folder/$place")
  done
  cp /etc/resolv.conf "$folder/etc/resolv.conf"
  mkdir "$folder/root/palunsim"
  git -C "$project" archive HEAD | tar -x -C "$folder/root/palunsim"
}

# Without a display the game must say so and stop; in a virtual one it must keep running and log no
# error. The virtual display is only for this check, which is why it is not in tools/packages.txt.
play_ten_seconds() {
  inside 'cd /root/palunsim
    if message=$(build/palunsim --data-dir /tmp/no-display 2>&1); then exit 1; fi
    grep -q "There is no display" <<<"$message"
    apt-get install -y --no-install-recommends xvfb xauth >/dev/null
    Xvfb -displayfd 3 -screen 0 1280x720x24 -nolisten tcp 3>/tmp/display 2>/dev/null &
    server=$!
    while [ ! -s /tmp/display ]; do sleep 0.1; done
    status=0
    DISPLAY=:$(cat /tmp/display) timeout 10 build/palunsim --data-dir /tmp/played || status=$?
    kill $server && wait $server || true
    cat /tmp/played/palunsim.log
    [ $status -eq 124 ] && ! grep -E "^\S+ \S+ [EC] " /tmp/played/palunsim.log'
}

step "minimal Debian 12 root" make_root
step "./run.sh --build-only" inside 'cd /root/palunsim && ./run.sh --build-only'
step "./test.sh" inside 'cd /root/palunsim && ./test.sh'
step "ten seconds of play" play_ten_seconds
echo "== Both commands work in a fresh minimal Debian 12 ($folder):"
printf '%s\n' "${timings[@]}"
