# Source files named on the command line: missing, empty, too long a name,
# translated ones, and a C compiler that fails.
. "$(dirname "$0")/lib.sh"
B=$BRENZ_X86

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

begin "found files are translated one after the other"
echo "MODULE A; END A." | put A.Mod
echo "MODULE B; END B." | put B.Mod
expect_sized 0 "$B" -fS A.Mod B.Mod <<'EOF'
GNU x86 target
A.Mod  translating A  new symbol file    N
B.Mod  translating B  new symbol file    N
EOF
files "A.Mod A.c A.h A.sym B.Mod B.c B.h B.sym "

begin "a failing C compiler stops the run with status 1"
echo "MODULE A; END A." | put A.Mod
echo "MODULE B; END B." | put B.Mod
stand_in=$root/failing-cc
mkdir "$stand_in"
printf '#!/bin/sh\nexit 1\n' > "$stand_in/i686-linux-gnu-gcc"
chmod +x "$stand_in/i686-linux-gnu-gcc"
expect_sized 1 env PATH="$stand_in:$PATH" "$B" -f A.Mod B.Mod <<'EOF'
GNU x86 target
A.Mod  translating A  new symbol file    N
EOF
files "A.Mod A.c A.h A.sym B.Mod "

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
