# Inputs that once crashed the translator, made it loop, overflow a value or fail without a
# message: each case translates one in a fresh directory and checks the exit status, the
# numbered errors, the messages and what is left on disk. No case may take longer than a
# minute, print more than a bounded amount or show a sanitizer report.
# The environment gives BRENZ, the translator, and VARIANT, its language variant.
. "$(dirname "$0")/../driver/lib.sh"
cases_dir=$(cd "$(dirname "$0")/cases" && pwd)
deep="sh $(dirname "$0")/deep.sh"

# setup NAME: begin a case with the inputs of the folder in its directory.
setup() {
  begin "$1"
  cp "$cases_dir"/*.Mod "$work"
}

# with_sym FILE AS: FILE of the folder becomes the symbol file AS of the case.
with_sym() {
  cp "$cases_dir/$1" "$work/$2"
}

# run STATUS ARG...: the translator runs with ARG in the case's directory and ends with STATUS;
# its output is in $out.
run() {
  want=$1
  shift
  out=$root/$cases.out
  (cd "$work" && exec timeout 60 "$BRENZ" "$@" > "$out" 2>&1 < /dev/null)
  got=$?
  [ "$got" = "$want" ] || fail "exit status $got, expected $want"
  if grep -q 'Sanitizer\|runtime error' "$out"; then
    fail "sanitizer report"
    head -40 "$out"
  fi
  [ "$(wc -c < "$out")" -le 262144 ] || fail "more than 256 KB of output"
}

# errors N...: each error N is reported, and no other.
errors() {
  got=$(grep -o 'err [0-9]*' "$out" | sort -u | sed 's/err //' | sort -n | tr '\n' ' ')
  [ "$got" = "$* " ] || fail "errors $got, expected $*"
}

# says TEXT: the output holds TEXT.
says() {
  grep -qF -- "$1" "$out" || fail "no \"$1\" in the output"
}

# only FILE...: the case's directory holds exactly these files besides the sources.
only() {
  got=$(cd "$work" && ls -A | grep -v '\.Mod$' | tr '\n' ' ')
  want="$*"
  [ "$got" = "${want:+$want }" ] || fail "files $got, expected $*"
}

setup "129 nested procedures: the nesting limit, not a wrapped scope level"
run 1 -Sf nest129.Mod
errors 38 243
for n in 127 128; do
  setup "$n nested procedures"
  $deep procedures $n > "$work/D.Mod"
  if [ $n = 127 ]; then run 0 -Sf D.Mod; else run 1 -Sf D.Mod; errors 38 243; fi
done

for m in arrsize recsize; do
  setup "$m: a type larger than the target's addresses"
  run 1 -Sf $m.Mod
  errors 242
done

setup "ASH by MIN(LONGINT) is an arithmetic shift by 31"
run 0 -f ashmin.Mod
grep -qF "__ASHR(P_x, 31)" "$work/P.c" || fail "P.c: no __ASHR(P_x, 31)"

setup "ASH by a constant of 32 or more overflows"
echo "MODULE P; VAR x: LONGINT; BEGIN x := ASH(x, 32) END P." > "$work/P.Mod"
run 1 -Sf P.Mod
errors 208

# the classic variant has no names of more than 31 characters
if [ "$VARIANT" = full ]; then
  setup "a module name too long for the file system"
  run 2 -Sf longname.Mod
  says "-- file not registered: "
  says " to Maaaa"
  says "errno = 36"
  only
fi

for f in M.sym M.h M.c; do
  setup "a directory in the way of $f"
  echo "MODULE M; VAR x*: INTEGER; END M." > "$work/M.Mod"
  mkdir "$work/$f"
  run 2 -Sf M.Mod
  says "-- file not registered: "
  says " to $f errno = 21"
  [ -z "$(find "$work" -name '.tmp.*')" ] || fail "a temporary file remains"
done

# Damaged symbol files: file, its name as an import, the module that imports it, options.
while read -r file as importer opts; do
  setup "$file imported by $importer"
  (cd "$work" && "$BRENZ" -Sf Exp.Mod > /dev/null)
  with_sym "$file" "$as"
  run 1 "$opts" "$importer"
  errors 151
done <<'EOF'
cycle-TypSize.Exp.sym Exp.sym Exp.Mod -Sfs
cycle-TypSize2.Mid.sym Mid.sym Top.Mod -Sf
cycle-NofPtrs.Exp.sym Exp.sym Mid.Mod -Sf
null-Ident.Mid.sym Mid.sym Top.Mod -Sf
negate-import.Exp.sym Exp.sym Imp.Mod -Sf
size-overflow.Exp.sym Exp.sym Imp.Mod -Sf
described-twice.Exp.sym Exp.sym Imp.Mod -Sf
pointer-to-itself.Exp.sym Exp.sym Imp.Mod -Sf
redefined-signature.Exp.sym Exp.sym Imp.Mod -Sf
alias-of-nil.Exp.sym Exp.sym Imp.Mod -Sf
EOF

setup "a symbol file describing another module"
(cd "$work" && "$BRENZ" -Sf Exp.Mod > /dev/null && cp Exp.sym Mid.sym)
run 1 -Sf Top.Mod
errors 151

# Deep nesting and long chains: a numbered error, never a stack overflow; 990 levels work.
setup "sums of 90 terms nested 450 deep: a tree deeper than the source's nesting"
$deep chains 450 > "$work/D.Mod"
run 1 -Sf D.Mod
errors 243
setup "sums of 90 terms nested 27 deep: a tree of about 2450 levels"
$deep chains 27 > "$work/D.Mod"
run 0 -Sf D.Mod
for kind in parens calls sum product not set statements records arrays guards; do
  setup "$kind nested 100000 deep"
  $deep $kind 100000 > "$work/D.Mod"
  run 1 -Sf D.Mod
  says "err 243" # first; errors about the skipped end of the module may follow
  [ "$(grep -o 'err [0-9]*' "$out" | head -1)" = "err 243" ] || fail "243 is not the first error"
done
for kind in sum not set statements records arrays guards; do
  setup "$kind nested 990 deep"
  $deep $kind 990 > "$work/D.Mod"
  run 0 -Sf D.Mod
done
setup "parentheses nested 490 deep"
$deep parens 490 > "$work/D.Mod"
run 0 -Sf D.Mod

setup "a string of 100000 characters: one error, the scanner goes on after it"
awk 'BEGIN { printf "MODULE P; CONST s = \""; for (i = 0; i < 100000; i++) printf "a";
  printf "\"; VAR x: UNDEF; END P.\n" }' > "$work/P.Mod"
run 1 -Sf P.Mod
errors 0 241

setup "thousands of errors on one line: the first hundred shown"
awk 'BEGIN { printf "MODULE P; BEGIN "; for (i = 0; i < 20000; i++) printf "x := 1; ";
  printf "END P.\n" }' > "$work/P.Mod"
run 1 -Sf P.Mod
errors 0
says "further errors and warnings not shown"
[ "$(grep -c 'err 0' "$out")" = 100 ] || fail "not 100 errors shown"

# Sources and symbol files that are not regular files are refused at once.
setup "a device, a FIFO and a directory as sources"
mkfifo "$work/F.Mod"
mkdir "$work/D.Mod"
for src in /dev/zero F.Mod D.Mod; do
  run 1 -Sf $src
  says "$src not found"
done
for kind in device fifo directory; do
  setup "a $kind as a symbol file"
  case $kind in
  device) ln -s /dev/zero "$work/Exp.sym" ;;
  fifo) mkfifo "$work/Exp.sym" ;;
  directory) mkdir "$work/Exp.sym" ;;
  esac
  run 1 -Sf Imp.Mod
  errors 152
done

[ $failures -eq 0 ] || { echo "$failures of $cases cases failed"; exit 1; }
echo "$cases cases passed"
