MODULE Reals; (* powers of ten, exponent fields and digits of REAL and LONGREAL values *)

IMPORT SYSTEM;

CONST
  maxDigits = 770; (* a double has at most 767 significant decimal digits, the rest are 0 *)

PROCEDURE -includeStdio "#include <stdio.h>";

(* x rounded to digits significant decimal digits, as d.ddde+xx or inf or nan *)
PROCEDURE -FormatE(VAR buf: ARRAY OF CHAR; digits: LONGINT; x: LONGREAL)
  'snprintf((char *)buf, buf__len, "%.*e", (int)(digits) - 1, x)';

(* 10^e for e >= 0, by repeated squaring in double precision *)
PROCEDURE Power(e: LONGINT): LONGREAL;
  VAR r, p: LONGREAL;
BEGIN
  r := 1.0; p := 10.0;
  WHILE e # 0 DO
    IF ODD(e) THEN r := r * p END;
    p := p * p; e := e DIV 2
  END;
  RETURN r
END Power;

PROCEDURE TenL*(e: INTEGER): LONGREAL;
BEGIN
  IF e < 0 THEN RETURN 1.0 / Power(-LONG(e)) END;
  RETURN Power(e)
END TenL;

PROCEDURE Ten*(e: INTEGER): REAL;
BEGIN
  RETURN SHORT(TenL(e))
END Ten;

PROCEDURE Bits(x: REAL): LONGINT;
  VAR w: LONGINT;
BEGIN
  SYSTEM.MOVE(SYSTEM.ADR(x), SYSTEM.ADR(w), 4);
  RETURN w
END Bits;

(* index of the word of a LONGREAL that holds its sign and exponent *)
PROCEDURE High(): INTEGER;
  VAR one: LONGREAL; w: ARRAY 2 OF LONGINT;
BEGIN
  one := 1.0;
  SYSTEM.MOVE(SYSTEM.ADR(one), SYSTEM.ADR(w), 8);
  IF w[0] = 0 THEN RETURN 1 END;
  RETURN 0
END High;

PROCEDURE Expo*(x: REAL): INTEGER;
BEGIN
  RETURN SHORT(Bits(x) DIV 800000H MOD 256)
END Expo;

PROCEDURE ExpoL*(x: LONGREAL): INTEGER;
  VAR w: ARRAY 2 OF LONGINT;
BEGIN
  SYSTEM.MOVE(SYSTEM.ADR(x), SYSTEM.ADR(w), 8);
  RETURN SHORT(w[High()] DIV 100000H MOD 2048)
END ExpoL;

(* bits is the word holding the exponent field at bit low; e replaces the field's value *)
PROCEDURE WithExpo(bits: LONGINT; field: SET; low: INTEGER; e: LONGINT): LONGINT;
BEGIN
  RETURN SYSTEM.VAL(LONGINT, SYSTEM.VAL(SET, bits) - field + SYSTEM.VAL(SET, ASH(e, low)) * field)
END WithExpo;

PROCEDURE SetExpo*(e: INTEGER; VAR x: REAL);
  VAR w: LONGINT;
BEGIN
  w := WithExpo(Bits(x), {23..30}, 23, e MOD 256);
  SYSTEM.MOVE(SYSTEM.ADR(w), SYSTEM.ADR(x), 4)
END SetExpo;

PROCEDURE SetExpoL*(e: INTEGER; VAR x: LONGREAL);
  VAR w: ARRAY 2 OF LONGINT; h: INTEGER;
BEGIN
  SYSTEM.MOVE(SYSTEM.ADR(x), SYSTEM.ADR(w), 8);
  h := High();
  w[h] := WithExpo(w[h], {20..30}, 20, e MOD 2048);
  SYSTEM.MOVE(SYSTEM.ADR(w), SYSTEM.ADR(x), 8)
END SetExpoL;

PROCEDURE Convert*(x: REAL; n: INTEGER; VAR d: ARRAY OF CHAR);
  VAR i: LONGINT; k: INTEGER;
BEGIN
  IF (x >= -2147483648.0) & (x < 2147483648.0) THEN i := ENTIER(x)
  ELSIF x > 0 THEN i := MAX(LONGINT)
  ELSIF x < 0 THEN i := MIN(LONGINT)
  ELSE i := 0 (* NaN *)
  END;
  FOR k := 0 TO n - 1 DO
    d[k] := CHR(i MOD 10 + 30H); i := i DIV 10
  END
END Convert;

(* |x| rounded to count significant decimal digits: the digits in digits, and decpt, the
   position of the decimal point after the first decpt of them; decpt is 0 for infinities and NaNs *)
PROCEDURE Ecvt(x: LONGREAL; count: LONGINT; VAR digits: ARRAY OF CHAR; VAR decpt: LONGINT);
  VAR buf: ARRAY maxDigits + 16 OF CHAR; i, k, e: LONGINT; negative: BOOLEAN;
BEGIN
  FormatE(buf, count, x);
  i := 0; k := 0;
  IF buf[0] = "-" THEN i := 1 END;
  WHILE (buf[i] >= "0") & (buf[i] <= "9") OR (buf[i] = ".") DO
    IF buf[i] # "." THEN digits[k] := buf[i]; INC(k) END;
    INC(i)
  END;
  decpt := 0;
  IF buf[i] = "e" THEN
    negative := buf[i + 1] = "-"; INC(i, 2); e := 0;
    WHILE buf[i] # 0X DO e := e * 10 + ORD(buf[i]) - 30H; INC(i) END;
    IF negative THEN e := -e END;
    decpt := e + 1
  END
END Ecvt;

PROCEDURE ConvertL*(x: LONGREAL; n: INTEGER; VAR d: ARRAY OF CHAR);
  VAR digits: ARRAY maxDigits OF CHAR; count, decpt, i: LONGINT;
BEGIN
  count := LONG(n) + 2;
  IF count > maxDigits THEN count := maxDigits ELSIF count < 1 THEN count := 1 END;
  Ecvt(x, count, digits, decpt);
  IF decpt < 0 THEN decpt := 0 END;
  FOR i := 0 TO decpt - 1 DO d[n - 1 - i] := digits[i] END;
  FOR i := n - 1 - decpt TO 0 BY -1 DO d[i] := "0" END
END ConvertL;

PROCEDURE Hex(v: LONGINT): CHAR;
BEGIN
  IF v < 10 THEN RETURN CHR(v + 30H) END;
  RETURN CHR(v - 10 + 41H)
END Hex;

PROCEDURE Unpack(VAR b: ARRAY OF SYSTEM.BYTE; VAR d: ARRAY OF CHAR);
  VAR i, v: LONGINT;
BEGIN
  FOR i := 0 TO LEN(b) - 1 DO
    v := ORD(SYSTEM.VAL(CHAR, b[i]));
    d[2 * i] := Hex(v DIV 16); d[2 * i + 1] := Hex(v MOD 16)
  END
END Unpack;

PROCEDURE ConvertH*(x: REAL; VAR d: ARRAY OF CHAR);
  VAR b: ARRAY 4 OF SYSTEM.BYTE;
BEGIN
  SYSTEM.MOVE(SYSTEM.ADR(x), SYSTEM.ADR(b), 4);
  Unpack(b, d)
END ConvertH;

PROCEDURE ConvertHL*(x: LONGREAL; VAR d: ARRAY OF CHAR);
  VAR b: ARRAY 8 OF SYSTEM.BYTE;
BEGIN
  SYSTEM.MOVE(SYSTEM.ADR(x), SYSTEM.ADR(b), 8);
  Unpack(b, d)
END ConvertHL;

END Reals.
