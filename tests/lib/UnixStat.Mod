(* brenz UnixStat.Mod -m *)
MODULE UnixStat; (* file status through the large-file calls, folded into the 88-byte mirror *)

IMPORT Console, Unix;

VAR
  st, st2: Unix.Status;
  res: LONGINT;

PROCEDURE Shell(cmd: ARRAY OF CHAR);
BEGIN
  IF Unix.System(cmd) # 0 THEN Console.String("failed: "); Console.String(cmd); Console.Ln END
END Shell;

PROCEDURE Stat(name: ARRAY OF CHAR);
BEGIN
  st.size := -7;
  res := Unix.Stat(name, st);
  Console.String(name); Console.String(": "); Console.Int(res, 0);
  IF res = 0 THEN
    Console.String(" size "); Console.Int(st.size, 0)
  ELSE
    Console.String(" errno "); Console.Int(Unix.errno(), 0);
    Console.String(" size "); Console.Int(st.size, 0)
  END;
  Console.Ln
END Stat;

BEGIN
  Console.Int(SIZE(Unix.Status), 0); Console.Ln;
  Stat("no-such-file");
  Shell("printf 12345 > five");
  Stat("five");
  Shell("truncate -s 2147483647 largest");
  Stat("largest");
  (* sizes beyond MAX(LONGINT) fail with EOVERFLOW (75) and leave the record alone *)
  Shell("truncate -s 2147483648 beyond");
  Stat("beyond");
  Shell("truncate -s 5000000000 far");
  Stat("far");
  res := Unix.Stat("five", st);
  Unix.system("touch -d @1000000000 five");
  res := Unix.Stat("five", st2);
  Console.Bool((st.dev = st2.dev) & (st.ino = st2.ino) & (st2.mtime = 1000000000)); Console.Ln;
  (* Fstat on standard input, which is /dev/null here: a character device *)
  res := Unix.Fstat(0, st);
  Console.Int(res, 0); Console.Char(" "); Console.Bool(st.mode DIV 4096 MOD 16 = 2); Console.Ln;
  res := Unix.Fstat(99, st);
  Console.Int(res, 0); Console.Char(" "); Console.Int(Unix.errno(), 0); Console.Ln
END UnixStat.
