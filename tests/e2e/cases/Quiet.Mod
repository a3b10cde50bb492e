(* brenz Out.Mod Quiet.Mod -m *)
(* brenz Out.Mod Quiet.Mod -mr *)
(* clang Quiet.c *)
MODULE Quiet; (* valid code whose C once drew warnings from the runtime header: MIN(LONGINT) DIV y,
  MIN(SHORTINT) DIV s, and with range checks CHR of a SHORTINT *)
IMPORT Out;
VAR y: LONGINT; s: SHORTINT; c: CHAR;
BEGIN
  y := -1; Out.Int(MIN(LONGINT) DIV y); Out.Char(" ");
  s := 2; s := MIN(SHORTINT) DIV s; Out.Int(s); Out.Char(" ");
  s := 65; c := CHR(s); Out.Int(ORD(c)); Out.Ln
END Quiet.
