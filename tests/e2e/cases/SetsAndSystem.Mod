(* variant full *)
(* brenz Out.Mod SetsAndSystem.Mod -m *)
(* clang SetsAndSystem.c *)
MODULE SetsAndSystem; (* sets, and the procedures of SYSTEM *)

IMPORT SYSTEM, Out;

TYPE Pair = RECORD x, y: INTEGER END; PairPtr = POINTER TO Pair;

VAR
  s, t: SET; i, j: INTEGER; l: LONGINT; c: CHAR; r: REAL;
  a, b: ARRAY 4 OF CHAR; p, q: Pair; adr: LONGINT;
  h: SYSTEM.INT64; i8: SYSTEM.INT8; i16: SYSTEM.INT16; i32: SYSTEM.INT32;
  ptr: SYSTEM.PTR; bp: PairPtr;

PROCEDURE Set(x: SET);
  VAR k: INTEGER;
BEGIN
  Out.Char("{");
  FOR k := 0 TO 31 DO IF k IN x THEN Out.Int(k); Out.Char(" ") END END;
  Out.Char("}")
END Set;

PROCEDURE Four(): INTEGER;
BEGIN RETURN 4
END Four;

BEGIN
  s := {1, 3..5}; t := {0, 3, 31};
  Set(s + t); Set(s * t); Set(s - t); Set(s / t); Set((-s) * {0..7}); Set(-s * {0..7}); Out.Ln;
  i := 2; j := 6;
  Set({i..j}); Set({i, j}); Set({Four()..j}); INCL(s, 9); EXCL(s, 3); Set(s); Out.Ln;
  IF (3 IN t) & ~(4 IN t) & (31 IN t) THEN Out.String("in") END;
  IF s # t THEN Out.String(" ne") END; IF {} = s - s THEN Out.String(" empty") END; Out.Ln;
  (* LSH, ROT, VAL *)
  l := 1; Out.Int(SYSTEM.LSH(l, 4)); Out.Char(" "); Out.Int(SYSTEM.LSH(l, -1)); Out.Char(" ");
  l := -1; Out.Hex(SYSTEM.LSH(l, -4)); Out.Char(" ");
  l := 1; Out.Hex(SYSTEM.ROT(l, -1)); Out.Char(" "); j := 3; Out.Hex(SYSTEM.ROT(l, j)); Out.Char(" ");
  c := 81X; Out.Int(ORD(SYSTEM.ROT(c, 1))); Out.Char(" ");
  s := {0, 2}; Out.Int(SYSTEM.VAL(LONGINT, s)); Out.Char(" ");
  r := 1.0; Out.Hex(SYSTEM.VAL(LONGINT, r)); Out.Ln;
  (* ADR, GET, PUT, MOVE, BIT, SIZE *)
  p.x := 7; p.y := -3;
  SYSTEM.GET(SYSTEM.ADR(p) + 2, i); Out.Int(i); Out.Char(" ");
  SYSTEM.PUT(SYSTEM.ADR(p.x), 99); Out.Int(p.x); Out.Char(" ");
  a := "abc"; SYSTEM.MOVE(SYSTEM.ADR(a), SYSTEM.ADR(b), 4); Out.String(b); Out.Char(" ");
  SYSTEM.MOVE(SYSTEM.ADR(p), SYSTEM.ADR(q), SIZE(Pair)); Out.Int(q.x + q.y); Out.Char(" ");
  l := 5; adr := SYSTEM.ADR(l);
  IF SYSTEM.BIT(adr, 0) & ~SYSTEM.BIT(adr, 1) & SYSTEM.BIT(adr, 2) THEN Out.String("bits") END;
  Out.Char(" "); Out.Int(SIZE(Pair)); Out.Int(SIZE(SYSTEM.INT64)); Out.Int(SIZE(LONGREAL)); Out.Ln;
  (* SYSTEM.NEW, and pointers as addresses *)
  SYSTEM.NEW(ptr, 16);
  bp := SYSTEM.VAL(PairPtr, ptr); bp.x := 5; bp.y := 6; ptr := bp; bp := NIL;
  bp := SYSTEM.VAL(PairPtr, ptr); Out.Int(bp.x * bp.y); Out.Ln;
  (* the SYSTEM integer types *)
  h := 40000000H; h := h * 16; Out.Int(SHORT(h DIV 10000H)); Out.Char(" ");
  i8 := -128; i16 := 32767; i32 := 100000; Out.Int(i8); Out.Char(" "); Out.Int(i16); Out.Char(" ");
  Out.Int(i32); Out.Char(" "); h := i32; h := h * h; Out.Int(SHORT(h DIV 1000000)); Out.Ln
END SetsAndSystem.
