(* variant full *)
(* brenz Out.Mod DivZero64.Mod -m *)
MODULE DivZero64; (* DIV of SYSTEM.INT64 operands by 0 halts with -11 *)

IMPORT SYSTEM, Out;

VAR a, b: SYSTEM.INT64;

BEGIN
  a := 7; b := -2; Out.Int(SHORT(a DIV b)); Out.Ln;
  b := 0; a := a DIV b; Out.String("not reached")
END DivZero64.
