(* brenz Out.Mod Statements.Mod -m *)
(* present Statements.c 	exit__0:; *)
(* present Statements.c goto exit__1; *)
(* present Statements.c default: __CASECHK; *)
(* present Statements.c } while (!(Statements_i < 0)); *)
(* clang Statements.c *)
MODULE Statements; (* every statement *)

IMPORT Out;

VAR i, j, n: INTEGER; ch: CHAR; s: LONGINT;

PROCEDURE Kind(c: CHAR): INTEGER;
BEGIN
  CASE c OF
    "a".."e", "x": RETURN 1
  | "0".."9": RETURN 2
  | 0X: RETURN 3
  | "'", '"', "?", "\": RETURN 4
  ELSE RETURN 0
  END
END Kind;

PROCEDURE Month(m: INTEGER): INTEGER;
  VAR d: INTEGER;
BEGIN
  CASE m OF
    1, 3, 5, 7, 8, 10, 12: d := 31
  | 4, 6, 9, 11: d := 30
  | 2: d := 28
  END;
  RETURN d
END Month;

PROCEDURE Find(x: LONGINT): INTEGER; (* RETURN inside loops *)
  VAR k: INTEGER;
BEGIN
  k := 0;
  LOOP
    WHILE k < 100 DO
      IF k * k >= x THEN RETURN k END;
      INC(k)
    END;
    EXIT
  END;
  RETURN -1
END Find;

BEGIN
  (* IF, ELSIF, ELSE *)
  FOR i := -1 TO 2 DO
    IF i < 0 THEN Out.String("neg")
    ELSIF i = 0 THEN Out.String("zero")
    ELSIF i = 1 THEN Out.String("one")
    ELSE Out.String("many")
    END;
    Out.Char(" ")
  END;
  Out.Ln;
  (* CASE with and without ELSE *)
  Out.Int(Kind("c")); Out.Int(Kind("x")); Out.Int(Kind("7")); Out.Int(Kind(0X));
  Out.Int(Kind("'")); Out.Int(Kind('"')); Out.Int(Kind("?")); Out.Int(Kind("\"));
  Out.Int(Kind("z")); Out.Ln;
  s := 0;
  FOR i := 1 TO 12 DO s := s + Month(i) END;
  Out.Int(s); Out.Ln;
  (* WHILE, REPEAT *)
  i := 0; WHILE i < 5 DO INC(i, 2) END; Out.Int(i);
  i := 10; REPEAT DEC(i, 3) UNTIL i < 0; Out.Char(" "); Out.Int(i); Out.Ln;
  (* FOR with constant and variable limits and steps *)
  FOR i := 10 TO 1 BY -3 DO Out.Int(i); Out.Char(",") END; Out.Ln;
  n := 4;
  FOR i := 0 TO n DO Out.Int(i) END;
  FOR i := n TO 0 BY -2 DO Out.Int(i) END;
  FOR i := 1 TO 0 DO Out.String("never") END;
  Out.Ln;
  s := 0;
  FOR i := 1 TO 10 DO FOR j := i TO 10 BY 5 DO INC(s) END END;
  Out.Int(s); Out.Ln;
  (* LOOP and EXIT, directly and from inside WHILE, REPEAT and CASE *)
  i := 0; LOOP INC(i); IF i = 3 THEN EXIT END END; Out.Int(i);
  i := 0; LOOP WHILE TRUE DO INC(i); IF i > 4 THEN EXIT END END END; Out.Int(i);
  i := 0;
  LOOP
    REPEAT
      INC(i);
      CASE i OF 7: EXIT ELSE END
    UNTIL FALSE
  END;
  Out.Int(i);
  i := 0; j := 0;
  LOOP
    INC(i);
    LOOP INC(j); IF j MOD 3 = 0 THEN EXIT END END;
    IF i = 2 THEN EXIT END
  END;
  Out.Char(" "); Out.Int(i); Out.Int(j); Out.Ln;
  Out.Int(Find(50)); Out.Int(Find(100000)); Out.Ln;
  ch := "A";
  WHILE ch <= "E" DO Out.Char(ch); ch := CHR(ORD(ch) + 1) END;
  Out.Ln;
  RETURN;
  Out.String("not reached")
END Statements.
