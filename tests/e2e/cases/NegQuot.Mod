(* brenz NegQuot.Mod -m *)
MODULE NegQuot; (* x DIV (y - 1) is MIN(LONGINT) DIV 1, negated or subtracted from: no step
  overflows, and no division by -1 may take its place *)
IMPORT Console;
VAR x, y, w: LONGINT;
BEGIN
  x := MIN(LONGINT); y := 2; w := -1;
  Console.Int(-1 - x DIV (y - 1), 0); Console.Ln;
  Console.Int(-(x DIV (y - 1)), 0); Console.Ln;
  Console.Int(ABS(x DIV (y - 1)), 0); Console.Ln;
  Console.Int(5 - x DIV (y - 1) - 5, 0); Console.Ln;
  Console.Int(-(x DIV (-w)), 0); Console.Ln
END NegQuot.
