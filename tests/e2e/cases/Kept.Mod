(* brenz KeptShapes.Mod Kept.Mod -m *)
(* levels -O1 -O3 *)
MODULE Kept; (* blocks reached only from a procedure's variables survive the collections of its loops, KeptShapes translated with the default options *)

IMPORT K := KeptShapes;

BEGIN
  K.Check("Offset", K.Offset(K.lo), K.Want(0, 1));
  K.Check("Reverse", K.Reverse(K.lo), K.Want(0, 1));
  K.Check("Strided", K.Strided(K.lo), K.Want(0, 3));
  K.Check("Stamp", K.Stamp(), K.Want(0, 1));
  K.Check("Field", K.Field(K.lo), K.Want(1, 2));
  K.Check("Search", K.Search(K.lo, 3 * 1021 + 1), 1021);
  K.Check("VarOpen", K.VarOpen(K.lo), K.Want(0, 1));
  K.Check("Passed", K.Passed(K.lo), K.Want(0, 1));
  K.Check("With", K.With(K.lo), K.Want(0, 1));
  K.Check("Guarded", K.Guarded(K.lo), K.Want(1, 2));
  K.Check("Local", K.Local(K.lo), K.Want(0, 1));
  K.Check("LocalArray", K.LocalArray(K.lo), K.Want(0, 1));
  K.Check("Held", K.Held(K.lo), K.Want(0, 1));
  K.Endless(K.lo)
END Kept.
