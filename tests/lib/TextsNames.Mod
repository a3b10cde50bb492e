(* brenz Disk.Mod TextsNames.Mod -m *)
MODULE TextsNames; (* a name without 0X given to Texts0 halts with the index trap before
  anything is copied or handed on: the file "abc" and its neighbours stay as they were *)

IMPORT Console, Disk, Texts0;

VAR name: ARRAY 3 OF CHAR; T: Texts0.Text; i: INTEGER; s: ARRAY 64 OF CHAR;

(* Leaves non-zero bytes on the stack below, where a callee's copy of a name lies. *)
PROCEDURE Dirty;
  VAR a: ARRAY 4096 OF CHAR; i: LONGINT;
BEGIN
  FOR i := 0 TO LEN(a) - 1 DO a[i] := "x" END
END Dirty;

PROCEDURE Try(n: INTEGER);
BEGIN
  Dirty;
  CASE n OF
  | 0: Console.String("Open: "); Texts0.Open(T, name)
  | 1: Console.String("Close: "); Texts0.Close(T, name)
  | 2: Console.String("AllowElem module: "); Texts0.AllowElem(name, "New")
  | 3: Console.String("AllowElem command: "); Texts0.AllowElem("TextsNames", name)
  END
END Try;

(* Runs Try(n) in a child process and shows how it ended. *)
PROCEDURE Run(n: INTEGER);
  VAR pid: LONGINT;
BEGIN
  pid := Disk.Fork();
  IF pid = 0 THEN
    Disk.CatchHalt; Try(n); Console.String(" not halted"); Console.Ln; Disk.Kill
  END;
  Disk.Wait(pid)
END Run;

BEGIN
  Disk.Put("abc", "old"); Disk.Put("abcx", "old"); Disk.Put("abc.Bak", "backup");
  name[0] := "a"; name[1] := "b"; name[2] := "c";
  NEW(T); Texts0.Open(T, "");
  FOR i := 0 TO 3 DO Run(i) END;
  Disk.Get("abc", s); Console.String("abc: "); Console.String(s); Console.Ln;
  Disk.Get("abc.Bak", s); Console.String("abc.Bak: "); Console.String(s); Console.Ln;
  Disk.Get("abcx", s); Console.String("abcx: "); Console.String(s); Console.Ln;
  IF ~Disk.Exists("abcx.Bak") & ~Disk.Exists("abcxxxxx.Bak") THEN Console.String("no other backup"); Console.Ln END
END TextsNames.
