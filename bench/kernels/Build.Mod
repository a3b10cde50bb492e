MODULE Build; (* a string built by appending decimal numbers and commas, Runs times *)
IMPORT Print;

CONST Runs = 4; Count = 100000; Cap = 1024;

PROCEDURE Length(VAR s: ARRAY OF CHAR): LONGINT;
  VAR i: LONGINT;
BEGIN
  i := 0;
  WHILE s[i] # 0X DO INC(i) END;
  RETURN i
END Length;

PROCEDURE Append(VAR s: ARRAY OF CHAR; t: ARRAY OF CHAR);
  VAR i, j: LONGINT;
BEGIN
  i := Length(s); j := 0;
  WHILE (t[j] # 0X) & (i < LEN(s) - 1) DO s[i] := t[j]; INC(i); INC(j) END;
  s[i] := 0X
END Append;

PROCEDURE IntToStr(x: LONGINT; VAR s: ARRAY OF CHAR);
  VAR d: ARRAY 12 OF CHAR; i, j: LONGINT;
BEGIN
  i := 0;
  REPEAT d[i] := CHR(ORD("0") + x MOD 10); x := x DIV 10; INC(i) UNTIL x = 0;
  j := 0;
  WHILE i > 0 DO DEC(i); s[j] := d[i]; INC(j) END;
  s[j] := 0X
END IntToStr;

PROCEDURE Main;
  VAR r, i, n, check: LONGINT; s: ARRAY Cap OF CHAR; num: ARRAY 12 OF CHAR;
BEGIN
  check := 0;
  FOR r := 1 TO Runs DO
    COPY("start:", s);
    FOR i := 1 TO Count DO
      IntToStr(i, num); Append(s, num); Append(s, ",");
      n := Length(s);
      IF n > Cap - 16 THEN
        check := (check + n + ORD(s[n DIV 2])) MOD 1000000;
        COPY("start:", s)
      END
    END
  END;
  Print.String("build "); Print.Int(check); Print.Ln
END Main;

BEGIN
  Main
END Build.
