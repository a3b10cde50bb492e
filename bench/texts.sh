#!/bin/sh
# texts.sh BRENZ WORKDIR: in WORKDIR, texts/TextsBench.Mod translated and compiled with
# CFLAGS=-O2, then run: Texts0 readers and scanner against C getc, strtol and strtod, best of 3 runs.
brenz=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$work" && cd "$work" || exit 1
if ! CFLAGS=-O2 "$brenz" "$here/texts/TextsBench.Mod" -m >brenz.log 2>&1; then
  echo "texts.sh: TextsBench.Mod does not translate or compile, see $work/brenz.log" >&2
  exit 1
fi
./TextsBench
