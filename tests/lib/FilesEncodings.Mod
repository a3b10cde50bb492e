(* brenz FilesEncodings.Mod -m *)
MODULE FilesEncodings; (* the stored encodings against the shared byte fixtures, the flip step, malformed input *)

IMPORT Args, Files0, Kernel0, Console;

VAR
  fix, f: Files0.File; r: Files0.Rider; i, l: LONGINT; n: INTEGER; s: SET; x: REAL; y: LONGREAL;
  b: BOOLEAN; str: ARRAY 32 OF CHAR; full: ARRAY 3 OF CHAR; ch: CHAR;
  ints: ARRAY 7 OF INTEGER; lints: ARRAY 6 OF LONGINT; nums: ARRAY 12 OF LONGINT;
  sets: ARRAY 4 OF SET; reals: ARRAY 5 OF REAL; strings: ARRAY 3, 16 OF CHAR;

PROCEDURE Fail(what: ARRAY OF CHAR; k: LONGINT);
BEGIN
  Console.String("FAIL "); Console.String(what); Console.String(" "); Console.Int(k, 0); Console.Ln
END Fail;

(* Opens the fixture, in the directory files0 of the environment's FIXTURES_DIR, and a new
   file with a rider on it for the values to write. *)
PROCEDURE Start(name: ARRAY OF CHAR);
  VAR path: ARRAY 256 OF CHAR; dir: ARRAY 16 OF CHAR; k: LONGINT;
BEGIN
  path := ""; Args.GetEnv("FIXTURES_DIR", path); dir := "/files0/";
  k := 0; WHILE path[k] # 0X DO INC(k) END;
  i := 0; WHILE dir[i] # 0X DO path[k] := dir[i]; INC(k); INC(i) END;
  i := 0; WHILE name[i] # 0X DO path[k] := name[i]; INC(k); INC(i) END;
  path[k] := 0X;
  fix := Files0.Old(path);
  IF fix = NIL THEN Fail(name, 0) END;
  f := Files0.New(""); Files0.Set(r, f, 0)
END Start;

(* The written bytes must be the fixture's; then r reads the fixture. *)
PROCEDURE Compare(name: ARRAY OF CHAR);
  VAR a, b: Files0.Rider; ca, cb: CHAR; k: LONGINT;
BEGIN
  IF Files0.Length(f) # Files0.Length(fix) THEN Fail(name, Files0.Length(f)) END;
  Files0.Set(a, f, 0); Files0.Set(b, fix, 0);
  FOR k := 0 TO Files0.Length(fix) - 1 DO
    Files0.Read(a, ca); Files0.Read(b, cb);
    IF ca # cb THEN Fail(name, k) END
  END;
  Files0.Set(r, fix, 0)
END Compare;

PROCEDURE Done(name: ARRAY OF CHAR);
BEGIN
  IF r.eof OR (Files0.Pos(r) # Files0.Length(fix)) THEN Fail(name, Files0.Pos(r)) END;
  Console.String(name); Console.String(" ok"); Console.Ln
END Done;

(* A file holding the bytes of a hexadecimal string, with a rider at its start. *)
PROCEDURE Bytes(hex: ARRAY OF CHAR);
  VAR k: LONGINT;

  PROCEDURE Digit(ch: CHAR): INTEGER;
  BEGIN
    IF ch <= "9" THEN RETURN ORD(ch) - ORD("0") ELSE RETURN ORD(ch) - ORD("A") + 10 END
  END Digit;

BEGIN
  f := Files0.New(""); Files0.Set(r, f, 0); k := 0;
  WHILE hex[k] # 0X DO Files0.Write(r, CHR(Digit(hex[k]) * 16 + Digit(hex[k + 1]))); INC(k, 2) END;
  Files0.Set(r, f, 0)
END Bytes;

(* The bytes written so far through r, in hexadecimal. *)
PROCEDURE ShowBytes;
  VAR a: Files0.Rider; ch: CHAR; hex: ARRAY 17 OF CHAR;
BEGIN
  hex := "0123456789ABCDEF";
  Files0.Set(a, f, 0); Files0.Read(a, ch);
  WHILE ~a.eof DO Console.Char(hex[ORD(ch) DIV 16]); Console.Char(hex[ORD(ch) MOD 16]); Files0.Read(a, ch) END;
  Console.Ln
END ShowBytes;

PROCEDURE ShowNum(hex: ARRAY OF CHAR);
  VAR x: LONGINT;
BEGIN
  Bytes(hex); x := 12345; Files0.ReadNum(r, x);
  IF hex = "" THEN Console.String("(empty)") ELSE Console.String(hex) END;
  Console.String(": "); Console.Int(x, 0);
  Console.String(" pos "); Console.Int(Files0.Pos(r), 0);
  IF r.eof THEN Console.String(" eof") END;
  Console.Ln
END ShowNum;

BEGIN
  ints[0] := 0; ints[1] := 1; ints[2] := -2; ints[3] := 255; ints[4] := 256; ints[5] := 32767; ints[6] := -32768;
  lints[0] := 0; lints[1] := 1; lints[2] := -1; lints[3] := 16909060; lints[4] := MAX(LONGINT); lints[5] := MIN(LONGINT);
  nums[0] := 0; nums[1] := 63; nums[2] := 64; nums[3] := -1; nums[4] := -64; nums[5] := -65; nums[6] := 127;
  nums[7] := 128; nums[8] := -129; nums[9] := 8192; nums[10] := MAX(LONGINT); nums[11] := MIN(LONGINT);
  sets[0] := {}; sets[1] := {0, 31}; sets[2] := {0 .. 31}; sets[3] := {1, 8, 16, 24};
  reals[0] := 0.0; reals[1] := 1.0; reals[2] := -2.5; reals[3] := 0.15625; reals[4] := 1.0E10;
  strings[0] := ""; strings[1] := "ab"; strings[2] := "Oberon-2 text";

  Start("bool.bin"); Files0.WriteBool(r, FALSE); Files0.WriteBool(r, TRUE); Compare("bool.bin");
  Files0.ReadBool(r, b); IF b THEN Fail("bool", 0) END;
  Files0.ReadBool(r, b); IF ~b THEN Fail("bool", 1) END;
  Done("bool.bin");

  Start("int.bin"); FOR i := 0 TO 6 DO Files0.WriteInt(r, ints[i]) END; Compare("int.bin");
  FOR i := 0 TO 6 DO Files0.ReadInt(r, n); IF n # ints[i] THEN Fail("int", i) END END;
  Done("int.bin");

  Start("lint.bin"); FOR i := 0 TO 5 DO Files0.WriteLInt(r, lints[i]) END; Compare("lint.bin");
  FOR i := 0 TO 5 DO Files0.ReadLInt(r, l); IF l # lints[i] THEN Fail("lint", i) END END;
  Done("lint.bin");

  Start("set.bin"); FOR i := 0 TO 3 DO Files0.WriteSet(r, sets[i]) END; Compare("set.bin");
  FOR i := 0 TO 3 DO Files0.ReadSet(r, s); IF s # sets[i] THEN Fail("set", i) END END;
  Done("set.bin");

  Start("real.bin"); FOR i := 0 TO 4 DO Files0.WriteReal(r, reals[i]) END; Compare("real.bin");
  FOR i := 0 TO 4 DO Files0.ReadReal(r, x); IF x # reals[i] THEN Fail("real", i) END END;
  Done("real.bin");

  Start("lreal.bin"); FOR i := 0 TO 4 DO Files0.WriteLReal(r, reals[i]) END; Compare("lreal.bin");
  FOR i := 0 TO 4 DO Files0.ReadLReal(r, y); IF y # reals[i] THEN Fail("lreal", i) END END;
  Done("lreal.bin");

  Start("string.bin"); FOR i := 0 TO 2 DO Files0.WriteString(r, strings[i]) END; Compare("string.bin");
  FOR i := 0 TO 2 DO Files0.ReadString(r, str); IF str # strings[i] THEN Fail("string", i) END END;
  Done("string.bin");

  Start("num.bin"); FOR i := 0 TO 11 DO Files0.WriteNum(r, nums[i]) END; Compare("num.bin");
  FOR i := 0 TO 11 DO Files0.ReadNum(r, l); IF l # nums[i] THEN Fail("num", i) END END;
  Done("num.bin");

  (* The flip step: with the other host byte order the bytes of reals turn round. *)
  Kernel0.littleEndian := ~Kernel0.littleEndian;
  f := Files0.New(""); Files0.Set(r, f, 0); Files0.WriteReal(r, 1.0); Files0.WriteLReal(r, -2.5); ShowBytes;
  Files0.Set(r, f, 0); Files0.ReadReal(r, x); Files0.ReadLReal(r, y);
  IF (x # 1.0) OR (y # -2.5) THEN Fail("flipped reals", 0) END;
  Kernel0.littleEndian := ~Kernel0.littleEndian;

  (* Stored values at the end of the file: what the bytes gave, and eof. *)
  Bytes("FF7F00"); Files0.ReadInt(r, n); Files0.ReadInt(r, n);
  Console.Int(n, 0); IF r.eof THEN Console.String(" eof") END; Console.Ln;

  (* Compact numbers: at most five bytes; a fifth byte that announces a sixth is a failure. *)
  ShowNum("FFFFFFFF7F");
  ShowNum("FFFFFFFF3F");
  ShowNum("8080808040");
  ShowNum("808080808001");
  ShowNum("FFFFFFFFFFFFFFFFFF01");
  ShowNum("8181");
  ShowNum("");

  (* A longer stored string is cut to the array and consumed to its 0X. *)
  f := Files0.New(""); Files0.Set(r, f, 0);
  FOR i := 1 TO 40 DO Files0.Write(r, "x") END;
  Files0.Write(r, 0X); Files0.Write(r, "y");
  Files0.Set(r, f, 0); Files0.ReadString(r, str); Files0.Read(r, ch);
  Console.Int(Files0.Pos(r), 0); Console.Char(" "); Console.String(str); Console.Char(" "); Console.Char(ch); Console.Ln;
  Files0.ReadString(r, str); Console.Int(ORD(str[0]), 0); IF r.eof THEN Console.String(" eof") END; Console.Ln;

  (* An array without 0X is written whole, followed by 0X. *)
  full[0] := "a"; full[1] := "b"; full[2] := "c";
  f := Files0.New(""); Files0.Set(r, f, 0); Files0.WriteString(r, full); ShowBytes
END FilesEncodings.
