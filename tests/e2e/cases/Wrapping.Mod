(* variant full *)
(* brenz Out.Mod Wrapping.Mod -m *)
MODULE Wrapping; (* integer arithmetic wraps in two's complement, also where C's would overflow *)

IMPORT SYSTEM, Out;

VAR
  x, y, z, m: LONGINT; i, j: INTEGER; s, t: SHORTINT;
  i8, j8: SYSTEM.INT8; i32, j32: SYSTEM.INT32; h, k: SYSTEM.INT64;
  r: REAL; calls: INTEGER;

PROCEDURE Sp;
BEGIN Out.Char(" ")
END Sp;

PROCEDURE MinusOne(): LONGINT;
BEGIN INC(calls); RETURN -1
END MinusOne;

PROCEDURE Min64(): SYSTEM.INT64;
  VAR v: SYSTEM.INT64;
BEGIN INC(calls); v := MIN(LONGINT); v := v * v; RETURN -v * 2
END Min64;

(* Steps: the steps by which x reaches a negative value counting up by one. *)
PROCEDURE Steps(x: LONGINT): LONGINT;
  VAR n: LONGINT;
BEGIN n := 0;
  REPEAT INC(x); INC(n) UNTIL x < 0;
  RETURN n
END Steps;

PROCEDURE Bool(b: BOOLEAN);
BEGIN IF b THEN Out.String("T") ELSE Out.String("F") END
END Bool;

BEGIN
  (* overflow of + - * and ABS, in expressions and conditions *)
  x := 15; y := 0; z := x DIV (y - MIN(LONGINT)); Out.Int(z); Sp;
  y := -28; z := ABS(MAX(LONGINT) * y); Out.Int(z); Sp;
  y := 15; IF y - MIN(LONGINT) < 0 THEN Out.String("neg") ELSE Out.String("pos") END; Sp;
  Out.Int(Steps(MAX(LONGINT) - 2)); Sp;
  x := MAX(LONGINT); Out.Int(x + 1); Sp; Bool(x + 1 < x); Sp;
  x := 65536; Out.Int(x * x); Sp; x := 65537; Out.Int(x * x); Sp;
  x := MIN(LONGINT); Out.Int(-x); Sp; Out.Int(ABS(x)); Out.Ln;
  (* MIN DIV (-1) and MIN MOD (-1), inline and as functions *)
  x := MIN(LONGINT); m := -1;
  Out.Int(x DIV m); Sp; Out.Int(x MOD m); Sp;
  Out.Int(x DIV MinusOne()); Sp; Out.Int(x MOD MinusOne()); Sp;
  Out.Int(x DIV (-1)); Sp; Out.Int(x MOD (-1)); Sp; Out.Int(calls); Out.Ln;
  i := MIN(INTEGER); j := -1; i := i DIV j; Out.Int(i); Sp;
  i := MIN(INTEGER); Out.Int(i MOD j); Sp;
  s := MIN(SHORTINT); t := -1; s := s DIV t; Out.Int(s); Sp;
  s := MIN(SHORTINT); Out.Int(s MOD t); Sp;
  i8 := MIN(SYSTEM.INT8); j8 := -1; i8 := i8 DIV j8; Out.Int(i8); Sp;
  i32 := MIN(SYSTEM.INT32); j32 := -1; Out.Int(i32 DIV j32); Sp; Out.Int(i32 MOD j32); Out.Ln;
  h := Min64(); k := -1;
  Bool(h DIV k = h); Sp; Bool(h MOD k = 0); Sp;
  Bool(Min64() DIV k = h); Sp; Bool(Min64() MOD k = 0); Sp;
  k := -3; Out.Int(SHORT(h MOD k)); Sp; k := h DIV k; Out.Int(SHORT(k DIV 65536 DIV 65536)); Sp;
  Out.Int(SHORT(k MOD 65536)); Sp; Bool(ABS(Min64() + 1) = -(h + 1)); Sp; Bool(ABS(Min64()) = h);
  Out.Ln;
  (* the bits of a REAL through SYSTEM.VAL *)
  r := 1.0; Out.Hex(SYSTEM.VAL(LONGINT, r)); Sp; x := 40400000H; r := SYSTEM.VAL(REAL, x);
  Out.Real(r); Out.Ln
END Wrapping.
