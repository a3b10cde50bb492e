MODULE TextsBench; (* Texts0 readers and scanner against C getc, strtol and strtod on 10 MiB texts *)

IMPORT SYSTEM, Console, Kernel0, Texts0;

CONST
  Size = 10 * 1024 * 1024;
  Runs = 3;
  Plain = "bench-plain.txt"; Tokens = "bench-tokens.txt";

TYPE
  Proc = PROCEDURE;

VAR
  check: LONGINT;
  token: ARRAY 64 OF CHAR;

PROCEDURE -includeStdio "#include <stdio.h>";
PROCEDURE -includeStdlib "#include <stdlib.h>";
PROCEDURE -fopen(name, mode: ARRAY OF CHAR): LONGINT "(LONGINT)(long)fopen((char *)name, (char *)mode)";
PROCEDURE -fclose(file: LONGINT) "fclose((FILE *)(long)(file))";
PROCEDURE -putc(ch: CHAR; file: LONGINT) "putc(ch, (FILE *)(long)(file))";
PROCEDURE -getc(file: LONGINT): LONGINT "(LONGINT)getc((FILE *)(long)(file))";
PROCEDURE -strtol(VAR s: ARRAY OF CHAR): LONGINT "(LONGINT)strtol((char *)s, 0, 10)";
PROCEDURE -strtod(VAR s: ARRAY OF CHAR): LONGREAL "strtod((char *)s, 0)";
PROCEDURE -remove(name: ARRAY OF CHAR) "remove((char *)name)";

PROCEDURE PutString(s: ARRAY OF CHAR; file: LONGINT; VAR n: LONGINT);
  VAR i: INTEGER;
BEGIN
  i := 0;
  WHILE s[i] # 0X DO putc(s[i], file); INC(i); INC(n) END
END PutString;

(* 10 MiB of lines of words, and 10 MiB of lines of names, integers and reals *)
PROCEDURE MakeFiles;
  VAR file, n, i: LONGINT; num: ARRAY 12 OF CHAR; k: INTEGER; v: LONGINT;
BEGIN
  file := fopen(Plain, "wb"); n := 0;
  WHILE n < Size DO PutString("The quick brown fox jumps over the lazy dog 0123456789.", file, n); putc(0AX, file); INC(n) END;
  fclose(file);
  file := fopen(Tokens, "wb"); n := 0; i := 0;
  WHILE n < Size DO
    v := i * 7919 MOD 1000000; k := 0;
    REPEAT num[k] := CHR(v MOD 10 + 30H); v := v DIV 10; INC(k) UNTIL v = 0;
    PutString("alpha.beta ", file, n);
    REPEAT DEC(k); putc(num[k], file); INC(n) UNTIL k = 0;
    PutString(" -4711 3.25 1.5E3 Name_", file, n); putc(CHR(i MOD 26 + 41H), file); putc(0AX, file);
    INC(n, 2); INC(i)
  END;
  fclose(file)
END MakeFiles;

PROCEDURE ReaderPlain;
  VAR T: Texts0.Text; R: Texts0.Reader; ch: CHAR;
BEGIN
  NEW(T); Texts0.Open(T, Plain); Texts0.OpenReader(R, T, 0); Texts0.Read(R, ch);
  WHILE ~R.eot DO INC(check, LONG(ORD(ch))); Texts0.Read(R, ch) END
END ReaderPlain;

(* The same characters through getc, with the line ends of a plain text turned into CR *)
PROCEDURE GetcPlain;
  VAR file, c: LONGINT;
BEGIN
  file := fopen(Plain, "rb"); c := getc(file);
  WHILE c >= 0 DO
    IF c = 0AH THEN c := 0DH END;
    INC(check, c); c := getc(file)
  END;
  fclose(file)
END GetcPlain;

PROCEDURE ScannerTokens;
  VAR T: Texts0.Text; S: Texts0.Scanner;
BEGIN
  NEW(T); Texts0.Open(T, Tokens); Texts0.OpenScanner(S, T, 0); Texts0.Scan(S);
  WHILE ~S.eot DO
    IF S.class = Texts0.ScanClassInteger THEN INC(check, S.i)
    ELSIF S.class = Texts0.ScanClassReal THEN INC(check, ENTIER(S.x))
    ELSIF S.class = Texts0.ScanClassName THEN INC(check, LONG(LONG(S.len)))
    END;
    Texts0.Scan(S)
  END
END ScannerTokens;

(* Words separated by blanks and line ends through getc: a name, or a number for
   strtol or, with a point, for strtod *)
PROCEDURE GetcTokens;
  VAR file, c: LONGINT; n: INTEGER; real: BOOLEAN;
BEGIN
  file := fopen(Tokens, "rb"); c := getc(file);
  WHILE c >= 0 DO
    WHILE (c = 20H) OR (c = 0AH) DO c := getc(file) END;
    IF c >= 0 THEN
      n := 0; real := FALSE;
      REPEAT
        IF c = 2EH THEN real := TRUE END;
        token[n] := CHR(c); INC(n); c := getc(file)
      UNTIL (c = 20H) OR (c = 0AH) OR (c < 0);
      token[n] := 0X;
      IF (token[0] >= "A") THEN INC(check, LONG(n))
      ELSIF real THEN INC(check, ENTIER(strtod(token)))
      ELSE INC(check, strtol(token))
      END
    END
  END;
  fclose(file)
END GetcTokens;

(* The best of Runs timings of p, in milliseconds. *)
PROCEDURE Best(p: Proc): LONGINT;
  VAR k, t, best: LONGINT;
BEGIN
  best := MAX(LONGINT);
  FOR k := 1 TO Runs DO
    t := Kernel0.Time(); p; t := Kernel0.Time() - t;
    IF t < best THEN best := t END
  END;
  IF best = 0 THEN best := 1 END;
  RETURN best
END Best;

PROCEDURE Compare(what: ARRAY OF CHAR; texts, c: Proc);
  VAR a, b, c0, c1: LONGINT;
BEGIN
  check := 0; a := Best(texts); c0 := check;
  check := 0; b := Best(c); c1 := check;
  Console.String(what); Console.Int(a, 10); Console.Int(b, 10);
  Console.Int(a * 100 DIV b DIV 100, 6); Console.Char("."); Console.Int(a * 100 DIV b MOD 100 DIV 10, 0);
  Console.Int(a * 100 DIV b MOD 10, 0);
  IF c0 # c1 THEN Console.String("  checks differ") END;
  Console.Ln
END Compare;

BEGIN
  MakeFiles;
  Console.String("best of 3 runs, ms    Texts0         C  ratio"); Console.Ln;
  Compare("reader, 10 MiB    ", ReaderPlain, GetcPlain);
  Compare("scanner, 10 MiB   ", ScannerTokens, GetcTokens);
  remove(Plain); remove(Tokens)
END TextsBench.
