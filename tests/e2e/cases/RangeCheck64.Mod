(* variant full *)
(* brenz Out.Mod RangeCheck64.Mod -m -r *)
(* clang RangeCheck64.c *)
(* present RangeCheck64.c RangeCheck64_l = (SYSTEM_INT32)__SHORT(RangeCheck64_h, 2147483648); *)
(* absent RangeCheck64.c __SHORT(RangeCheck64_i8 *)
MODULE RangeCheck64; (* with option r, SHORT of a SYSTEM.INT64 is checked as every SHORT is; a
  SYSTEM.INT8 in SHORTINT arithmetic is not, as it always fits *)

IMPORT SYSTEM, Out;

VAR h: SYSTEM.INT64; l: LONGINT; i32: SYSTEM.INT32; i16: SYSTEM.INT16; i8: SYSTEM.INT8;

PROCEDURE Wide(x: LONGINT): SYSTEM.INT64;
BEGIN RETURN x
END Wide;

BEGIN
  h := MIN(LONGINT); l := SHORT(h); Out.Int(l); Out.Char(" ");
  h := MAX(LONGINT); l := SHORT(h); Out.Int(l); Out.Char(" ");
  l := SHORT(Wide(-5) * 3); Out.Int(l); Out.Char(" ");
  i32 := -32768; i16 := SHORT(i32); Out.Int(i16); Out.Char(" ");
  i8 := MIN(SYSTEM.INT8); i8 := i8 DIV 2 + i8 MOD 3; Out.Int(i8); Out.Char(" ");
  i16 := i16 DIV 2 - i8; Out.Int(i16); Out.Ln;
  l := SHORT(Wide(MAX(LONGINT)) + 1); Out.String("not reached")
END RangeCheck64.
