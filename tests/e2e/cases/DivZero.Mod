(* brenz Out.Mod DivZero.Mod -m *)
MODULE DivZero; (* DIV by a divisor that is 0 at run time halts with -11, also where the C
  compiler sees the 0 *)

IMPORT Out;

VAR i, j: INTEGER;

BEGIN
  i := 7; j := 2; Out.Int(i DIV j); Out.Ln;
  j := 0; Out.Int(i DIV j); Out.String("not reached")
END DivZero.
