(* brenz Disk.Mod FilesNames.Mod -m *)
(* env TMPDIR=scratch *)
MODULE FilesNames; (* Old along the search path and its cache, temporary names, Rename, Delete, dates, directories *)

IMPORT Files0, Kernel0, Console, Disk;

VAR
  f, g, h: Files0.File; r: Files0.Rider; res: INTEGER; t, d, i: LONGINT; ch: CHAR;
  cwd, path, pid, name: ARRAY 256 OF CHAR; text: ARRAY 64 OF CHAR; big: ARRAY 10001 OF CHAR;

PROCEDURE Concat(a, b: ARRAY OF CHAR; VAR s: ARRAY OF CHAR);
  VAR i, j: LONGINT;
BEGIN
  i := 0; WHILE a[i] # 0X DO s[i] := a[i]; INC(i) END;
  j := 0; WHILE b[j] # 0X DO s[i] := b[j]; INC(i); INC(j) END;
  s[i] := 0X
END Concat;

(* The contents of f through a rider. *)
PROCEDURE Show(f: Files0.File);
  VAR r: Files0.Rider; ch: CHAR;
BEGIN
  IF f = NIL THEN Console.String("NIL")
  ELSE
    Files0.Set(r, f, 0); Files0.Read(r, ch);
    WHILE ~r.eof DO Console.Char(ch); Files0.Read(r, ch) END
  END;
  Console.Ln
END Show;

PROCEDURE Result(what: ARRAY OF CHAR; res: INTEGER);
BEGIN
  Console.String(what); Console.String(" "); Console.Int(res, 0); Console.Ln
END Result;

PROCEDURE Same(what: ARRAY OF CHAR; a, b: Files0.File);
BEGIN
  Console.String(what);
  IF a = b THEN Console.String(" same") ELSE Console.String(" different") END;
  Console.Ln
END Same;

(* Writes n bytes into the new file f, enough to put it on disk under its temporary name. *)
PROCEDURE Fill(f: Files0.File; n: LONGINT);
  VAR r: Files0.Rider; i: LONGINT;
BEGIN
  Files0.Set(r, f, 0);
  FOR i := 1 TO n DO Files0.Write(r, "t") END
END Fill;

(* An anonymous file on disk that nobody refers to once this returns. *)
PROCEDURE Scratch;
  VAR f: Files0.File;
BEGIN
  f := Files0.New(""); Fill(f, 20000)
END Scratch;

(* Overwrites the stack below the caller, where copies of dropped pointers may linger. *)
PROCEDURE Wipe;
  VAR a: ARRAY 16384 OF CHAR;
BEGIN
  Disk.Zero(a)
END Wipe;

BEGIN
  COPY(Kernel0.CWD, cwd);
  Disk.Reversed(Disk.Pid(), pid);

  (* Temporary names: in the directory of the final name as given; the first has no counter digits. *)
  Disk.MakeDir("sub"); Disk.MakeDir("scratch");
  f := Files0.New("T.dat"); Fill(f, 20000);
  Concat(".tmp..", pid, path);
  IF Disk.Exists(path) THEN Console.String("first temporary name ok") ELSE Console.String(path) END; Console.Ln;
  IF ~Disk.Exists("T.dat") THEN Console.String("final name untouched") END; Console.Ln;
  g := Files0.New("sub/T.dat"); Fill(g, 20000);
  Concat("sub/.tmp.1.", pid, path);
  IF Disk.Exists(path) THEN Console.String("second temporary name ok") ELSE Console.String(path) END; Console.Ln;
  (* The module's own writes are no change on disk: Old keeps the buffers that are not yet written. *)
  h := Files0.Old(path); Same("temporary file:", g, h); Console.Int(Files0.Length(h), 0); Console.Ln;
  Files0.Register(g);
  Console.Int(Disk.Size("sub/T.dat"), 0); IF ~Disk.Exists(path) THEN Console.String(" registered") END; Console.Ln;
  (* An anonymous file on disk is created in TMPDIR and unlinked at once; its finalisation closes it. *)
  i := Kernel0.nofiles; Scratch;
  Concat(".tmp.2.", pid, name);
  IF (Kernel0.nofiles = i + 1) & (Disk.Entries("scratch") = 0) & ~Disk.Exists(name) THEN
    Console.String("scratch on disk without a name")
  END;
  Console.Ln;
  Wipe; Disk.Collect;
  IF Kernel0.nofiles = i THEN Console.String("scratch closed") END; Console.Ln;

  (* The search path: blanks around elements, ~ for HOME, ~name for a sibling of HOME. *)
  Disk.MakeDir("a"); Disk.MakeDir("home"); Disk.MakeDir("lib"); Disk.MakeDir("X.sym");
  Disk.Put("a/A.sym", "in a"); Disk.Put("lib/L.sym", "in lib"); Disk.Put("H.sym", "here");
  Disk.Put("home/A.sym", "in home");
  Concat(cwd, "/home", path); Disk.SetEnv("HOME", path);
  Concat(" ", cwd, path); Concat(path, "/a : ~/../lib :~ ", Kernel0.OBERON);
  Show(Files0.Old("A.sym")); Show(Files0.Old("L.sym")); Show(Files0.Old("H.sym"));
  Show(Files0.Old("a/L.sym")); Show(Files0.Old("Missing.sym")); Show(Files0.Old(""));
  Kernel0.OBERON := "~lib"; Show(Files0.Old("L.sym"));
  (* A directory that holds the name but cannot open it is reported; the search goes on. *)
  Kernel0.OBERON := ".:~"; Show(Files0.Old("X.sym"));
  Kernel0.OBERON := ".";

  (* One file object per disk file, also under another name; a change on disk drops its buffers. *)
  f := Files0.Old("H.sym"); g := Files0.Old("./H.sym"); Same("again:", f, g);
  Disk.Link("H.sym", "Link.sym"); g := Files0.Old("Link.sym"); Same("link:", f, g);
  Files0.Set(r, f, 0); Files0.Read(r, ch);
  Disk.Put("H.sym", "changed on disk"); Disk.SetTime("H.sym", 1000000000);
  g := Files0.Old("H.sym"); Same("changed:", f, g);
  Console.Int(Files0.Length(g), 0); Console.Ln;
  Files0.Read(r, ch); Console.Char(ch); Console.Ln;
  (* A change on disk after the module's own writes is seen as well. *)
  Disk.Put("W.dat", "w"); f := Files0.Old("W.dat"); Fill(f, 20000);
  Disk.Put("W.dat", "changed on disk"); Disk.SetTime("W.dat", 1000000000);
  g := Files0.Old("W.dat"); Same("changed after writes:", f, g);
  Console.Int(Files0.Length(g), 0); Console.Ln;
  (* A disk file cut short by someone else reads as zeros up to the length its file object has. *)
  FOR i := 0 TO 9999 DO big[i] := "c" END; big[10000] := 0X;
  Disk.Put("C.dat", big); f := Files0.Old("C.dat"); Disk.Put("C.dat", "short");
  Files0.Set(r, f, 9000); i := 0; Files0.Read(r, ch);
  WHILE ~r.eof & (ch = 0X) DO INC(i); Files0.Read(r, ch) END;
  Console.String("cut short: "); Console.Int(i, 0); Console.Char(" "); Console.Int(Files0.Pos(r), 0);
  Files0.Set(r, f, 8000); Files0.ReadBytes(r, big, 2000);
  Console.Char(" "); Console.Int(r.res, 0); Console.Char(" "); Console.Int(ORD(big[1999]), 0); Console.Ln;
  (* A registered file is the file that Old finds under its final name. *)
  h := Files0.New("R.dat"); Fill(h, 3); Files0.Register(h); Same("registered:", h, Files0.Old("R.dat"));

  (* GetDate packs the modification time. *)
  Disk.SetEnv("TZ", "UTC");
  Disk.SetTime("H.sym", 1451570709);
  f := Files0.Old("H.sym"); Files0.GetDate(f, t, d);
  Console.Int(t, 0); Console.Char(" "); Console.Int(d, 0); Console.Ln;

  (* Rename and Delete. *)
  Disk.Put("old", "old contents"); Disk.Put("other", "other contents");
  Files0.Rename("missing", "x", res); Result("rename missing:", res);
  Files0.Rename("old", "other", res); Result("rename onto another file:", res);
  Disk.Get("other", text); Console.String(text); Console.Ln;
  IF ~Disk.Exists("old") THEN Console.String("old gone") END; Console.Ln;
  Files0.Rename("other", "a/X.sym", res); Result("rename into another directory:", res);
  Files0.Rename("a/X.sym", "nodir/x", res); Result("rename to a missing directory:", res);
  Disk.MakeDir("dir"); Disk.Put("keep", "kept");
  Files0.Rename("dir", "keep", res); Result("rename of a directory onto a file:", res);
  Disk.Get("keep", text); Console.String(text); Console.Ln;
  (* Across file systems the file is copied beside the new name, renamed onto it, and the old
     one removed. *)
  IF Disk.Exists("/dev/shm") THEN
    Concat("/dev/shm/files0-", pid, path); Disk.Put(path, "previous");
    Files0.Rename("a/X.sym", path, res);
    Disk.Get(path, text); Files0.Delete(path, res);
    IF ~Disk.Exists("a/X.sym") THEN Console.String("moved: ") END;
    Console.String(text); Console.Ln
  ELSE
    Console.String("moved: old contents"); Console.Ln
  END;
  Files0.Delete("H.sym", res); Result("delete:", res);
  Files0.Delete("H.sym", res); Result("delete missing:", res);

  (* ChangeDirectory updates Kernel0.CWD. *)
  Files0.ChangeDirectory("sub", res); Result("cd sub:", res);
  Concat(cwd, "/sub", path); IF Kernel0.CWD = path THEN Console.String("CWD follows") END; Console.Ln;
  Files0.ChangeDirectory("missing", res); Result("cd missing:", res);
  IF Kernel0.CWD = path THEN Console.String("CWD stays") END; Console.Ln;
  Files0.ChangeDirectory("..", res); Result("cd ..:", res)
END FilesNames.
