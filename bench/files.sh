#!/bin/sh
# files.sh BRENZ WORKDIR: in WORKDIR, files/FilesBench.Mod translated and compiled with
# CFLAGS=-O2, then run: Files0 riders against C stdio on the same work, best of 3 runs.
brenz=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work" && cd "$work" || exit 1
if ! CFLAGS=-O2 "$brenz" "$here/files/FilesBench.Mod" -m >brenz.log 2>&1; then
  echo "files.sh: FilesBench.Mod does not translate or compile, see $work/brenz.log" >&2
  exit 1
fi
./FilesBench
