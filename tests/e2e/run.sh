# run.sh CASE.Mod: translates, compiles, links and runs one end-to-end case in a fresh
# directory and compares the program's output, followed by "exit" and its status, with
# CASE.out. Lines at the top of the case direct the run:
#   (* brenz ARGS *)          a translator run with these arguments (the program is linked here)
#   (* present FILE TEXT *)   the generated FILE contains TEXT
#   (* absent FILE TEXT *)    the generated FILE does not contain TEXT
#   (* clang FILE *)          clang accepts the generated FILE without a warning, and as the
#                             compilers of today do, which refuse incompatible pointers and
#                             implicit declarations
#   (* clangknr FILE *)       clang accepts the generated K&R FILE, whose calls have no prototypes,
#                             without a warning
#   (* run ARGS *)            the program's arguments
#   (* env NAME=VALUE *)      a variable of the program's environment
#   (* variant NAME *)        the case is run only in builds of this language variant (full or
#                             classic); CMake reads this line
#   (* levels FLAGS *)        further CFLAGS to run the case with, besides none and -O2; CMake
#                             reads this line
# A translator run fails the case when the C compiler or the linker warns in its log: generated
# C and the runtime header draw no warning from valid code.
# The program reads CASE.in when there is one, else nothing; OBERON and MODULES are unset.
# Where BYTE_ORDER is BIG_ENDIAN, CASE.big-endian.out replaces CASE.out when there is one: the
# output of a case that shows bytes in the order they lie in memory.
# The environment gives BRENZ, the translator, RUNTIME_INCLUDE, the runtime header directory,
# CLANG_TARGET, clang's name of the target (the clang lines are skipped without it),
# MODULES_DIR, a directory whose modules are copied next to the case (optional), and
# TARGET_RUN, the words that run a program of the target here (empty for a native one). With
# them, the program is moved to the directory TARGET_BIN, and TARGET_EXEC takes its place
# under its name, so that the program runs under TARGET_RUN wherever a shell starts it.

case_file=$1
dir=$(cd "$(dirname "$case_file")" && pwd)
name=$(basename "$case_file" .Mod)
work=$(mktemp -d "${TMPDIR:-/tmp}/brenz-e2e.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
if [ -n "$MODULES_DIR" ]; then cp "$MODULES_DIR"/*.Mod "$work"; fi
cp "$case_file" "$work"
cd "$work" || exit 1

status=0
fail() {
  echo "FAIL: $name: $1"
  status=1
}

directives=$(sed -n 's/^(\* \([a-z]*\) \(.*\) \*)$/\1 \2/p' "$name.Mod")
echo "$directives" | while read -r kind args; do
  case $kind in
  brenz)
    # shellcheck disable=SC2086
    if ! "$BRENZ" $args > translate.log 2>&1; then
      cat translate.log
      echo "FAIL: $name: brenz $args"
      exit 1
    fi
    if grep -q ': warning:' translate.log; then
      grep -A 3 ': warning:' translate.log
      echo "FAIL: $name: brenz $args: the C compiler warns"
      exit 1
    fi ;;
  present | absent)
    file=${args%% *}
    text=${args#* }
    if grep -qF -- "$text" "$file"; then found=present; else found=absent; fi
    if [ "$found" != "$kind" ]; then
      echo "FAIL: $name: $file: \"$text\" is $found"
      exit 1
    fi ;;
  clang | clangknr)
    [ -n "$CLANG_TARGET" ] || continue
    strict="-Werror=implicit-int -Werror=implicit-function-declaration"
    if [ "$kind" = clang ]; then
      strict="$strict -Werror=incompatible-pointer-types -Werror=int-conversion"
    fi
    # shellcheck disable=SC2086
    if ! clang --target="$CLANG_TARGET" -fsyntax-only $strict -I "$RUNTIME_INCLUDE" "$args" \
      > clang.log 2>&1 || grep -q ': warning:' clang.log; then
      cat clang.log
      echo "FAIL: $name: $kind $args"
      exit 1
    fi ;;
  esac
done || status=1

if [ $status -eq 0 ] && [ -n "$TARGET_RUN" ]; then
  TARGET_BIN=$(mktemp -d "${TMPDIR:-/tmp}/brenz-e2e-bin.XXXXXX") || exit 1
  export TARGET_BIN
  trap 'rm -rf "$work" "$TARGET_BIN"' EXIT
  mv "$name" "$TARGET_BIN/$name"
  cp "$TARGET_EXEC" "$name"
fi

if [ $status -eq 0 ]; then
  args=$(sed -n 's/^(\* run \(.*\) \*)$/\1/p' "$name.Mod")
  vars=$(sed -n 's/^(\* env \(.*\) \*)$/\1/p' "$name.Mod")
  input=/dev/null
  if [ -f "$dir/$name.in" ]; then input="$dir/$name.in"; fi
  # shellcheck disable=SC2086
  env -u OBERON -u MODULES $vars ./"$name" $args < "$input" > actual.out 2>&1
  echo "exit $?" >> actual.out
  if [ -n "$TARGET_RUN" ]; then
    # the emulator's own notice when a program it runs dies of a signal
    sed -z 's/qemu: uncaught target signal [0-9]* ([^)]*) - core dumped\n//g' actual.out > run.out
    mv run.out actual.out
  fi
  expected=$dir/$name.out
  if [ "$BYTE_ORDER" = BIG_ENDIAN ] && [ -f "$dir/$name.big-endian.out" ]; then
    expected=$dir/$name.big-endian.out
  fi
  if ! diff "$expected" actual.out > diff.out; then
    fail "output differs"
    cat diff.out
  fi
fi
exit $status
