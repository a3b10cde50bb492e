(* brenz TextsWriter.Mod -m *)
MODULE TextsWriter; (* the text writer's formats at their extremes *)

IMPORT SYSTEM, Texts0, Console;

VAR W: Texts0.Writer; T: Texts0.Text; x: REAL; y: LONGREAL; i: LONGINT; full: ARRAY 3 OF CHAR;

(* Moves what W holds into an empty text and shows it between quotes. *)
PROCEDURE Show(label: ARRAY OF CHAR);
  VAR R: Texts0.Reader; ch: CHAR;
BEGIN
  NEW(T); Texts0.Open(T, ""); Texts0.Append(T, W.buf);
  Console.String(label); Console.String(" '");
  Texts0.OpenReader(R, T, 0); Texts0.Read(R, ch);
  WHILE ~R.eot DO
    IF ch = 0DX THEN Console.String("<CR>") ELSE Console.Char(ch) END;
    Texts0.Read(R, ch)
  END;
  Console.String("'"); Console.Ln
END Show;

PROCEDURE Int(x, n: LONGINT);
BEGIN Texts0.WriteInt(W, x, n); Show("Int")
END Int;

PROCEDURE Real(x: REAL; n: INTEGER);
BEGIN Texts0.WriteReal(W, x, n); Show("Real")
END Real;

PROCEDURE Fix(x: REAL; n, k: INTEGER);
BEGIN Texts0.WriteRealFix(W, x, n, k); Show("Fix")
END Fix;

PROCEDURE Long(x: LONGREAL; n: INTEGER);
BEGIN Texts0.WriteLongReal(W, x, n); Show("Long")
END Long;

PROCEDURE Bits(high, low: LONGINT): LONGREAL;
  VAR x: LONGREAL; w: ARRAY 2 OF LONGINT;
BEGIN
  x := 1.0; SYSTEM.MOVE(SYSTEM.ADR(x), SYSTEM.ADR(w), 8);
  IF w[0] = 0 THEN w[0] := low; w[1] := high ELSE w[0] := high; w[1] := low END; (* high word of 1.0 *)
  SYSTEM.MOVE(SYSTEM.ADR(w), SYSTEM.ADR(x), 8); RETURN x
END Bits;

PROCEDURE Pow2(e: INTEGER): LONGREAL;
  VAR r: LONGREAL;
BEGIN r := 1.0; WHILE e < 0 DO r := r / 2; INC(e) END; WHILE e > 0 DO r := r * 2; DEC(e) END; RETURN r
END Pow2;

BEGIN
  Texts0.OpenWriter(W);
  Int(0, 0); Int(-5, 4); Int(12345, 2); Int(MIN(LONGINT), 0); Int(MIN(LONGINT), 20); Int(MAX(LONGINT), 12);
  Texts0.WriteHex(W, 255); Texts0.WriteHex(W, -1); Texts0.WriteHex(W, MIN(LONGINT)); Show("Hex");
  Real(1.0, 0); Real(-1.5, 10); Real(123.456, 15); Real(100.0, 20); Real(0.0, 0); Real(-0.0, 6);
  Real(9.9999999, 10); Real(SHORT(Pow2(-123)), 15); Real(MAX(REAL), 15); Real(-MIN(REAL), 15);
  Real(SHORT(Pow2(-140)), 8); Real(1.0E-20, 14); Real(0.1, 16); Real(2.0 / 3.0, 15);
  i := 7F800000H; x := SYSTEM.VAL(REAL, i); Real(x, 6); i := 7FC00000H; x := SYSTEM.VAL(REAL, i); Real(x, 3);
  Fix(3.14159, 8, 2); Fix(0.5, 6, 3); Fix(0.05, 6, 3); Fix(-12.5, 8, 1); Fix(0.0999, 6, 2);
  Fix(123.456, 10, 0); Fix(0.0, 6, 2); Fix(0.00012, 8, 2); Fix(1.0, 2, -3); Fix(9.9996, 8, 3);
  Fix(123456.789, 12, 3); Fix(1.0E10, 14, 2); Fix(-3.0E12, 0, 0); Fix(x, 6, 1);
  Long(1.0, 23); Long(1.0, 16); Long(0.1D0, 23); Long(-2.5, 23); Long(1.0D100, 23); Long(Pow2(-103), 23);
  Long(0.5, 30); Long(1.0, 0); Long(0.0, 5); Long(Bits(7FEFFFFFH, -1), 23); Long(Pow2(-1074), 23);
  Long(Pow2(-1022), 23); Long(-1.0D-300, 16);
  Texts0.WriteRealHex(W, 1.0); Texts0.WriteLongRealHex(W, 1.0); Show("RealHex");
  Texts0.WriteDate(W, 57673, 8095); Show("Date");
  Texts0.WriteString(W, "ab"); Texts0.WriteLn(W); Texts0.WriteString(W, "c"); Texts0.WriteString(W, ""); Show("String");
  (* an array without 0X is written whole *)
  full[0] := "x"; full[1] := "y"; full[2] := "z"; Texts0.WriteString(W, full); Show("String")
END TextsWriter.
