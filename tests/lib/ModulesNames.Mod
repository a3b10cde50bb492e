(* brenz ModulesNames.Mod -m *)
MODULE ModulesNames; (* a module or command name without 0X halts before anything is looked up *)

IMPORT Args, Console, Modules, Unix;

VAR
  mode: ARRAY 16 OF CHAR;
  name: ARRAY 7 OF CHAR;
  command: ARRAY 5 OF CHAR;
  m: Modules.Module;
  status: INTEGER;

PROCEDURE Run(mode: ARRAY OF CHAR);
  VAR cmd: ARRAY 64 OF CHAR; i: INTEGER;
BEGIN
  cmd := "./ModulesNames ";
  i := 0;
  WHILE mode[i] # 0X DO cmd[15 + i] := mode[i]; INC(i) END;
  cmd[15 + i] := 0X;
  Console.String(mode); Console.Flush;
  status := Unix.System(cmd);
  Console.String(" -> status "); Console.Int(status DIV 256 MOD 256, 0); Console.Ln
END Run;

BEGIN
  mode := "";
  Args.Get(1, mode);
  IF mode = "" THEN
    Run("ThisMod"); Run("ThisCommand"); Run("Free")
  ELSE
    name[0] := "C"; name[1] := "o"; name[2] := "n"; name[3] := "s"; name[4] := "o"; name[5] := "l";
    name[6] := "e";
    command[0] := "F"; command[1] := "l"; command[2] := "u"; command[3] := "s"; command[4] := "h";
    IF mode = "ThisMod" THEN m := Modules.ThisMod(name)
    ELSIF mode = "ThisCommand" THEN
      IF Modules.ThisCommand(Modules.ThisMod("Console"), command) # NIL THEN END
    ELSE Modules.Free(name, FALSE)
    END;
    Console.String(" not halted: "); Console.Int(Modules.res, 0)
  END
END ModulesNames.
