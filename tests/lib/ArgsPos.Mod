(* brenz ArgsPos.Mod -m *)
MODULE ArgsPos; (* Args.Pos on command lines longer than an INTEGER can index *)

IMPORT Args, Console, Unix;

VAR
  s: ARRAY 16 OF CHAR;
  status, pos: INTEGER;

(* runs this program with argc arguments, argument k being its number k and argument at "needle"
   (none when at is 0) *)
PROCEDURE Run(at, argc: LONGINT);
  VAR cmd: ARRAY 128 OF CHAR; i: INTEGER;
  PROCEDURE Append(s: ARRAY OF CHAR);
    VAR j: INTEGER;
  BEGIN
    j := 0;
    WHILE s[j] # 0X DO cmd[i] := s[j]; INC(i); INC(j) END
  END Append;
  PROCEDURE AppendInt(n: LONGINT);
    VAR d: ARRAY 12 OF CHAR; k: INTEGER;
  BEGIN
    k := 0;
    REPEAT d[k] := CHR(n MOD 10 + ORD("0")); n := n DIV 10; INC(k) UNTIL n = 0;
    WHILE k > 0 DO DEC(k); cmd[i] := d[k]; INC(i) END
  END AppendInt;
BEGIN
  i := 0;
  Append("./ArgsPos search");
  IF at = 0 THEN
    Append(" $(seq 2 "); AppendInt(argc - 1); Append(")")
  ELSE
    Append(" $(seq 2 "); AppendInt(at - 1); Append(") needle $(seq ");
    AppendInt(at + 1); Append(" "); AppendInt(argc - 1); Append(")")
  END;
  cmd[i] := 0X;
  Console.String("needle at "); Console.Int(at, 0); Console.String(" of "); Console.Int(argc, 0);
  Console.Flush;
  status := Unix.System(cmd);
  IF status # 0 THEN Console.String(" status "); Console.Int(status DIV 256 MOD 256, 0); Console.Ln END
END Run;

BEGIN
  s := "";
  Args.Get(1, s);
  IF s = "search" THEN
    pos := Args.Pos("needle");
    s := "";
    Args.Get(pos, s);
    Console.String(": argc "); Console.Int(Args.argc, 0); Console.String(", Pos "); Console.Int(pos, 0);
    Console.String(" ["); Console.String(s); Console.Char("]"); Console.Ln
  ELSE
    Run(5, 40);
    Run(0, 40);
    Run(5, 33000);
    Run(32766, 33000);
    Run(32767, 33000);
    Run(32800, 33000);
    Run(0, 32767);
    Run(0, 32768);
    Run(0, 33000)
  END
END ArgsPos.
