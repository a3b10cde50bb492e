(* brenz BoolReal.Mod -m *)
MODULE BoolReal; (* a module variable that only ever holds 0 and -1, converted to a real *)
IMPORT Console;
VAR i: INTEGER; r: LONGREAL;
PROCEDURE Show; BEGIN Console.Int(i, 0) END Show;
BEGIN
  i := -1; Show; r := i; Console.Char(" "); Console.Int(ENTIER(r), 0); Console.Ln
END BoolReal.
