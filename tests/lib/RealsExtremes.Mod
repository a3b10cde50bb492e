(* brenz RealsExtremes.Mod -m *)
MODULE RealsExtremes; (* Reals: powers of ten, exponent fields and digits at the extremes *)

IMPORT SYSTEM, Console, Reals;

VAR
  x, tiny, huge, inf, nan: REAL;
  y, tinyL, hugeL, infL, nanL: LONGREAL;
  d: ARRAY 320 OF CHAR;
  i: INTEGER;
  bits: LONGINT;

PROCEDURE Bool(b: BOOLEAN);
BEGIN
  IF b THEN Console.String(" T") ELSE Console.String(" F") END
END Bool;

PROCEDURE Hex(x: REAL);
BEGIN
  Reals.ConvertH(x, d); d[8] := 0X; Console.Char(" "); Console.String(d)
END Hex;

PROCEDURE HexL(x: LONGREAL);
BEGIN
  Reals.ConvertHL(x, d); d[16] := 0X; Console.Char(" "); Console.String(d)
END HexL;

(* the n digits of d, most significant first *)
PROCEDURE Digits(n: INTEGER);
  VAR i: INTEGER;
BEGIN
  Console.Char(" ");
  FOR i := n - 1 TO 0 BY -1 DO Console.Char(d[i]) END
END Digits;

PROCEDURE Expos(x: REAL; y: LONGREAL);
BEGIN
  Console.Int(Reals.Expo(x), 4); Console.Int(Reals.ExpoL(y), 5)
END Expos;

PROCEDURE ConvertL(x: LONGREAL; n: INTEGER);
BEGIN
  Reals.ConvertL(x, n, d); Digits(n)
END ConvertL;

PROCEDURE Convert(x: REAL; n: INTEGER);
BEGIN
  Reals.Convert(x, n, d); Digits(n)
END Convert;

BEGIN
  bits := 1; SYSTEM.PUT(SYSTEM.ADR(tiny), bits); (* all 4 bytes: 1 alone is a SHORTINT *) SYSTEM.PUT(SYSTEM.ADR(huge), 7F7FFFFFH);
  SYSTEM.PUT(SYSTEM.ADR(inf), 7F800000H); SYSTEM.PUT(SYSTEM.ADR(nan), 7FC00000H);
  tinyL := 1.0; FOR i := 1 TO 1074 DO tinyL := tinyL / 2 END;
  y := 1.0; FOR i := 1 TO 52 DO y := y / 2 END;
  hugeL := 2.0 - y; FOR i := 1 TO 1023 DO hugeL := hugeL * 2 END;
  infL := inf; nanL := nan;

  Console.String("ten"); Bool(Reals.Ten(0) = 1.0); Bool(Reals.Ten(1) = 10.0);
  Bool(Reals.Ten(39) = inf); x := 0.1; Bool(Reals.Ten(-1) = x);
  Bool(Reals.Ten(-45) = tiny); Bool(Reals.Ten(-46) = 0.0); Console.Ln;
  Console.String("tenL"); Bool(Reals.TenL(0) = 1.0D0); Bool(Reals.TenL(22) = 1.0D22);
  Bool(Reals.TenL(308) < infL); Bool(Reals.TenL(309) = infL); Bool(Reals.TenL(-22) = 1.0D-22);
  y := 1.0D0 / Reals.TenL(308); Bool(Reals.TenL(-308) = y); Bool(Reals.TenL(-32768) = 0.0D0); Bool(Reals.TenL(32767) = infL);
  Console.Ln;
  HexL(Reals.TenL(23)); HexL(Reals.TenL(308)); HexL(Reals.TenL(-5)); Hex(Reals.Ten(38)); Console.Ln;

  Console.String("expo"); Expos(1.0, 1.0D0); Expos(0.0, 0.0D0); x := 0.0; y := 0.0; Expos(-x, -y); Expos(tiny, tinyL);
  Expos(huge, hugeL); Expos(inf, infL); Expos(-inf, -infL); Expos(nan, nanL); Expos(2.0, 2.0D0);
  Expos(-0.5, -0.5D0); Console.Ln;

  Console.String("setexpo");
  x := 1.5; Reals.SetExpo(128, x); Bool(x = 3.0);
  y := -1.25; Reals.SetExpoL(1024, y); Bool(y = -2.5D0);
  x := -1.5; Reals.SetExpo(0, x); Hex(x);
  x := 1.0; Reals.SetExpo(255, x); Bool(x = inf);
  x := 1.0; Reals.SetExpo(256 + 127, x); Bool(x = 1.0);
  y := 1.0; Reals.SetExpoL(2047, y); Bool(y = infL);
  y := 3.0; Reals.SetExpoL(-1, y); HexL(y);
  y := tinyL; Reals.SetExpoL(1023, y); HexL(y); Console.Ln;

  Console.String("convert"); Convert(12.7, 4); Convert(0.0, 3); Convert(999999999.0, 9);
  Convert(-12.5, 4); Convert(3.0E9, 10); Convert(-3.0E9, 10); Convert(2147483648.0, 10); Convert(nan, 3); Console.Ln;

  Console.String("convertL"); ConvertL(12345.0, 5); ConvertL(123.0, 5); ConvertL(0.0, 4);
  ConvertL(-98.76, 2); ConvertL(0.5, 3); ConvertL(99999.9, 5); ConvertL(1234567890123456.0D0, 16);
  Console.Ln; Console.String("        ");
  Reals.ConvertL(hugeL, 309, d); FOR i := 308 TO 290 BY -1 DO Console.Char(d[i]) END;
  Console.Char("."); FOR i := 5 TO 0 BY -1 DO Console.Char(d[i]) END; ConvertL(tinyL, 3); ConvertL(infL, 3); ConvertL(nanL, 3);
  ConvertL(1.0D20, 21); ConvertL(12345678901234567890.0D0, 20); ConvertL(0.7D0, 0); Console.Ln;

  Console.String("hex"); Hex(1.0); HexL(1.0D0); x := 0.0; Hex(x); Hex(-x); Hex(tiny); Console.Ln;
  Console.String("   "); HexL(hugeL); HexL(-infL); y := 0.0; HexL(-y); HexL(tinyL); Console.Ln
END RealsExtremes.
