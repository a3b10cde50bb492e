MODULE Reals; (* powers of ten, exponent fields and digits of REAL and LONGREAL values *)

IMPORT SYSTEM;

CONST
  maxDigits = 770; (* a double has at most 767 significant decimal digits, the rest are 0 *)
  guard = 3; (* digits printed beyond a rounding place, to tell a half from what lies near it *)
  maxExponent = 100000; (* beyond every limit of LONGREAL: larger decimal exponents stop growing *)
  maxText = maxDigits + 32; (* a decimal number of up to maxDigits + 16 digits, "e" and exponent *)
  exactDigits = 15; exactPower = 22; (* integers below 10^15 and 10^0..10^22 are exact LONGREALs *)
  exactDigitsR = 7; exactPowerR = 10; (* and below 10^7 and 10^0..10^10 exact REALs *)

PROCEDURE -includeStdio "#include <stdio.h>";
PROCEDURE -includeStdlib "#include <stdlib.h>";

(* x rounded to digits significant decimal digits, as d.ddde+xx or inf or nan *)
PROCEDURE -FormatE(VAR buf: ARRAY OF CHAR; digits: LONGINT; x: LONGREAL)
  'snprintf((char *)buf, buf__len, "%.*e", (int)(digits) - 1, x)';

(* the REAL and the LONGREAL nearest to the 0X-terminated decimal text s *)
PROCEDURE -strtof(VAR s: ARRAY OF CHAR): REAL '(REAL)strtof((const char *)s, 0)';
PROCEDURE -strtod(VAR s: ARRAY OF CHAR): LONGREAL '(LONGREAL)strtod((const char *)s, 0)';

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

(* |x| rounded to its first count significant decimal digits (0 <= count), halves away from
   zero, in digits[0..count - 1] with decpt as in Ecvt; a carry out of the first digit gives
   "1" and one more digit before the point. The C library rounds to nearest: where the digits
   printed beyond the rounding place read as a half exactly, all digits of the value decide. *)
PROCEDURE RoundDigits(x: LONGREAL; count: LONGINT; VAR digits: ARRAY OF CHAR; VAR decpt: LONGINT);
  VAR i: LONGINT; half: BOOLEAN;
BEGIN
  Ecvt(x, count + guard, digits, decpt);
  half := digits[count] = "5"; i := count + 1;
  WHILE half & (i < count + guard) DO half := digits[i] = "0"; INC(i) END;
  IF half THEN Ecvt(x, maxDigits, digits, decpt) END;
  IF digits[count] >= "5" THEN
    i := count - 1;
    WHILE (i >= 0) & (digits[i] = "9") DO digits[i] := "0"; DEC(i) END;
    IF i >= 0 THEN digits[i] := CHR(ORD(digits[i]) + 1)
    ELSE digits[count] := "0"; digits[0] := "1"; INC(decpt)
    END
  END
END RoundDigits;

(* |x| rounded to n significant decimal digits (1 <= n <= 17), halves away from zero: the
   digits least significant first in d[0..n - 1] and the decimal exponent e of the first one,
   so that |x| is about d[n - 1].d[n - 2]...d[0] * 10^e. x is finite and not 0. *)
PROCEDURE Round*(x: LONGREAL; n: INTEGER; VAR d: ARRAY OF CHAR; VAR e: INTEGER);
  VAR digits: ARRAY maxDigits OF CHAR; decpt: LONGINT; i: INTEGER;
BEGIN
  RoundDigits(x, n, digits, decpt);
  FOR i := 0 TO n - 1 DO d[i] := digits[n - 1 - i] END;
  e := SHORT(decpt - 1)
END Round;

(* The position of the decimal point of |x| as in Ecvt, for the value itself rather than a
   rounding of it: only a carry out of the digits printed can make them read 1000... *)
PROCEDURE Point(x: LONGREAL): LONGINT;
  CONST count = 20;
  VAR digits: ARRAY maxDigits OF CHAR; decpt, i: LONGINT;
BEGIN
  Ecvt(x, count, digits, decpt);
  i := 1;
  WHILE (i < count) & (digits[i] = "0") DO INC(i) END;
  IF (digits[0] = "1") & (i = count) THEN Ecvt(x, maxDigits, digits, decpt) END;
  RETURN decpt
END Point;

(* The n lowest decimal digits of |x| * 10^k rounded to an integer, halves away from zero,
   least significant first in d[0..n - 1]. x is finite, and |x| * 10^k has at most 767
   integer digits. *)
PROCEDURE RoundFix*(x: LONGREAL; k, n: INTEGER; VAR d: ARRAY OF CHAR);
  VAR digits: ARRAY maxDigits OF CHAR; decpt, count, i: LONGINT;
BEGIN
  count := Point(x) + k; (* the digits down to the place of 10^-k *)
  IF count < 0 THEN count := 0
  ELSE
    RoundDigits(x, count, digits, decpt);
    IF decpt + k > count THEN INC(count) END
  END;
  FOR i := 0 TO n - 1 DO
    IF i < count THEN d[i] := digits[count - 1 - i] ELSE d[i] := "0" END
  END
END RoundFix;

(* The text of d[0..n - 1] * 10^e, 0X-terminated, in s. *)
PROCEDURE DecimalText(VAR d: ARRAY OF CHAR; n, e: LONGINT; VAR s: ARRAY OF CHAR);
  VAR exp: ARRAY 8 OF CHAR; i, k: LONGINT;
BEGIN
  FOR i := 0 TO n - 1 DO s[i] := d[i] END;
  s[n] := "e"; i := n + 1;
  IF e < 0 THEN
    s[i] := "-"; INC(i);
    IF e < -maxExponent THEN e := maxExponent ELSE e := -e END
  ELSIF e > maxExponent THEN e := maxExponent
  END;
  k := 0;
  REPEAT exp[k] := CHR(e MOD 10 + 30H); e := e DIV 10; INC(k) UNTIL e = 0;
  REPEAT DEC(k); s[i] := exp[k]; INC(i) UNTIL k = 0;
  s[i] := 0X
END DecimalText;

(* Whether d[0..n - 1] and 10^|e| are exact, given the number of digits and the power that
   are. *)
PROCEDURE Exact(n, e, digits, power: LONGINT): BOOLEAN;
BEGIN
  RETURN (n <= digits) & (e >= -power) & (e <= power)
END Exact;

(* d[0..n - 1] * 10^e, both exact LONGREALs: the LONGREAL nearest to it *)
PROCEDURE Scaled(VAR d: ARRAY OF CHAR; n, e: LONGINT): LONGREAL;
  VAR x: LONGREAL; i: LONGINT;
BEGIN
  x := 0.0;
  FOR i := 0 TO n - 1 DO x := x * 10.0 + (ORD(d[i]) - 30H) END;
  IF e >= 0 THEN RETURN x * Power(e) END;
  RETURN x / Power(-e)
END Scaled;

(* The REAL nearest to the decimal number d[0..n - 1] * 10^e, d holding digits "0".."9",
   1 <= n <= 786; beyond the range of REAL an infinity, below it 0 or a subnormal. Where
   both are exact REALs, the LONGREAL of Scaled rounds to the same REAL, LONGREAL having more
   than twice the precision of REAL. *)
PROCEDURE Value*(VAR d: ARRAY OF CHAR; n, e: LONGINT): REAL;
  VAR s: ARRAY maxText OF CHAR;
BEGIN
  IF Exact(n, e, exactDigitsR, exactPowerR) THEN RETURN SHORT(Scaled(d, n, e)) END;
  DecimalText(d, n, e, s);
  RETURN strtof(s)
END Value;

(* The LONGREAL nearest to the decimal number d[0..n - 1] * 10^e, as Value does for REAL. *)
PROCEDURE ValueL*(VAR d: ARRAY OF CHAR; n, e: LONGINT): LONGREAL;
  VAR s: ARRAY maxText OF CHAR;
BEGIN
  IF Exact(n, e, exactDigits, exactPower) THEN RETURN Scaled(d, n, e) END;
  DecimalText(d, n, e, s);
  RETURN strtod(s)
END ValueL;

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
