(* brenz KernelClock.Mod -m *)
MODULE KernelClock; (* the packed clock, elapsed time, select, byte order and constants *)

IMPORT Args, Console, Kernel0, Unix, version;

VAR
  mode, today, hour: ARRAY 16 OF CHAR;
  t, d, t0, t1, n: LONGINT;
  ok: BOOLEAN;

PROCEDURE Two(x: LONGINT; VAR s: ARRAY OF CHAR; at: INTEGER);
BEGIN
  s[at] := CHR(x DIV 10 MOD 10 + ORD("0")); s[at + 1] := CHR(x MOD 10 + ORD("0"))
END Two;

BEGIN
  mode := "";
  Args.Get(1, mode);
  IF mode = "" THEN
    Console.Flush;
    (* the child compares its clock with date's, read the moment before it starts *)
    n := Unix.System("exec env TZ=UTC TODAY=$(date -u +%d%m%y) HOUR=$(date -u +%H) ./KernelClock clock")
  ELSE
    Args.GetEnv("TODAY", today);
    Args.GetEnv("HOUR", hour);
    Kernel0.GetClock(t, d);
    mode := "dddddd";
    Two(d MOD 32, mode, 0); Two(d DIV 32 MOD 16, mode, 2); Two(d DIV 512, mode, 4);
    Console.String("date "); Console.Bool(mode = today); Console.Ln;
    mode := "hh";
    Two(t DIV 4096, mode, 0);
    Console.String("time "); Console.Bool((mode = hour) & (t MOD 64 < 60) & (t DIV 64 MOD 64 < 60));
    Console.Ln;
    (* Select waits at least its delay when nothing is ready *)
    t0 := Kernel0.Time();
    Kernel0.Select(60);
    t1 := Kernel0.Time();
    Console.String("select "); Console.Bool((t0 >= 0) & (t1 - t0 >= 55) & (Kernel0.readySet[0] = {}));
    Console.Ln;
    (* standard input, /dev/null here, is ready at once *)
    Kernel0.readSet[0] := {0};
    Kernel0.Select(-5);
    Console.String("ready "); Console.Bool(Kernel0.readySet[0] = {0}); Console.Ln;
    Console.Int(Kernel0.TimeUnit, 0); Console.Char(" ");
    Console.Int(Kernel0.LargestAvailable(), 0); Console.Char(" ");
    Console.Bool(Kernel0.littleEndian = (version.arch # "powerpc")); Console.Ln
  END
END KernelClock.
