# Outputs appear only complete: a translation killed at a random moment (SIGKILL or SIGINT),
# or one whose writes fail, leaves each of M.c, M.h and M.sym as it was before or as the
# complete new output, never anything between; after SIGINT or a failing write no temporary
# file remains, after SIGKILL temporary files are the only residue.
# The environment gives BRENZ, the translator, and RUNS, the number of kills (default 200).
. "$(dirname "$0")/../driver/lib.sh"
runs=${RUNS:-200}
outputs="M.c M.h M.sym"

# module VERSION: a module M with 1500 exported procedures; version 2 exports one more variable.
module() {
  awk -v v="$1" 'BEGIN {
    print "MODULE M; VAR x*: LONGINT;"; if (v == 2) print "VAR extra*: LONGINT;";
    for (i = 0; i < 1500; i++) {
      printf "PROCEDURE P%d*(a: LONGINT): LONGINT; VAR b: ARRAY 8 OF LONGINT;\n", i
      printf "BEGIN b[0] := a * %d; x := x + b[0] DIV 3; RETURN b[0] + x END P%d;\n", v * 7 + i, i }
    print "END M." }'
}

# The outputs of both versions, each made in a directory of its own.
for v in 1 2; do
  mkdir "$root/v$v"
  module $v > "$root/v$v/M.Mod"
  (cd "$root/v$v" && "$BRENZ" -Sfs M.Mod > /dev/null) || fail "version $v not translated"
done
for f in $outputs; do
  cmp -s "$root/v1/$f" "$root/v2/$f" && fail "$f: the versions do not differ"
done

# check WHAT: each output in the working directory is the complete one of version 1 or 2.
check() {
  for f in $outputs; do
    if cmp -s "$work/$f" "$root/v1/$f"; then :
    elif cmp -s "$work/$f" "$root/v2/$f"; then :
    else fail "$1: $f is neither the previous nor the new output"; fi
  done
}

# temporaries: the temporary files in the working directory.
temporaries() {
  (cd "$work" && ls -A | grep '^\.tmp\.')
}

# The translation of version 2 over the outputs of version 1 takes about this long (ms).
begin "timing"
cp "$root"/v1/* "$work"
cp "$root/v2/M.Mod" "$work"
start=$(date +%s%N)
(cd "$work" && "$BRENZ" -Sfs M.Mod > /dev/null)
span=$((($(date +%s%N) - start) / 1000000 + 1))
check timing

killed=0
interrupted=0
i=0
while [ $i -lt "$runs" ]; do
  i=$((i + 1))
  sig=KILL
  [ $((i % 2)) = 0 ] && sig=INT
  begin "SIG$sig after a random delay"
  cp "$root"/v1/* "$work"
  cp "$root/v2/M.Mod" "$work"
  delay=$(($(od -An -N2 -tu2 /dev/urandom) % (span + span / 4 + 1)))
  (cd "$work" && exec "$BRENZ" -Sfs M.Mod > /dev/null 2>&1) &
  pid=$!
  sleep "$(printf '%d.%03d' $((delay / 1000)) $((delay % 1000)))"
  kill -s $sig $pid 2> /dev/null
  wait $pid 2> /dev/null
  status=$?
  check "SIG$sig after $delay ms"
  [ -z "$(cd "$work" && ls -A | grep -v '^\.tmp\.' | grep -v '^M\.\(Mod\|c\|h\|sym\)$')" ] ||
    fail "SIG$sig after $delay ms: other files than outputs and temporary files"
  case $sig:$status in
  KILL:137) killed=$((killed + 1)) ;;
  INT:2) interrupted=$((interrupted + 1))
    [ -z "$(temporaries)" ] || fail "SIGINT after $delay ms: temporary files remain" ;;
  INT:130) ;; # before the translator's handlers were in place: it had not begun
  *:0) ;;
  *) fail "SIG$sig after $delay ms: exit status $status" ;;
  esac
done
echo "$runs runs: $killed killed, $interrupted interrupted, the rest finished"

# A failing write: the file size limit stops the body, the largest output, in its writing.
begin "a write fails"
cp "$root"/v1/* "$work"
cp "$root/v2/M.Mod" "$work"
limit=$(($(wc -c < "$root/v2/M.c") / 1024))
(cd "$work" && trap '' XFSZ && ulimit -f $((limit * 2 / 3)) &&
  exec "$BRENZ" -Sfs M.Mod > "$root/write.out" 2>&1)
status=$?
[ $status = 2 ] || fail "exit status $status, expected 2"
grep -q -- "-- error in writing file: M.c errno = 27" "$root/write.out" ||
  fail "no message of the failing write"
check "a failing write"
cmp -s "$work/M.c" "$root/v1/M.c" || fail "M.c replaced"
[ -z "$(temporaries)" ] || fail "a failing write leaves temporary files"

finish
