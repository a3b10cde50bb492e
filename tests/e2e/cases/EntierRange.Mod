(* brenz Out.Mod EntierRange.Mod -m *)
MODULE EntierRange; (* ENTIER of a value outside LONGINT is the nearest LONGINT, of a NaN
  MIN(LONGINT); a LONGREAL beyond REAL becomes an infinite REAL *)

IMPORT Out;

VAR x, zero: LONGREAL; r: REAL; i: INTEGER;

PROCEDURE Entier(y: LONGREAL);
BEGIN
  Out.Int(ENTIER(y)); Out.Char(" ")
END Entier;

BEGIN
  x := 3.0D9; zero := 0;
  Entier(x); Entier(-x); Entier(x * x); Entier(-x * x);
  Entier(2147483647.5D0); Entier(-2147483648.5D0); Entier(-2147483647.5D0);
  Entier(1 / zero); Entier(-1 / zero); Entier(zero / zero); Out.Ln;
  i := SHORT(ENTIER(x)); Out.Int(i); Out.Ln;
  r := SHORT(x * x * x * x * x); Out.Real(r); Out.Char(" ");
  r := SHORT(-x * x * x * x * x); Out.Real(r); Out.Ln
END EntierRange.
