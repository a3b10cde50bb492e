# SIGINT, SIGQUIT and SIGILL end a run with status 2. The source is a FIFO
# without a writer, so the run waits in reading it until the signal comes.
. "$(dirname "$0")/lib.sh"
B=$BRENZ_X86

for sig in INT QUIT ILL; do
  begin "SIG$sig: status 2"
  mkfifo "$work/Slow.Mod"
  (cd "$work" && exec "$B" Slow.Mod > "$root/$cases.out" < /dev/null) &
  pid=$!
  # The target line is out once the handlers are in place.
  tries=0
  until grep -q target "$root/$cases.out" 2> /dev/null || [ $tries = 600 ]; do
    sleep 0.1
    tries=$((tries + 1))
  done
  kill -s "$sig" "$pid"
  wait "$pid"
  compare $? 2 <<'EOF'
GNU x86 target
EOF
  files "Slow.Mod "
done

finish
