(* brenz Out.Mod RangeCheck.Mod -m -r *)
MODULE RangeCheck; (* with option r a conversion out of range halts with -8 *)

IMPORT Out;

VAR l: LONGINT; i: INTEGER; c: CHAR;

BEGIN
  l := 300; c := CHR(l - 200); i := SHORT(l * 100); Out.Char(c); Out.Int(i); Out.Ln;
  l := 40000; i := SHORT(l); Out.String("not reached")
END RangeCheck.
