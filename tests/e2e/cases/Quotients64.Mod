(* variant full *)
(* brenz Out.Mod Quotients64.Mod -m *)
(* clang Quotients64.c *)
MODULE Quotients64; (* DIV and MOD of the SYSTEM integer types by divisors that the C compiler sees
  as expressions it could negate (e - 1, -n), in quotients that are negated, subtracted from, or
  under ABS, and by calls: MIN by 1 and by -1 among them *)

IMPORT SYSTEM, Out;

VAR min, max: SYSTEM.INT64;

PROCEDURE Sp;
BEGIN Out.Char(" ")
END Sp;

(* h in hexadecimal, its upper half first *)
PROCEDURE Hex(h: SYSTEM.INT64);
BEGIN Sp; Out.Hex(SHORT(SYSTEM.LSH(h, -32))); Out.Hex(SHORT(SYSTEM.LSH(SYSTEM.LSH(h, 32), -32)))
END Hex;

PROCEDURE Id8(i: SYSTEM.INT8): SYSTEM.INT8;
BEGIN RETURN i
END Id8;

PROCEDURE Id16(i: SYSTEM.INT16): SYSTEM.INT16;
BEGIN RETURN i
END Id16;

PROCEDURE Id32(i: SYSTEM.INT32): SYSTEM.INT32;
BEGIN RETURN i
END Id32;

PROCEDURE Id64(i: SYSTEM.INT64): SYSTEM.INT64;
BEGIN RETURN i
END Id64;

(* each row: x, d, then -1 - x DIV d, -(x DIV d), ABS(x DIV d), 5 - x DIV d - 5, -(x DIV d)
  with d written as -n, -(x MOD d), -(x DIV d) and -(x MOD d) with d a call's result *)
PROCEDURE Row8(x, d: SYSTEM.INT8);
  VAR e, n, q: SYSTEM.INT8;
BEGIN
  e := d + 1; n := -d; Out.Int(x); Sp; Out.Int(d); Out.String(":");
  q := -1 - x DIV (e - 1); Sp; Out.Int(q); q := -(x DIV (e - 1)); Sp; Out.Int(q);
  q := ABS(x DIV (e - 1)); Sp; Out.Int(q); q := 5 - x DIV (e - 1) - 5; Sp; Out.Int(q);
  q := -(x DIV (-n)); Sp; Out.Int(q); q := -(x MOD (e - 1)); Sp; Out.Int(q);
  q := -(x DIV Id8(d)); Sp; Out.Int(q); q := -(x MOD Id8(d)); Sp; Out.Int(q); Out.Ln
END Row8;

PROCEDURE Row16(x, d: SYSTEM.INT16);
  VAR e, n, q: SYSTEM.INT16;
BEGIN
  e := d + 1; n := -d; Out.Int(x); Sp; Out.Int(d); Out.String(":");
  q := -1 - x DIV (e - 1); Sp; Out.Int(q); q := -(x DIV (e - 1)); Sp; Out.Int(q);
  q := ABS(x DIV (e - 1)); Sp; Out.Int(q); q := 5 - x DIV (e - 1) - 5; Sp; Out.Int(q);
  q := -(x DIV (-n)); Sp; Out.Int(q); q := -(x MOD (e - 1)); Sp; Out.Int(q);
  q := -(x DIV Id16(d)); Sp; Out.Int(q); q := -(x MOD Id16(d)); Sp; Out.Int(q); Out.Ln
END Row16;

PROCEDURE Row32(x, d: SYSTEM.INT32);
  VAR e, n: SYSTEM.INT32;
BEGIN
  e := d + 1; n := -d; Out.Int(x); Sp; Out.Int(d); Out.String(":");
  Sp; Out.Int(-1 - x DIV (e - 1)); Sp; Out.Int(-(x DIV (e - 1)));
  Sp; Out.Int(ABS(x DIV (e - 1))); Sp; Out.Int(5 - x DIV (e - 1) - 5);
  Sp; Out.Int(-(x DIV (-n))); Sp; Out.Int(-(x MOD (e - 1)));
  Sp; Out.Int(-(x DIV Id32(d))); Sp; Out.Int(-(x MOD Id32(d))); Out.Ln
END Row32;

PROCEDURE Row64(x, d: SYSTEM.INT64);
  VAR e, n: SYSTEM.INT64;
BEGIN
  e := d + 1; n := -d; Hex(x); Hex(d); Out.String(":");
  Hex(-1 - x DIV (e - 1)); Hex(-(x DIV (e - 1))); Hex(ABS(x DIV (e - 1)));
  Hex(5 - x DIV (e - 1) - 5); Hex(-(x DIV (-n))); Hex(-(x MOD (e - 1)));
  Hex(-(x DIV Id64(d))); Hex(-(x MOD Id64(d))); Out.Ln
END Row64;

(* the rows of each type: x from MIN, MIN + 1, -7, -1, 0, 7, MAX; d from 1, -1, 2, -2, 3, -3,
  MAX - 1, MIN + 1 *)
PROCEDURE Table;
  VAR k, m: INTEGER; xs, ds: ARRAY 8 OF SYSTEM.INT64;
BEGIN
  xs[2] := -7; xs[3] := -1; xs[4] := 0; xs[5] := 7;
  ds[0] := 1; ds[1] := -1; ds[2] := 2; ds[3] := -2; ds[4] := 3; ds[5] := -3;
  xs[0] := min; xs[1] := min + 1; xs[6] := max; ds[6] := max - 1; ds[7] := min + 1;
  FOR k := 0 TO 6 DO
    FOR m := 0 TO 7 DO Row64(xs[k], ds[m]) END
  END;
  xs[0] := MIN(SYSTEM.INT32); xs[1] := MIN(SYSTEM.INT32) + 1; xs[6] := MAX(SYSTEM.INT32);
  ds[6] := MAX(SYSTEM.INT32) - 1; ds[7] := MIN(SYSTEM.INT32) + 1;
  FOR k := 0 TO 6 DO
    FOR m := 0 TO 7 DO Row32(SHORT(xs[k]), SHORT(ds[m])) END
  END;
  xs[0] := MIN(SYSTEM.INT16); xs[1] := MIN(SYSTEM.INT16) + 1; xs[6] := MAX(SYSTEM.INT16);
  ds[6] := MAX(SYSTEM.INT16) - 1; ds[7] := MIN(SYSTEM.INT16) + 1;
  FOR k := 0 TO 6 DO
    FOR m := 0 TO 7 DO Row16(SHORT(SHORT(xs[k])), SHORT(SHORT(ds[m]))) END
  END;
  xs[0] := MIN(SYSTEM.INT8); xs[1] := MIN(SYSTEM.INT8) + 1; xs[6] := MAX(SYSTEM.INT8);
  ds[6] := MAX(SYSTEM.INT8) - 1; ds[7] := MIN(SYSTEM.INT8) + 1;
  FOR k := 0 TO 6 DO
    FOR m := 0 TO 7 DO Row8(SHORT(SHORT(SHORT(xs[k]))), SHORT(SHORT(SHORT(ds[m])))) END
  END
END Table;

BEGIN
  min := 1; min := SYSTEM.LSH(min, 63); max := min - 1;
  Table
END Quotients64.
