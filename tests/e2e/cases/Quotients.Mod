(* brenz Out.Mod Quotients.Mod -m *)
(* clang Quotients.c *)
MODULE Quotients; (* DIV and MOD of SHORTINT, INTEGER and LONGINT by divisors that the C compiler
  sees as expressions it could negate (e - 1, -n), in quotients that are negated, subtracted
  from, or under ABS, and by calls and constants: MIN by 1 and by -1 among them *)

IMPORT Out;

PROCEDURE Sp;
BEGIN Out.Char(" ")
END Sp;

PROCEDURE IdS(s: SHORTINT): SHORTINT;
BEGIN RETURN s
END IdS;

PROCEDURE IdI(i: INTEGER): INTEGER;
BEGIN RETURN i
END IdI;

PROCEDURE IdL(l: LONGINT): LONGINT;
BEGIN RETURN l
END IdL;

(* each row: x, d, then -1 - x DIV d, -(x DIV d), ABS(x DIV d), 5 - x DIV d - 5, -(x DIV d)
  with d written as -n, -(x MOD d), -(x DIV d) and -(x MOD d) with d a call's result *)
PROCEDURE Shorts(x, d: SHORTINT);
  VAR e, n, q: SHORTINT;
BEGIN
  e := d + 1; n := -d; Out.Int(x); Sp; Out.Int(d); Out.String(":");
  q := -1 - x DIV (e - 1); Sp; Out.Int(q); q := -(x DIV (e - 1)); Sp; Out.Int(q);
  q := ABS(x DIV (e - 1)); Sp; Out.Int(q); q := 5 - x DIV (e - 1) - 5; Sp; Out.Int(q);
  q := -(x DIV (-n)); Sp; Out.Int(q); q := -(x MOD (e - 1)); Sp; Out.Int(q);
  q := -(x DIV IdS(d)); Sp; Out.Int(q); q := -(x MOD IdS(d)); Sp; Out.Int(q); Out.Ln
END Shorts;

PROCEDURE Integers(x, d: INTEGER);
  VAR e, n, q: INTEGER;
BEGIN
  e := d + 1; n := -d; Out.Int(x); Sp; Out.Int(d); Out.String(":");
  q := -1 - x DIV (e - 1); Sp; Out.Int(q); q := -(x DIV (e - 1)); Sp; Out.Int(q);
  q := ABS(x DIV (e - 1)); Sp; Out.Int(q); q := 5 - x DIV (e - 1) - 5; Sp; Out.Int(q);
  q := -(x DIV (-n)); Sp; Out.Int(q); q := -(x MOD (e - 1)); Sp; Out.Int(q);
  q := -(x DIV IdI(d)); Sp; Out.Int(q); q := -(x MOD IdI(d)); Sp; Out.Int(q); Out.Ln
END Integers;

PROCEDURE Longs(x, d: LONGINT);
  VAR e, n: LONGINT;
BEGIN
  e := d + 1; n := -d; Out.Int(x); Sp; Out.Int(d); Out.String(":");
  Sp; Out.Int(-1 - x DIV (e - 1)); Sp; Out.Int(-(x DIV (e - 1)));
  Sp; Out.Int(ABS(x DIV (e - 1))); Sp; Out.Int(5 - x DIV (e - 1) - 5);
  Sp; Out.Int(-(x DIV (-n))); Sp; Out.Int(-(x MOD (e - 1)));
  Sp; Out.Int(-(x DIV IdL(d))); Sp; Out.Int(-(x MOD IdL(d))); Out.Ln
END Longs;

(* x DIV and MOD constants, negated or not *)
PROCEDURE Constants(x: LONGINT; s: SHORTINT; i: INTEGER);
  VAR t: SHORTINT; j: INTEGER;
BEGIN
  Out.Int(x); Out.String(":"); Sp; Out.Int(x DIV 1); Sp; Out.Int(-(x DIV 1)); Sp;
  Out.Int(x DIV (-1)); Sp; Out.Int(-(x DIV (-1))); Sp; Out.Int(-1 - x DIV 1); Sp;
  Out.Int(x DIV 10); Sp; Out.Int(-(x DIV (-10))); Sp; Out.Int(x MOD 10); Sp;
  Out.Int(-(x MOD (-10))); Sp; Out.Int(x DIV MIN(LONGINT)); Sp; Out.Int(x DIV MAX(LONGINT)); Sp;
  t := -(s DIV 1); Out.Int(t); Sp; t := s DIV (-1); Out.Int(t); Sp; t := -(s DIV 3); Out.Int(t); Sp;
  j := -(i DIV 1); Out.Int(j); Sp; j := i DIV (-1); Out.Int(j); Sp; j := -(i DIV (-3)); Out.Int(j);
  Out.Ln
END Constants;

(* the rows of each type: x from MIN, MIN + 1, -7, -1, 0, 7, MAX; d from 1, -1, 2, -2, 3, -3,
  MAX - 1, MIN + 1 *)
PROCEDURE Table;
  VAR k, m: INTEGER; xs, ds: ARRAY 8 OF LONGINT;
BEGIN
  xs[0] := MIN(LONGINT); xs[1] := MIN(LONGINT) + 1; xs[6] := MAX(LONGINT);
  ds[6] := MAX(LONGINT) - 1; ds[7] := MIN(LONGINT) + 1;
  xs[2] := -7; xs[3] := -1; xs[4] := 0; xs[5] := 7;
  ds[0] := 1; ds[1] := -1; ds[2] := 2; ds[3] := -2; ds[4] := 3; ds[5] := -3;
  FOR k := 0 TO 6 DO
    FOR m := 0 TO 7 DO Longs(xs[k], ds[m]) END
  END;
  xs[0] := MIN(INTEGER); xs[1] := MIN(INTEGER) + 1; xs[6] := MAX(INTEGER);
  ds[6] := MAX(INTEGER) - 1; ds[7] := MIN(INTEGER) + 1;
  FOR k := 0 TO 6 DO
    FOR m := 0 TO 7 DO Integers(SHORT(xs[k]), SHORT(ds[m])) END
  END;
  xs[0] := MIN(SHORTINT); xs[1] := MIN(SHORTINT) + 1; xs[6] := MAX(SHORTINT);
  ds[6] := MAX(SHORTINT) - 1; ds[7] := MIN(SHORTINT) + 1;
  FOR k := 0 TO 6 DO
    FOR m := 0 TO 7 DO Shorts(SHORT(SHORT(xs[k])), SHORT(SHORT(ds[m]))) END
  END;
  Constants(MIN(LONGINT), MIN(SHORTINT), MIN(INTEGER)); Constants(-7, -7, -7);
  Constants(7, 7, 7); Constants(MAX(LONGINT), MAX(SHORTINT), MAX(INTEGER))
END Table;

BEGIN
  Table
END Quotients.
