(* brenz UnterminatedNames.Mod -m *)
MODULE UnterminatedNames; (* a name without 0X given to the C library halts, never read past its end *)

IMPORT Args, Console, Unix;

VAR
  mode: ARRAY 16 OF CHAR;
  name: ARRAY 4 OF CHAR;
  val: ARRAY 8 OF CHAR;
  res: LONGINT;
  st: Unix.Status;
  status: INTEGER;

PROCEDURE Run(mode: ARRAY OF CHAR);
  VAR cmd: ARRAY 64 OF CHAR; i: INTEGER;
BEGIN
  cmd := "./UnterminatedNames ";
  i := 0;
  WHILE mode[i] # 0X DO cmd[20 + i] := mode[i]; INC(i) END;
  cmd[20 + i] := 0X;
  Console.String(mode); Console.Flush;
  status := Unix.System(cmd);
  Console.String(" -> status "); Console.Int(status DIV 256 MOD 256, 0); Console.Ln
END Run;

BEGIN
  mode := "";
  Args.Get(1, mode);
  IF mode = "" THEN
    Unix.system("printf 12345 > FIVE");
    Run("stat"); Run("env"); Run("getenv"); Run("system"); Run("System")
  ELSE
    name[0] := "F"; name[1] := "I"; name[2] := "V"; name[3] := "E";
    IF mode = "stat" THEN res := Unix.Stat(name, st)
    ELSIF mode = "env" THEN Args.GetEnv(name, val)
    ELSIF mode = "getenv" THEN IF Args.getEnv(name, val) THEN END
    ELSIF mode = "system" THEN Unix.system(name)
    ELSE status := Unix.System(name)
    END;
    Console.String(" not halted")
  END
END UnterminatedNames.
