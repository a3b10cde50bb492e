(* brenz Out.Mod ExactType.Mod -m *)
MODULE ExactType; (* a record assigned through a VAR parameter of another dynamic type halts with -6 *)

IMPORT Out;

TYPE B = RECORD x: INTEGER END; E = RECORD (B) y: INTEGER END;

VAR b: B; e: E;

PROCEDURE Set(VAR r: B);
  VAR n: B;
BEGIN n.x := 9; r := n
END Set;

BEGIN
  Set(b); Out.Int(b.x); Out.Ln; Set(e); Out.String("not reached")
END ExactType.
