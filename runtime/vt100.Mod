MODULE vt100; (* ECMA-48 control sequences for terminals, written to standard output *)

IMPORT Console, Strings;

CONST
  Esc = 1BX;
  seqLen = 20; (* CSI, two INTEGER parameters of at most 6 characters, ";" and a final character *)
  attrLen = 16; (* CSI and an attribute of at most 13 characters, then 0X *)

VAR
  CSI*: ARRAY 5 OF CHAR;

PROCEDURE Reverse0(VAR str: ARRAY OF CHAR; start, end: INTEGER);
  VAR ch: CHAR;
BEGIN
  WHILE start < end DO
    ch := str[start]; str[start] := str[end]; str[end] := ch;
    INC(start); DEC(end)
  END
END Reverse0;

PROCEDURE IntToStr*(int: LONGINT; VAR str: ARRAY OF CHAR);
  VAR b: ARRAY 12 OF CHAR; i, start: INTEGER;
BEGIN
  IF int = MIN(LONGINT) THEN
    b := "-2147483648"
  ELSE
    i := 0;
    IF int < 0 THEN b[0] := "-"; int := -int; i := 1 END;
    start := i;
    REPEAT
      b[i] := CHR(int MOD 10 + ORD("0")); int := int DIV 10; INC(i)
    UNTIL int = 0;
    b[i] := 0X;
    Reverse0(b, start, i - 1)
  END;
  COPY(b, str)
END IntToStr;

PROCEDURE EscSeq0(final: ARRAY OF CHAR);
  VAR seq: ARRAY seqLen OF CHAR;
BEGIN
  COPY(CSI, seq); Strings.Append(final, seq);
  Console.String(seq)
END EscSeq0;

PROCEDURE EscSeq(n: INTEGER; final: ARRAY OF CHAR);
  VAR seq: ARRAY seqLen OF CHAR; num: ARRAY 12 OF CHAR;
BEGIN
  COPY(CSI, seq);
  IntToStr(n, num); Strings.Append(num, seq);
  Strings.Append(final, seq);
  Console.String(seq)
END EscSeq;

PROCEDURE EscSeq2(n, m: INTEGER; final: ARRAY OF CHAR);
  VAR seq: ARRAY seqLen OF CHAR; num: ARRAY 12 OF CHAR;
BEGIN
  COPY(CSI, seq);
  IntToStr(n, num); Strings.Append(num, seq);
  Strings.Append(";", seq);
  IntToStr(m, num); Strings.Append(num, seq);
  Strings.Append(final, seq);
  Console.String(seq)
END EscSeq2;

PROCEDURE CUU*(n: INTEGER);
BEGIN EscSeq(n, "A")
END CUU;

PROCEDURE CUD*(n: INTEGER);
BEGIN EscSeq(n, "B")
END CUD;

PROCEDURE CUF*(n: INTEGER);
BEGIN EscSeq(n, "C")
END CUF;

PROCEDURE CUB*(n: INTEGER);
BEGIN EscSeq(n, "D")
END CUB;

PROCEDURE CNL*(n: INTEGER);
BEGIN EscSeq(n, "E")
END CNL;

PROCEDURE CPL*(n: INTEGER);
BEGIN EscSeq(n, "F")
END CPL;

PROCEDURE CHA*(n: INTEGER);
BEGIN EscSeq(n, "G")
END CHA;

PROCEDURE CUP*(n, m: INTEGER);
BEGIN EscSeq2(n, m, "H")
END CUP;

PROCEDURE ED*(n: INTEGER);
BEGIN EscSeq(n, "J")
END ED;

PROCEDURE EL*(n: INTEGER);
BEGIN EscSeq(n, "K")
END EL;

PROCEDURE SU*(n: INTEGER);
BEGIN EscSeq(n, "S")
END SU;

PROCEDURE SD*(n: INTEGER);
BEGIN EscSeq(n, "T")
END SD;

PROCEDURE HVP*(n, m: INTEGER);
BEGIN EscSeq2(n, m, "f")
END HVP;

PROCEDURE SGR*(n: INTEGER);
BEGIN EscSeq(n, "m")
END SGR;

PROCEDURE SGR2*(n, m: INTEGER);
BEGIN EscSeq2(n, m, "m")
END SGR2;

(* asks for the cursor position; n is not used *)
PROCEDURE DSR*(n: INTEGER);
BEGIN EscSeq(6, "n")
END DSR;

PROCEDURE SCP*;
BEGIN EscSeq0("s")
END SCP;

PROCEDURE RCP*;
BEGIN EscSeq0("u")
END RCP;

PROCEDURE DECTCEMl*;
BEGIN EscSeq0("?25l")
END DECTCEMl;

PROCEDURE DECTCEMh*;
BEGIN EscSeq0("?25h")
END DECTCEMh;

(* CSI and attr, cut to the sequence's buffer *)
PROCEDURE SetAttr*(attr: ARRAY OF CHAR);
  VAR seq: ARRAY attrLen OF CHAR;
BEGIN
  COPY(CSI, seq); Strings.Append(attr, seq);
  seq[attrLen - 1] := 0X;
  Console.String(seq)
END SetAttr;

BEGIN
  CSI[0] := Esc; CSI[1] := "["; CSI[2] := 0X
END vt100.
