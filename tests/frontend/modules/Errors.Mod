MODULE Errors;
(* Type errors of expressions and assignments, one a line, so that each is shown. *)
IMPORT SYSTEM;
VAR i: INTEGER; s: SHORTINT; b: BOOLEAN; ch: CHAR; x: REAL; set: SET;
  i8: SYSTEM.INT8; i32: SYSTEM.INT32; a: ARRAY 4 OF CHAR;
BEGIN
  i := TRUE;
  s := 300;
  i := 65536 * 32768;
  i := 2147483647 + 1;
  i := 7 DIV 0;
  x := 1.0 / 0.0;
  i := ASH(1, 31);
  i8 := i;
  i32 := x;
  i8 := 300 + i8;
  a := "abcd";
  b := b < b;
  set := {32};
  i := undeclared;
  ch := CHR(300);
  b := ch = "ab";
  i := -(-2147483647 - 1)
END Errors.
