(* brenz ConsoleLost.Mod -m *)
MODULE ConsoleLost; (* console output that cannot be written is reported once, and the program fails *)

IMPORT Args, Console, Unix;

VAR
  mode: ARRAY 16 OF CHAR;
  i: INTEGER;

(* runs this program in mode with its standard output redirected as out says *)
PROCEDURE Run(mode, out: ARRAY OF CHAR);
  VAR cmd: ARRAY 64 OF CHAR; k, j: INTEGER; status: INTEGER;
BEGIN
  cmd := "./ConsoleLost ";
  k := 14;
  j := 0;
  WHILE mode[j] # 0X DO cmd[k] := mode[j]; INC(k); INC(j) END;
  cmd[k] := " "; INC(k);
  j := 0;
  WHILE out[j] # 0X DO cmd[k] := out[j]; INC(k); INC(j) END;
  cmd[k] := 0X;
  Console.String(mode); Console.Char(" "); Console.String(out); Console.Ln;
  status := Unix.System(cmd);
  Console.String(" -> status "); Console.Int(status DIV 256 MOD 256, 0); Console.Ln
END Run;

BEGIN
  mode := "";
  Args.Get(1, mode);
  IF mode = "" THEN
    Run("lines", ">/dev/full");
    Run("lines", ">&-");
    Run("pending", ">/dev/full");
    Run("halt", ">/dev/full");
    Run("halt0", ">/dev/full");
    Run("lines", ">/dev/null")
  ELSE
    IF mode = "pending" THEN Console.String("no line feed")
    ELSE
      FOR i := 1 TO 1000 DO Console.String("line of output"); Console.Ln END
    END;
    IF mode = "halt" THEN HALT(3) ELSIF mode = "halt0" THEN HALT(0) END
  END
END ConsoleLost.
