MODULE Hello; (* the example: greets and counts through the library's Console *)

IMPORT Console;

VAR i: INTEGER;

BEGIN
  Console.String("Hello, world"); Console.Ln;
  FOR i := 1 TO 3 DO
    Console.Int(i, 0); Console.String(" squared is "); Console.Int(i * i, 0); Console.Ln
  END
END Hello.
