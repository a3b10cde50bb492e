(* brenz TextsWidths.Mod -m *)
MODULE TextsWidths; (* writer fields narrower than the number, down to the integer limits:
  each gives the number's own length *)

IMPORT SYSTEM, Texts0, Console;

VAR W: Texts0.Writer; nan: REAL; i: LONGINT;

(* What W holds between quotes, and its length. *)
PROCEDURE Show(label: ARRAY OF CHAR; n: LONGINT);
  VAR T: Texts0.Text; R: Texts0.Reader; ch: CHAR;
BEGIN
  Console.String(label); Console.Char(" "); Console.Int(n, 0); Console.String(": ");
  Console.Int(W.buf.len, 0); Console.String(" '");
  NEW(T); Texts0.Open(T, ""); Texts0.Append(T, W.buf);
  Texts0.OpenReader(R, T, 0); Texts0.Read(R, ch);
  WHILE ~R.eot DO Console.Char(ch); Texts0.Read(R, ch) END;
  Console.String("'"); Console.Ln
END Show;

PROCEDURE Int(x, n: LONGINT);
BEGIN Texts0.WriteInt(W, x, n); Show("Int", n)
END Int;

PROCEDURE Real(x: REAL; n: INTEGER);
BEGIN Texts0.WriteReal(W, x, n); Show("Real", n)
END Real;

PROCEDURE Fix(x: REAL; n, k: INTEGER);
BEGIN Texts0.WriteRealFix(W, x, n, k); Show("Fix", n)
END Fix;

PROCEDURE Long(x: LONGREAL; n: INTEGER);
BEGIN Texts0.WriteLongReal(W, x, n); Show("Long", n)
END Long;

BEGIN
  Texts0.OpenWriter(W); i := 7FC00000H; nan := SYSTEM.VAL(REAL, i);
  Int(-5, MIN(LONGINT)); Int(-5, MIN(LONGINT) + 1); Int(42, MIN(LONGINT)); Int(0, -1);
  Int(MIN(LONGINT), MIN(LONGINT)); Int(MAX(LONGINT), MIN(LONGINT));
  Real(0.0, MIN(INTEGER)); Real(-1.5, MIN(INTEGER)); Real(nan, MIN(INTEGER)); Real(1.0, -1);
  Fix(0.0, MIN(INTEGER), 2); Fix(-12.5, MIN(INTEGER), 1); Fix(nan, MIN(INTEGER), 0); Fix(0.5, -1, 3);
  Long(0.0, MIN(INTEGER)); Long(-2.5, MIN(INTEGER)); Long(nan, MIN(INTEGER)); Long(1.0, -1)
END TextsWidths.
