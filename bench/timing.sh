# Timing helpers of the benchmark scripts, which source this file.

# once CMD...: the nanoseconds of one run of CMD, its output discarded.
once() {
  s=$(date +%s%N)
  "$@" >/dev/null 2>&1
  e=$(date +%s%N)
  echo $((e - s))
}

# min T NS: NS if T is empty or larger, else T.
min() {
  if [ -z "$1" ] || [ "$2" -lt "$1" ]; then echo "$2"; else echo "$1"; fi
}
