(* brenz Out.Mod AssertCheck.Mod -m *)
MODULE AssertCheck; (* a failed ASSERT halts with -1 *)

IMPORT Out;

VAR x: INTEGER;

BEGIN
  x := 6; ASSERT(x > 5); ASSERT(x > 5, 7); Out.String("passed"); Out.Ln;
  x := 5; ASSERT(x > 5, 7); Out.String("not reached")
END AssertCheck.
