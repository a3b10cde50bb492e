# The target line and, with option V, the built-in target description of
# the builds for x86 (target 0), x86_64 (1), armv6j_hardfp (3) and the
# classic powerpc build (5).
. "$(dirname "$0")/lib.sh"

begin "x86: target line without leading blank"
expect 0 "$BRENZ_X86" -x <<'EOF'
GNU x86 target
EOF

begin "x86: verbose listing of target 0"
expect 0 "$BRENZ_X86" -V <<'EOF'
GNU x86 target
not using brenz.par file
Type        Size  Alignement
CHAR         1    1
BOOLEAN      1    1
SHORTINT     1    1
INTEGER      2    2
LONGINT      4    4
SET          4    4
REAL         4    4
LONGREAL     8    4
PTR          4    4
PROC         4    4
RECORD       1    1
ENDIAN       0    0
SYSTEM.INT8  1    1
SYSTEM.INT16 2    2
SYSTEM.INT32 4    4
SYSTEM.INT64 8    4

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

begin "armv6j_hardfp: target 3, SYSTEM.INT64 aligned to 8"
expect 0 "$BRENZ_ARMV6J" -V <<'EOF'
 GNU armv6j_hardfp target
not using brenz.par file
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
RECORD       1    1
ENDIAN       0    0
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

begin "x86_64: target 1, limits of 8-byte types kept to 32 bits"
expect 0 "$BRENZ_X86_64" -V <<'EOF'
 GNU x86_64 target
not using brenz.par file
Type        Size  Alignement
CHAR         1    1
BOOLEAN      1    1
SHORTINT     1    1
INTEGER      4    4
LONGINT      8    8
SET          8    8
REAL         4    4
LONGREAL     8    8
PTR          8    8
PROC         8    8
RECORD       1    1
ENDIAN       0    0
SYSTEM.INT8  1    1
SYSTEM.INT16 2    2
SYSTEM.INT32 4    4
SYSTEM.INT64 8    8

Min shortint -128
Max shortint 127
Min integer -2147483648
Max integer 2147483647
Min longint -2147483648
Max longint 2147483647
Min int8 -128
Max int8 127
Min int16 -32768
Max int16 32767
Min int32 -2147483648
Max int32 2147483647
EOF

begin "powerpc: no option V, the note is always printed"
expect 0 "$BRENZ_POWERPC" -V <<'EOF'
  warning: option -V ignored
 GNU powerpc target
not using brenz.par file
EOF

finish
