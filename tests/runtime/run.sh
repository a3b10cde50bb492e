#!/bin/sh
# run.sh STATUS OUTPUT PROGRAM [ARG...]: runs PROGRAM and checks that it exits with STATUS
# and writes exactly OUTPUT (trailing line feeds aside) to standard output.
status=$1
expected=$2
shift 2
output=$("$@")
actual=$?
ok=1
if [ "$actual" != "$status" ]; then
  echo "exit status $actual, expected $status"
  ok=0
fi
if [ "$output" != "$expected" ]; then
  echo "output:"
  echo "$output"
  echo "expected:"
  echo "$expected"
  ok=0
fi
[ $ok = 1 ]
