(* brenz Out.Mod Checked.Mod OptionsOn.Mod -m *)
(* present Checked.c [__X(i, 4)] *)
(* present Checked.c __GUARDP(b, Checked_ED, 1) *)
(* present Checked.c __ASSERT(Checked_a[__X(i, 4)] == 3, 9); *)
(* present Checked.c Checked_B b = NIL; *)
(* present Checked.h import void Checked_Run (void); *)
(* present Checked.c REAL Checked_Scale (REAL x, INTEGER n) *)
(* clang Checked.c *)
(* clang OptionsOn.c *)
MODULE OptionsOn; (* the default options: index, type guard and ASSERT checks, NIL locals, ANSI C *)

IMPORT Checked;

BEGIN
  Checked.Run
END OptionsOn.
