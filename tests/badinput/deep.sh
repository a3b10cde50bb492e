# deep.sh KIND N: a module whose KIND of construct is nested (or chained) N deep, on stdout.
kind=$1
n=$2
rep() { awk -v n="$n" -v s="$1" 'BEGIN { for (i = 0; i < n; i++) printf "%s", s }'; }
case $kind in
parens) printf 'MODULE P; VAR x: LONGINT; BEGIN x := '; rep '('; printf '1'; rep ')'; printf ' END P.\n' ;;
calls) printf 'MODULE P; VAR x: LONGINT;\nPROCEDURE F(i: LONGINT): LONGINT; BEGIN RETURN i END F;\nBEGIN x := '
  rep 'F('; printf '1'; rep ')'; printf ' END P.\n' ;;
chains) # each level a sum of 90 terms whose first term is the next level
  printf 'MODULE P; VAR x: LONGINT; BEGIN x := '; rep '('; printf '1'
  rep "$(awk 'BEGIN { for (i = 0; i < 90; i++) printf " + x"; printf ")" }')"; printf ' END P.\n' ;;
sum) printf 'MODULE P; VAR x: LONGINT; BEGIN x := 1'; rep ' + x'; printf ' END P.\n' ;;
product) printf 'MODULE P; VAR x: LONGINT; BEGIN x := 1'; rep ' * x'; printf ' END P.\n' ;;
not) printf 'MODULE P; VAR b: BOOLEAN; BEGIN b := '; rep '~'; printf 'b END P.\n' ;;
set) printf 'MODULE P; VAR s: SET; i: LONGINT; BEGIN s := {i'; rep ', i'; printf '} END P.\n' ;;
statements) printf 'MODULE P; VAR x: LONGINT; BEGIN '; rep 'IF x > 0 THEN '; printf 'x := 0'; rep ' END'; printf ' END P.\n' ;;
records) printf 'MODULE P; TYPE T = '; rep 'RECORD a: '; printf 'CHAR'; rep ' END'; printf '; END P.\n' ;;
arrays) printf 'MODULE P; TYPE T = ARRAY 1'; rep ', 1'; printf ' OF CHAR; END P.\n' ;;
guards) printf 'MODULE P; TYPE R = RECORD END; T = POINTER TO R; VAR p: T; BEGIN p := p'; rep '(T)'; printf ' END P.\n' ;;
procedures) printf 'MODULE P;\n'; i=0
  while [ $i -lt "$n" ]; do printf 'PROCEDURE P%d;\n' $i; i=$((i + 1)); done
  while [ $i -gt 0 ]; do i=$((i - 1)); printf 'BEGIN END P%d;\n' $i; done
  printf 'END P.\n' ;;
*) echo "deep.sh: unknown kind $kind" >&2; exit 2 ;;
esac
