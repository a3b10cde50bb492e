(* brenz Disk.Mod FilesErrors.Mod -m *)
MODULE FilesErrors; (* the fatal file errors and halts: their lines and how the program ends *)

IMPORT Files0, Kernel0, Console, Disk;

VAR
  i: INTEGER; cwd: ARRAY 256 OF CHAR;

(* Replaces every occurrence of a in s by b. *)
PROCEDURE Replace(VAR s: ARRAY OF CHAR; a, b: ARRAY OF CHAR);
  VAR t: ARRAY 1024 OF CHAR; i, j, k: LONGINT;
BEGIN
  i := 0; k := 0;
  WHILE s[i] # 0X DO
    j := 0;
    WHILE (a[j] # 0X) & (s[i + j] = a[j]) DO INC(j) END;
    IF (j > 0) & (a[j] = 0X) THEN
      INC(i, j);
      j := 0; WHILE b[j] # 0X DO t[k] := b[j]; INC(k); INC(j) END
    ELSE
      t[k] := s[i]; INC(k); INC(i)
    END
  END;
  t[k] := 0X; COPY(t, s)
END Replace;

PROCEDURE Repeat(ch: CHAR; n: LONGINT; VAR s: ARRAY OF CHAR);
  VAR i: LONGINT;
BEGIN
  FOR i := 0 TO n - 1 DO s[i] := ch END;
  s[n] := 0X
END Repeat;

PROCEDURE Register(name: ARRAY OF CHAR);
  VAR f: Files0.File; r: Files0.Rider;
BEGIN
  f := Files0.New(name); Files0.Set(r, f, 0); Files0.Write(r, "x"); Files0.Register(f)
END Register;

(* Writes n bytes at the position len - back of a file 2 bytes short of the largest length,
   then one more, through Write (block FALSE) or WriteBytes. *)
PROCEDURE WriteNear2G(back, n: LONGINT; block: BOOLEAN);
  VAR f: Files0.File; r: Files0.Rider; k: LONGINT; x: ARRAY 4 OF CHAR;
BEGIN
  x := "abc";
  Disk.Sparse("big", MAX(LONGINT) - 2);
  f := Files0.Old("big"); Files0.Set(r, f, Files0.Length(f) - back);
  IF block THEN Files0.WriteBytes(r, x, n) ELSE FOR k := 1 TO n DO Files0.Write(r, "x") END END;
  Console.String("Length "); Console.Int(Files0.Length(f), 0);
  Console.String(", Pos "); Console.Int(Files0.Pos(r), 0); Console.Ln; Console.Flush;
  IF block THEN Files0.WriteBytes(r, x, 1) ELSE Files0.Write(r, "x") END
END WriteNear2G;

PROCEDURE Fail(n: INTEGER);
  VAR f: Files0.File; r: Files0.Rider; name: ARRAY 400 OF CHAR; k: INTEGER; res: INTEGER;
    held: ARRAY 20 OF Files0.File; small: ARRAY 4 OF CHAR; abc: ARRAY 3 OF CHAR;
BEGIN
  abc[0] := "a"; abc[1] := "b"; abc[2] := "c";
  CASE n OF
  | 0: Repeat("n", 101, name); f := Files0.New(name)
  | 1: Register("nodir/M.sym")
  | 2: Disk.Put("plain", ""); Register("plain/M.sym")
  | 3: Disk.MakeDir("dir"); Disk.Put("dir/inside", ""); Register("dir")
  | 4: Repeat("d", 260, Kernel0.OBERON); f := Files0.Old("x")
  | 5: Repeat("d", 250, Kernel0.OBERON); f := Files0.Old("abcdefgh")
  | 6: WriteNear2G(0, 2, FALSE)
  | 7: WriteNear2G(1, 3, TRUE)
  | 8: f := Files0.Old("/dev/full"); Files0.Set(r, f, 0); Files0.Write(r, "x"); Files0.Close(f)
  | 9: Disk.LimitFiles(12);
       FOR k := 0 TO LEN(held) - 1 DO held[k] := Files0.New("held"); Files0.Close(held[k]) END
  | 10: f := Files0.New(""); Files0.Set(r, f, 0); Files0.ReadBytes(r, small, 5)
  | 11: Disk.SetEnv("TMPDIR", "missing"); f := Files0.New(""); Files0.Set(r, f, 0);
        FOR k := 0 TO 5 * 4096 DO Files0.Write(r, "x") END
  (* names without 0X halt before the C library sees them *)
  | 12: f := Files0.New(abc)
  | 13: f := Files0.Old(abc)
  | 14: Files0.Delete(abc, res)
  | 15: Files0.Rename(abc, "x", res)
  | 16: Files0.Rename("abcd", abc, res)
  | 17: Files0.ChangeDirectory(abc, res)
  END
END Fail;

(* Runs Fail(n) in a child process and shows how it ended and what it wrote, its halt code
   last, with the working directory and the child's process number replaced. *)
PROCEDURE Run(n: INTEGER);
  VAR pid: LONGINT; out: ARRAY 1024 OF CHAR; digits: ARRAY 16 OF CHAR;
BEGIN
  pid := Disk.Fork();
  IF pid = 0 THEN
    Disk.Redirect("out"); Disk.CatchHalt; Fail(n);
    Console.String("no error"); Console.Ln; Disk.Kill
  END;
  Console.Int(n, 0); Console.String(": "); Disk.Wait(pid);
  Disk.Get("out", out); Disk.Reversed(pid, digits);
  Replace(out, cwd, "CWD"); Replace(out, digits, "PID"); Console.String(out)
END Run;

BEGIN
  COPY(Kernel0.CWD, cwd);
  Disk.Put("abcd", "abcd"); Disk.MakeDir("abcdir");
  FOR i := 0 TO 17 DO Run(i) END;
  IF Disk.Exists("abcd") & ~Disk.Exists("x") THEN Console.String("names untouched") END; Console.Ln
END FilesErrors.
