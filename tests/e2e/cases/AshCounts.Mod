(* brenz Out.Mod AshCounts.Mod -m *)
MODULE AshCounts; (* ASH by a variable count of the word's width or more shifts every bit out *)

IMPORT Out;

VAR x, n: LONGINT; calls: INTEGER;

PROCEDURE Count(n: LONGINT): LONGINT;
BEGIN INC(calls); RETURN n
END Count;

PROCEDURE Show(x, n: LONGINT);
BEGIN Out.Int(ASH(x, n)); Out.Char(" "); Out.Int(ASH(x, Count(n))); Out.Char(" ")
END Show;

BEGIN
  Show(1, 31); Show(1, 32); Show(-1, 40); Show(7, MAX(LONGINT)); Out.Ln;
  Show(-8, -32); Show(8, -32); Show(-8, MIN(LONGINT)); Show(8, MIN(LONGINT)); Out.Ln;
  x := -8; n := -1; Out.Int(ASH(x, n)); Out.Char(" "); Out.Int(calls); Out.Ln
END AshCounts.
