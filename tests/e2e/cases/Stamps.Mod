(* brenz Out.Mod Stamps.Mod -m *)
(* present Stamps.c struct Stamps__2 { *)
(* present Stamps.c struct Stamps___ *)
(* clang Stamps.c *)
MODULE Stamps; (* local names that could read like the names of anonymous records *)

IMPORT Out;

VAR
  a: RECORD x: INTEGER END;
  b: RECORD y: LONGINT END;
  c: RECORD z: CHAR END;

PROCEDURE Stamps(): LONGINT; (* its scope is stamped like a local type *)
  TYPE Stamps = RECORD w: LONGINT END;
  VAR v: Stamps; n: INTEGER;
  PROCEDURE Add; BEGIN INC(n); v.w := v.w + n END Add;
BEGIN
  n := 0; v.w := 0; Add; Add; RETURN v.w + b.y
END Stamps;

PROCEDURE P;
  TYPE Stamps = RECORD q: INTEGER END;
  VAR s: Stamps;
BEGIN s.q := 4; a.x := s.q
END P;

BEGIN
  b.y := 10; P; c.z := "c"; Out.Int(Stamps()); Out.Char(" "); Out.Int(a.x); Out.Char(c.z); Out.Ln
END Stamps.
