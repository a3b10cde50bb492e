(* brenz KernelHalt.Mod -m *)
MODULE KernelHalt; (* with Kernel0 every halt raises SIGILL, after pending output is written *)

IMPORT Args, Console, Kernel0, Unix;

VAR
  mode: ARRAY 16 OF CHAR;
  a: ARRAY 2 OF INTEGER;
  i: INTEGER;

PROCEDURE Run(cmd: ARRAY OF CHAR);
  VAR status: INTEGER;
BEGIN
  Console.Flush;
  status := Unix.System(cmd);
  Console.String(" -> signal "); Console.Int(status MOD 128, 0); Console.Ln
END Run;

BEGIN
  mode := "";
  Args.Get(1, mode);
  IF mode = "" THEN
    Run("exec ./KernelHalt halt"); Run("exec ./KernelHalt index"); Run("exec ./KernelHalt clock")
  ELSE
    Console.String("pending ");
    Console.String(mode);
    IF mode = "halt" THEN HALT(5)
    ELSIF mode = "index" THEN i := 2; a[i] := 1
    ELSE Kernel0.SetClock(0, 0)
    END
  END
END KernelHalt.
