#!/bin/sh
# Translates the case NAME of this directory with the translator $BRENZ and compares its log
# with NAME.log. The first line of NAME.Mod may give the arguments, as "(* args: ... *)";
# they default to "-Sf NAME.Mod". Every module of the directory is in the working directory.
# In the log the target line is left out (and the note on the parameter file that the classic
# variant prints after it on every run), the byte count that ends the line of a translated
# module is shown as N, and a last line "exit STATUS" gives the translator's exit status.
set -u
dir=$(dirname "$0")
name=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/brenz-front.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cp "$dir"/*.Mod "$work"
args=$(sed -n '1s/^(\* args: \(.*\) \*)$/\1/p' "$dir/$name.Mod")
[ -n "$args" ] || args="-Sf $name.Mod"
(
  cd "$work" || exit 1
  # shellcheck disable=SC2086 # the arguments are words
  "$BRENZ" $args < /dev/null
  echo "exit $?"
) | sed -e '1{/ target$/d;}' -e '2{/^not using brenz.par file$/d;}' -e 's/    [0-9][0-9]*$/    N/' > "$work/actual"
diff -u "$dir/$name.log" "$work/actual"
