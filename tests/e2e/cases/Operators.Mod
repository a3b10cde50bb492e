(* brenz Out.Mod Operators.Mod -m *)
(* clang Operators.c *)
MODULE Operators; (* operators and standard procedures *)

IMPORT Out;

VAR
  a, b: LONGINT; i, k: INTEGER; si: SHORTINT; c: CHAR; t, f: BOOLEAN;
  calls: INTEGER;

PROCEDURE Sp;
BEGIN Out.Char(" ")
END Sp;

PROCEDURE Seven(): LONGINT;
BEGIN INC(calls); RETURN 7
END Seven;

PROCEDURE Yes(): BOOLEAN;
BEGIN INC(calls); RETURN TRUE
END Yes;

PROCEDURE Neg(x: INTEGER): INTEGER;
BEGIN INC(calls); RETURN -x
END Neg;

BEGIN
  (* DIV and MOD round toward minus infinity, inline and as functions *)
  a := -7; b := 2;
  Out.Int(a DIV b); Sp; Out.Int(a MOD b); Sp; Out.Int(7 DIV b); Sp; Out.Int(7 MOD b); Sp;
  Out.Int(a DIV 4); Sp; Out.Int(a MOD 4); Sp; Out.Int(a * 8); Sp;
  Out.Int((-Seven()) DIV 3); Sp; Out.Int((-Seven()) MOD 3); Sp; Out.Int(-Seven() DIV 3); Sp;
  i := -9; k := 4;
  Out.Int(i DIV k); Sp; Out.Int(i MOD k); Sp; Out.Int(Neg(9) DIV k); Sp; Out.Int(Neg(9) MOD k); Out.Ln;
  (* + - * and precedence *)
  a := 10; b := 3;
  Out.Int(a - b - 2); Sp; Out.Int(a - (b - 2)); Sp; Out.Int(a * b + b * 2); Sp;
  Out.Int(-a + b); Sp; Out.Int(-(a + b)); Sp; Out.Int(a * (b + 1)); Out.Ln;
  (* ABS, ODD, CAP, ASH, CHR, ORD, SHORT, LONG, MIN, MAX *)
  Out.Int(ABS(-5)); Sp; Out.Int(ABS(a - 20)); Sp; Out.Int(ABS(Neg(3))); Sp; Out.Int(ABS(-Seven())); Sp;
  IF ODD(a + 1) THEN Out.String("odd") ELSE Out.String("even") END; Sp;
  c := "q"; Out.Char(CAP(c)); c := "Q"; Out.Char(CAP(c)); Sp;
  Out.Int(ASH(a, 3)); Sp; Out.Int(ASH(-a, -2)); Sp; b := -1; Out.Int(ASH(a, b)); Sp;
  Out.Int(ASH(a, Seven() - 9)); Sp;
  Out.Char(CHR(ORD("A") + 2)); Sp; Out.Int(ORD("z")); Sp;
  a := 300; si := SHORT(SHORT(a - 250)); Out.Int(si); Sp;
  i := 1000; a := LONG(i) * LONG(i); Out.Int(a); Sp;
  Out.Int(MIN(INTEGER)); Sp; Out.Int(MAX(SHORTINT)); Sp; Out.Int(MAX(LONGINT)); Sp;
  Out.Int(MIN(LONGINT)); Sp; Out.Int(ORD(MAX(CHAR))); Out.Ln;
  (* INC and DEC *)
  i := 5; INC(i); INC(i, 10); DEC(i, 3); DEC(i); Out.Int(i); Sp;
  a := 0; INC(a, LONG(i)); Out.Int(a); Out.Ln;
  (* relations and conditional evaluation *)
  t := TRUE; f := FALSE; calls := 0;
  IF f & Yes() THEN Out.String("wrong") END;
  IF t OR Yes() THEN Out.String("or ") END;
  IF ~f & (t OR f) & ~(a < 0) THEN Out.String("and ") END;
  IF (a = 12) & (a # 11) & (a <= 12) & (a >= 12) & (a > 11) & (a < 13) THEN Out.String("rel ") END;
  Out.Int(calls); Out.Ln;
  c := "b";
  IF ("a" < c) & (c <= "b") & (c # "c") THEN Out.String("chars") END; Out.Ln
END Operators.
