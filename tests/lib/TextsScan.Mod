(* brenz TextsScan.Mod -m *)
MODULE TextsScan; (* the scanner's token classes, line counts and limits *)

IMPORT Texts0, Console;

VAR W: Texts0.Writer; i: INTEGER;

(* Scans s, in which "|" stands for CR and "~" for TAB, and shows each token. *)
(* x as the writer spells it with 16 digits, without blanks *)
PROCEDURE Real(x: LONGREAL);
  VAR W: Texts0.Writer; T: Texts0.Text; R: Texts0.Reader; ch: CHAR;
BEGIN
  Texts0.OpenWriter(W); Texts0.WriteLongReal(W, x, 24);
  NEW(T); Texts0.Open(T, ""); Texts0.Append(T, W.buf); Texts0.OpenReader(R, T, 0); Texts0.Read(R, ch);
  WHILE ~R.eot DO
    IF ch # " " THEN Console.Char(ch) END;
    Texts0.Read(R, ch)
  END
END Real;

PROCEDURE Tokens(s: ARRAY OF CHAR);
  VAR T: Texts0.Text; S: Texts0.Scanner; i: INTEGER;
BEGIN
  i := 0;
  WHILE s[i] # 0X DO
    IF s[i] = "|" THEN Texts0.WriteLn(W) ELSIF s[i] = "~" THEN Texts0.Write(W, 09X) ELSE Texts0.Write(W, s[i]) END;
    INC(i)
  END;
  NEW(T); Texts0.Open(T, ""); Texts0.Append(T, W.buf);
  Texts0.OpenScanner(S, T, 0);
  LOOP
    Texts0.Scan(S);
    CASE S.class OF
    | Texts0.ScanClassInvalid: Console.String("X:"); Console.Int(S.i, 0)
    | Texts0.ScanClassName: Console.String("N:"); Console.String(S.s); Console.Char("/"); Console.Int(S.len, 0)
    | Texts0.ScanClassString: Console.String("S:"); Console.String(S.s); Console.Char("/"); Console.Int(S.len, 0)
    | Texts0.ScanClassInteger: Console.String("I:"); Console.Int(S.i, 0)
    | Texts0.ScanClassReal: Console.String("R:"); Real(S.x)
    | Texts0.ScanClassLongReal: Console.String("L:"); Real(S.y)
    | Texts0.ScanClassCharacter:
      IF (S.c = 0X) & S.eot THEN EXIT END;
      Console.String("C:"); Console.Char(S.c)
    END;
    Console.Char(" ")
  END;
  Console.String("line "); Console.Int(S.line, 0); Console.Ln
END Tokens;

BEGIN
  Texts0.OpenWriter(W);
  Tokens("SYSTEM.INT8 1 1|CHAR 1 1|");
  Tokens("0FFH FFH 0FFFFFFFH 80000000H 0FFFFFFFFH 100000000H -80000000H 7FFFFFFFH");
  Tokens("12AB 1E5 -5 - 5 +5 0 2147483647 2147483648 -2147483648 4294967297");
  Tokens("1.5E2 1.5e2 2.5D-1 1. .5 0.1 3.25E+1 1.0E38 1.0D308 -7.5E-1");
  Tokens("1.0E-39 1.0D-309 1.0E-65536 1.0D-65545 1.0E000000000000001 1.0E 2.0D");
  Tokens('"abc" "" "open|x');
  Tokens("a_b/c.d9 ~|| 7 /x ./y _z");
  Tokens("nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn");
  Tokens('"ssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssssss"');
  Tokens("12345678901234567890123456789012345678901234567890 0.000000000000000000000000000000000000000001D0");
  Tokens("1.00000000000000000000000000000000000000000000000001 1AH 1A.5 ");
  Tokens("@ # . ; 1.0E65536")
END TextsScan.
