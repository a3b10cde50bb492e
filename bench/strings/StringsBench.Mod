MODULE StringsBench; (* COPY and string comparisons of literals, fixed and open arrays against C
  strcpy and strcmp, on strings of 15 characters *)

IMPORT SYSTEM, Console, Kernel0;

CONST
  N = 20000000;
  Runs = 7;
  Text = "abcdefghijklmno";

TYPE
  Proc = PROCEDURE;

VAR
  check: LONGINT;
  src, dst, other: ARRAY 32 OF CHAR;
  name: ARRAY 15 OF CHAR; (* no 0X *)
  k: INTEGER;

PROCEDURE -includeString "#include <string.h>";
PROCEDURE -strcpy(VAR d, s: ARRAY OF CHAR) "strcpy((char *)d, (char *)s)";
PROCEDURE -strcmp(VAR a, b: ARRAY OF CHAR): LONGINT "(LONGINT)strcmp((char *)a, (char *)b)";

(* Each loop changes the source's first character, so that no C compiler hoists the work. *)

PROCEDURE CopyLiteral;
  VAR i: LONGINT;
BEGIN
  FOR i := 1 TO N DO COPY(Text, dst); dst[0] := CHR(i MOD 2); INC(check, LONG(ORD(dst[14]))) END
END CopyLiteral;

PROCEDURE CopyFixed;
  VAR i: LONGINT;
BEGIN
  FOR i := 1 TO N DO src[0] := CHR(97 + i MOD 2); COPY(src, dst); INC(check, LONG(ORD(dst[0]))) END
END CopyFixed;

PROCEDURE CopyFixedFull;
  VAR i: LONGINT;
BEGIN
  FOR i := 1 TO N DO name[0] := CHR(97 + i MOD 2); COPY(name, dst); INC(check, LONG(ORD(dst[0]))) END
END CopyFixedFull;

PROCEDURE CopyOpenTo(VAR s, d: ARRAY OF CHAR);
BEGIN COPY(s, d)
END CopyOpenTo;

PROCEDURE CopyOpen;
  VAR i: LONGINT;
BEGIN
  FOR i := 1 TO N DO src[0] := CHR(97 + i MOD 2); CopyOpenTo(src, dst); INC(check, LONG(ORD(dst[0]))) END
END CopyOpen;

PROCEDURE CopyC;
  VAR i: LONGINT;
BEGIN
  FOR i := 1 TO N DO src[0] := CHR(97 + i MOD 2); strcpy(dst, src); INC(check, LONG(ORD(dst[0]))) END
END CopyC;

PROCEDURE CompareLiteral;
  VAR i: LONGINT;
BEGIN
  FOR i := 1 TO N DO src[0] := CHR(97 + i MOD 2); IF src = Text THEN INC(check) END END
END CompareLiteral;

PROCEDURE CompareFixed;
  VAR i: LONGINT;
BEGIN
  FOR i := 1 TO N DO src[0] := CHR(97 + i MOD 2); IF src = other THEN INC(check) END END
END CompareFixed;

PROCEDURE EqualOpen(VAR a, b: ARRAY OF CHAR): BOOLEAN;
BEGIN RETURN a = b
END EqualOpen;

PROCEDURE CompareOpen;
  VAR i: LONGINT;
BEGIN
  FOR i := 1 TO N DO src[0] := CHR(97 + i MOD 2); IF EqualOpen(src, other) THEN INC(check) END END
END CompareOpen;

PROCEDURE CompareC;
  VAR i: LONGINT;
BEGIN
  FOR i := 1 TO N DO src[0] := CHR(97 + i MOD 2); IF strcmp(src, other) = 0 THEN INC(check) END END
END CompareC;

(* The best of Runs timings of p, in milliseconds. *)
PROCEDURE Best(p: Proc): LONGINT;
  VAR k, t, best: LONGINT;
BEGIN
  best := MAX(LONGINT);
  FOR k := 1 TO Runs DO
    t := Kernel0.Time(); p; t := Kernel0.Time() - t;
    IF t < best THEN best := t END
  END;
  RETURN best
END Best;

PROCEDURE Show(what: ARRAY OF CHAR; p: Proc);
BEGIN
  check := 0; Console.String(what); Console.Int(Best(p), 8); Console.Int(check, 12); Console.Ln
END Show;

BEGIN
  COPY(Text, src); COPY(Text, other); FOR k := 0 TO 14 DO name[k] := src[k] END;
  Console.String("20 million operations, best of 7 runs    ms       check"); Console.Ln;
  Show("COPY literal                    ", CopyLiteral);
  Show("COPY fixed array                ", CopyFixed);
  Show("COPY fixed array without 0X     ", CopyFixedFull);
  Show("COPY open array                 ", CopyOpen);
  Show("C strcpy                        ", CopyC);
  Show("array = literal                 ", CompareLiteral);
  Show("array = array                   ", CompareFixed);
  Show("open array = open array         ", CompareOpen);
  Show("C strcmp                        ", CompareC)
END StringsBench.
