(* brenz Out.Mod StringOps.Mod -m *)
(* clang StringOps.c *)
MODULE StringOps; (* string constants, character arrays, COPY and comparison *)

IMPORT Out;

CONST nl = 0AX; quote = 22X; tab = 09X; latin = "été";

VAR a: ARRAY 4 OF CHAR; b: ARRAY 16 OF CHAR; c: ARRAY 2 OF CHAR; m: ARRAY 3, 8 OF CHAR;

PROCEDURE Length(s: ARRAY OF CHAR): LONGINT;
  VAR n: LONGINT;
BEGIN
  n := 0; WHILE (n < LEN(s)) & (s[n] # 0X) DO INC(n) END;
  RETURN n
END Length;

PROCEDURE Codes(s: ARRAY OF CHAR);
  VAR i: LONGINT;
BEGIN
  i := 0; WHILE s[i] # 0X DO Out.Int(ORD(s[i])); Out.Char(" "); INC(i) END
END Codes;

BEGIN
  Out.String('say "hi"'); Out.Char(" "); Out.String("it's ?? \ /"); Out.Ln;
  COPY(nl, b); Codes(b); COPY(quote, b); Codes(b); COPY(tab, b); Codes(b); Codes(latin);
  Codes("x??=y"); Out.Ln;
  COPY("abcdef", a); Out.String(a); Out.Char(" "); Out.Int(Length(a)); Out.Char(" ");
  b := "hello"; COPY(b, a); Out.String(a); Out.Char(" ");
  a := "xy"; b := ""; Out.Int(Length(b)); Out.Char(" "); c := "z"; Out.String(c); Out.Char(" ");
  COPY("", b); Out.Int(Length(b)); Out.Ln;
  b := "abc";
  IF b = "abc" THEN Out.String("eq ") END;
  IF b < "abd" THEN Out.String("lt ") END;
  IF "ab" < b THEN Out.String("prefix ") END;
  IF b # a THEN Out.String("ne ") END;
  IF latin > "z" THEN Out.String("high ") END;
  m[1] := "row one"; m[2] := m[1]; m[2][3] := "-"; Out.String(m[2]); Out.Char(" ");
  Out.Int(LEN(m)); Out.Int(LEN(m, 1)); Out.Int(LEN(m[0])); Out.Ln
END StringOps.
