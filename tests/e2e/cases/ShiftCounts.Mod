(* brenz Out.Mod ShiftCounts.Mod -m *)
(* present ShiftCounts.c __ASHR(ShiftCounts_x, 31) *)
(* clang ShiftCounts.c *)
MODULE ShiftCounts; (* constant shift and rotation counts beyond the width of the operand *)

IMPORT SYSTEM, Out;

VAR x, y: LONGINT; c: CHAR; i: INTEGER; s: SHORTINT;

PROCEDURE Show(v: LONGINT);
BEGIN Out.Int(v); Out.Char(" ")
END Show;

BEGIN
  x := -5; y := 5;
  Show(ASH(x, MIN(LONGINT))); Show(ASH(y, MIN(LONGINT))); Show(ASH(x, -40));
  Show(ASH(x, -31)); Show(ASH(y, 2)); Out.Ln;
  Show(SYSTEM.LSH(x, MIN(LONGINT))); Show(SYSTEM.LSH(x, 32)); Show(SYSTEM.LSH(x, -32));
  Show(SYSTEM.LSH(x, -28)); c := 0FFX; Show(ORD(SYSTEM.LSH(c, 8))); Show(ORD(SYSTEM.LSH(c, -3)));
  Out.Ln;
  Show(SYSTEM.ROT(y, MIN(LONGINT))); Show(SYSTEM.ROT(y, 33)); Show(SYSTEM.ROT(y, -65));
  i := 3; Show(SYSTEM.ROT(i, -17)); s := 1; Show(SYSTEM.ROT(s, 15)); Show(SYSTEM.ROT(s, -1)); Out.Ln
END ShiftCounts.
