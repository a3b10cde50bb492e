// The module, blocks and procedure declarations of the parser.
#include "hxp_harness.h"

namespace {

using namespace hxp;

class Module : public Parser {};

TEST_F(Module, Smoke) {
  Node prog = Parse(R"(MODULE M;
IMPORT SYSTEM;
CONST c* = 10; s = "abc"; r = 1.5; big = 100000;
TYPE
  P* = POINTER TO R;
  R* = RECORD next*: P; x-: INTEGER; a: ARRAY 4 OF CHAR END;
  E = RECORD (R) y: REAL END;
  PE = POINTER TO E;
  A = ARRAY 2, 3 OF CHAR;
  F = PROCEDURE (x: INTEGER): INTEGER;
VAR i, j: INTEGER; ch: CHAR; p: P; q: PE; set: SET; b: BOOLEAN; a: A; f: F; l: LONGINT;
  str: ARRAY 10 OF CHAR;

PROCEDURE (p: P) M*(k: INTEGER): INTEGER;
BEGIN RETURN k + p.x
END M;

PROCEDURE (q: PE) M*(k: INTEGER): INTEGER;
BEGIN RETURN q.M^(k) * 2
END M;

PROCEDURE Sq(x: INTEGER): INTEGER;
  VAR t: INTEGER;
  PROCEDURE Inner(): INTEGER; BEGIN RETURN t END Inner;
BEGIN t := x * x; RETURN Inner()
END Sq;

PROCEDURE ^ Fwd(VAR s: ARRAY OF CHAR);
PROCEDURE Fwd(VAR s: ARRAY OF CHAR);
BEGIN COPY("xy", s); s[0] := CAP(s[1])
END Fwd;

BEGIN
  i := c; j := i * 8 + i DIV 4 - i MOD 8; l := ASH(i, 3);
  FOR i := 0 TO j BY 2 DO INC(j) END;
  FOR i := 10 TO 0 BY -1 DO DEC(j, 2) END;
  WHILE (i < 10) & ~b DO i := i + 1 END;
  REPEAT i := i - 1 UNTIL i = 0;
  LOOP IF i > 3 THEN EXIT END; INC(i) END;
  CASE ch OF "a".."z": i := 1 | "0".."9", "_": i := 2 ELSE i := 3 END;
  NEW(p); NEW(q); p := q; p.x := 3; q.y := 2.5;
  WITH p: PE DO p.y := 1.0 END;
  IF p IS PE THEN b := TRUE ELSIF i IN set THEN b := FALSE ELSE INCL(set, 3) END;
  set := {1, 3..5} + set; f := Sq; i := f(3); i := p.M(4);
  Fwd(str); str := ""; str := "abc"; ch := str[1];
  ASSERT(i > 0, 7); ASSERT(TRUE);
  i := SYSTEM.VAL(INTEGER, set); SYSTEM.GET(100, i); l := SYSTEM.ADR(str);
  i := SHORT(l); l := LONG(i); i := ORD(ch); ch := CHR(65); l := ENTIER(r);
  i := MAX(INTEGER); l := LEN(str); i := SIZE(R);
  HALT(3)
END M.
)");
  EXPECT_EQ(diags, std::vector<Diag>{}) << text;
  ASSERT_NE(prog, nullptr);
}

} // namespace
