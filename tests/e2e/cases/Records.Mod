(* brenz Out.Mod Records.Mod -m *)
(* clang Records.c *)
MODULE Records; (* records, extensions, pointers and anonymous records *)

IMPORT Out;

TYPE
  Shape = RECORD x, y: INTEGER END;
  Circle = RECORD (Shape) r: INTEGER END;
  Ring = RECORD (Circle) inner: INTEGER END;
  CirclePtr = POINTER TO Circle;
  List = POINTER TO Node;
  Node = RECORD value: LONGINT; next: List END;

VAR
  s: Shape; c: Circle; g: Ring; cp: CirclePtr; anyShape: POINTER TO Shape;
  pt: RECORD x, y: LONGINT; tag: CHAR END;
  pair: RECORD a, b: RECORD n: INTEGER END END;
  list, n: List; i: INTEGER; sum: LONGINT;

PROCEDURE Area(sh: Shape): LONGINT; (* a value record formal *)
BEGIN sh.x := 0; RETURN LONG(sh.y) * 10
END Area;

PROCEDURE Move(VAR sh: Shape; dx: INTEGER);
BEGIN INC(sh.x, dx)
END Move;

PROCEDURE Origin(VAR sh: Shape);
  VAR zero: Shape;
BEGIN zero.x := 0; zero.y := 0; sh := zero
END Origin;

BEGIN
  c.x := 1; c.y := 2; c.r := 3;
  s := c; Out.Int(s.x); Out.Int(s.y); Out.Char(" ");
  g.x := 4; g.y := 5; g.r := 6; g.inner := 7;
  c := g; Out.Int(c.r); Out.Char(" ");
  Out.Int(Area(c)); Out.Char(" "); Out.Int(Area(g)); Out.Char(" "); Out.Int(c.x); Out.Char(" ");
  Move(g, 10); Out.Int(g.x); Out.Char(" "); Move(s, -1); Out.Int(s.x); Out.Ln;
  NEW(cp); cp.x := 8; cp.y := 9; cp.r := 1;
  anyShape := cp; Out.Int(anyShape.x + anyShape.y); Out.Char(" ");
  Origin(s); Out.Int(s.x + s.y + cp.r); Out.Char(" ");
  Move(cp^, 3); Out.Int(cp.x); Out.Ln;
  pt.x := 100000; pt.y := -1; pt.tag := "t"; Out.Int(pt.x + pt.y); Out.Char(pt.tag); Out.Char(" ");
  pair.a.n := 1; pair.b := pair.a; INC(pair.b.n); Out.Int(pair.a.n); Out.Int(pair.b.n); Out.Ln;
  list := NIL;
  FOR i := 1 TO 5 DO NEW(n); n.value := i * i; n.next := list; list := n END;
  sum := 0; n := list; WHILE n # NIL DO sum := sum + n.value; n := n.next END;
  Out.Int(sum); Out.Char(" "); Out.Int(list.next.next.value); Out.Ln
END Records.
