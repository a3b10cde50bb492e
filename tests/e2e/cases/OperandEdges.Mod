(* brenz Out.Mod OperandEdges.Mod -m *)
(* clang OperandEdges.c *)
MODULE OperandEdges; (* operators at the edges of their operands mean the same on every build:
  negative values shifted left, shift counts of any size, set elements outside 0..31,
  characters above 7FX, MIN negated, SYSTEM.MOVE within one buffer *)

IMPORT SYSTEM, Out;

VAR
  x, y, n, l, h, calls: LONGINT; i: INTEGER; s: SHORTINT; set: SET; c, d: CHAR;
  b: SYSTEM.BYTE; codes: ARRAY 256 OF INTEGER; e: ARRAY 2 OF CHAR; buf: ARRAY 256 OF CHAR;

PROCEDURE Sp;
BEGIN Out.Char(" ")
END Sp;

PROCEDURE Count(n: LONGINT): LONGINT;
BEGIN INC(calls); RETURN n
END Count;

PROCEDURE Bits(s: SET);
BEGIN Out.Hex(SYSTEM.VAL(LONGINT, s)); Sp
END Bits;

(* logical shifts and rotations of x by each count of counts *)
PROCEDURE Shifts(x: LONGINT);
  VAR counts: ARRAY 10 OF LONGINT; k: INTEGER;
BEGIN
  counts[0] := 4; counts[1] := -28; counts[2] := 31; counts[3] := -31; counts[4] := 32;
  counts[5] := -32; counts[6] := 40; counts[7] := -40; counts[8] := MIN(LONGINT);
  counts[9] := MAX(LONGINT);
  FOR k := 0 TO 9 DO Out.Hex(SYSTEM.LSH(x, counts[k])); Sp END; Out.Ln;
  FOR k := 0 TO 9 DO Out.Hex(SYSTEM.ROT(x, counts[k])); Sp END; Out.Ln
END Shifts;

BEGIN
  (* left shifts and products by powers of two of negative values *)
  x := -3; i := -300; s := -5;
  Out.Int(ASH(x, 3)); Sp; Out.Int(ASH(x, 31)); Sp; Out.Int(ASH(x, 0)); Sp; Out.Int(x * 8); Sp;
  Out.Int(x * 40000000H); Sp; Out.Int(i * 64); Sp; Out.Int(s * 16); Sp;
  Out.Int(x DIV 8); Sp; Out.Int(x MOD 8); Sp; y := MIN(LONGINT); Out.Int(y * 2); Out.Ln;
  (* logical shifts and rotations by variable counts, in the width of each type *)
  Shifts(-5); Shifts(5);
  n := 40; Out.Hex(SYSTEM.LSH(x, Count(n))); Sp; Out.Int(calls); Sp;
  c := 0F0X; n := 4; Out.Int(ORD(SYSTEM.LSH(c, n))); Sp; Out.Int(ORD(SYSTEM.LSH(c, -n))); Sp;
  n := 8; Out.Int(ORD(SYSTEM.LSH(c, n))); Sp; Out.Int(ORD(SYSTEM.LSH(c, -n))); Sp;
  n := 9; Out.Int(ORD(SYSTEM.ROT(c, n))); Sp;
  i := -1; n := -12; Out.Int(SYSTEM.LSH(i, n)); Sp; n := 15; Out.Int(SYSTEM.LSH(i, n)); Sp;
  n := 16; Out.Int(SYSTEM.LSH(i, n)); Sp; i := 3; n := -17; Out.Int(SYSTEM.ROT(i, n)); Sp;
  s := 1; n := 15; Out.Int(SYSTEM.ROT(s, n)); Sp; s := -1; n := -4; Out.Int(SYSTEM.LSH(s, n));
  Out.Ln;
  (* set elements outside 0..31 stand for their values modulo 32 *)
  n := 33; set := {}; INCL(set, n); Bits(set); Bits({n}); n := -1; Bits({n}); INCL(set, n);
  Bits(set); n := 65; EXCL(set, n); Bits(set);
  IF n IN set THEN Out.String("in") ELSE Out.String("out") END; Sp;
  IF Count(63) IN set THEN Out.String("in") ELSE Out.String("out") END; Sp;
  l := 0; h := 40; Bits({l..h}); l := 30; h := 33; Bits({l..h}); l := -2; h := 31; Bits({l..h});
  l := 3; h := MIN(LONGINT); Bits({l..h}); x := 2; n := 33;
  IF SYSTEM.BIT(SYSTEM.ADR(x), n) THEN Out.String("bit") END; Out.Ln;
  (* characters above 7FX *)
  c := 0E9X; d := "z";
  IF c > d THEN Out.String("above") END; Sp; Out.Int(ORD(c)); Sp; Out.Int(ORD(CAP(c))); Sp;
  Out.Int(ORD(MAX(CHAR))); Sp; Out.Int(SYSTEM.VAL(SHORTINT, c)); Sp;
  codes[ORD(c)] := 7; Out.Int(codes[233]); Sp; b := c; Out.Int(ORD(SYSTEM.VAL(CHAR, b))); Sp;
  CASE c OF "a".."z": Out.String("letter") | 80X..0FFX: Out.String("high") END; Sp;
  IF ORD(c) MOD 32 IN {9} THEN Out.String("in") END; Sp;
  e[0] := c; e[1] := 0X; IF e > "zz" THEN Out.String("greater") END; Sp;
  c := CHR(ORD(c) + 20); Out.Int(ORD(c)); Out.Ln;
  (* MIN negated *)
  x := MIN(LONGINT); Out.Int(-x); Sp; Out.Int(ABS(x)); Sp; Out.Int(ABS(Count(x))); Sp;
  i := MIN(INTEGER); i := -i; Out.Int(i); Sp; i := MIN(INTEGER); i := ABS(i); Out.Int(i); Sp;
  s := MIN(SHORTINT); s := -s; Out.Int(s); Sp; s := MIN(SHORTINT); s := ABS(s); Out.Int(s); Out.Ln;
  (* overlapping moves, up and down *)
  FOR i := 0 TO 255 DO buf[i] := CHR(i) END;
  SYSTEM.MOVE(SYSTEM.ADR(buf), SYSTEM.ADR(buf[3]), 200); n := 0;
  FOR i := 0 TO 199 DO IF ORD(buf[i + 3]) # i THEN INC(n) END END; Out.Int(n); Sp;
  FOR i := 0 TO 255 DO buf[i] := CHR(i) END;
  SYSTEM.MOVE(SYSTEM.ADR(buf[3]), SYSTEM.ADR(buf), 200); n := 0;
  FOR i := 0 TO 199 DO IF ORD(buf[i]) # i + 3 THEN INC(n) END END; Out.Int(n); Out.Ln
END OperandEdges.
