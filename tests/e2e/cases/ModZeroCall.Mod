(* brenz Out.Mod ModZeroCall.Mod -m *)
MODULE ModZeroCall; (* MOD by a call that returns 0 halts with -11 *)

IMPORT Out;

VAR k: LONGINT;

PROCEDURE Zero(): LONGINT;
BEGIN
  RETURN 0
END Zero;

BEGIN
  k := -7; Out.Int(k MOD 3); Out.Ln;
  Out.Int(k MOD Zero()); Out.String("not reached")
END ModZeroCall.
