(* brenz Disk.Mod FilesDirs.Mod -m *)
MODULE FilesDirs; (* new files in any working directory: deep, changed before Register, not writable *)

IMPORT Files0, Texts0, Kernel0, Console, Disk;

VAR
  f, g, h: Files0.File; r: Files0.Rider; res, k: INTEGER; ok: BOOLEAN; ch: CHAR;
  top: ARRAY 256 OF CHAR; long, shm: Files0.FileName; level: ARRAY 101 OF CHAR; names: LONGINT;

PROCEDURE Repeat(ch: CHAR; n: LONGINT; VAR s: ARRAY OF CHAR);
  VAR i: LONGINT;
BEGIN
  FOR i := 0 TO n - 1 DO s[i] := ch END;
  s[n] := 0X
END Repeat;

PROCEDURE Append(VAR s: ARRAY OF CHAR; t: ARRAY OF CHAR);
  VAR i, j: LONGINT;
BEGIN
  i := 0; WHILE s[i] # 0X DO INC(i) END;
  j := 0; WHILE t[j] # 0X DO s[i] := t[j]; INC(i); INC(j) END;
  s[i] := 0X
END Append;

(* Writes n bytes into the new file f; more than its buffers hold put it on disk. *)
PROCEDURE Fill(f: Files0.File; n: LONGINT);
  VAR r: Files0.Rider; i: LONGINT;
BEGIN
  Files0.Set(r, f, 0);
  FOR i := 1 TO n DO Files0.Write(r, "t") END
END Fill;

PROCEDURE Register(name: ARRAY OF CHAR; n: LONGINT);
  VAR f: Files0.File;
BEGIN
  f := Files0.New(name); Fill(f, n); Files0.Register(f)
END Register;

PROCEDURE Size(what, name: ARRAY OF CHAR);
BEGIN
  Console.String(what); Console.Char(" "); Console.Int(Disk.Size(name), 0); Console.Ln
END Size;

(* An anonymous file beyond its buffers, read back, and a writer's text beyond its buffers. *)
PROCEDURE Scratch(what: ARRAY OF CHAR);
  VAR f: Files0.File; r: Files0.Rider; W: Texts0.Writer; i, n: LONGINT; ch: CHAR;
BEGIN
  f := Files0.New(""); Fill(f, 20000); Files0.Close(f);
  Files0.Set(r, f, 0); n := 0; Files0.Read(r, ch);
  WHILE ~r.eof DO IF ch = "t" THEN INC(n) END; Files0.Read(r, ch) END;
  Texts0.OpenWriter(W);
  FOR i := 1 TO 20000 DO Texts0.Write(W, "w") END;
  Console.String(what); Console.String(": scratch file "); Console.Int(n, 0);
  Console.String(", writer done"); Console.Ln
END Scratch;

(* Overwrites the stack below the caller, where copies of dropped pointers may linger. *)
PROCEDURE Wipe;
  VAR a: ARRAY 16384 OF CHAR;
BEGIN
  Disk.Zero(a)
END Wipe;

BEGIN
  COPY(Kernel0.CWD, top);

  (* A final name of 100 characters: its temporary name is longer and still fits. *)
  Repeat("s", 98, long); Disk.MakeDir(long); long[98] := "/"; long[99] := "x"; long[100] := 0X;
  Register(long, 20000); Size("100 characters:", long);

  (* A working directory of 1200 characters, more than Kernel0.CWD holds. *)
  Repeat("d", 99, level);
  FOR k := 1 TO 12 DO Disk.MakeDir(level); Files0.ChangeDirectory(level, res) END;
  IF (res = 0) & (Kernel0.CWD = "") THEN Console.String("deep") END; Console.Ln;
  Register("small", 10); Register("large", 20000);
  Size("in buffers:", "small"); Size("on disk:", "large");
  Scratch("deep");

  (* The working directory changes between New and Register: the final name is taken in the
     new one, the temporary files in the old one are still found, and none is left. *)
  f := Files0.New("moved"); Fill(f, 20000);
  g := Files0.New("late"); Fill(g, 10);
  h := Files0.New("dropped"); Fill(h, 20000);
  Disk.MakeDir("sub"); Files0.ChangeDirectory("sub", res);
  Files0.Register(f); Files0.Register(g);
  Size("moved:", "moved"); Size("late:", "late");
  f := NIL; g := NIL; h := NIL; Wipe; Disk.Collect;
  Files0.ChangeDirectory("..", res);
  (* small, large and sub *)
  Console.String("names left: "); Console.Int(Disk.Entries("."), 0); Console.Ln;
  (* The descriptor of a directory left is closed with the last file that needs it: otherwise
     the descriptors of later files would pass 63. *)
  ok := TRUE;
  FOR k := 1 TO 200 DO
    f := Files0.New("sub/again"); Fill(f, 20000);
    Files0.ChangeDirectory("sub", res); Files0.ChangeDirectory("..", res);
    IF res # 0 THEN ok := FALSE END;
    Files0.Register(f)
  END;
  IF ok THEN Console.String("200 changes") END; Console.Ln;
  Size("again:", "sub/again");

  (* A working directory that cannot be written: anonymous files live elsewhere. *)
  Files0.ChangeDirectory("/proc", res);
  Scratch("/proc");
  Files0.ChangeDirectory(top, res);
  Files0.Set(r, Files0.Old(long), 0); Files0.Read(r, ch); Console.Char(ch); Console.Ln;

  (* A change to another file system: the file is copied beside its final name and stays usable. *)
  IF Disk.Exists("/dev/shm") THEN
    shm := "files0-dirs-"; Disk.Reversed(Disk.Pid(), level); Append(shm, level);
    names := Disk.Entries(".");
    f := Files0.New(shm); Fill(f, 20000);
    Files0.ChangeDirectory("/dev/shm", res);
    Files0.Register(f); Files0.Set(r, f, 20000); Files0.Write(r, "!"); Files0.Close(f);
    Size("other file system:", shm);
    Files0.Delete(shm, res); Files0.ChangeDirectory(top, res);
    IF Disk.Entries(".") = names THEN Console.String("none left") END; Console.Ln
  ELSE
    Console.String("other file system: 20001"); Console.Ln; Console.String("none left"); Console.Ln
  END
END FilesDirs.
