MODULE Args; (* command-line arguments and environment variables *)

IMPORT SYSTEM;

TYPE
  ArgPtr* = POINTER TO ARRAY 1024 OF CHAR;
  ArgVec* = POINTER TO ARRAY 1024 OF ArgPtr;

VAR
  argc*, argv*: LONGINT;

PROCEDURE -includeStdlib "#include <stdlib.h>";
PROCEDURE -systemArgc(): LONGINT "SYSTEM_argc";
PROCEDURE -systemArgv(): LONGINT "SYSTEM_argv";
PROCEDURE -getenv(var: ARRAY OF CHAR): LONGINT "(LONGINT)getenv((char *)var)";
PROCEDURE -halt(n: LONGINT) "SYSTEM_HALT(n)";

(* copies the C string at adr into val by the string-copy rule *)
PROCEDURE CopyString(adr: LONGINT; VAR val: ARRAY OF CHAR);
  VAR i: LONGINT; ch: CHAR;
BEGIN
  i := 0;
  SYSTEM.GET(adr, ch);
  WHILE (i < LEN(val) - 1) & (ch # 0X) DO
    val[i] := ch;
    INC(i);
    SYSTEM.GET(adr + i, ch)
  END;
  val[i] := 0X
END CopyString;

(* halts with an index trap when s holds no 0X, since the C library would read past its end *)
PROCEDURE CheckTerminated(VAR s: ARRAY OF CHAR);
  VAR i: LONGINT;
BEGIN
  i := 0;
  WHILE s[i] # 0X DO INC(i) END
END CheckTerminated;

PROCEDURE Get*(n: INTEGER; VAR val: ARRAY OF CHAR);
  VAR p: LONGINT;
BEGIN
  IF n < 0 THEN halt(-2) END;
  IF n < argc THEN
    SYSTEM.GET(argv + LONG(n) * SIZE(LONGINT), p);
    CopyString(p, val)
  END
END Get;

PROCEDURE GetInt*(n: INTEGER; VAR val: LONGINT);
  VAR s: ARRAY 64 OF CHAR; k, d, i: LONGINT;
BEGIN
  s[0] := 0X;
  Get(n, s);
  i := 0;
  IF s[0] = "-" THEN i := 1 END;
  k := 0;
  d := i;
  WHILE (s[i] >= "0") & (s[i] <= "9") DO
    k := k * 10 + (ORD(s[i]) - ORD("0"));
    INC(i)
  END;
  IF i > d THEN
    IF s[0] = "-" THEN k := -k END;
    val := k
  END
END GetInt;

(* the index of the first argument equal to s, argc when there is none; an index that an INTEGER
   cannot hold gives MAX(INTEGER), so the search ends there *)
PROCEDURE Pos*(s: ARRAY OF CHAR): INTEGER;
  VAR i: INTEGER; arg: ARRAY 256 OF CHAR;
BEGIN
  i := 0;
  WHILE (i < argc) & (i < MAX(INTEGER)) DO
    Get(i, arg);
    IF arg = s THEN RETURN i END;
    INC(i)
  END;
  RETURN i
END Pos;

PROCEDURE getEnv*(var: ARRAY OF CHAR; VAR val: ARRAY OF CHAR): BOOLEAN;
  VAR p: LONGINT;
BEGIN
  CheckTerminated(var);
  p := getenv(var);
  IF p # 0 THEN CopyString(p, val) END;
  RETURN p # 0
END getEnv;

PROCEDURE GetEnv*(var: ARRAY OF CHAR; VAR val: ARRAY OF CHAR);
  VAR set: BOOLEAN;
BEGIN
  set := getEnv(var, val)
END GetEnv;

BEGIN
  argc := systemArgc();
  argv := systemArgv()
END Args.
