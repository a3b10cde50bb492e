# Helpers of the end-to-end groups: every case runs a translator in a fresh
# working directory and compares its standard output and exit status.
# ESC is shown as "~" in expected outputs.

root=$(mktemp -d "${TMPDIR:-/tmp}/brenz-driver.XXXXXX") || exit 1
trap 'rm -rf "$root"' EXIT
failures=0
cases=0

# begin NAME: a fresh, empty working directory $work for the case NAME.
begin() {
  case_name=$1
  cases=$((cases + 1))
  work=$root/$cases
  mkdir "$work"
}

# put FILE: standard input becomes FILE in the working directory.
put() {
  cat > "$work/$1"
}

fail() {
  echo "FAIL: $case_name: $1"
  failures=$((failures + 1))
}

# expect STATUS PROGRAM ARG...: runs PROGRAM in the working directory; its
# output must equal standard input and its exit status must be STATUS.
expect() {
  want=$1
  shift
  (cd "$work" && exec "$@" > "$root/$cases.out" < /dev/null)
  compare $? "$want"
}

# expect_sized STATUS PROGRAM ARG...: like expect, with the byte count that
# ends the log line of a translated module shown as "N".
expect_sized() {
  want=$1
  shift
  (cd "$work" && exec "$@" < /dev/null > "$root/$cases.raw")
  status=$?
  sed 's/    [0-9][0-9]*$/    N/' "$root/$cases.raw" > "$root/$cases.out"
  compare $status "$want"
}

# compare GOT WANT: the case ended with status GOT, its output is in
# $root/$cases.out; standard input is the expected output.
compare() {
  got=$1
  want=$2
  cat > "$root/$cases.expected"
  tr '\033' '~' < "$root/$cases.out" > "$root/$cases.actual"
  [ "$got" = "$want" ] || fail "exit status $got, expected $want"
  cmp -s "$root/$cases.expected" "$root/$cases.actual" || {
    fail "output differs"
    diff -u "$root/$cases.expected" "$root/$cases.actual"
  }
}

# files LIST: the working directory holds exactly the files of LIST.
files() {
  got=$(cd "$work" && ls -A | tr '\n' ' ')
  [ "$got" = "$1" ] || fail "files '$got', expected '$1'"
}

finish() {
  echo "$cases cases, $failures failed"
  [ "$failures" = 0 ]
}
