(* variant full *)
(* brenz Out.Mod OperandEdges64.Mod -m *)
(* clang OperandEdges64.c *)
MODULE OperandEdges64; (* the SYSTEM integer types at the edges of their operands: negative values
  shifted left, shift counts of any size *)

IMPORT SYSTEM, Out;

VAR h, k: SYSTEM.INT64; i8: SYSTEM.INT8; i16: SYSTEM.INT16; i32: SYSTEM.INT32; n: LONGINT;

PROCEDURE Sp;
BEGIN Out.Char(" ")
END Sp;

(* the two halves of h in hexadecimal *)
PROCEDURE Hex(h: SYSTEM.INT64);
BEGIN Out.Hex(SHORT(SYSTEM.LSH(h, -32))); Out.Hex(SHORT(SYSTEM.LSH(SYSTEM.LSH(h, 32), -32))); Sp
END Hex;

BEGIN
  h := -3; i8 := -3; i16 := -300; i32 := -3;
  Hex(h * 8); Hex(h * 40000000H); Out.Int(i8 * 4); Sp; Out.Int(i16 * 64); Sp;
  Out.Int(i32 * 40000000H); Sp; Hex(h DIV 4); Out.Ln;
  h := -1; n := -60; Hex(SYSTEM.LSH(h, n)); n := 63; Hex(SYSTEM.LSH(h, n));
  n := 64; Hex(SYSTEM.LSH(h, n)); n := -64; Hex(SYSTEM.LSH(h, n));
  n := MIN(LONGINT); Hex(SYSTEM.LSH(h, n)); Out.Ln;
  h := 5; n := 65; Hex(SYSTEM.ROT(h, n)); n := -1; Hex(SYSTEM.ROT(h, n));
  n := MIN(LONGINT); Hex(SYSTEM.ROT(h, n)); Hex(SYSTEM.ROT(h, -1)); Hex(SYSTEM.LSH(h, 62)); Out.Ln;
  i8 := -1; n := -4; Out.Int(SYSTEM.LSH(i8, n)); Sp; n := 8; Out.Int(SYSTEM.LSH(i8, n)); Sp;
  i8 := 1; n := -1; Out.Int(SYSTEM.ROT(i8, n)); Sp; i16 := -1; n := 17; Out.Int(SYSTEM.LSH(i16, n));
  Sp; i32 := 1; n := 31; Out.Int(SYSTEM.LSH(i32, n)); Sp; n := 32; Out.Int(SYSTEM.LSH(i32, n));
  Out.Ln
END OperandEdges64.
