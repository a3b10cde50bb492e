(* brenz Disk.Mod TextsClose.Mod -m *)
MODULE TextsClose; (* Close keeps the old file under its name until the new text is whole on
  disk, and the old contents end in the backup; a write that fails leaves both as they were *)

IMPORT SYSTEM, Console, Disk, Texts0;

VAR T: Texts0.Text; W: Texts0.Writer; pid: LONGINT;

PROCEDURE -includeResource "#include <sys/resource.h>";
PROCEDURE -includeSignal "#include <signal.h>";
PROCEDURE -limitSize(n: LONGINT) "setrlimit(RLIMIT_FSIZE, &(struct rlimit){n, n})";
PROCEDURE -ignoreSizeSignal "signal(SIGXFSZ, SIG_IGN)";

(* A file's length and its characters after the header of a text block. *)
PROCEDURE Show(name: ARRAY OF CHAR);
  VAR s: ARRAY 256 OF CHAR; i, n: LONGINT;
BEGIN
  Console.String(name); Console.String(": ");
  IF ~Disk.Exists(name) THEN Console.String("missing")
  ELSE
    n := Disk.Size(name); Console.Int(n, 0); Console.String(" bytes");
    IF n < LEN(s) THEN
      Disk.Get(name, s); Console.String(" '");
      i := 0; WHILE (i < n) & (s[i] # 0X) & ((s[i] < " ") OR (s[i] > "~")) DO INC(i) END;
      i := n - 1; WHILE (i >= 0) & (s[i] >= " ") & (s[i] <= "~") DO DEC(i) END;
      INC(i); WHILE i < n DO Console.Char(s[i]); INC(i) END;
      Console.String("'")
    END
  END;
  Console.Ln
END Show;

(* Closes a text of n copies of ch under name. *)
PROCEDURE Store(name: ARRAY OF CHAR; ch: CHAR; n: LONGINT);
BEGIN
  NEW(T); Texts0.Open(T, ""); Texts0.OpenWriter(W);
  WHILE n > 0 DO Texts0.Write(W, ch); DEC(n) END;
  Texts0.Append(T, W.buf); Texts0.Close(T, name)
END Store;

BEGIN
  (* a new name: no backup, and an old backup of that name stays *)
  Disk.Put("new.txt.Bak", "backup"); Store("new.txt", "n", 4); Show("new.txt"); Show("new.txt.Bak");
  (* an old file and an old backup: the old file becomes the backup *)
  Disk.Put("doc.txt", "old"); Disk.Put("doc.txt.Bak", "older"); Store("doc.txt", "a", 5);
  Show("doc.txt"); Show("doc.txt.Bak");
  (* a text stored over the file that holds its characters *)
  NEW(T); Texts0.Open(T, "doc.txt"); Texts0.OpenWriter(W); Texts0.WriteString(W, "bc");
  Texts0.Append(T, W.buf); Texts0.Close(T, "doc.txt"); Show("doc.txt"); Show("doc.txt.Bak");
  (* a new text that cannot be written whole: a file size limit of 8 KiB, which the writer's
     12000 characters in its buffers never meet *)
  pid := Disk.Fork();
  IF pid = 0 THEN
    Disk.CatchHalt; ignoreSizeSignal; limitSize(8192); Store("doc.txt", "z", 12000);
    Console.String("stored"); Console.Ln; Disk.Kill
  END;
  Disk.Wait(pid); Show("doc.txt"); Show("doc.txt.Bak")
END TextsClose.
