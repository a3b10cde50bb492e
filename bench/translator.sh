#!/bin/sh
# translator.sh BRENZ FRONT_BENCH WORKDIR CC "TARGET_FLAGS" INCLUDE_DIR: in WORKDIR, the front
# end on a generated 10,000-line module, the whole translation of that module against CC -O0
# on the C it writes, and the kernels of kernels/ translated with default checks and with
# checks off (options x, t, a) against the same algorithms in C, both through CC -O2.
# Times are the best of $runs wall-clock runs, the programs compared taking turns.
brenz=$1
front=$2
work=$3
cc=$4
flags=$5
inc=$6
here=$(cd "$(dirname "$0")" && pwd)
runs=7

fail() {
  echo "translator.sh: $*" >&2
  exit 1
}

. "$here/timing.sh"

mkdir -p "$work"
cd "$work" || fail "no directory $work"
sh "$here/gen_module.sh" 10000 >Bulk.Mod

echo "Front end, generated module:"
"$front" Bulk.Mod 20 || fail "front end failed on Bulk.Mod"

"$brenz" Bulk.Mod -S >brenz.log 2>&1 || fail "Bulk.Mod does not translate, see $work/brenz.log"
# $flags stays unquoted: it holds several words.
$cc $flags -O0 -I"$inc" -c Bulk.c -o Bulk.o || fail "Bulk.c does not compile"
tb='' tg=''
i=0
while [ $i -lt $runs ]; do
  tb=$(min "$tb" "$(once "$brenz" Bulk.Mod -S)")
  tg=$(min "$tg" "$(once $cc $flags -O0 -I"$inc" -c Bulk.c -o Bulk.o)")
  i=$((i + 1))
done
echo
echo "Translator against $cc $flags -O0 on its output:"
awk -v tb="$tb" -v tg="$tg" -v ml="$(wc -l <Bulk.Mod)" -v cl="$(wc -l <Bulk.c)" 'BEGIN {
  printf "%-28s %7d lines %9.4f s\n", "brenz -S Bulk.Mod", ml, tb / 1e9
  printf "%-28s %7d lines %9.4f s\n", "gcc -O0 -c Bulk.c", cl, tg / 1e9
  printf "%-28s %7.1f %%\n", "translator / gcc", 100 * tb / tg }'

echo
echo "Kernels through $cc $flags -O2 (seconds; ratio Oberon / C):"
printf '%-8s %8s %10s %6s %12s %6s\n' kernel C Oberon ratio "Oberon -xta" ratio
mkdir -p checks nochecks
for k in Sieve Swaps Queens MatMul QSort Build; do
  c=$(echo "$k" | tr '[:upper:]' '[:lower:]')
  (cd checks && CFLAGS=-O2 "$brenz" "$here/kernels/Print.Mod" "$here/kernels/$k.Mod" -m) \
    >"$k.log" 2>&1 || fail "$k.Mod does not translate or compile, see $work/$k.log"
  (cd nochecks && CFLAGS=-O2 "$brenz" "$here/kernels/Print.Mod" "$here/kernels/$k.Mod" -mxta) \
    >"$k-xta.log" 2>&1 || fail "$k.Mod -xta does not translate or compile, see $work/$k-xta.log"
  # rounded as the Oberon kernels are, so that both print the same
  $cc -fPIC -g -ffp-contract=off $flags -O2 "$here/kernels/$c.c" -o "$c" -lm \
    || fail "$c.c does not compile"
  want=$("./$c")
  [ "$(checks/$k)" = "$want" ] || fail "$k prints $(checks/$k), C prints $want"
  [ "$(nochecks/$k)" = "$want" ] || fail "$k -xta prints $(nochecks/$k), C prints $want"
  tc='' to='' tx=''
  i=0
  while [ $i -lt $runs ]; do
    tc=$(min "$tc" "$(once "./$c")")
    to=$(min "$to" "$(once "checks/$k")")
    tx=$(min "$tx" "$(once "nochecks/$k")")
    i=$((i + 1))
  done
  awk -v k="$k" -v tc="$tc" -v to="$to" -v tx="$tx" 'BEGIN {
    printf "%-8s %8.3f %10.3f %6.2f %12.3f %6.2f\n", k, tc / 1e9, to / 1e9, to / tc, tx / 1e9, tx / tc }'
done
