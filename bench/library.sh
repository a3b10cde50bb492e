#!/bin/sh
# library.sh BRENZ WORKDIR MODULE: in WORKDIR, the benchmark module MODULE (a path below
# bench/, such as files/FilesBench.Mod) translated and compiled with CFLAGS=-O2, then run.
brenz=$1
work=$2
module=$3
here=$(cd "$(dirname "$0")" && pwd)
name=$(basename "$module" .Mod)
mkdir -p "$work" && cd "$work" || exit 1
if ! CFLAGS=-O2 "$brenz" "$here/$module" -m >brenz.log 2>&1; then
  echo "library.sh: $name.Mod does not translate or compile, see $work/brenz.log" >&2
  exit 1
fi
./"$name"
