# The parameter file brenz.par with option P: read in its fixed order,
# warnings 156 and 157, and the stop with status 1 after them.
. "$(dirname "$0")/lib.sh"
B=$BRENZ_X86

# A complete file for the full variant; the classic one reads its first 12 lines.
good() {
  cat <<'EOF'
CHAR 1 1
BOOLEAN 1 1
SHORTINT 1 1
INTEGER 2 2
LONGINT 4 4
SET 4 4
REAL 4 4
LONGREAL 8 8
PTR 4 4
PROC 4 4
RECORD 1 4
ENDIAN 1 0
SYSTEM.INT8 1 1
SYSTEM.INT16 2 2
SYSTEM.INT32 4 4
SYSTEM.INT64 16 8
EOF
}

begin "missing file: warning 156 in colour, then status 1"
expect 1 "$B" -P A.Mod <<'EOF'

  pos     0~[35m  warning ~[0m156  parameter file not found
EOF

begin "empty file with V: the note, warning 156, status 1"
put brenz.par < /dev/null
expect 1 "$B" -PVf <<'EOF'
loading type sizes from brenz.par

  pos     0  warning 156  parameter file not found
EOF

begin "first line BOOLEAN 1 1: warning 157 for the missing CHAR line only"
good | sed 1d | put brenz.par
expect 1 "$B" -Pf <<'EOF'

  pos     0  warning 157  syntax error in parameter file
EOF

begin "a misspelt key: warning 157 for it and every following key"
good | sed 's/^BOOLEAN/BOOLEEN/' | put brenz.par
expect 1 "$B" -Pf <<'EOF'

  pos     0  warning 157  syntax error in parameter file
  pos     0  warning 157  syntax error in parameter file
  pos     0  warning 157  syntax error in parameter file
  pos     0  warning 157  syntax error in parameter file
  pos     0  warning 157  syntax error in parameter file
  pos     0  warning 157  syntax error in parameter file
  pos     0  warning 157  syntax error in parameter file
  pos     0  warning 157  syntax error in parameter file
  pos     0  warning 157  syntax error in parameter file
  pos     0  warning 157  syntax error in parameter file
  pos     0  warning 157  syntax error in parameter file
  pos     0  warning 157  syntax error in parameter file
  pos     0  warning 157  syntax error in parameter file
  pos     0  warning 157  syntax error in parameter file
  pos     0  warning 157  syntax error in parameter file
EOF

begin "a missing alignment: one warning, the scanner stays on the next key"
good | sed 's/^SHORTINT 1 1$/SHORTINT 1/' | put brenz.par
expect 1 "$B" -Pf <<'EOF'

  pos     0  warning 157  syntax error in parameter file
EOF

begin "complete file: no target line, sizes as read, SYSTEM.INT64 stays 8 bytes"
good | put brenz.par
expect 0 "$B" -PV <<'EOF'
loading type sizes from brenz.par
Type        Size  Alignement
CHAR         1    1
BOOLEAN      1    1
SHORTINT     1    1
INTEGER      2    2
LONGINT      4    4
SET          4    4
REAL         4    4
LONGREAL     8    8
PTR          4    4
PROC         4    4
RECORD       1    4
ENDIAN       1    0
SYSTEM.INT8  1    1
SYSTEM.INT16 2    2
SYSTEM.INT32 4    4
SYSTEM.INT64 8    8

Min shortint -128
Max shortint 127
Min integer -32768
Max integer 32767
Min longint -2147483648
Max longint 2147483647
Min int8 -128
Max int8 127
Min int16 -32768
Max int16 32767
Min int32 -2147483648
Max int32 2147483647
EOF

begin "P after a file name does not read the parameter file"
expect 1 "$B" Missing.Mod -P <<'EOF'
GNU x86 target
Missing.Mod not found
EOF

begin "powerpc: the first 12 lines are read, the note is always printed"
good | put brenz.par
expect 0 "$BRENZ_POWERPC" -P <<'EOF'
loading type sizes from brenz.par
EOF

begin "powerpc: missing file"
expect 1 "$BRENZ_POWERPC" -Pf <<'EOF'
loading type sizes from brenz.par

  pos     0  warning 156  parameter file not found
EOF

finish
