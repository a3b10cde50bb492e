(* brenz Out.Mod TypeTests.Mod -m *)
(* clang TypeTests.c *)
MODULE TypeTests; (* type tests, type guards and WITH *)

IMPORT Out;

TYPE
  Base = POINTER TO BaseDesc;
  BaseDesc = RECORD id: INTEGER END;
  Left = POINTER TO LeftDesc;
  LeftDesc = RECORD (BaseDesc) l: INTEGER END;
  Right = POINTER TO RightDesc;
  RightDesc = RECORD (BaseDesc) r: INTEGER END;
  Deep = POINTER TO DeepDesc;
  DeepDesc = RECORD (LeftDesc) d: INTEGER END;

VAR b, x: Base; l: Left; r: Right; d: Deep; items: ARRAY 4 OF Base; i: INTEGER;
  ld: LeftDesc;

PROCEDURE Describe(v: Base);
BEGIN
  WITH v: Deep DO Out.String("deep"); Out.Int(v.d)
  | v: Left DO Out.String("left"); Out.Int(v.l)
  | v: Right DO Out.String("right"); Out.Int(v.r)
  ELSE Out.String("base"); Out.Int(v.id)
  END
END Describe;

PROCEDURE Kind(VAR rec: BaseDesc): INTEGER;
BEGIN
  IF rec IS DeepDesc THEN RETURN 3 ELSIF rec IS LeftDesc THEN RETURN 1 ELSE RETURN 0 END
END Kind;

PROCEDURE Bump(VAR rec: BaseDesc);
BEGIN
  WITH rec: LeftDesc DO INC(rec.l, 100) ELSE END;
  rec(BaseDesc).id := rec.id + 1
END Bump;

PROCEDURE Same(v: Base): INTEGER; (* a guard of the variable's own type *)
BEGIN
  WITH v: Base DO RETURN v.id END
END Same;

BEGIN
  NEW(b); b.id := 0; NEW(l); l.id := 1; l.l := 10; NEW(r); r.id := 2; r.r := 20;
  NEW(d); d.id := 3; d.l := 30; d.d := 33;
  items[0] := b; items[1] := l; items[2] := r; items[3] := d;
  FOR i := 0 TO 3 DO Describe(items[i]); Out.Char(" ") END; Out.Ln;
  FOR i := 0 TO 3 DO
    x := items[i];
    IF x IS Left THEN Out.Char("L") END; IF x IS Right THEN Out.Char("R") END;
    IF x IS Deep THEN Out.Char("D") END; IF x IS Base THEN Out.Char("B") END;
    Out.Char(" ")
  END;
  Out.Ln;
  x := d; Out.Int(x(Left).l); Out.Char(" "); Out.Int(x(Deep).d); Out.Char(" ");
  Out.Int(Kind(d^)); Out.Int(Kind(l^)); Out.Int(Kind(b^)); Out.Char(" ");
  ld.id := 5; ld.l := 1; Bump(ld); Out.Int(ld.l); Out.Char(" "); Out.Int(ld.id); Out.Char(" ");
  Bump(r^); Out.Int(r.id); Out.Char(" "); Out.Int(Same(d)); Out.Ln
END TypeTests.
