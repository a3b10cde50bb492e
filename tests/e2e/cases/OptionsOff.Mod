(* brenz Out.Mod Checked.Mod -xtapk OptionsOff.Mod -m *)
(* absent Checked.c __X( *)
(* absent Checked.c __GUARDP *)
(* present Checked.c a[i] = ((Checked_E)b)->w; *)
(* absent Checked.c __ASSERT *)
(* present Checked.c Checked_E e = NIL; *)
(* present Checked.h import void Checked_Run (); *)
(* present Checked.c REAL Checked_Scale (_x, n) *)
(* present Checked.c 	double _x; *)
(* present Checked.c 	REAL x = _x; *)
(* present Checked.c export void *Checked__init() *)
(* clangknr Checked.c *)
MODULE OptionsOff; (* options x, t, a, p and k toggled for Checked: no checks, K&R C *)

IMPORT Checked;

BEGIN
  Checked.Run
END OptionsOff.
