(* brenz Out.Mod WithCheck.Mod -m *)
MODULE WithCheck; (* a WITH without ELSE and without a matching guard halts with -7 *)

IMPORT Out;

TYPE B = POINTER TO BD; BD = RECORD END; E = POINTER TO ED; ED = RECORD (BD) END;

VAR b: B;

BEGIN
  NEW(b);
  WITH b: E DO Out.String("wrong") END;
  Out.String("not reached")
END WithCheck.
