(* brenz TextsRealDigits.Mod -m *)
MODULE TextsRealDigits; (* the writer's real digits are the value's own, rounded with halves away from zero *)

IMPORT SYSTEM, Texts0, Console;

VAR W: Texts0.Writer; seed: LONGINT;

PROCEDURE -includeStdio "#include <stdio.h>";
PROCEDURE -FormatE(VAR buf: ARRAY OF CHAR; digits: LONGINT; x: LONGREAL)
  'snprintf((char *)buf, buf__len, "%.*e", (int)(digits) - 1, x)';

(* Moves what W holds into s, 0X-terminated. *)
PROCEDURE Take(VAR s: ARRAY OF CHAR);
  VAR T: Texts0.Text; R: Texts0.Reader; i: INTEGER;
BEGIN
  NEW(T); Texts0.Open(T, ""); Texts0.Append(T, W.buf);
  Texts0.OpenReader(R, T, 0); i := 0; Texts0.Read(R, s[0]);
  WHILE ~R.eot DO INC(i); Texts0.Read(R, s[i]) END
END Take;

PROCEDURE Show(label: ARRAY OF CHAR);
  VAR s: ARRAY 64 OF CHAR;
BEGIN
  Take(s); Console.String(label); Console.String(" '"); Console.String(s); Console.String("'"); Console.Ln
END Show;

PROCEDURE Bits(high, low: LONGINT): LONGREAL;
  VAR x: LONGREAL; w: ARRAY 2 OF LONGINT;
BEGIN
  x := 1.0; SYSTEM.MOVE(SYSTEM.ADR(x), SYSTEM.ADR(w), 8);
  IF w[0] = 0 THEN w[0] := low; w[1] := high ELSE w[0] := high; w[1] := low END; (* high word of 1.0 *)
  SYSTEM.MOVE(SYSTEM.ADR(w), SYSTEM.ADR(x), 8); RETURN x
END Bits;

PROCEDURE Long(high, low: LONGINT; n: INTEGER);
BEGIN Texts0.WriteLongReal(W, Bits(high, low), n); Show("Long")
END Long;

PROCEDURE Real(bits: LONGINT; n: INTEGER);
BEGIN Texts0.WriteReal(W, SYSTEM.VAL(REAL, bits), n); Show("Real")
END Real;

PROCEDURE Fix(x: REAL; n, k: INTEGER);
BEGIN Texts0.WriteRealFix(W, x, n, k); Show("Fix")
END Fix;

(* 1 .. 2^31 - 2, the minimal standard generator without overflow *)
PROCEDURE Random(): LONGINT;
BEGIN
  seed := 16807 * (seed MOD 127773) - 2836 * (seed DIV 127773);
  IF seed <= 0 THEN INC(seed, MAX(LONGINT)) END;
  RETURN seed
END Random;

(* The exponent that t gives from its sign at i on. *)
PROCEDURE Exponent(VAR t: ARRAY OF CHAR; i: INTEGER): LONGINT;
  VAR e: LONGINT; negative: BOOLEAN;
BEGIN
  negative := t[i] = "-"; e := 0; INC(i);
  WHILE t[i] # 0X DO e := e * 10 + ORD(t[i]) - 30H; INC(i) END;
  IF negative THEN e := -e END;
  RETURN e
END Exponent;

(* The sign, digits and exponent that the writer's w shows are those of printf's s. *)
PROCEDURE Same(VAR w, s: ARRAY OF CHAR): BOOLEAN;
  VAR i, j: INTEGER;
BEGIN
  i := 0; WHILE w[i] = " " DO INC(i) END;
  j := 0;
  IF (w[i] = "-") # (s[0] = "-") THEN RETURN FALSE END;
  IF w[i] = "-" THEN INC(i); INC(j) END;
  WHILE (s[j] # "e") & (w[i] = s[j]) DO INC(i); INC(j) END;
  RETURN (s[j] = "e") & ((w[i] = "D") OR (w[i] = "E")) & (Exponent(w, i + 1) = Exponent(s, j + 1))
END Same;

(* Values without a half at any place a writer rounds to: odd mantissas, and magnitudes below 1
   or so large that no decimal of at most 17 digits is one. Counts the differences from printf. *)
PROCEDURE Sweep(long: BOOLEAN; n, digits, count: INTEGER);
  VAR i, differ: INTEGER; w, s: ARRAY 64 OF CHAR; high, bits: LONGINT; x: LONGREAL;
BEGIN
  differ := 0;
  FOR i := 1 TO count DO
    IF long THEN
      high := Random();
      IF ODD(i) THEN high := 100000H + high MOD 3FE00000H ELSE high := 4B000000H + high MOD 34E00000H END;
      IF ODD(Random()) THEN high := high + MIN(LONGINT) END;
      x := Bits(high, Random() DIV 2 * 2 + 1);
      Texts0.WriteLongReal(W, x, n)
    ELSE
      bits := Random();
      IF ODD(i) THEN bits := 800000H + bits MOD 3F000000H ELSE bits := 64000000H + bits MOD 1B800000H END;
      bits := bits DIV 2 * 2 + 1;
      IF ODD(Random()) THEN bits := bits + MIN(LONGINT) END;
      x := SYSTEM.VAL(REAL, bits);
      Texts0.WriteReal(W, SYSTEM.VAL(REAL, bits), n)
    END;
    Take(w); FormatE(s, digits, x);
    IF ~Same(w, s) THEN
      INC(differ);
      IF differ <= 3 THEN Console.String(w); Console.String(" printf "); Console.String(s); Console.Ln END
    END
  END;
  IF long THEN Console.String("sweep Long ") ELSE Console.String("sweep Real ") END;
  Console.Int(n, 0); Console.String(": "); Console.Int(differ, 0); Console.String(" of ");
  Console.Int(count, 0); Console.String(" differ from printf"); Console.Ln
END Sweep;

BEGIN
  Texts0.OpenWriter(W); seed := 16;
  (* digits that the scaling lost: MAX(LONGREAL), the smallest normal number, 1.0D-28, 1.0D-307,
     123456789.12345678, 0.3 *)
  Long(7FEFFFFFH, -1, 24); Long(7FEFFFFFH, -1, 23); Long(100000H, 0, 24); Long(100000H, 0, 23);
  Long(3A1FB0F6H, -1102028775, 24); Long(31FA18H, 2C40C60DH, 24); Long(419D6F34H, 547E6B74H, 23);
  Long(3FD33333H, 33333333H, 24); Long(3FD33333H, 33333333H, 16);
  (* just below a power of ten: the rounding carries into the exponent or does not *)
  Long(44B52D02H, -941536522, 24); Long(44B52D02H, -941536522, 23);
  Long(3FEFFFFFH, -1, 24); Long(3FEFFFFFH, -1, 23); Long(-40100001H, -1, 11);
  (* halves: 1 + 2^-16, 1 + 2^-15, 1234567890123456.5, -1.25, 0.125, 2.5 *)
  Long(3FF00010H, 0, 24); Long(3FF00020H, 0, 23); Long(43118B54H, -232068350, 24);
  Long(-400C0000H, 0, 10); Long(3FC00000H, 0, 0); Long(40040000H, 0, 0);
  (* REAL: a half that the scaling lost (102.703125), a digit that it lost, MAX(REAL), the smallest
     normal REAL, halves *)
  Real(42CD6800H, 15); Real(2C007F9H, 15); Real(7F7FFFFFH, 15); Real(800000H, 15); Real(800000H, 9);
  Real(3E000000H, 9); Real(-3FE00000H, 9); Real(3F810000H, 14);
  (* fixed point: halves at the last decimal *)
  Fix(239425.5, 10, 0); Fix(2834218.75, 12, 1); Fix(0.125, 6, 2); Fix(-939436.0625, 12, 3);
  Fix(1.5, 4, 0); Fix(2.5, 4, 0); Fix(0.25, 5, 1); Fix(0.0625, 6, 3); Fix(999999.5, 9, 0);
  Sweep(TRUE, 24, 16, 600); Sweep(TRUE, 23, 15, 600); Sweep(TRUE, 16, 8, 300);
  Sweep(FALSE, 15, 8, 600); Sweep(FALSE, 12, 5, 300)
END TextsRealDigits.
