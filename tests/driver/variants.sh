# What the classic variant of the powerpc builds lacks against the full one of
# the armv6j_hardfp build: the SYSTEM integer types of 8 to 64 bits and
# identifiers of more than 31 characters (option V: target.sh); and the
# built-in table of powerpc, which the classic variant cannot list.
. "$(dirname "$0")/lib.sh"

begin "classic: the built-in sizes and alignments of target 5, through SIZE"
put Sizes.Mod <<'EOF'
MODULE Sizes; (* each ASSERT is decided while translating: error 99 if false *)

IMPORT SYSTEM;

TYPE
  I = RECORD c: CHAR; x: INTEGER END;
  L = RECORD c: CHAR; x: LONGINT END;
  S = RECORD c: CHAR; x: SET END;
  R = RECORD c: CHAR; x: REAL END;
  D = RECORD c: CHAR; x: LONGREAL END;
  P = RECORD c: CHAR; x: SYSTEM.PTR END;
  Q = RECORD c: CHAR; x: PROCEDURE END;
  B = RECORD c: CHAR; x: BOOLEAN; y: SHORTINT END;

BEGIN
  ASSERT((SIZE(INTEGER) = 2) & (SIZE(I) = 4) & (SIZE(LONGINT) = 4) & (SIZE(L) = 8));
  ASSERT((SIZE(SET) = 4) & (SIZE(S) = 8) & (SIZE(REAL) = 4) & (SIZE(R) = 8));
  ASSERT((SIZE(LONGREAL) = 8) & (SIZE(D) = 16) & (SIZE(SYSTEM.PTR) = 4) & (SIZE(P) = 8));
  ASSERT((SIZE(Q) = 8) & (SIZE(B) = 3) & (SIZE(CHAR) = 1) & (SIZE(BOOLEAN) = 1) & (SIZE(SHORTINT) = 1))
END Sizes.
EOF
expect_sized 0 "$BRENZ_POWERPC" -fS Sizes.Mod <<'EOF'
 GNU powerpc target
not using brenz.par file
Sizes.Mod  translating Sizes  new symbol file    N
EOF

begin "classic: the SYSTEM integer types are undeclared"
echo "MODULE I; IMPORT SYSTEM; VAR a*: SYSTEM.INT8; b: SYSTEM.INT64; END I." | put I.Mod
expect 1 "$BRENZ_POWERPC" -fS I.Mod <<'EOF'
 GNU powerpc target
not using brenz.par file
I.Mod  translating I

  MODULE I; IMPORT SYSTEM; VAR a*: SYSTEM.INT8; b: SYSTEM.INT64; END I.
                                             ^
    pos    44  err 0  undeclared identifier

  MODULE I; IMPORT SYSTEM; VAR a*: SYSTEM.INT8; b: SYSTEM.INT64; END I.
                                                              ^
    pos    61  err 0  undeclared identifier
EOF
files "I.Mod "

begin "full: the SYSTEM integer types"
echo "MODULE I; IMPORT SYSTEM; VAR a*: SYSTEM.INT8; b: SYSTEM.INT64; END I." | put I.Mod
expect_sized 0 "$BRENZ_ARMV6J" -fS I.Mod <<'EOF'
 GNU armv6j_hardfp target
I.Mod  translating I  new symbol file    N
EOF

id31=abcdefghijabcdefghijabcdefghij1
begin "classic: an identifier of 31 characters"
echo "MODULE L; VAR $id31*: INTEGER; BEGIN $id31 := 1 END L." | put L.Mod
expect_sized 0 "$BRENZ_POWERPC" -fS L.Mod <<'EOF'
 GNU powerpc target
not using brenz.par file
L.Mod  translating L  new symbol file    N
EOF

begin "classic: error 240 at the 32nd character, which is dropped"
echo "MODULE L; VAR ${id31}2x*: INTEGER; END L." | put L.Mod
expect 1 "$BRENZ_POWERPC" -fS L.Mod <<EOF
 GNU powerpc target
not using brenz.par file
L.Mod  translating L

  MODULE L; VAR ${id31}2x*: INTEGER; END L.
              ^
    pos    13  err 240  identifier too long

  MODULE L; VAR ${id31}2x*: INTEGER; END L.
                                               ^
    pos    46  err 19  ',' missing
EOF

begin "full: identifiers of more than 31 characters, told apart by their ends"
echo "MODULE L; VAR ${id31}2a*, ${id31}2b*: INTEGER; BEGIN ${id31}2a := 1 END L." | put L.Mod
expect_sized 0 "$BRENZ_ARMV6J" -fS L.Mod <<'EOF'
 GNU armv6j_hardfp target
L.Mod  translating L  new symbol file    N
EOF

finish
