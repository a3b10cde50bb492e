(* brenz FilesRiders.Mod -m *)
MODULE FilesRiders; (* riders: positions, block boundaries, files larger than four buffers, two riders on one file *)

IMPORT Files0, Console;

VAR
  f: Files0.File; r, s: Files0.Rider; buf: ARRAY 6000 OF CHAR; ch: CHAR; i, k: LONGINT; failed: BOOLEAN;

PROCEDURE Show(what: ARRAY OF CHAR; x: LONGINT);
BEGIN
  Console.String(what); Console.String(" "); Console.Int(x, 0); Console.Ln
END Show;

PROCEDURE Flag(what: ARRAY OF CHAR; b: BOOLEAN);
BEGIN
  Console.String(what); IF b THEN Console.String(" TRUE") ELSE Console.String(" FALSE") END; Console.Ln
END Flag;

PROCEDURE Text(f: Files0.File): LONGINT;
  VAR r: Files0.Rider; ch: CHAR;
BEGIN
  Files0.Set(r, f, 0); Files0.Read(r, ch);
  WHILE ~r.eof DO Console.Char(ch); Files0.Read(r, ch) END;
  Console.Ln;
  RETURN Files0.Length(f)
END Text;

PROCEDURE Pattern(i: LONGINT): CHAR;
BEGIN
  RETURN CHR((i * 7 + i DIV 4096) MOD 256)
END Pattern;

(* Writes n pattern bytes from position 0, byte by byte. *)
PROCEDURE Fill(f: Files0.File; n: LONGINT);
  VAR r: Files0.Rider; i: LONGINT;
BEGIN
  Files0.Set(r, f, 0);
  FOR i := 0 TO n - 1 DO Files0.Write(r, Pattern(i)) END
END Fill;

(* Reads the block of org through r, from its end backwards, and checks it. *)
PROCEDURE CheckBlock(VAR r: Files0.Rider; f: Files0.File; org, n: LONGINT): BOOLEAN;
  VAR i: LONGINT; ch: CHAR; ok: BOOLEAN;
BEGIN
  ok := TRUE;
  FOR i := n - 1 TO 0 BY -1 DO
    Files0.Set(r, f, org + i); Files0.Read(r, ch);
    IF ch # Pattern(org + i) THEN ok := FALSE END
  END;
  RETURN ok
END CheckBlock;

BEGIN
  (* Set clamps to 0..Length; the end reads as 0X with eof, again and again. *)
  f := Files0.New("");
  Files0.Set(r, f, 0); Files0.WriteString(r, "abc"); Files0.Set(r, f, 3); Files0.Write(r, "d");
  Files0.Set(r, f, -5); Show("Set -5:", Files0.Pos(r));
  Files0.Set(r, f, 14); Show("Set 14:", Files0.Pos(r));
  ch := "z"; Files0.Read(r, ch); Show("end:", ORD(ch)); Flag("eof:", r.eof);
  Files0.Read(r, ch); Show("again:", ORD(ch)); Flag("eof:", r.eof); Show("pos:", Files0.Pos(r));
  IF Files0.Base(r) # f THEN Console.String("Base differs"); Console.Ln END;

  (* ReadBytes with 3 bytes left: res counts the rest; a later complete read clears eof. *)
  Files0.Set(r, f, 1); Files0.ReadBytes(r, buf, 10);
  buf[3] := 0X; Console.String(buf); Show(" res", r.res); Flag("eof:", r.eof);
  Files0.Set(r, f, 0); Files0.ReadBytes(r, buf, 2); Show("res", r.res); Flag("eof:", r.eof);

  (* Writing 5 bytes at position 2 of a 4-byte file: 7 bytes; at 0 of a 10-byte file: still 10. *)
  buf := "12345";
  Files0.Set(r, f, 2); Files0.WriteBytes(r, buf, 5); Show("length", Text(f));
  Files0.Set(r, f, 7); Files0.WriteBytes(r, buf, 3); Files0.Set(r, f, 0); Files0.WriteBytes(r, buf, 5);
  Show("length", Text(f));

  (* Two riders on one file: what one writes the other reads at once, in the same block and the next. *)
  Files0.Set(s, f, 4); Files0.Set(r, f, 4); Files0.Write(r, "X");
  Files0.Read(s, ch); Console.Char(ch);
  Files0.Set(r, f, 10); Files0.Set(s, f, 10);
  FOR i := 10 TO 4095 DO Files0.Write(r, ".") END; Files0.Write(r, "Y");
  Files0.Set(s, f, 4095); Files0.Read(s, ch); Console.Char(ch); Files0.Read(s, ch); Console.Char(ch);
  Files0.Read(s, ch); Flag(" eof:", s.eof);

  (* 5000 bytes from 0 in one WriteBytes cross a block boundary. *)
  f := Files0.New("");
  FOR i := 0 TO 4999 DO buf[i] := Pattern(i) END;
  Files0.Set(r, f, 0); Files0.WriteBytes(r, buf, 5000); Show("5000:", Files0.Length(f));
  FOR i := 0 TO 4999 DO buf[i] := 0X END;
  Files0.Set(r, f, 0); Files0.ReadBytes(r, buf, 5000);
  failed := r.res # 0;
  FOR i := 0 TO 4999 DO IF buf[i] # Pattern(i) THEN failed := TRUE END END;
  Flag("read back, failed:", failed);

  (* Seventeen blocks through four buffers, read back block by block from the end, while a
     second rider set on the first block goes stale and repositions itself. *)
  f := Files0.New("big.dat");
  Files0.Set(s, f, 0);
  Fill(f, 17 * 4096 + 100); Show("big:", Files0.Length(f));
  Files0.Read(s, ch); Show("stale rider reads", ORD(ch) - ORD(Pattern(0)));
  failed := FALSE;
  FOR k := 17 TO 0 BY -1 DO
    IF k = 17 THEN i := 100 ELSE i := 4096 END;
    IF ~CheckBlock(r, f, k * 4096, i) THEN failed := TRUE; Show("bad block", k) END
  END;
  Flag("blocks, failed:", failed);
  Files0.Set(r, f, 4 * 4096 - 2);
  FOR i := 0 TO 3 DO Files0.Write(r, "#") END;
  Files0.Set(s, f, 0); failed := FALSE;
  FOR i := 0 TO Files0.Length(f) - 1 DO
    Files0.Read(s, ch);
    IF (i >= 4 * 4096 - 2) & (i < 4 * 4096 + 2) THEN
      IF ch # "#" THEN failed := TRUE END
    ELSIF ch # Pattern(i) THEN failed := TRUE
    END
  END;
  Files0.Read(s, ch); Flag("sequential, failed:", failed); Flag("eof:", s.eof);

  (* Purge empties the file; a rider on it is set to its new end. *)
  Files0.Purge(f); Show("purged:", Files0.Length(f));
  Files0.Read(s, ch); Flag("eof:", s.eof); Show("pos:", Files0.Pos(s));
  Files0.Write(s, "p"); Show("length", Text(f))
END FilesRiders.
