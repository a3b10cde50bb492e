MODULE Console; (* buffered output to standard output, and input from standard input *)

IMPORT SYSTEM;

CONST
  LineSize = 128;
  HaltNone = -128;

VAR
  line: ARRAY LineSize OF CHAR;
  pos: INTEGER;
  lost: BOOLEAN; (* a write has failed; the program ends with a status other than 0 *)

PROCEDURE -includeUnistd "#include <unistd.h>";
PROCEDURE -includeErrno "#include <errno.h>";
PROCEDURE -includeStdlib "#include <stdlib.h>";
PROCEDURE -includeStdio "#include <stdio.h>";
PROCEDURE -write(adr, n: LONGINT): LONGINT "(LONGINT)write(1, (void *)(adr), (size_t)(n))";
PROCEDURE -read(VAR ch: CHAR): LONGINT "(LONGINT)read(0, (void *)ch, 1)";
PROCEDURE -interrupted(): BOOLEAN "(errno == EINTR)";
PROCEDURE -errno(): LONGINT "(LONGINT)errno";
PROCEDURE -reportLoss(err: LONGINT)
  'dprintf(2, (err) ? "-- console output lost: errno = %d\n" : "-- console output lost\n", (int)(err))';
PROCEDURE -haltCode(): LONGINT "SYSTEM_halt";
PROCEDURE -exitFailure "fflush(0), _exit(1)";
PROCEDURE -endAtExit "atexit(Console_End)";

(* writes every pending character, retrying short and interrupted writes; the first write that
   fails is reported *)
PROCEDURE Flush*;
  VAR done, n, err: LONGINT;
BEGIN
  done := 0;
  WHILE done < pos DO
    n := write(SYSTEM.ADR(line[done]), pos - done);
    IF n > 0 THEN
      INC(done, n)
    ELSIF (n = 0) OR ~interrupted() THEN
      IF ~lost THEN
        IF n = 0 THEN err := 0 ELSE err := errno() END;
        lost := TRUE;
        reportLoss(err)
      END;
      done := pos
    END
  END;
  pos := 0
END Flush;

(* at the end of the program: pending output is written, and a program whose output was lost
   ends with status 1 where it would end with 0 *)
PROCEDURE End;
BEGIN
  Flush;
  IF lost & ((haltCode() = HaltNone) OR (haltCode() MOD 256 = 0)) THEN exitFailure END
END End;

PROCEDURE Char*(ch: CHAR);
BEGIN
  IF pos = LineSize THEN Flush END;
  line[pos] := ch;
  INC(pos);
  IF ch = 0AX THEN Flush END
END Char;

PROCEDURE String*(s: ARRAY OF CHAR);
  VAR i: LONGINT;
BEGIN
  i := 0;
  WHILE s[i] # 0X DO
    Char(s[i]);
    INC(i)
  END
END String;

PROCEDURE Int*(i, n: LONGINT);
  VAR s: ARRAY 32 OF CHAR; k: LONGINT; a: LONGINT;
BEGIN
  IF i = MIN(LONGINT) THEN
    s := "8463847412";
    k := 10
  ELSE
    a := ABS(i);
    k := 0;
    REPEAT
      s[k] := CHR(a MOD 10 + ORD("0"));
      a := a DIV 10;
      INC(k)
    UNTIL a = 0
  END;
  IF i < 0 THEN
    s[k] := "-";
    INC(k)
  END;
  WHILE n > k DO
    Char(" ");
    DEC(n)
  END;
  WHILE k > 0 DO
    DEC(k);
    Char(s[k])
  END
END Int;

PROCEDURE Ln*;
BEGIN
  Char(0AX)
END Ln;

PROCEDURE Bool*(b: BOOLEAN);
BEGIN
  IF b THEN String("TRUE") ELSE String("FALSE") END
END Bool;

PROCEDURE Hex*(i: LONGINT);
  VAR k, d: LONGINT;
BEGIN
  k := 28;
  WHILE k >= 0 DO
    d := SYSTEM.LSH(i, -k) MOD 16;
    IF d < 10 THEN Char(CHR(d + ORD("0"))) ELSE Char(CHR(d - 10 + ORD("A"))) END;
    DEC(k, 4)
  END
END Hex;

(* reads one byte, retrying interrupted reads; 0X at the end of input or on an error *)
PROCEDURE Read*(VAR ch: CHAR);
  VAR n: LONGINT;
BEGIN
  Flush;
  REPEAT n := read(ch) UNTIL (n >= 0) OR ~interrupted();
  IF n # 1 THEN ch := 0X END
END Read;

PROCEDURE ReadLine*(VAR line: ARRAY OF CHAR);
  VAR i: LONGINT; ch: CHAR;
BEGIN
  Flush;
  i := 0;
  Read(ch);
  WHILE (i < LEN(line) - 1) & (ch # 0AX) & (ch # 0X) DO
    line[i] := ch;
    INC(i);
    Read(ch)
  END;
  line[i] := 0X
END ReadLine;

BEGIN
  pos := 0;
  lost := FALSE;
  endAtExit
END Console.
