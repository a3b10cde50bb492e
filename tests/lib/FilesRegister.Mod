(* brenz Disk.Mod FilesRegister.Mod -m *)
MODULE FilesRegister; (* registration leaves the old file whole until one rename; descriptor shortage *)

IMPORT Files0, Kernel0, Console, Disk;

VAR
  f, g: Files0.File; r: Files0.Rider; i, pid, maxOpen: LONGINT; ok: BOOLEAN; ch: CHAR;
  text: ARRAY 64 OF CHAR; name: ARRAY 16 OF CHAR; held: ARRAY 20 OF Files0.File;

PROCEDURE Check(what: ARRAY OF CHAR; name, expected: ARRAY OF CHAR);
  VAR text: ARRAY 64 OF CHAR;
BEGIN
  Disk.Get(name, text);
  Console.String(what);
  IF text = expected THEN Console.String(" ok") ELSE Console.String(" FAIL: "); Console.String(text) END;
  Console.Ln
END Check;

PROCEDURE Number(n: LONGINT; VAR name: ARRAY OF CHAR);
BEGIN
  COPY("d00", name); name[1] := CHR(ORD("0") + n DIV 10); name[2] := CHR(ORD("0") + n MOD 10)
END Number;

(* Opens every one of the files d00..d99 and drops it. *)
PROCEDURE OpenAll(): BOOLEAN;
  VAR f: Files0.File; i: LONGINT; name: ARRAY 4 OF CHAR; ok: BOOLEAN;
BEGIN
  ok := TRUE;
  FOR i := 0 TO 99 DO
    Number(i, name); f := Files0.Old(name);
    IF f = NIL THEN ok := FALSE END;
    IF Kernel0.nofiles > maxOpen THEN maxOpen := Kernel0.nofiles END
  END;
  RETURN ok
END OpenAll;

(* Creates 100 anonymous files on disk and drops them. *)
PROCEDURE CreateAll;
  VAR f: Files0.File; r: Files0.Rider; i, k: LONGINT;
BEGIN
  FOR i := 0 TO 99 DO
    f := Files0.New(""); Files0.Set(r, f, 0);
    FOR k := 0 TO 5 * 4096 DO Files0.Write(r, "n") END;
    IF Kernel0.nofiles > maxOpen THEN maxOpen := Kernel0.nofiles END
  END;
  Files0.Set(r, NIL, 0)
END CreateAll;

BEGIN
  (* A file written through its buffers onto the disk: the old file stays as it was after every
     block, after Close, and until Register renames the new one onto it. *)
  Disk.Put("x", "old contents");
  f := Files0.New("x"); Files0.Set(r, f, 0); ok := TRUE;
  FOR i := 0 TO 40000 DO
    Files0.Write(r, CHR(ORD("a") + i MOD 26));
    IF i MOD 4096 = 0 THEN Disk.Get("x", text); IF text # "old contents" THEN ok := FALSE END END
  END;
  IF ok THEN Console.String("old file intact while writing") END; Console.Ln;
  Files0.Close(f); Check("after Close:", "x", "old contents");
  Files0.Register(f);
  Console.Int(Disk.Size("x"), 0); Console.Ln;
  Files0.Set(r, f, 40000); Files0.Read(r, ch); Console.Char(ch); Console.Ln;

  (* A file that never left its buffers is registered the same way; a file object on the old
     file still reads the old contents. *)
  Disk.Put("y", "old y");
  g := Files0.Old("y");
  f := Files0.New("y"); Files0.Set(r, f, 0); Files0.WriteString(r, "new y");
  Check("before Register:", "y", "old y");
  Files0.Register(f);
  Check("after Register:", "y", "new y");
  Files0.Set(r, g, 0); Files0.ReadString(r, text); Console.String(text); Console.Ln;

  (* Dropped before registration: nothing on disk. Anonymous: never a named file. *)
  f := Files0.New("z"); Files0.Set(r, f, 0); Files0.WriteString(r, "z");
  IF ~Disk.Exists("z") THEN Console.String("unregistered file not on disk") END; Console.Ln;
  f := Files0.New(""); Files0.Set(r, f, 0); Files0.WriteString(r, "anonymous"); Files0.Register(f);
  Files0.Set(r, f, 0); Files0.ReadString(r, text); Console.String(text); Console.Ln;

  (* A program killed in the middle of writing a registered file leaves the old file whole. *)
  Disk.Put("k", "old k");
  pid := Disk.Fork();
  IF pid = 0 THEN
    f := Files0.New("k"); Files0.Set(r, f, 0);
    FOR i := 0 TO 40000 DO Files0.Write(r, "k") END;
    Files0.Close(f);
    Disk.Kill
  END;
  Disk.Wait(pid);
  Check("killed writer:", "k", "old k");

  (* Descriptor shortage: unreachable open files are collected and their descriptors reused. *)
  FOR i := 0 TO 99 DO Number(i, name); Disk.Put(name, name) END;
  maxOpen := 0;
  IF OpenAll() & OpenAll() THEN Console.String("opened 200 files") END; Console.Ln;
  IF maxOpen <= 61 THEN Console.String("at most 61 open") END; Console.Ln;
  CreateAll;
  IF maxOpen <= 61 THEN Console.String("created 100 files, at most 61 open") END; Console.Ln;

  (* With a lower limit the collection also helps when open fails with EMFILE. *)
  pid := Disk.Fork();
  IF pid = 0 THEN
    Disk.LimitFiles(12);
    IF OpenAll() THEN Console.String("opened 100 files under a limit of 12") END; Console.Ln;
    FOR i := 0 TO LEN(held) - 1 DO Number(i, name); held[i] := Files0.Old(name) END;
    Console.String("not reached"); Console.Ln
  END;
  Disk.Wait(pid)
END FilesRegister.
