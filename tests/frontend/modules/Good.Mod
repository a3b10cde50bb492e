MODULE Good;
(* Every kind of declaration and statement, without an error. *)
IMPORT SYSTEM;
CONST N* = 10; S = "abc"; Big = 100000; Half = 0.5;
TYPE
  Node* = POINTER TO NodeDesc;
  NodeDesc* = RECORD next*: Node; key-: INTEGER END;
  Ext = POINTER TO ExtDesc;
  ExtDesc = RECORD (NodeDesc) name: ARRAY 16 OF CHAR END;
  Fn = PROCEDURE (x: INTEGER): INTEGER;
VAR
  i, j: INTEGER; l: LONGINT; ch: CHAR; b: BOOLEAN; s: SET; x: REAL;
  n: Node; e: Ext; f: Fn; a: ARRAY N, 4 OF CHAR; i8: SYSTEM.INT8;

PROCEDURE (n: Node) Key*(): INTEGER;
BEGIN RETURN n.key
END Key;

PROCEDURE (e: Ext) Key*(): INTEGER;
BEGIN RETURN e.Key^() + 1
END Key;

PROCEDURE Square*(x: INTEGER): INTEGER;
  VAR t: INTEGER;
  PROCEDURE Mul(): INTEGER; BEGIN RETURN t * x END Mul;
BEGIN t := x; RETURN Mul()
END Square;

PROCEDURE ^ Fill(VAR str: ARRAY OF CHAR);

PROCEDURE Fill(VAR str: ARRAY OF CHAR);
BEGIN COPY(S, str); str[0] := CAP(str[1])
END Fill;

BEGIN
  i := N * 8 + Big DIV 1000 - i MOD 4; l := ASH(i, 3) + LEN(a) + LEN(a[0]);
  FOR i := 0 TO j BY 2 DO INC(j) END;
  WHILE (i < 10) & ~b DO INC(i) END;
  REPEAT DEC(i) UNTIL i <= 0;
  LOOP IF i > 3 THEN EXIT END; INC(i) END;
  CASE ch OF "a" .. "z": i := 1 | "0" .. "9", "_": i := 2 ELSE i := 3 END;
  NEW(e); n := e; n.next := NIL; e.name := "";
  WITH n: Ext DO Fill(n.name) END;
  IF n IS Ext THEN b := TRUE ELSIF i IN s THEN b := FALSE ELSE INCL(s, 3) END;
  s := {1, 3 .. 5} + s; f := Square; i := f(3) + n.Key();
  x := i / 3 + Half; l := ENTIER(x); i8 := SHORT(SHORT(l));
  ASSERT(i >= 0, 20); SYSTEM.GET(SYSTEM.ADR(l), i); ch := CHR(ORD(ch) + 1)
END Good.
