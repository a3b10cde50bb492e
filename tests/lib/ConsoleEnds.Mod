(* brenz ConsoleEnds.Mod -m *)
MODULE ConsoleEnds; (* output pending when a program ends, halts or fails a check is written out *)

IMPORT Args, Console, Unix;

VAR
  mode: ARRAY 16 OF CHAR;
  a: ARRAY 4 OF INTEGER;
  i: INTEGER;

PROCEDURE Run(mode: ARRAY OF CHAR);
  VAR cmd: ARRAY 64 OF CHAR; status: INTEGER;
BEGIN
  cmd := "./ConsoleEnds ";
  i := 0;
  WHILE mode[i] # 0X DO cmd[14 + i] := mode[i]; INC(i) END;
  cmd[14 + i] := 0X;
  Console.Flush;
  status := Unix.System(cmd);
  Console.String(" -> status "); Console.Int(status DIV 256 MOD 256, 0); Console.Ln
END Run;

BEGIN
  mode := "";
  Args.Get(1, mode);
  IF mode = "" THEN
    Run("end"); Run("halt"); Run("index"); Run("assert"); Run("flushed")
  ELSE
    Console.String("pending ");
    Console.String(mode);
    IF mode = "halt" THEN HALT(3)
    ELSIF mode = "index" THEN i := 4; a[i] := 1
    ELSIF mode = "assert" THEN ASSERT(mode = "", 7)
    ELSIF mode = "flushed" THEN Console.Flush; Console.Flush
    END
  END
END ConsoleEnds.
