(* brenz Out.Mod Keywords.Mod -m *)
(* present Keywords.c INTEGER switch_; *)
(* clang Keywords.c *)
MODULE Keywords; (* Oberon names that are C keywords, old and new *)

IMPORT Out;

TYPE
  R = RECORD inline, bool, true, false: INTEGER; restrict: CHAR END;
  S = RECORD (R) typeof: INTEGER END;
  P = POINTER TO R;

VAR int: INTEGER; r: R; s: S; p: P;

PROCEDURE (VAR auto: R) Sum(static: INTEGER): INTEGER;
BEGIN RETURN auto.inline + auto.bool + static
END Sum;

PROCEDURE (register: P) Get(): INTEGER;
BEGIN RETURN register.true
END Get;

PROCEDURE Tag(VAR restrict: R): INTEGER;
  VAR switch: INTEGER;
BEGIN
  switch := 0;
  WITH restrict: S DO switch := restrict.typeof ELSE switch := -1 END;
  RETURN switch
END Tag;

PROCEDURE Outer(do, while: INTEGER): INTEGER;
  VAR nullptr: INTEGER; alignas: ARRAY 3 OF INTEGER;
  PROCEDURE Inner(constexpr: INTEGER): INTEGER;
  BEGIN RETURN nullptr + constexpr + alignas[1]
  END Inner;
BEGIN nullptr := do * while; alignas[1] := 100; RETURN Inner(1)
END Outer;

BEGIN
  int := 5; r.inline := 1; r.bool := 2; r.true := 3; r.restrict := "k";
  s.inline := 10; s.bool := 20; s.typeof := 7;
  NEW(p); p.true := 9;
  Out.Int(int); Out.Char(" "); Out.Int(r.Sum(int)); Out.Char(" "); Out.Int(s.Sum(0)); Out.Char(" ");
  Out.Int(p.Get()); Out.Char(" "); Out.Int(Tag(s)); Out.Int(Tag(r)); Out.Char(" "); Out.Char(r.restrict);
  Out.Char(" "); Out.Int(Outer(3, 4)); Out.Ln
END Keywords.
