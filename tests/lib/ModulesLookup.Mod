(* brenz ModulesLookup.Mod -m *)
MODULE ModulesLookup; (* finding modules and commands by name, their messages, and Free *)

IMPORT SYSTEM, Console, Modules;

TYPE
  Node = POINTER TO NodeDesc;
  NodeDesc = RECORD next: Node; value: LONGINT END;

VAR
  m: Modules.Module;
  cmd: Modules.Command;
  kept, p: Node;
  i: LONGINT;
  intact: BOOLEAN;

PROCEDURE -collect "SYSTEM_GC(0)";

PROCEDURE Report;
BEGIN
  Console.Int(Modules.res, 0); Console.String(" ["); Console.String(Modules.resMsg);
  Console.String("] ["); Console.String(Modules.importing); Console.Char("]"); Console.Ln
END Report;

PROCEDURE Find(name: ARRAY OF CHAR);
BEGIN
  m := Modules.ThisMod(name);
  IF m # NIL THEN Console.String(m.name); Console.Char(" ") END;
  Report
END Find;

PROCEDURE Command(mod, name: ARRAY OF CHAR);
BEGIN
  cmd := Modules.ThisCommand(Modules.ThisMod(mod), name);
  IF cmd # NIL THEN Console.String("found "); cmd END;
  Report
END Command;

PROCEDURE Free(name: ARRAY OF CHAR; all: BOOLEAN);
BEGIN
  Modules.Free(name, all);
  Report
END Free;

PROCEDURE Hello*;
BEGIN
  Console.String("Hello ")
END Hello;

BEGIN
  Find("Console");
  Find("SYSTEM");
  Console.Bool(m.next = NIL); Console.Ln;
  Find("NoSuchModule");
  Find("ModulesLookup");
  (* registered names are cut to 19 characters: a longer one is never found *)
  Find("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  Command("ModulesLookup", "Hello");
  Command("Console", "Flush");
  Command("Console", "NoSuchCommand");
  Free("Console", FALSE);
  Free("Console", TRUE);
  Free("NoSuchModule", FALSE);
  Find("Console");
  (* a successful Free leaves the message of the last failure *)
  Find("NoSuchModule");
  Free("ModulesLookup", FALSE);
  Find("ModulesLookup");
  (* the freed module's variables still hold their heap data through collections *)
  kept := NIL;
  FOR i := 1 TO 1000 DO NEW(p); p.next := kept; p.value := i; kept := p END;
  p := NIL;
  collect;
  FOR i := 1 TO 20000 DO NEW(p); p.value := -1 END;
  p := NIL;
  collect;
  intact := TRUE;
  p := kept;
  i := 1000;
  WHILE p # NIL DO
    IF p.value # i THEN intact := FALSE END;
    DEC(i);
    p := p.next
  END;
  Console.Bool(intact & (i = 0)); Console.Ln
END ModulesLookup.
