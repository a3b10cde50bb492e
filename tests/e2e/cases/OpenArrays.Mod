(* brenz Out.Mod OpenArrays.Mod -m *)
(* clang OpenArrays.c *)
MODULE OpenArrays; (* open arrays of several dimensions, by value and by VAR *)

IMPORT SYSTEM, Out;

TYPE Row = ARRAY 3 OF INTEGER; Name = ARRAY 10 OF CHAR;

VAR
  v: ARRAY 5 OF INTEGER; m: ARRAY 2, 3 OF INTEGER; cube: ARRAY 2, 3, 4 OF LONGINT;
  names: ARRAY 3 OF Name; p: POINTER TO ARRAY OF ARRAY OF INTEGER; r: Row;
  q: POINTER TO ARRAY OF Name;
  i, j, k: INTEGER;

PROCEDURE Sum(a: ARRAY OF INTEGER): LONGINT;
  VAR s: LONGINT; n: LONGINT;
BEGIN
  s := 0; FOR n := 0 TO LEN(a) - 1 DO s := s + a[n] END;
  a[0] := 1000; (* a copy: the caller's array stays as it was *)
  RETURN s
END Sum;

PROCEDURE Fill(VAR a: ARRAY OF ARRAY OF INTEGER; base: INTEGER);
  VAR x, y: LONGINT;
BEGIN
  FOR x := 0 TO LEN(a) - 1 DO
    FOR y := 0 TO LEN(a, 1) - 1 DO a[x, y] := SHORT(base + x * 10 + y) END
  END
END Fill;

PROCEDURE Total(a: ARRAY OF ARRAY OF INTEGER): LONGINT;
  VAR x: LONGINT; s: LONGINT;
BEGIN
  s := 0; FOR x := 0 TO LEN(a) - 1 DO s := s + Sum(a[x]) END;
  RETURN s
END Total;

PROCEDURE Corner(VAR c: ARRAY OF ARRAY OF ARRAY OF LONGINT): LONGINT;
BEGIN
  c[1, 2, 3] := 123;
  RETURN c[LEN(c) - 1, LEN(c, 1) - 1, LEN(c, 2) - 1] + LEN(c) * 100 + LEN(c, 1) * 10 + LEN(c, 2)
END Corner;

PROCEDURE Names(n: ARRAY OF Name);
  VAR x: LONGINT;
BEGIN
  FOR x := 0 TO LEN(n) - 1 DO Out.String(n[x]); Out.Char("/") END;
  Out.Int(LEN(n)); Out.Char(" "); Out.Int(LEN(n, 1))
END Names;

PROCEDURE Bytes(VAR b: ARRAY OF SYSTEM.BYTE): LONGINT;
BEGIN RETURN LEN(b)
END Bytes;

PROCEDURE FixedCopy(a: Row): INTEGER;
BEGIN a[1] := 50; RETURN a[0] + a[1] + a[2]
END FixedCopy;

BEGIN
  FOR i := 0 TO 4 DO v[i] := i * i END;
  Out.Int(Sum(v)); Out.Char(" "); Out.Int(v[0]); Out.Char(" ");
  Fill(m, 1); Out.Int(m[1, 2]); Out.Char(" "); Out.Int(Total(m)); Out.Ln;
  Out.Int(Corner(cube)); Out.Char(" "); Out.Int(cube[1, 2, 3]); Out.Ln;
  names[0] := "ann"; names[1] := "bob"; names[2] := "cy"; Names(names); Out.Ln;
  NEW(p, 3, 4); Fill(p^, 100); Out.Int(p[2, 3]); Out.Char(" "); Out.Int(Total(p^)); Out.Char(" ");
  Out.Int(LEN(p^)); Out.Int(LEN(p^, 1)); Out.Char(" "); Out.Int(Sum(p[1])); Out.Ln;
  NEW(q, 2); q[0] := "x"; q[1] := "yz"; Names(q^); Out.Char(" "); Out.Int(LEN(q[1])); Out.Ln;
  Out.Int(Bytes(v)); Out.Char(" "); Out.Int(Bytes(m)); Out.Char(" "); Out.Int(Bytes(names));
  Out.Char(" "); Out.Int(Bytes(i)); Out.Ln;
  r[0] := 1; r[1] := 2; r[2] := 3; Out.Int(FixedCopy(r)); Out.Char(" "); Out.Int(r[1]); Out.Ln
END OpenArrays.
