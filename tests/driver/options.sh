# Option letters before and after source files: warnings, the per-file scan
# and the letters that act globally only.
. "$(dirname "$0")/lib.sh"
B=$BRENZ_X86

begin "only options: every letter but P and V, and a lone minus"
expect 0 "$B" -mMseilkrxaptScfFv - <<'EOF'
GNU x86 target
EOF

begin "unknown letters are reported and the rest is scanned"
expect 0 "$B" -qx -Z1 -xx <<'EOF'
  warning: option -q ignored
  warning: option -Z ignored
  warning: option -1 ignored
GNU x86 target
EOF

begin "options after a file are scanned for that file"
echo "MODULE A; END A." | put A.Mod
expect_sized 0 "$B" -fS A.Mod -q -m <<'EOF'
GNU x86 target
A.Mod  translating  warning: option -q ignored
 A  main program    N
EOF
files "A.Mod A.c "

begin "P and V after a file have no effect"
echo "MODULE A; END A." | put A.Mod
expect_sized 0 "$B" -fS A.Mod -PV <<'EOF'
GNU x86 target
A.Mod  translating A  new symbol file    N
EOF

finish
