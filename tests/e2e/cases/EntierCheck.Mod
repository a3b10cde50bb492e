(* brenz Out.Mod EntierCheck.Mod -m -r *)
MODULE EntierCheck; (* with option r, ENTIER of a value whose floor is no LONGINT halts with -8 *)

IMPORT Out;

VAR x: LONGREAL;

BEGIN
  x := -2147483648.0D0; Out.Int(ENTIER(x)); Out.Ln;
  x := x - 0.5; Out.Int(ENTIER(x)); Out.String("not reached")
END EntierCheck.
