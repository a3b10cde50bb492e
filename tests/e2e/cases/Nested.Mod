(* brenz Out.Mod Nested.Mod -m *)
(* clang Nested.c *)
MODULE Nested; (* nested procedures that use the variables of enclosing ones *)

IMPORT Out;

TYPE Vec = ARRAY 3 OF INTEGER; Rec = RECORD a, b: INTEGER END;

VAR v: Vec; r: Rec; total: LONGINT;

PROCEDURE Outer(n: INTEGER; VAR out: LONGINT): LONGINT;
  VAR sum: LONGINT; count: INTEGER;

  PROCEDURE Add(k: INTEGER);
    PROCEDURE Twice;
    BEGIN sum := sum + 2 * k; INC(count)
    END Twice;
  BEGIN Twice; out := sum
  END Add;

  PROCEDURE Result(): LONGINT;
  BEGIN RETURN sum * 10 + count
  END Result;

BEGIN
  sum := 0; count := 0;
  WHILE n > 0 DO Add(n); DEC(n) END;
  RETURN Result() (* the link record is still there while Result runs *)
END Outer;

PROCEDURE Depth(level: INTEGER): LONGINT; (* each activation has its own variables *)
  VAR mine: INTEGER; inner: LONGINT;
  PROCEDURE Get(): INTEGER;
  BEGIN RETURN mine
  END Get;
BEGIN
  mine := level;
  IF level < 3 THEN inner := Depth(level + 1) ELSE inner := 0 END;
  RETURN inner * 10 + Get()
END Depth;

PROCEDURE Params(s: ARRAY OF CHAR; m: ARRAY OF ARRAY OF INTEGER; VAR vec: Vec; val: Vec;
  VAR rec: Rec): LONGINT;
  VAR t: LONGINT;
  PROCEDURE Inner(): LONGINT;
    VAR t: LONGINT; i: LONGINT;
  BEGIN
    t := 0; i := 0;
    WHILE s[i] # 0X DO INC(t); INC(i) END;
    t := t * 1000 + LEN(m) * 100 + LEN(m, 1) * 10 + m[1, 2];
    vec[2] := vec[0] + val[1]; val[0] := 77; rec.b := rec.a * 2;
    RETURN t
  END Inner;
BEGIN
  t := Inner(); RETURN t + val[0]
END Params;

PROCEDURE Counter(): INTEGER;
  VAR c: INTEGER;
  PROCEDURE Step; BEGIN INC(c) END Step;
  PROCEDURE Loop; VAR i: INTEGER; BEGIN FOR i := 1 TO 5 DO Step END END Loop;
BEGIN c := 0; Loop; Step; RETURN c
END Counter;

PROCEDURE Early(x: INTEGER): INTEGER; (* RETURN from inside a loop, and at the end *)
  VAR y: INTEGER;
  PROCEDURE Inc; BEGIN INC(y) END Inc;
BEGIN
  y := 0;
  LOOP Inc; IF y = x THEN RETURN y * 2 END END
END Early;

PROCEDURE Mat(): LONGINT;
  VAR m: ARRAY 2, 3 OF INTEGER; x, y: INTEGER;
BEGIN
  FOR x := 0 TO 1 DO FOR y := 0 TO 2 DO m[x, y] := x * 3 + y END END;
  RETURN Params("abcd", m, v, v, r)
END Mat;

BEGIN
  Out.Int(Outer(3, total)); Out.Char(" "); Out.Int(total); Out.Ln;
  Out.Int(Depth(1)); Out.Ln;
  v[0] := 4; v[1] := 5; v[2] := 6; r.a := 21; r.b := 0;
  Out.Int(Mat()); Out.Char(" "); Out.Int(v[2]); Out.Char(" "); Out.Int(r.b); Out.Ln;
  Out.Int(Counter()); Out.Char(" "); Out.Int(Early(4)); Out.Ln
END Nested.
