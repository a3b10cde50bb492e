(* brenz Out.Mod StringBounds.Mod -m *)
(* present StringBounds.c __COPYN(StringBounds_p.s, 3, StringBounds_d, 16) *)
(* absent StringBounds.c __COPYN("xy" *)
(* clang StringBounds.c *)
MODULE StringBounds; (* COPY and comparisons of character arrays without 0X, whose string is then
  the whole array: nothing after the array is read *)

IMPORT Out;

TYPE
  Pad = RECORD s: ARRAY 3 OF CHAR; after: ARRAY 8 OF CHAR END;
  Text = POINTER TO ARRAY OF CHAR;

VAR
  p, q: Pad; d: ARRAY 16 OF CHAR; small: ARRAY 2 OF CHAR; m: ARRAY 2, 4 OF CHAR; t: Text;
  one: ARRAY 1 OF CHAR; i: INTEGER; texts: ARRAY 2 OF Text; calls: INTEGER;

PROCEDURE Show(s: ARRAY OF CHAR);
  VAR i: LONGINT;
BEGIN
  i := 0; WHILE (i < LEN(s)) & (s[i] # 0X) DO Out.Char(s[i]); INC(i) END;
  Out.Char("|"); Out.Int(i); Out.Char(" ")
END Show;

PROCEDURE Bool(b: BOOLEAN);
BEGIN IF b THEN Out.Char("T") ELSE Out.Char("F") END
END Bool;

(* relations of two arrays, either or both without 0X *)
PROCEDURE Relations(a, b: ARRAY OF CHAR);
BEGIN
  Bool(a = b); Bool(a # b); Bool(a < b); Bool(a <= b); Bool(a > b); Bool(a >= b); Out.Char(" ")
END Relations;

(* COPY from an open array and from a pointer to one *)
PROCEDURE CopyOpen(s: ARRAY OF CHAR);
  VAR d: ARRAY 8 OF CHAR;
BEGIN COPY(s, d); Show(d); NEW(t, LEN(s)); COPY(s, t^); COPY(t^, d); Show(d)
END CopyOpen;

(* an index that calls a procedure, which a length read through the pointer would call again *)
PROCEDURE Next(): INTEGER;
BEGIN INC(calls); RETURN calls MOD 2
END Next;

BEGIN
  p.s[0] := "a"; p.s[1] := "b"; p.s[2] := "c"; p.after := "xyzxyz"; q := p; q.after := "XYZ";
  COPY(p.s, d); Show(d); COPY(p.s, small); Show(small); COPY("xy", d); Show(d);
  Out.Ln;
  CopyOpen(p.s); CopyOpen("ab"); CopyOpen(""); Out.Ln;
  Bool(p.s = "abc"); Bool(p.s = "abcxyz"); Bool(p.s < "abcd"); Bool("abcd" > p.s);
  Bool(p.s > "ab"); Bool(p.s = q.s); Bool(p.s # q.s); Out.Char(" ");
  one[0] := "a"; Bool(one = "a"); Bool(one < "ab"); Bool(one > ""); Bool("a" = one); Out.Ln;
  Relations(p.s, "abc"); Relations(p.s, "abd"); Relations(p.s, "ab"); Relations(p.s, q.s);
  Relations("abc", p.s); Out.Ln;
  FOR i := 0 TO 3 DO m[0, i] := CHR(ORD("e") + i); m[1, i] := m[0, i] END;
  Bool(m[0] = m[1]); Bool(m[0] = "efgh"); Bool(m[0] = "efg"); m[1, 3] := 0X;
  Bool(m[0] > m[1]); Bool(m[1] = "efg"); Out.Char(" ");
  COPY(m[0], d); Show(d); COPY(m[1], d); Show(d);
  NEW(t, 3); t[0] := "a"; t[1] := "b"; t[2] := "c"; Bool(t^ = p.s); Bool(t^ = "abc");
  COPY(q.s, q.s); Show(q.s); Out.Ln;
  NEW(texts[0], 4); COPY("xyz", texts[0]^); NEW(texts[1], 4); COPY("abc", texts[1]^);
  Bool(texts[Next()]^ = "abc"); Out.Int(calls); Out.Char(" ");
  COPY(texts[Next()]^, d); Show(d); Out.Int(calls); Out.Ln
END StringBounds.
