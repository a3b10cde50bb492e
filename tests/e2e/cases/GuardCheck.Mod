(* brenz Out.Mod GuardCheck.Mod -m *)
MODULE GuardCheck; (* a failed type guard halts with -5 *)

IMPORT Out;

TYPE B = POINTER TO BD; BD = RECORD END; E = POINTER TO ED; ED = RECORD (BD) x: INTEGER END;

VAR b: B; e: E;

BEGIN
  NEW(e); b := e; b(E).x := 1; Out.Int(e.x); Out.Ln;
  NEW(b); b(E).x := 2; Out.String("not reached")
END GuardCheck.
