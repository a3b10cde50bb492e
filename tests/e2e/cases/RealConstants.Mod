(* brenz Out.Mod Single.Mod -k RealConstants.Mod -m *)
(* present Single.c (REAL)  1.0000000149011612e-001 *)
(* clangknr Single.c *)
(* clang RealConstants.c *)
MODULE RealConstants; (* REAL constants are exactly the REAL in ANSI and K&R C; real literals
  are the nearest LONGREAL or REAL to their digits, also through a symbol file *)

IMPORT SYSTEM, Out, Single;

VAR i, n: INTEGER; y, c: REAL;

(* the bits of x, the word with sign and exponent first *)
PROCEDURE Bits(x: LONGREAL);
  VAR one: LONGREAL; w0, w1: LONGINT;
BEGIN
  one := 1.0D0; SYSTEM.GET(SYSTEM.ADR(one), w0);
  IF w0 = 0 THEN SYSTEM.GET(SYSTEM.ADR(x) + 4, w0); SYSTEM.GET(SYSTEM.ADR(x), w1)
  ELSE SYSTEM.GET(SYSTEM.ADR(x), w0); SYSTEM.GET(SYSTEM.ADR(x) + 4, w1)
  END;
  Out.Hex(w0); Out.Hex(w1); Out.Char(" ")
END Bits;

PROCEDURE BitsR(x: REAL);
BEGIN Out.Hex(SYSTEM.VAL(LONGINT, x)); Out.Char(" ")
END BitsR;

BEGIN
  c := 0.1; n := 0;
  FOR i := 1 TO 1000 DO
    y := i;
    IF y * 0.1 # y * c THEN INC(n) END;
    IF y * Single.tenth # y * c THEN INC(n) END
  END;
  y := 0.1; IF (y # 0.1) OR ~(y <= 0.1) THEN INC(n) END;
  Out.Int(n); Out.Char(" "); Out.Int(Single.Mismatches()); Out.Ln;
  Bits(2.30417297573763929D-5); Bits(6.90460016972063023D-5); Bits(Single.near); Out.Ln;
  Bits(9007199254740993.0D0); Bits(9007199254740993.00000000000000000000001D0); Bits(1.0D308); Out.Ln;
  BitsR(0.1); BitsR(Single.tenth); BitsR(1.0000000596046448); BitsR(3.4028234E38); BitsR(3.4028235E38); BitsR(-0.0); Out.Ln
END RealConstants.
