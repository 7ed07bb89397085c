#!/bin/sh
# compare_builds.sh REPLAY_A REPLAY_B SCRIPTS_DIR
# Runs every pad script of SCRIPTS_DIR through two builds of velmora-replay
# and fails when their state hashes differ anywhere.
set -u
if [ $# -ne 3 ]; then
  echo "usage: $0 REPLAY_A REPLAY_B SCRIPTS_DIR" >&2
  exit 2
fi
a=$1
b=$2
dir=$3
frames=3000
hashes="--hash 1 --hash 60 --hash 300 --hash 1000 --hash 2000 --hash 3000"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
found=0
for script in "$dir"/*.txt; do
  [ -e "$script" ] || continue
  found=1
  name=$(basename "$script" .txt)
  # shellcheck disable=SC2086
  if ! "$a" --input "$script" --frames $frames $hashes >"$tmp/$name.a"; then
    echo "FAIL $name: $a did not run" >&2
    status=1
    continue
  fi
  # shellcheck disable=SC2086
  if ! "$b" --input "$script" --frames $frames $hashes >"$tmp/$name.b"; then
    echo "FAIL $name: $b did not run" >&2
    status=1
    continue
  fi
  if [ ! -s "$tmp/$name.a" ]; then
    echo "FAIL $name: no hashes" >&2
    status=1
  elif cmp -s "$tmp/$name.a" "$tmp/$name.b"; then
    echo "ok   $name"
  else
    echo "FAIL $name: the builds differ" >&2
    diff "$tmp/$name.a" "$tmp/$name.b" >&2
    status=1
  fi
done
if [ $found -eq 0 ]; then
  echo "no scripts in $dir" >&2
  exit 1
fi
exit $status
