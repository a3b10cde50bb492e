(* brenz Out.Mod IndexCheck.Mod -m *)
MODULE IndexCheck; (* an index out of range halts with -2 *)

IMPORT Out;

VAR a: ARRAY 5 OF INTEGER; i: INTEGER;

BEGIN
  FOR i := 0 TO 4 DO a[i] := i END;
  Out.Int(a[4]); Out.Ln; i := 5; a[i] := 0; Out.String("not reached")
END IndexCheck.
