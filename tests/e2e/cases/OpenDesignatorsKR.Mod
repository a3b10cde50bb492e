(* brenz -k Out.Mod OpenDesignatorsKR.Mod -m *)
(* present OpenDesignatorsKR.c __COPY("abcdef", _arr0->data, _arr0->len[0]) *)
(* clangknr OpenDesignatorsKR.c *)
MODULE OpenDesignatorsKR; (* in K&R C, an open array whose designator calls a procedure is read
  through a temporary declared at the top of a block *)

IMPORT Out;

VAR
  texts: ARRAY 2 OF POINTER TO ARRAY OF CHAR; grids: ARRAY 2 OF POINTER TO ARRAY OF ARRAY OF CHAR;
  calls, i: INTEGER;

PROCEDURE Next(): INTEGER;
BEGIN INC(calls); RETURN calls MOD 2
END Next;

PROCEDURE Show(VAR s: ARRAY OF CHAR);
BEGIN Out.String(s); Out.Char("/"); Out.Int(LEN(s)); Out.Char(" ")
END Show;

PROCEDURE Calls;
BEGIN Out.Char("#"); Out.Int(calls); Out.Char(" "); calls := 0
END Calls;

BEGIN
  NEW(texts[0], 2); NEW(texts[1], 8); COPY("s", texts[0]^);
  COPY("abcdef", texts[Next()]^); Calls; Show(texts[0]^); Show(texts[Next()]^); Calls;
  i := 0; WHILE texts[Next()]^ = "abcdef" DO INC(i) END; Out.Int(i); Calls;
  NEW(grids[0], 1, 1); NEW(grids[1], 2, 3); COPY("gh", grids[Next()]^[1]); Calls;
  Show(grids[Next()]^[1]); Calls; Out.Ln
END OpenDesignatorsKR.
