(* brenz ConsoleFlush.Mod -m *)
MODULE ConsoleFlush; (* writes and reads interrupted by signals lose nothing *)

IMPORT SYSTEM, Args, Console, Unix;

TYPE Handler = PROCEDURE (sig: LONGINT);

VAR
  mode: ARRAY 16 OF CHAR;
  line: ARRAY 64 OF CHAR;
  i, j, ticks: LONGINT;

PROCEDURE -includeSignal "#include <signal.h>";
PROCEDURE -includeTime "#include <sys/time.h>";
PROCEDURE -catch(handler: Handler)
  "{ struct sigaction sa; memset(&sa, 0, sizeof sa); sa.sa_handler = (void (*)(int))handler; sigaction(SIGALRM, &sa, 0); }";
PROCEDURE -every(us: LONGINT)
  "{ struct itimerval it = {{0, us}, {0, us}}; setitimer(ITIMER_REAL, &it, 0); }";

PROCEDURE Tick(sig: LONGINT);
BEGIN
  INC(ticks)
END Tick;

BEGIN
  mode := "";
  Args.Get(1, mode);
  IF mode = "" THEN
    Console.Flush;
    (* the reader starts late, so the writer blocks on a full pipe and is interrupted *)
    i := Unix.System("./ConsoleFlush write | (sleep 0.3; wc -c)");
    (* the input comes late, so the reader blocks on an empty pipe and is interrupted *)
    i := Unix.System("(sleep 0.3; echo late line) | ./ConsoleFlush read")
  ELSE
    catch(Tick);
    every(5000);
    IF mode = "write" THEN
      FOR i := 1 TO 1000 DO
        FOR j := 1 TO 99 DO Console.Char("x") END;
        Console.Ln
      END
    ELSE
      Console.ReadLine(line);
      Console.String("["); Console.String(line); Console.String("]"); Console.Ln
    END
  END
END ConsoleFlush.
