# Symbol files through the driver: new, unchanged, extended with option e,
# refused changes, and a replacement with option s.
. "$(dirname "$0")/lib.sh"
B=$BRENZ_X86

begin "an unchanged interface leaves the symbol file alone"
echo "MODULE A; VAR x*: INTEGER; END A." | put A.Mod
expect_sized 0 "$B" -fS A.Mod <<'EOF'
GNU x86 target
A.Mod  translating A  new symbol file    N
EOF
cp "$work/A.sym" "$root/A.sym.first"
touch -d 2000-01-01 "$work/A.sym"
expect_sized 0 "$B" -fS A.Mod <<'EOF'
GNU x86 target
A.Mod  translating A    N
EOF
cmp -s "$work/A.sym" "$root/A.sym.first" || fail "symbol file rewritten"
[ -z "$(find "$work/A.sym" -newermt 2000-01-02)" ] || fail "symbol file touched"

begin "an added export needs option e"
echo "MODULE A; VAR x*: INTEGER; END A." | put A.Mod
(cd "$work" && "$B" -fS A.Mod > /dev/null)
cp "$work/A.sym" "$root/A.sym.first"
echo "MODULE A; VAR x*, y*: INTEGER; END A." | put A.Mod
expect 1 "$B" -fS A.Mod <<'EOF'
GNU x86 target
A.Mod  translating A

  MODULE A; VAR x*, y*: INTEGER; END A.
                               ^
  y is new, compile with option e
EOF
cmp -s "$work/A.sym" "$root/A.sym.first" || fail "refused symbol file registered"
expect_sized 0 "$B" -fS A.Mod -e <<'EOF'
GNU x86 target
A.Mod  translating A  extended symbol file    N
EOF

begin "a changed export needs option s"
echo "MODULE A; VAR x*: INTEGER; END A." | put A.Mod
(cd "$work" && "$B" -fS A.Mod > /dev/null)
echo "MODULE A; VAR x*: LONGINT; END A." | put A.Mod
expect 1 "$B" -fS A.Mod <<'EOF'
GNU x86 target
A.Mod  translating A

  MODULE A; VAR x*: LONGINT; END A.
                           ^
  x is redefined, compile with option s
EOF
expect_sized 0 "$B" -fS A.Mod -s <<'EOF'
GNU x86 target
A.Mod  translating A  new symbol file    N
EOF

finish
