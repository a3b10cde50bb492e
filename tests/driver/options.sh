# Option letters before and after source files, as far as they show without
# a front end: warnings, the per-file scan and the letters that act globally only.
. "$(dirname "$0")/lib.sh"
B=$BRENZ_X86
NOFRONT=" --- brenz: internal error: this build has no front end"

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
expect 2 "$B" -f A.Mod -q -m <<EOF
GNU x86 target
A.Mod  translating  warning: option -q ignored
$NOFRONT
EOF
files "A.Mod "

begin "P and V after a file have no effect"
echo "MODULE A; END A." | put A.Mod
expect 2 "$B" A.Mod -PV <<EOF
GNU x86 target
A.Mod  translating$NOFRONT
EOF

finish
