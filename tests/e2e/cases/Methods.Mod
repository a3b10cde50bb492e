(* brenz Out.Mod Methods.Mod -m *)
(* clang Methods.c *)
MODULE Methods; (* type-bound procedures, redefinitions and super calls *)

IMPORT Out;

TYPE
  Animal = POINTER TO AnimalDesc;
  AnimalDesc = RECORD name: ARRAY 8 OF CHAR; legs: INTEGER END;
  Dog = POINTER TO DogDesc;
  DogDesc = RECORD (AnimalDesc) tricks: INTEGER END;
  Puppy = POINTER TO RECORD (DogDesc) END;
  Counter = POINTER TO RECORD n: LONGINT END; (* methods of a record without a type name *)
  Cell = RECORD v: INTEGER END;

VAR a: Animal; d: Dog; p: Puppy; c: Counter; cell: Cell; zoo: ARRAY 3 OF Animal; i: INTEGER;

PROCEDURE (x: Animal) Speak;
BEGIN Out.String(x.name); Out.String(": ...")
END Speak;

PROCEDURE (x: Animal) Legs(): INTEGER;
BEGIN RETURN x.legs
END Legs;

PROCEDURE (x: Dog) Speak;
BEGIN x.Speak^; Out.String(" woof"); Out.Int(x.tricks)
END Speak;

PROCEDURE (x: Dog) Learn(n: INTEGER);
BEGIN INC(x.tricks, n)
END Learn;

PROCEDURE (x: Puppy) Speak;
BEGIN x.Speak^; Out.String(" yip")
END Speak;

PROCEDURE (x: Counter) Add(n: LONGINT);
BEGIN INC(x.n, n)
END Add;

PROCEDURE (x: Counter) Value(): LONGINT;
BEGIN RETURN x.n
END Value;

PROCEDURE (VAR x: Cell) Set(v: INTEGER);
BEGIN x.v := v
END Set;

BEGIN
  NEW(a); a.name := "cat"; a.legs := 4;
  NEW(d); d.name := "rex"; d.legs := 4; d.tricks := 0; d.Learn(2);
  NEW(p); p.name := "bit"; p.legs := 4; p.tricks := 1;
  zoo[0] := a; zoo[1] := d; zoo[2] := p;
  FOR i := 0 TO 2 DO zoo[i].Speak; Out.Char(" "); Out.Int(zoo[i].Legs()); Out.Ln END;
  p.Learn(5); p.Speak; Out.Ln;
  NEW(c); c.n := 0; c.Add(40); c.Add(2); Out.Int(c.Value()); Out.Char(" ");
  cell.Set(9); Out.Int(cell.v); Out.Ln
END Methods.
