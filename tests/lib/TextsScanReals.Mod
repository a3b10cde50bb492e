(* brenz TextsScanReals.Mod -m *)
MODULE TextsScanReals; (* the scanner's reals are the REAL or LONGREAL nearest to the text *)

IMPORT SYSTEM, Texts0, Console;

CONST places = 1075; (* decimals of 2^-1075 *)

VAR
  W: Texts0.Writer; seed: LONGINT;
  half, mid: ARRAY places + 1 OF CHAR; (* digits after the point, 1..places *)

PROCEDURE -includeStdio "#include <stdio.h>";
PROCEDURE -FormatE(VAR buf: ARRAY OF CHAR; digits: LONGINT; x: LONGREAL)
  'snprintf((char *)buf, buf__len, "%.*e", (int)(digits) - 1, x)';

(* The words of x, the one with the sign first. *)
PROCEDURE Words(x: LONGREAL; VAR high, low: LONGINT);
  VAR one: LONGREAL; w: ARRAY 2 OF LONGINT;
BEGIN
  one := 1.0; SYSTEM.MOVE(SYSTEM.ADR(one), SYSTEM.ADR(w), 8);
  IF w[0] = 0 THEN SYSTEM.MOVE(SYSTEM.ADR(x), SYSTEM.ADR(w), 8); high := w[1]; low := w[0]
  ELSE SYSTEM.MOVE(SYSTEM.ADR(x), SYSTEM.ADR(w), 8); high := w[0]; low := w[1]
  END
END Words;

PROCEDURE Bits(high, low: LONGINT): LONGREAL;
  VAR x, one: LONGREAL; w: ARRAY 2 OF LONGINT;
BEGIN
  one := 1.0; SYSTEM.MOVE(SYSTEM.ADR(one), SYSTEM.ADR(w), 8);
  IF w[0] = 0 THEN w[0] := low; w[1] := high ELSE w[0] := high; w[1] := low END;
  SYSTEM.MOVE(SYSTEM.ADR(w), SYSTEM.ADR(x), 8); RETURN x
END Bits;

(* Scans what W holds: one token. *)
PROCEDURE ScanW(VAR S: Texts0.Scanner);
  VAR T: Texts0.Text;
BEGIN
  NEW(T); Texts0.Open(T, ""); Texts0.Append(T, W.buf); Texts0.OpenScanner(S, T, 0); Texts0.Scan(S)
END ScanW;

(* The class of the token W holds and the bits of its value, a LONGREAL if long. *)
PROCEDURE ShowW(label: ARRAY OF CHAR; long: BOOLEAN);
  VAR S: Texts0.Scanner; high, low: LONGINT;
BEGIN
  ScanW(S);
  Console.String(label); Console.String(" class"); Console.Int(S.class, 2); Console.Char(" ");
  IF long THEN Words(S.y, high, low); Console.Hex(high); Console.Char(" "); Console.Hex(low)
  ELSE Console.Hex(SYSTEM.VAL(LONGINT, S.x))
  END;
  IF S.nextCh # " " THEN Console.String(" next "); Console.Char(S.nextCh) END;
  Console.Ln
END ShowW;

PROCEDURE HasD(VAR s: ARRAY OF CHAR): BOOLEAN;
  VAR i: INTEGER;
BEGIN
  i := 0; WHILE (s[i] # 0X) & (s[i] # "D") DO INC(i) END;
  RETURN s[i] = "D"
END HasD;

(* Scans s, a LONGREAL if it has a "D". *)
PROCEDURE Scan(s: ARRAY OF CHAR);
BEGIN
  Texts0.WriteString(W, s); Texts0.Write(W, " "); ShowW(s, HasD(s))
END Scan;

(* d := d / 2, d holding the digits after the point *)
PROCEDURE Halve(VAR d: ARRAY OF CHAR);
  VAR i, v, carry: INTEGER;
BEGIN
  carry := 0;
  FOR i := 1 TO places DO
    v := carry * 10 + ORD(d[i]) - 30H; d[i] := CHR(v DIV 2 + 30H); carry := v MOD 2
  END
END Halve;

(* d := d - e, or d + e if plus *)
PROCEDURE Add(VAR d: ARRAY OF CHAR; VAR e: ARRAY OF CHAR; plus: BOOLEAN);
  VAR i, v, carry: INTEGER;
BEGIN
  carry := 0;
  FOR i := places TO 1 BY -1 DO
    IF plus THEN v := ORD(d[i]) + ORD(e[i]) - 60H + carry ELSE v := ORD(d[i]) - ORD(e[i]) + carry END;
    IF v < 0 THEN INC(v, 10); carry := -1 ELSIF v > 9 THEN DEC(v, 10); carry := 1 ELSE carry := 0 END;
    d[i] := CHR(v + 30H)
  END
END Add;

(* d := 2^-e *)
PROCEDURE Power(VAR d: ARRAY OF CHAR; e: INTEGER);
  VAR i: INTEGER;
BEGIN
  FOR i := 1 TO places DO d[i] := "0" END;
  d[1] := "5";
  FOR i := 2 TO e DO Halve(d) END
END Power;

(* Writes "0." and the first n digits of d, then tail and "D0" or "E0". *)
PROCEDURE Long(label: ARRAY OF CHAR; VAR d: ARRAY OF CHAR; n: INTEGER; tail, exp: ARRAY OF CHAR);
  VAR i: INTEGER;
BEGIN
  Texts0.WriteString(W, "0.");
  FOR i := 1 TO n DO Texts0.Write(W, d[i]) END;
  Texts0.WriteString(W, tail); Texts0.WriteString(W, exp); Texts0.Write(W, " "); ShowW(label, HasD(exp))
END Long;

(* The number of digits up to the last that is not 0. *)
PROCEDURE Length(VAR d: ARRAY OF CHAR): INTEGER;
  VAR n: INTEGER;
BEGIN
  n := places; WHILE d[n] = "0" DO DEC(n) END; RETURN n
END Length;

(* Halfway points between neighbours, with all their digits, and just beside them. *)
PROCEDURE Halfways;
  VAR i: INTEGER; zeros: ARRAY 120 OF CHAR;
BEGIN
  FOR i := 0 TO 99 DO zeros[i] := "0" END; zeros[100] := 0X;
  (* 2^-126 - 2^-150 and 2^-126 + 2^-150, around the smallest normal REAL *)
  Power(half, 150); Power(mid, 126); Add(mid, half, FALSE);
  Long("REAL halfway below 2^-126", mid, Length(mid), "", "E0");
  Long("REAL below it", mid, Length(mid) - 1, "", "E0");
  Power(mid, 126); Add(mid, half, TRUE);
  Long("REAL halfway above 2^-126", mid, Length(mid), "", "E0");
  Long("REAL above it", mid, Length(mid), "0001", "E0");
  (* the same around the smallest normal LONGREAL, 2^-1022, with 768 significant digits *)
  Power(half, 1075); Power(mid, 1022); Add(mid, half, FALSE);
  Long("LONGREAL halfway below 2^-1022", mid, Length(mid), "", "D0");
  Long("LONGREAL below it", mid, Length(mid) - 1, "", "D0");
  Power(mid, 1022); Add(mid, half, TRUE);
  Long("LONGREAL halfway above 2^-1022", mid, Length(mid), "", "D0");
  Long("LONGREAL halfway, zeros", mid, Length(mid), zeros, "D0");
  Long("LONGREAL above it", mid, Length(mid), "1", "D0");
  Long("LONGREAL above it, far", mid, Length(mid), zeros, "1D0");
  (* 2^-1075, half the smallest subnormal LONGREAL *)
  Long("2^-1075", half, places, "", "D0");
  Long("above it, far", half, places, zeros, "1D0")
END Halfways;

(* 1 .. 2^31 - 2, the minimal standard generator without overflow *)
PROCEDURE Random(): LONGINT;
BEGIN
  seed := 16807 * (seed MOD 127773) - 2836 * (seed DIV 127773);
  IF seed <= 0 THEN INC(seed, MAX(LONGINT)) END;
  RETURN seed
END Random;

(* printf's digits of x, to digits significant ones, with letter, written to W; an exponent below
   -limit moves the digits behind zeros after the point. *)
PROCEDURE WriteDigits(x: LONGREAL; digits: INTEGER; letter: CHAR; limit: INTEGER);
  VAR s: ARRAY 64 OF CHAR; i, j, k, e: INTEGER; negative: BOOLEAN;
BEGIN
  FormatE(s, digits, x);
  k := 0;
  IF s[0] = "-" THEN Texts0.Write(W, "-"); k := 1 END;
  i := k; WHILE s[i] # "e" DO INC(i) END;
  j := i + 1; negative := s[j] = "-"; INC(j); e := 0;
  WHILE s[j] # 0X DO e := e * 10 + ORD(s[j]) - 30H; INC(j) END;
  IF negative THEN e := -e END;
  IF e >= -limit THEN
    FOR j := k TO i - 1 DO Texts0.Write(W, s[j]) END;
    Texts0.Write(W, letter); Texts0.WriteInt(W, e, 0)
  ELSE
    Texts0.WriteString(W, "0.");
    FOR j := 1 TO -limit - e - 1 DO Texts0.Write(W, "0") END;
    Texts0.Write(W, s[k]);
    FOR j := k + 2 TO i - 1 DO Texts0.Write(W, s[j]) END;
    Texts0.Write(W, letter); Texts0.WriteInt(W, -limit, 0)
  END;
  Texts0.Write(W, " ")
END WriteDigits;

(* Random LONGREALs and REALs, normal and subnormal, written with 17 and 9 digits: each must scan
   back as itself. *)
PROCEDURE RoundTrips(count: INTEGER);
  VAR i, differ, differL: INTEGER; S: Texts0.Scanner; x: LONGREAL; r: REAL; bits, high, low: LONGINT;
BEGIN
  differ := 0; differL := 0;
  FOR i := 1 TO count DO
    high := Random() MOD 7FF00000H; low := Random();
    IF i MOD 8 = 0 THEN high := high MOD 100000H END;
    IF ODD(Random()) THEN high := high + MIN(LONGINT) END;
    IF ODD(Random()) THEN low := low + MIN(LONGINT) END;
    x := Bits(high, low);
    WriteDigits(x, 17, "D", 308); ScanW(S);
    IF (S.class # Texts0.ScanClassLongReal) OR (S.y # x) THEN
      INC(differL);
      IF differL <= 3 THEN Words(x, high, low); Console.Hex(high); Console.Hex(low); Console.Ln END
    END;
    bits := Random() MOD 7F800000H;
    IF i MOD 8 = 0 THEN bits := bits MOD 800000H END;
    IF ODD(Random()) THEN bits := bits + MIN(LONGINT) END;
    r := SYSTEM.VAL(REAL, bits);
    WriteDigits(r, 9, "E", 38); ScanW(S);
    IF (S.class # Texts0.ScanClassReal) OR (S.x # r) THEN
      INC(differ);
      IF differ <= 3 THEN Console.Hex(bits); Console.Ln END
    END
  END;
  Console.String("round trips: "); Console.Int(differL, 0); Console.String(" LONGREALs and ");
  Console.Int(differ, 0); Console.String(" REALs of "); Console.Int(count, 0); Console.String(" differ");
  Console.Ln
END RoundTrips;

BEGIN
  Texts0.OpenWriter(W); seed := 4711;
  Scan("0.1D0"); Scan("-0.1D0"); Scan("0.1000000000000000055511151231257827021181583404541015625D0");
  Scan("123456789.12345678D0"); Scan("1.7976931348623157D308"); Scan("1.7976931348623158D308");
  Scan("1.7976931348623159D308"); Scan("2.2250738585072014D-308"); Scan("2.2250738585072011D-308");
  Scan("0.00000000000000049406564584124654D-308"); Scan("0.00000000000000024703282292062327D-308");
  Scan("0.00000000000000024703282292062328D-308"); Scan("4.9406564584124654D-324"); Scan("1.0D-309");
  Scan("9007199254740993.0D0"); Scan("9007199254740995.0D0");
  Scan("9007199254740993.00000000000000000000000000000000000000001D0");
  Scan("1.00000000000000011102230246251565404236316680908203125D0");
  Scan("1.00000000000000033306690738754696212708950042724609375D0");
  Scan("1.00000000000000011102230246251565404236316680908203126D0");
  Scan("0.1"); Scan("0.3E0"); Scan("8.00000524520874"); Scan("800006628.036499E-8"); Scan("16777217.0"); Scan("16777219.0"); Scan("16777217.00000000000000000000000001");
  Scan("3.4028235E38"); Scan("3.40282356E38"); Scan("3.4028236E38"); Scan("1.17549435E-38");
  Scan("0.0000001401298464E-38"); Scan("0.00000007006492321624085354E-38");
  Scan("0.0000000700649232162408536E-38"); Scan("1.0E-39");
  Scan("1A.5"); Scan("0F.5D1"); Scan("9F.0E1"); Scan("2.5D-1x"); Scan("1.5E+2;");
  Halfways;
  RoundTrips(1500)
END TextsScanReals.
