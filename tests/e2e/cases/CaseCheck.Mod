(* brenz Out.Mod CaseCheck.Mod -m *)
MODULE CaseCheck; (* a CASE without ELSE and without a matching label halts with -4 *)

IMPORT Out;

VAR i: INTEGER;

BEGIN
  FOR i := 1 TO 3 DO
    CASE i OF 1: Out.Char("a") | 2: Out.Char("b") END
  END;
  Out.String("not reached")
END CaseCheck.
