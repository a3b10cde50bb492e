(* brenz Version.Mod -m *)
MODULE Version; (* the build's version, date, architecture and prefix *)

IMPORT Args, Console, version, architecture, prf;

CONST
  Targets = "x86_64 x86 armv6j armv6j_hardfp armv7a_hardfp powerpc";

VAR
  arch, prefix: ARRAY 256 OF CHAR;

(* the number of arch in Targets, counted as the built-in target descriptions are *)
PROCEDURE Expected(arch: ARRAY OF CHAR): INTEGER;
  VAR names: ARRAY 64 OF CHAR; numbers, word: ARRAY 16 OF CHAR; i, j, k: INTEGER;
BEGIN
  names := Targets;
  numbers := "102345";
  i := 0; k := 0;
  WHILE names[i] # 0X DO
    j := 0;
    WHILE (names[i] # " ") & (names[i] # 0X) DO word[j] := names[i]; INC(i); INC(j) END;
    word[j] := 0X;
    IF names[i] = " " THEN INC(i) END;
    IF word = arch THEN RETURN SHORT(ORD(numbers[k]) - ORD("0")) END;
    INC(k)
  END;
  RETURN 1
END Expected;

BEGIN
  Console.String("["); Console.String(version.version); Console.String("] [");
  Console.String(version.date); Console.String("] [");
  Console.String(version.versionLong); Console.String("]"); Console.Ln;
  Args.GetEnv("EXPECT_ARCH", arch);
  Args.GetEnv("EXPECT_PREFIX", prefix);
  Console.Bool(version.arch = arch); Console.Char(" ");
  Console.Bool(architecture.arch = arch); Console.Char(" ");
  Console.Bool(version.prefix = prefix); Console.Char(" ");
  Console.Bool(version.prefix0 = prf.prefix); Console.Char(" ");
  Console.Bool(version.defaultTarget = Expected(arch)); Console.Ln
END Version.
