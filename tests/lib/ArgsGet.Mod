(* brenz ArgsGet.Mod -m *)
(* run twentycharacterslong -12 42x - abc 0 *)
(* env GREETING=hello *)
MODULE ArgsGet; (* arguments, their copying rules and numbers, and environment variables *)

IMPORT Args, Console, Unix;

CONST Many = 1100;

VAR
  s: ARRAY 64 OF CHAR;
  s8: ARRAY 8 OF CHAR;
  n: LONGINT;
  i: INTEGER;
  cmd: ARRAY 4096 OF CHAR;

PROCEDURE Show(s: ARRAY OF CHAR);
BEGIN
  Console.Char("["); Console.String(s); Console.Char("]")
END Show;

PROCEDURE ShowInt(arg: INTEGER);
BEGIN
  n := 99;
  Args.GetInt(arg, n);
  Console.Int(n, 0); Console.Char(" ")
END ShowInt;

(* cmd := "./ArgsGet many", then Many numbered arguments *)
PROCEDURE ManyArgs;
  VAR k, j: INTEGER;
BEGIN
  cmd := "./ArgsGet many";
  k := 14;
  FOR j := 2 TO Many DO
    cmd[k] := " "; cmd[k + 1] := CHR(ORD("0") + j MOD 10); INC(k, 2)
  END;
  cmd[k] := 0X
END ManyArgs;

BEGIN
  s := "";
  Args.Get(1, s);
  IF s = "many" THEN
    Console.Int(Args.argc, 0); Console.Char(" ");
    s := "unchanged"; Args.Get(1024, s); Show(s);
    s := "unchanged"; Args.Get(Many, s); Show(s);
    s := "unchanged"; Args.Get(Many + 1, s); Show(s);
    Console.Ln
  ELSE
    Console.Int(Args.argc, 0); Console.Ln;
    s := "unchanged"; Args.Get(7, s); Show(s);
    s := "unchanged"; Args.Get(1, s); Show(s);
    s8 := ""; Args.Get(1, s8); Show(s8);
    Args.Get(0, s); Show(s);
    Console.Ln;
    FOR i := 2 TO 7 DO ShowInt(i) END;
    Console.Ln;
    Console.Int(Args.Pos("-12"), 0); Console.Char(" ");
    Console.Int(Args.Pos("absent"), 0); Console.Ln;
    s := "unchanged"; Args.GetEnv("GREETING", s); Show(s);
    s := "unchanged"; Args.GetEnv("NO_SUCH_VARIABLE_HERE", s); Show(s);
    s8 := ""; Console.Bool(Args.getEnv("GREETING", s8)); Show(s8);
    Console.Bool(Args.getEnv("NO_SUCH_VARIABLE_HERE", s8)); Show(s8);
    Console.Ln;
    ManyArgs;
    Console.Flush;
    i := Unix.System(cmd)
  END
END ArgsGet.
