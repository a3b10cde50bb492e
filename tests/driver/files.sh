# Source files named on the command line: missing, empty, too long a name,
# and a found one, which this build cannot translate yet.
. "$(dirname "$0")/lib.sh"
B=$BRENZ_X86
NOFRONT=" --- brenz: internal error: this build has no front end"

begin "a missing file ends the run with status 1"
echo "MODULE B; END B." | put B.Mod
expect 1 "$B" Missing.Mod B.Mod <<'EOF'
GNU x86 target
Missing.Mod not found
EOF
files "B.Mod "

begin "an empty file counts as not found"
put Empty.Mod < /dev/null
expect 1 "$B" -x Empty.Mod <<'EOF'
GNU x86 target
Empty.Mod not found
EOF

begin "a found file is an internal error and leaves no files"
echo "MODULE A; END A." | put A.Mod
echo "MODULE B; END B." | put B.Mod
expect 2 "$B" A.Mod B.Mod <<EOF
GNU x86 target
A.Mod  translating$NOFRONT
EOF
files "A.Mod B.Mod "

long255=$(printf '%0255d' 0 | tr 0 a)
begin "a name of 255 characters is used"
expect 1 "$B" "$long255" <<EOF
GNU x86 target
$long255 not found
EOF

begin "a longer name is refused, never cut"
echo "MODULE A; END A." | put "$long255"
expect 1 "$B" "${long255}b" <<EOF
GNU x86 target
${long255}b not translated: name longer than 255 characters
EOF

finish
