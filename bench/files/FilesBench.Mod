MODULE FilesBench; (* Files0 riders against C stdio: 64 MiB by bytes and by 4 KiB blocks, 10 million compact numbers *)

IMPORT SYSTEM, Files0, Kernel0, Console;

CONST
  Size = 64 * 1024 * 1024;
  Block = 4096;
  Numbers = 10000000;
  Runs = 3;

TYPE
  Proc = PROCEDURE;

VAR
  block: ARRAY Block OF CHAR;
  check: LONGINT;

PROCEDURE -includeStdio "#include <stdio.h>";
PROCEDURE -fopen(name, mode: ARRAY OF CHAR): LONGINT "(LONGINT)(long)fopen((char *)name, (char *)mode)";
PROCEDURE -fclose(file: LONGINT) "fclose((FILE *)(long)(file))";
PROCEDURE -putc(ch: CHAR; file: LONGINT) "putc(ch, (FILE *)(long)(file))";
PROCEDURE -getc(file: LONGINT): LONGINT "(LONGINT)getc((FILE *)(long)(file))";
PROCEDURE -fwrite(VAR b: ARRAY OF CHAR; n, file: LONGINT) "fwrite(b, 1, n, (FILE *)(long)(file))";
PROCEDURE -fread(VAR b: ARRAY OF CHAR; n, file: LONGINT): LONGINT "(LONGINT)fread(b, 1, n, (FILE *)(long)(file))";
PROCEDURE -remove(name: ARRAY OF CHAR) "remove((char *)name)";

PROCEDURE FilesBytes;
  VAR f: Files0.File; r: Files0.Rider; i: LONGINT; ch: CHAR;
BEGIN
  f := Files0.New("bench.dat"); Files0.Set(r, f, 0);
  FOR i := 0 TO Size - 1 DO Files0.Write(r, CHR(i MOD 256)) END;
  Files0.Set(r, f, 0);
  FOR i := 0 TO Size - 1 DO Files0.Read(r, ch); INC(check, LONG(ORD(ch))) END;
  Files0.Set(r, NIL, 0)
END FilesBytes;

PROCEDURE StdioBytes;
  VAR file, i: LONGINT;
BEGIN
  file := fopen("bench.dat", "wb");
  FOR i := 0 TO Size - 1 DO putc(CHR(i MOD 256), file) END;
  fclose(file);
  file := fopen("bench.dat", "rb");
  FOR i := 0 TO Size - 1 DO INC(check, getc(file)) END;
  fclose(file); remove("bench.dat")
END StdioBytes;

PROCEDURE FilesBlocks;
  VAR f: Files0.File; r: Files0.Rider; i: LONGINT;
BEGIN
  f := Files0.New("bench.dat"); Files0.Set(r, f, 0);
  FOR i := 0 TO Size DIV Block - 1 DO block[0] := CHR(i MOD 256); Files0.WriteBytes(r, block, Block) END;
  Files0.Set(r, f, 0);
  FOR i := 0 TO Size DIV Block - 1 DO Files0.ReadBytes(r, block, Block); INC(check, LONG(ORD(block[0]))) END;
  Files0.Set(r, NIL, 0)
END FilesBlocks;

PROCEDURE StdioBlocks;
  VAR file, i: LONGINT;
BEGIN
  file := fopen("bench.dat", "wb");
  FOR i := 0 TO Size DIV Block - 1 DO block[0] := CHR(i MOD 256); fwrite(block, Block, file) END;
  fclose(file);
  file := fopen("bench.dat", "rb");
  FOR i := 0 TO Size DIV Block - 1 DO
    IF fread(block, Block, file) = Block THEN INC(check, LONG(ORD(block[0]))) END
  END;
  fclose(file); remove("bench.dat")
END StdioBlocks;

PROCEDURE FilesNumbers;
  VAR f: Files0.File; r: Files0.Rider; i, x: LONGINT;
BEGIN
  f := Files0.New("bench.dat"); Files0.Set(r, f, 0);
  FOR i := 0 TO Numbers - 1 DO Files0.WriteNum(r, i * 997 - 5000000) END;
  Files0.Set(r, f, 0);
  FOR i := 0 TO Numbers - 1 DO Files0.ReadNum(r, x); INC(check, x) END;
  Files0.Set(r, NIL, 0)
END FilesNumbers;

(* The same encoding and decoding, through putc and getc. *)
PROCEDURE StdioNumbers;
  VAR file, i, x, n, s, b: LONGINT;
BEGIN
  file := fopen("bench.dat", "wb");
  FOR i := 0 TO Numbers - 1 DO
    x := i * 997 - 5000000;
    WHILE (x < -64) OR (x > 63) DO putc(CHR(x MOD 128 + 128), file); x := x DIV 128 END;
    putc(CHR(x MOD 128), file)
  END;
  fclose(file);
  file := fopen("bench.dat", "rb");
  FOR i := 0 TO Numbers - 1 DO
    s := 0; n := 0; b := getc(file);
    WHILE (b >= 128) & (s < 28) DO n := n + ASH(b - 128, s); INC(s, 7); b := getc(file) END;
    INC(check, n + SYSTEM.LSH(b MOD 64 - b DIV 64 * 64, s))
  END;
  fclose(file); remove("bench.dat")
END StdioNumbers;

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

PROCEDURE Compare(what: ARRAY OF CHAR; files, stdio: Proc);
  VAR a, b, c0, c1: LONGINT;
BEGIN
  check := 0; a := Best(files); c0 := check;
  check := 0; b := Best(stdio); c1 := check;
  Console.String(what); Console.Int(a, 10); Console.Int(b, 10);
  Console.Int(a * 100 DIV b DIV 100, 6); Console.Char("."); Console.Int(a * 100 DIV b MOD 100 DIV 10, 0);
  Console.Int(a * 100 DIV b MOD 10, 0);
  IF c0 # c1 THEN Console.String("  checks differ") END;
  Console.Ln
END Compare;

BEGIN
  Console.String("best of 3 runs, ms    Files0     stdio  ratio"); Console.Ln;
  Compare("bytes, 64 MiB     ", FilesBytes, StdioBytes);
  Compare("4 KiB blocks      ", FilesBlocks, StdioBlocks);
  Compare("10M compact nums  ", FilesNumbers, StdioNumbers)
END FilesBench.
