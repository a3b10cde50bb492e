(* brenz KernelPath.Mod -m *)
MODULE KernelPath; (* the search path from OBERON and MODULES, the current directory, LIB *)

IMPORT Args, Console, Kernel0, Unix, version;

VAR
  mode, pwd: ARRAY 1024 OF CHAR;
  cmd: ARRAY 2048 OF CHAR;
  i, n: INTEGER;

PROCEDURE Run(cmd: ARRAY OF CHAR);
BEGIN
  Console.Flush;
  IF Unix.System(cmd) # 0 THEN Console.String("failed: "); Console.String(cmd); Console.Ln END
END Run;

PROCEDURE Append(VAR a: ARRAY OF CHAR; b: ARRAY OF CHAR);
  VAR i, j: INTEGER;
BEGIN
  i := 0;
  WHILE a[i] # 0X DO INC(i) END;
  j := 0;
  REPEAT a[i] := b[j]; INC(i); INC(j) UNTIL b[j - 1] = 0X
END Append;

(* the search path with the installation prefix shown as <prefix> *)
PROCEDURE ShowPath;
  VAR i, j, k: INTEGER;
BEGIN
  k := 0;
  WHILE version.prefix[k] # 0X DO INC(k) END;
  i := 0;
  WHILE Kernel0.OBERON[i] # 0X DO
    j := 0;
    WHILE (j < k) & (Kernel0.OBERON[i + j] = version.prefix[j]) DO INC(j) END;
    IF j = k THEN
      Console.String("<prefix>"); INC(i, k)
    ELSE
      Console.Char(Kernel0.OBERON[i]); INC(i)
    END
  END;
  Console.Ln
END ShowPath;

BEGIN
  mode := "";
  Args.Get(1, mode);
  IF mode = "" THEN
    Run("exec ./KernelPath path");
    Run("exec env OBERON=/a:/b MODULES=/m OBERON_LIB=/lib/oberon ./KernelPath path");
    Run("exec env OBERON= MODULES=/m ./KernelPath path");
    (* an OBERON of 1100 characters: the path keeps its first 1023 *)
    cmd := "exec env OBERON=";
    n := 16;
    FOR i := 1 TO 1100 DO cmd[n] := CHR(ORD("a") + i MOD 26); INC(n) END;
    cmd[n] := 0X;
    Append(cmd, " ./KernelPath length");
    Run(cmd);
    Run("exec env PWD=$(pwd -P) ./KernelPath cwd");
    Run("mkdir gone && cd gone && rmdir ../gone && exec ../KernelPath cwd")
  ELSIF mode = "path" THEN
    ShowPath;
    Console.String("["); Console.String(Kernel0.MODULES); Console.String("] [");
    Console.String(Kernel0.LIB); Console.String("]"); Console.Ln
  ELSIF mode = "length" THEN
    i := 0;
    WHILE Kernel0.OBERON[i] # 0X DO INC(i) END;
    Console.Int(i, 0); Console.Char(" "); Console.Char(Kernel0.OBERON[i - 1]); Console.Ln
  ELSIF mode = "cwd" THEN
    pwd := "";
    Args.GetEnv("PWD", pwd);
    Console.Bool(Kernel0.CWD = pwd); Console.Char(" ");
    Console.Bool(Kernel0.CWD = ""); Console.Ln
  END
END KernelPath.
