# SIGINT, SIGQUIT and SIGILL end a run with status 2 and leave no file behind.
# The run writes its diagnostics into a pipe that is not read until the signal
# has come, so it waits in writing them while the signal arrives.
. "$(dirname "$0")/lib.sh"
B=$BRENZ_X86

# 200 long lines with an error each: more diagnostics than a pipe holds.
awk 'BEGIN { print "MODULE Slow; BEGIN";
  for (i = 0; i < 200; i++) { printf "x := 1; (*"; for (j = 0; j < 1000; j++) printf "-";
    print "*)" }
  print "END Slow." }' > "$root/Slow.Mod"

for sig in INT QUIT ILL; do
  begin "SIG$sig: status 2"
  cp "$root/Slow.Mod" "$work"
  pipe=$root/$cases.pipe
  mkfifo "$pipe"
  exec 3<> "$pipe"
  (cd "$work" && exec "$B" -f Slow.Mod > "$pipe" < /dev/null 3>&-) &
  pid=$!
  tries=0
  until grep -q pipe_write "/proc/$pid/wchan" 2> /dev/null || [ $tries = 600 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  kill -s "$sig" "$pid"
  exec 4< "$pipe"
  cat <&4 3>&- > "$root/$cases.out" &
  reader=$!
  exec 3>&- 4<&-
  wait "$pid"
  status=$?
  wait "$reader"
  [ "$status" = 2 ] || fail "exit status $status, expected 2"
  [ "$(head -1 "$root/$cases.out")" = "GNU x86 target" ] || fail "no target line"
  files "Slow.Mod "
done

finish
