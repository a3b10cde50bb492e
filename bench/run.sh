#!/bin/sh
# run.sh HEAP_PROGRAM MALLOC_PROGRAM: binary trees of depth 16 to 20 with both, printing
# seconds, peak resident memory and the ratios runtime heap / malloc.
heap=$1
malloc=$2
printf '%5s %10s %10s %6s %12s %12s %6s\n' depth "heap s" "malloc s" ratio "heap KB" "malloc KB" ratio
for depth in 16 17 18 19 20; do
  set -- $("$heap" $depth) $("$malloc" $depth)
  if [ "$1" != "$4" ]; then
    echo "depth $depth: check $1 differs from $4"
    exit 1
  fi
  awk -v d=$depth -v ht="$2" -v hm="$3" -v mt="$5" -v mm="$6" 'BEGIN {
    printf "%5d %10.3f %10.3f %6.2f %12d %12d %6.2f\n", d, ht, mt, ht / mt, hm, mm, hm / mm }'
done
