(* brenz ConsoleWrite.Mod -m *)
MODULE ConsoleWrite; (* field widths, hexadecimal and truth values, the 128-character buffer *)

IMPORT SYSTEM, Console;

VAR i: INTEGER;

PROCEDURE -includeUnistd "#include <unistd.h>";
PROCEDURE -bar 'write(1, "|", 1)';

PROCEDURE Int(i, n: LONGINT);
BEGIN
  Console.Char("["); Console.Int(i, n); Console.Char("]")
END Int;

PROCEDURE Hex(i: LONGINT);
BEGIN
  Console.Char("["); Console.Hex(i); Console.Char("]")
END Hex;

BEGIN
  Int(0, 0); Int(-5, 4); Int(MIN(LONGINT), 12); Int(12345, 2); Int(MAX(LONGINT), 0); Int(7, -3);
  Console.Ln;
  Hex(-1); Hex(255); Hex(0); Hex(MIN(LONGINT)); Hex(0ABCDEF12H);
  Console.Ln;
  Console.Bool(TRUE); Console.Char(" "); Console.Bool(FALSE); Console.Ln;
  (* 200 characters: the 129th writes out the first 128, the rest waits for the line feed *)
  FOR i := 1 TO 200 DO Console.Char(CHR(ORD("a") + i MOD 26)) END;
  bar;
  Console.Ln;
  Console.String("no line feed at the end")
END ConsoleWrite.
