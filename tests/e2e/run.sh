# run.sh CASE.Mod: translates, compiles, links and runs one end-to-end case in a fresh
# directory and compares the program's output, followed by "exit" and its status, with
# CASE.out. Lines at the top of the case direct the run:
#   (* brenz ARGS *)          a translator run with these arguments (the program is linked here)
#   (* present FILE TEXT *)   the generated FILE contains TEXT
#   (* absent FILE TEXT *)    the generated FILE does not contain TEXT
#   (* clang FILE *)          clang accepts the generated FILE as the compilers of today do,
#                             which refuse incompatible pointers and implicit declarations
#   (* clangknr FILE *)       clang accepts the generated K&R FILE, whose calls have no prototypes
# The environment gives BRENZ, the translator, RUNTIME_INCLUDE, the runtime header directory,
# and CLANG_TARGET, clang's name of the target (the clang lines are skipped without it).

case_file=$1
dir=$(cd "$(dirname "$case_file")" && pwd)
name=$(basename "$case_file" .Mod)
work=$(mktemp -d "${TMPDIR:-/tmp}/brenz-e2e.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cp "$dir"/../lib/*.Mod "$case_file" "$work"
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
    if ! clang --target="$CLANG_TARGET" -fsyntax-only -Wno-everything $strict \
      -I "$RUNTIME_INCLUDE" "$args"; then
      echo "FAIL: $name: $kind $args"
      exit 1
    fi ;;
  esac
done || status=1

if [ $status -eq 0 ]; then
  ./"$name" > actual.out 2>&1
  echo "exit $?" >> actual.out
  if ! diff "$dir/$name.out" actual.out > diff.out; then
    fail "output differs"
    cat diff.out
  fi
fi
exit $status
