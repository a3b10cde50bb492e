(* brenz Out.Mod ProcVars.Mod -m *)
(* clang ProcVars.c *)
MODULE ProcVars; (* procedure variables and procedure types *)

IMPORT Out;

TYPE
  Op = PROCEDURE (a, b: LONGINT): LONGINT;
  Visitor = PROCEDURE (VAR x: INTEGER);
  Entry = RECORD name: ARRAY 4 OF CHAR; op: Op END;

VAR
  ops: ARRAY 3 OF Entry; f: Op; g: PROCEDURE (s: ARRAY OF CHAR); v: Visitor;
  data: ARRAY 4 OF INTEGER; i: INTEGER;

PROCEDURE Add(a, b: LONGINT): LONGINT; BEGIN RETURN a + b END Add;
PROCEDURE Sub(a, b: LONGINT): LONGINT; BEGIN RETURN a - b END Sub;
PROCEDURE Mul(a, b: LONGINT): LONGINT; BEGIN RETURN a * b END Mul;
PROCEDURE Show(s: ARRAY OF CHAR); BEGIN Out.String(s); Out.Char(";") END Show;
PROCEDURE Double(VAR x: INTEGER); BEGIN x := x * 2 END Double;

PROCEDURE Apply(op: Op; x, y: LONGINT): LONGINT;
BEGIN RETURN op(x, y)
END Apply;

PROCEDURE Each(VAR a: ARRAY OF INTEGER; visit: Visitor);
  VAR k: LONGINT;
BEGIN FOR k := 0 TO LEN(a) - 1 DO visit(a[k]) END
END Each;

PROCEDURE Pick(n: INTEGER): Op;
BEGIN IF n = 0 THEN RETURN Add ELSE RETURN Mul END
END Pick;

BEGIN
  ops[0].name := "add"; ops[0].op := Add; ops[1].name := "sub"; ops[1].op := Sub;
  ops[2].name := "mul"; ops[2].op := Mul;
  FOR i := 0 TO 2 DO Out.String(ops[i].name); Out.Int(ops[i].op(7, 3)); Out.Char(" ") END; Out.Ln;
  f := Sub; Out.Int(f(1, 2)); Out.Char(" "); Out.Int(Apply(Mul, 6, 7)); Out.Char(" ");
  Out.Int(Apply(f, 10, 4)); Out.Char(" "); f := Pick(0); Out.Int(f(2, 2)); f := Pick(1); Out.Int(f(3, 3)); Out.Ln;
  g := Show; g("x"); g("yz");
  IF f # NIL THEN Out.String("set") END; f := NIL; IF f = NIL THEN Out.String(" nil") END;
  Out.Ln;
  FOR i := 0 TO 3 DO data[i] := i + 1 END;
  v := Double; Each(data, v); Each(data, Double);
  FOR i := 0 TO 3 DO Out.Int(data[i]); Out.Char(" ") END; Out.Ln
END ProcVars.
