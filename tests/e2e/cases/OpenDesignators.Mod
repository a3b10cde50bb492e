(* brenz Out.Mod OpenDesignators.Mod -m *)
(* clang OpenDesignators.c *)
MODULE OpenDesignators; (* an open array reached through a designator that calls a procedure:
  the call is made once, and the array's data go with its own lengths *)

IMPORT SYSTEM, Out;

TYPE Text = POINTER TO ARRAY OF CHAR;

VAR
  texts: ARRAY 2 OF Text; anon: ARRAY 2 OF POINTER TO ARRAY OF CHAR;
  grids: ARRAY 2 OF POINTER TO ARRAY OF ARRAY OF CHAR; nums: ARRAY 2 OF POINTER TO ARRAY OF INTEGER;
  calls, i: INTEGER; d: ARRAY 16 OF CHAR;

(* 1 on the first call since the counter was cleared, 0 on a second one *)
PROCEDURE Next(): INTEGER;
BEGIN INC(calls); RETURN calls MOD 2
END Next;

(* the index of a text of at least one character: 1 *)
PROCEDURE Pick(s: ARRAY OF CHAR): INTEGER;
BEGIN IF s[0] # 0X THEN RETURN 1 END; RETURN 0
END Pick;

PROCEDURE Show(s: ARRAY OF CHAR);
  VAR i: LONGINT;
BEGIN
  i := 0; WHILE (i < LEN(s)) & (s[i] # 0X) DO Out.Char(s[i]); INC(i) END;
  Out.Char("|"); Out.Int(i); Out.Char("/"); Out.Int(LEN(s)); Out.Char(" ")
END Show;

PROCEDURE Calls;
BEGIN Out.Char("#"); Out.Int(calls); Out.Char(" "); calls := 0
END Calls;

PROCEDURE Bool(b: BOOLEAN);
BEGIN IF b THEN Out.Char("T") ELSE Out.Char("F") END
END Bool;

PROCEDURE Fill(VAR s: ARRAY OF CHAR; ch: CHAR);
  VAR i: LONGINT;
BEGIN FOR i := 0 TO LEN(s) - 2 DO s[i] := ch END; s[LEN(s) - 1] := 0X
END Fill;

PROCEDURE Rows(VAR g: ARRAY OF ARRAY OF CHAR);
BEGIN Out.Int(LEN(g)); Out.Char("x"); Out.Int(LEN(g, 1)); Out.Char(" "); Show(g[LEN(g) - 1])
END Rows;

PROCEDURE Bytes(VAR b: ARRAY OF SYSTEM.BYTE): LONGINT;
BEGIN RETURN LEN(b)
END Bytes;

PROCEDURE Size(s: ARRAY OF CHAR): LONGINT;
BEGIN RETURN LEN(s)
END Size;

PROCEDURE SizeOfNext(): LONGINT;
BEGIN RETURN Size(texts[Next()]^)
END SizeOfNext;

PROCEDURE Texts(short, long: INTEGER);
BEGIN
  NEW(texts[short], 2); COPY("s", texts[short]^); NEW(texts[long], 12); COPY("long", texts[long]^)
END Texts;

BEGIN
  (* COPY into the array: with the other array's length it would write past the short one *)
  Texts(0, 1); calls := 0;
  COPY("abcdefghij", texts[Next()]^); Calls; Show(texts[0]^); Show(texts[1]^);
  Texts(1, 0); COPY("abcdefghij", texts[Next()]^); Calls; Show(texts[0]^); Show(texts[1]^); Out.Ln;
  (* COPY from the array, and from one whose characters fill it without 0X *)
  Texts(0, 1); COPY(texts[Next()]^, d); Calls; Show(d);
  Texts(1, 0); COPY(texts[Next()]^, d); Calls; Show(d);
  NEW(texts[1], 3); texts[1][0] := "x"; texts[1][1] := "y"; texts[1][2] := "z";
  COPY(texts[Next()]^, d); Calls; Show(d); Out.Ln;
  (* comparisons, bounded by the array's own length *)
  Bool(texts[Next()]^ = "xyz"); Calls; Bool(texts[Next()]^ < "xz"); Calls;
  Bool("xyz" = texts[Next()]^); Calls; Bool(texts[Next()]^ = texts[Next()]^); Calls;
  IF (calls = 0) & (texts[Next()]^ # "abc") THEN Out.Char("T") END; Calls;
  IF (calls # 0) & (texts[Next()]^ # "abc") THEN Out.Char("T") END; Calls;
  IF texts[0] = NIL THEN ELSIF texts[Next()]^ = "xyz" THEN Out.Char("T") END; Calls;
  i := 0; WHILE texts[Next()]^ = "xyz" DO INC(i) END;
  Out.Int(i); Calls; Out.Ln;
  (* actual parameters: VAR, value, SYSTEM.BYTE, an anonymous pointer type, in a call's index *)
  Texts(0, 1); Fill(texts[Next()]^, "f"); Calls; Show(texts[0]^); Show(texts[1]^);
  Show(texts[Next()]^); Calls; Out.Int(Bytes(texts[Next()]^)); Calls;
  Out.Int(Size(texts[Next()]^) + Size(texts[Next()]^)); Calls;
  Out.Int(SizeOfNext()); Calls;
  NEW(anon[0], 2); NEW(anon[1], 5); Fill(anon[Next()]^, "a"); Calls; Show(anon[1]^);
  Show(texts[Pick(texts[Next()]^)]^); Calls; Out.Ln;
  (* two dimensions: the whole array, one row, COPY into a row *)
  NEW(grids[0], 1, 2); NEW(grids[1], 3, 4);
  FOR i := 0 TO 2 DO Fill(grids[1][i], CHR(ORD("a") + i)) END; grids[0][0][0] := 0X;
  Rows(grids[Next()]^); Calls; Show(grids[Next()]^[2]); Calls;
  COPY("xy", grids[Next()]^[1]); Calls; Show(grids[1][1]); Bool(grids[Next()]^[2] = "ccc"); Calls;
  Out.Ln;
  (* elements, whose index is checked against the array's own length *)
  Texts(0, 1); texts[Next()]^[5] := "!"; Calls; Out.Char(texts[1][5]); Out.Char(" ");
  Out.Char(grids[Next()]^[2, 1]); Calls; Out.Char(CAP(grids[Next()]^[1][1])); Calls;
  NEW(nums[0], 1); NEW(nums[1], 4); nums[1][3] := 5; INC(nums[Next()]^[3], 2); Calls;
  Out.Int(nums[1][3]); Out.Char(" "); Out.Int(nums[Next()]^[nums[Next()]^[0] + 3]); Calls; Out.Ln
END OpenDesignators.
