(* brenz Out.Mod Contraction.Mod -m *)
MODULE Contraction; (* x * t + m rounds the product, then the sum: the C compiler fuses
  neither REAL nor LONGREAL into one multiply-add with a single rounding, at any level *)

IMPORT SYSTEM, Out;

(* exported, so that the C compiler reloads them after each call it cannot see into *)
VAR x*, t*, p*: REAL; xl*, tl*, pl*: LONGREAL;

PROCEDURE MulAdd(a, b, c: REAL): REAL;
BEGIN RETURN a * b + c
END MulAdd;

PROCEDURE MulAddL(a, b, c: LONGREAL): LONGREAL;
BEGIN RETURN a * b + c
END MulAddL;

PROCEDURE BitsR(y: REAL);
BEGIN Out.Hex(SYSTEM.VAL(LONGINT, y)); Out.Char(" ")
END BitsR;

(* the bits of y, the word with sign and exponent first *)
PROCEDURE Bits(y: LONGREAL);
  VAR one: LONGREAL; w0, w1: LONGINT;
BEGIN
  one := 1.0D0; SYSTEM.GET(SYSTEM.ADR(one), w0);
  IF w0 = 0 THEN SYSTEM.GET(SYSTEM.ADR(y) + 4, w0); SYSTEM.GET(SYSTEM.ADR(y), w1)
  ELSE SYSTEM.GET(SYSTEM.ADR(y), w0); SYSTEM.GET(SYSTEM.ADR(y) + 4, w1)
  END;
  Out.Hex(w0); Out.Hex(w1); Out.Char(" ")
END Bits;

(* a * b rounded, then a * b less that: 0 when both operations round, the product's
   rounding error when they are fused *)
PROCEDURE Real(a, b: REAL);
BEGIN
  x := a; t := b; p := x * t; BitsR(p); BitsR(MulAdd(x, t, -p)); Out.Ln
END Real;

PROCEDURE LongReal(a, b: LONGREAL);
BEGIN
  xl := a; tl := b; pl := xl * tl; Bits(pl); Bits(MulAddL(xl, tl, -pl)); Out.Ln
END LongReal;

BEGIN
  Real(0.1, 10.0); Real(0.7, 3.0); Real(1.1, 1.1); Real(-0.3, 0.3);
  LongReal(0.1D0, 10.0D0); LongReal(0.7D0, 3.0D0); LongReal(1.1D0, 1.1D0); LongReal(-0.3D0, 0.3D0)
END Contraction.
