# Stored formats, byte for byte the same whichever byte order the translator
# runs on: symbol files (one fixture per language variant, written by the
# armv6j_hardfp and the powerpc translator) and sources in the text-block and
# document formats.
. "$(dirname "$0")/lib.sh"
dir=$(cd "$(dirname "$0")/stored" && pwd)

# symbols VARIANT TRANSLATOR TARGET: Base.sym and Fixture.sym as VARIANT.hex
# shows them, byte by byte; then Check reads them back. TARGET: the lines
# that begin every run of the translator.
symbols() {
  begin "$1: the bytes of symbol files with an object of every kind, read back"
  cp "$dir"/*.Mod "$work"
  expect 0 sh -c '"$0" -fS Base.Mod Fixture.Mod > /dev/null || exit
    for f in Base.sym Fixture.sym; do echo "$f"; od -An -v -tx1 "$f"; done' "$2" < "$dir/$1.hex"
  # each ASSERT of Check is decided while translating: error 99 if false
  expect_sized 0 "$2" -fS Check.Mod <<EOF
$3
Check.Mod  translating Check  new symbol file    N
EOF
}

symbols full "$BRENZ_ARMV6J" " GNU armv6j_hardfp target"
symbols classic "$BRENZ_POWERPC" " GNU powerpc target
not using brenz.par file"

# le32 N: the four bytes of N, least significant first.
le32() {
  # shellcheck disable=SC2059 # the format is the octal escapes
  printf "$(printf '\\%03o\\%03o\\%03o\\%03o' $(($1 & 255)) $(($1 >> 8 & 255)) \
    $(($1 >> 16 & 255)) $(($1 >> 24 & 255)))"
}

# block FIRST REST: a text block of two runs in two fonts and colours,
# holding the characters FIRST and then REST.
block() {
  runs=$(( (1 + 17 + 2 + 4) + (1 + 18 + 2 + 4) ))
  printf '\360\001'
  le32 $((2 + 4 + runs + 1 + 4))
  printf '\001Syntax10.Scn.Fnt\000\017\000'
  le32 ${#1}
  printf '\002Syntax10b.Scn.Fnt\000\003\376'
  le32 ${#2}
  printf '\000'
  le32 $((${#1} + ${#2}))
  printf '%s%s' "$1" "$2"
}

# document TEXT: a document of TEXT, its header padded with zeros.
document() {
  printf '\367\007'
  head -c 26 /dev/zero
  le32 40
  head -c 30 /dev/zero
  le32 ${#1}
  printf '%s' "$1"
}

first="MODULE T; CONST c* = 12345; "
rest="TYPE R* = RECORD x*: LONGREAL END; END T."

# same_as_plain: translates the plain text of T, then the file "source" as
# T.Mod, and compares the outputs of the two.
same_as_plain() {
  printf '%s%s' "$first" "$rest" | put T.Mod
  (cd "$work" && "$BRENZ_ARMV6J" -fS T.Mod > /dev/null && mkdir plain && mv T.c T.h T.sym plain)
  mv "$work/source" "$work/T.Mod"
  expect_sized 0 "$BRENZ_ARMV6J" -fS T.Mod <<'EOF'
 GNU armv6j_hardfp target
T.Mod  translating T  new symbol file    N
EOF
  for f in T.c T.h T.sym; do
    cmp -s "$work/$f" "$work/plain/$f" || fail "$f differs from the plain text's"
  done
}

begin "text block: the same C and symbol file as from the plain text"
block "$first" "$rest" | put source
same_as_plain

begin "document: the same C and symbol file as from the plain text"
document "$first$rest" | put source
same_as_plain

begin "text block: an error in the second run, at its position among the characters"
block "$first" "TYPE R* = RECORD x*: LONGREAL END END T." | put T.Mod
expect 1 "$BRENZ_ARMV6J" -f T.Mod <<'EOF'
 GNU armv6j_hardfp target
T.Mod  translating T

  MODULE T; CONST c* = 12345; TYPE R* = RECORD x*: LONGREAL END END T.
                                                              ^
    pos    61  err 39  ';' missing
EOF

finish
