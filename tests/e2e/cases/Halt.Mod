(* brenz Out.Mod Halt.Mod -m *)
MODULE Halt; (* HALT ends the program with its number *)

IMPORT Out;

BEGIN
  Out.String("halting"); Out.Ln; HALT(42)
END Halt.
