(* brenz Out.Mod RealOps.Mod -m *)
(* clang RealOps.c *)
MODULE RealOps; (* REAL and LONGREAL: literals in the generated C, arithmetic and conversions *)

IMPORT Out;

VAR x, y: REAL; d, e: LONGREAL; i: INTEGER; l: LONGINT;

PROCEDURE Half(v: REAL): REAL;
BEGIN RETURN v / 2
END Half;

PROCEDURE Sq(v: LONGREAL): LONGREAL;
BEGIN RETURN v * v
END Sq;

BEGIN
  x := 1.5; y := 0.25; d := 3.0D0; e := 1.0D-3;
  Out.Real(x + y); Out.Char(" "); Out.Real(x * y); Out.Char(" "); Out.Real(x / y); Out.Char(" ");
  Out.Real(x - 2.0 * y); Out.Char(" "); Out.Real(-x); Out.Char(" "); Out.Real(ABS(-y)); Out.Ln;
  Out.Real(d / e); Out.Char(" "); Out.Real(Sq(d)); Out.Char(" "); Out.Real(Half(3.0)); Out.Char(" ");
  Out.Real(1.0E10); Out.Char(" "); Out.Real(2.5E-3); Out.Char(" "); Out.Real(123456789.0D0); Out.Ln;
  i := 7; x := i / 2; Out.Real(x); Out.Char(" ");
  l := 1000000; d := l; Out.Real(d * 3); Out.Char(" ");
  d := x; Out.Real(d); Out.Char(" "); x := SHORT(d * 2); Out.Real(x); Out.Ln;
  Out.Int(ENTIER(2.7)); Out.Char(" "); Out.Int(ENTIER(-2.5)); Out.Char(" ");
  d := -0.5; Out.Int(ENTIER(d)); Out.Char(" "); x := 9.99; i := SHORT(ENTIER(x)); Out.Int(i); Out.Char(" ");
  IF (x > 9.9) & (x < 10.0) & (d <= -0.5) & (d # 0.0) THEN Out.String("cmp") END; Out.Ln;
  x := MAX(REAL); d := x; IF d > 3.4E38 THEN Out.String("max") END;
  x := 0.1; d := 0.1D0; IF x # d THEN Out.String(" single") END; Out.Ln
END RealOps.
