MODULE Checked; (* translated with the checks and code forms on, and with them off *)

IMPORT Out;

TYPE
  B* = POINTER TO BD; BD* = RECORD v*: INTEGER END;
  E* = POINTER TO ED; ED* = RECORD (BD) w*: INTEGER END;

VAR a: ARRAY 4 OF INTEGER;

PROCEDURE Scale*(x: REAL; n: INTEGER): REAL;
BEGIN RETURN x * n
END Scale;

PROCEDURE Run*;
  VAR b: B; e: E; i: INTEGER;
BEGIN
  NEW(e); e.w := 3; b := e; i := 2; a[i] := b(E).w;
  ASSERT(a[i] = 3, 9);
  Out.Int(a[i]); Out.Char(" "); Out.Real(Scale(2.5, i)); Out.Ln
END Run;

END Checked.
