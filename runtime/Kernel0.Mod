MODULE Kernel0; (* clock, search path, current directory, byte order, and the halt hook *)

IMPORT SYSTEM, Args, Console, Strings, Unix, version;

CONST
  SIGILL = 4;
  TrapLibrary = 99;

TYPE
  TimeDesc* = RECORD
    sec*, min*, hour*, mday*, mon*, year*, wday*, isdst*, zone*, gmtoff*: LONGINT
  END;
  RealTime* = POINTER TO TimeDesc;

VAR
  CWD*: ARRAY 256 OF CHAR;
  OBERON*, MODULES*: ARRAY 1024 OF CHAR;
  LIB*: ARRAY 256 OF CHAR;
  littleEndian*: BOOLEAN;
  nofiles*: LONGINT;
  TimeUnit*: LONGINT;
  readSet*, readySet*: Unix.FdSet;
  FKey*: ARRAY 16 OF PROCEDURE;
  trapEnv*: Unix.JmpBuf;
  prefix*, fullprefix*: ARRAY 256 OF CHAR;
  timeStart: LONGINT;

PROCEDURE -includeUnistd "#include <unistd.h>";
PROCEDURE -includeSignal "#include <signal.h>";
PROCEDURE -includeTime "#include <time.h>";
PROCEDURE -includeSysTime "#include <sys/time.h>";
PROCEDURE -includeSelect "#include <sys/select.h>";

PROCEDURE -gettimeofday(VAR tv: Unix.Timeval) "gettimeofday((struct timeval *)tv, 0)";
PROCEDURE -localtime(sec: LONGINT): LONGINT "(LONGINT)localtime(&(time_t){(time_t)(sec)})";
PROCEDURE -tmSec(tm: LONGINT): LONGINT "(LONGINT)((struct tm *)(tm))->tm_sec";
PROCEDURE -tmMin(tm: LONGINT): LONGINT "(LONGINT)((struct tm *)(tm))->tm_min";
PROCEDURE -tmHour(tm: LONGINT): LONGINT "(LONGINT)((struct tm *)(tm))->tm_hour";
PROCEDURE -tmMday(tm: LONGINT): LONGINT "(LONGINT)((struct tm *)(tm))->tm_mday";
PROCEDURE -tmMon(tm: LONGINT): LONGINT "(LONGINT)((struct tm *)(tm))->tm_mon";
PROCEDURE -tmYear(tm: LONGINT): LONGINT "(LONGINT)((struct tm *)(tm))->tm_year";
PROCEDURE -select(VAR rs: Unix.FdSet; VAR tv: Unix.Timeval): LONGINT
  "(LONGINT)select(256, (fd_set *)rs, 0, 0, (struct timeval *)tv)";
PROCEDURE -getcwd(VAR dir: ARRAY OF CHAR): LONGINT "(LONGINT)getcwd((char *)dir, (size_t)dir__len)";
PROCEDURE -kill(sig: LONGINT) "kill(getpid(), (int)(sig))";
PROCEDURE -installHalt "SYSTEM_Halt = Kernel0_Halt";
PROCEDURE -halt(n: LONGINT) "SYSTEM_HALT(n)";

PROCEDURE GetClock*(VAR t, d: LONGINT);
  VAR tv: Unix.Timeval; tm: LONGINT;
BEGIN
  gettimeofday(tv);
  tm := localtime(tv.sec);
  t := tmSec(tm) + tmMin(tm) * 64 + tmHour(tm) * 4096;
  d := tmMday(tm) + (tmMon(tm) + 1) * 32 + tmYear(tm) MOD 100 * 512
END GetClock;

PROCEDURE SetClock*(t, d: LONGINT);
BEGIN
  halt(TrapLibrary)
END SetClock;

PROCEDURE Time*(): LONGINT;
  VAR tv: Unix.Timeval;
BEGIN
  gettimeofday(tv);
  RETURN (tv.sec * 1000 + tv.usec DIV 1000 - timeStart) MOD 2147483647
END Time;

PROCEDURE Select*(delay: LONGINT);
  VAR rs: Unix.FdSet; tv: Unix.Timeval; i: INTEGER;
BEGIN
  rs := readSet;
  FOR i := 0 TO LEN(readySet) - 1 DO readySet[i] := {} END;
  IF delay < 0 THEN delay := 0 END;
  tv.sec := delay DIV 1000;
  tv.usec := delay MOD 1000 * 1000;
  IF select(rs, tv) >= 0 THEN readySet := rs END
END Select;

PROCEDURE InstallTermHandler*(p: PROCEDURE);
END InstallTermHandler;

PROCEDURE LargestAvailable*(): LONGINT;
BEGIN
  RETURN MAX(LONGINT)
END LargestAvailable;

(* the halt hook: writes out pending console output, then raises SIGILL *)
PROCEDURE Halt(n: LONGINT);
BEGIN
  Console.Flush;
  kill(SIGILL)
END Halt;

PROCEDURE EndianTest;
  VAR i: INTEGER; b: CHAR;
BEGIN
  i := 1;
  SYSTEM.GET(SYSTEM.ADR(i), b);
  littleEndian := b = 1X
END EndianTest;

BEGIN
  EndianTest;
  installHalt;
  CWD := ""; OBERON := "."; LIB := ""; MODULES := "";
  IF getcwd(CWD) = 0 THEN CWD := "" END;
  Args.GetEnv("MODULES", MODULES);
  Args.GetEnv("OBERON", OBERON);
  Strings.Append(":.:", OBERON);
  Strings.Append(MODULES, OBERON);
  Strings.Append(":", OBERON);
  Strings.Append(version.prefix, OBERON);
  Strings.Append("/lib/brenz/sym:", OBERON);
  OBERON[LEN(OBERON) - 1] := 0X; (* at most 1023 characters, always terminated *)
  Args.GetEnv("OBERON_LIB", LIB);
  TimeUnit := 1000;
  timeStart := 0;
  timeStart := Time()
END Kernel0.
