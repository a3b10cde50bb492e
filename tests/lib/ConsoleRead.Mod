(* brenz ConsoleRead.Mod -m *)
MODULE ConsoleRead; (* reading lines and characters from standard input *)

IMPORT Console;

VAR
  short: ARRAY 4 OF CHAR;
  long: ARRAY 64 OF CHAR;
  ch: CHAR;

PROCEDURE Show(s: ARRAY OF CHAR);
BEGIN
  Console.Char("["); Console.String(s); Console.Char("]"); Console.Ln
END Show;

BEGIN
  (* a line longer than the array: "d" is read and dropped, "ef" stays *)
  Console.String("prompt without line feed: ");
  Console.ReadLine(short); Show(short);
  Console.Read(ch); Console.Char(ch); Console.Ln;
  Console.ReadLine(long); Show(long);
  Console.ReadLine(long); Show(long);
  Console.ReadLine(long); Show(long);
  Console.ReadLine(long); Show(long);
  Console.Read(ch); Console.Int(ORD(ch), 0); Console.Ln
END ConsoleRead.
