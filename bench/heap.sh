#!/bin/sh
# heap.sh BRENZ WORKDIR CC "TARGET_FLAGS" NAME: in WORKDIR, heap/NAME.Mod translated with default
# checks and with checks off (options x, t, a), against heap/<name>.c with malloc and free, all
# through CC -O2; prints the best of $runs wall-clock runs of each, the programs taking turns,
# and the ratios Oberon / C.
brenz=$1
work=$2
cc=$3
flags=$4
name=$5
here=$(cd "$(dirname "$0")" && pwd)
c=$(echo "$name" | tr '[:upper:]' '[:lower:]')
runs=5

fail() {
  echo "heap.sh: $*" >&2
  exit 1
}

. "$here/timing.sh"

mkdir -p "$work/checks" "$work/nochecks" && cd "$work" || fail "no directory $work"
(cd checks && CFLAGS=-O2 "$brenz" "$here/kernels/Print.Mod" "$here/heap/$name.Mod" -m) \
  >"$name.log" 2>&1 || fail "$name.Mod does not translate or compile, see $work/$name.log"
(cd nochecks && CFLAGS=-O2 "$brenz" "$here/kernels/Print.Mod" "$here/heap/$name.Mod" -mxta) \
  >"$name-xta.log" 2>&1 || fail "$name.Mod -xta does not translate or compile, see $work/$name-xta.log"
# $flags stays unquoted: it holds several words.
$cc -fPIC -g $flags -O2 "$here/heap/$c.c" -o "$c" || fail "$c.c does not compile"
want=$("./$c")
[ "$(checks/$name)" = "$want" ] || fail "$name prints $(checks/$name), C prints $want"
[ "$(nochecks/$name)" = "$want" ] || fail "$name -xta prints $(nochecks/$name), C prints $want"
tc='' to='' tx=''
i=0
while [ $i -lt $runs ]; do
  tc=$(min "$tc" "$(once "./$c")")
  to=$(min "$to" "$(once "checks/$name")")
  tx=$(min "$tx" "$(once "nochecks/$name")")
  i=$((i + 1))
done
printf '%-8s %8s %10s %6s %12s %6s\n' program C Oberon ratio "Oberon -xta" ratio
awk -v k="$name" -v tc="$tc" -v to="$to" -v tx="$tx" 'BEGIN {
  printf "%-8s %8.3f %10.3f %6.2f %12.3f %6.2f\n", k, tc / 1e9, to / 1e9, to / tc, tx / 1e9, tx / tc }'
