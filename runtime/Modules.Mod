MODULE Modules; (* finding registered modules and their commands by name *)

IMPORT SYSTEM, Console;

TYPE
  ModuleName* = ARRAY 20 OF CHAR;
  Module* = POINTER TO ModuleDesc;
  Cmd* = POINTER TO CmdDesc;
  Command* = PROCEDURE;
  EnumP* = PROCEDURE (p: SYSTEM.PTR);
  EnumProc* = PROCEDURE (P: EnumP);
  ModuleDesc* = RECORD
    next*: Module;
    name*: ModuleName;
    refcnt*: LONGINT;
    cmds*: Cmd;
    types*: LONGINT;
    enumPtrs*: EnumProc;
    reserved1*, reserved2*: LONGINT
  END;
  CmdDesc* = RECORD
    next*: Cmd;
    name*: ARRAY 24 OF CHAR;
    cmd*: Command
  END;

VAR
  res*: INTEGER;
  resMsg*: ARRAY 256 OF CHAR;
  imported*, importing*: ModuleName;
  freed: Module; (* modules unlinked by Free, whose variables stay roots of the collector *)

PROCEDURE -modules(): Module "(Modules_Module)SYSTEM_modules";
PROCEDURE -setModules(m: Module) "SYSTEM_modules = (SYSTEM_PTR)(m)";

PROCEDURE Append(VAR a: ARRAY OF CHAR; b: ARRAY OF CHAR);
  VAR i, j: LONGINT;
BEGIN
  i := 0;
  WHILE a[i] # 0X DO INC(i) END;
  j := 0;
  WHILE b[j] # 0X DO
    a[i] := b[j];
    INC(i);
    INC(j)
  END;
  a[i] := 0X
END Append;

(* halts with an index trap when s holds no 0X, since it would be compared past its end *)
PROCEDURE CheckTerminated(VAR s: ARRAY OF CHAR);
  VAR i: LONGINT;
BEGIN
  i := 0;
  WHILE s[i] # 0X DO INC(i) END
END CheckTerminated;

PROCEDURE ThisMod*(name: ARRAY OF CHAR): Module;
  VAR m: Module;
BEGIN
  CheckTerminated(name);
  m := modules();
  WHILE (m # NIL) & (m.name # name) DO m := m.next END;
  IF m # NIL THEN
    res := 0;
    resMsg := ""
  ELSE
    res := 1;
    COPY(name, importing);
    resMsg := ' module "';
    Append(resMsg, name);
    Append(resMsg, '" not found')
  END;
  RETURN m
END ThisMod;

PROCEDURE ThisCommand*(mod: Module; name: ARRAY OF CHAR): Command;
  VAR c: Cmd;
BEGIN
  CheckTerminated(name);
  c := mod.cmds;
  WHILE (c # NIL) & (c.name # name) DO c := c.next END;
  IF c # NIL THEN
    res := 0;
    resMsg := "";
    RETURN c.cmd
  ELSE
    res := 2;
    resMsg := ' command "';
    Append(resMsg, mod.name);
    Append(resMsg, ".");
    Append(resMsg, name);
    Append(resMsg, '" not found');
    COPY(name, importing);
    RETURN NIL
  END
END ThisCommand;

PROCEDURE Free*(name: ARRAY OF CHAR; all: BOOLEAN);
  VAR m, prev: Module;
BEGIN
  IF all THEN
    res := 1;
    resMsg := 'unloading "all" not yet supported'
  ELSE
    CheckTerminated(name);
    m := modules();
    prev := NIL;
    WHILE (m # NIL) & (m.name # name) DO
      prev := m;
      m := m.next
    END;
    IF (m # NIL) & (m.refcnt = 0) THEN
      IF prev = NIL THEN setModules(m.next) ELSE prev.next := m.next END;
      m.next := freed;
      freed := m;
      res := 0
    ELSE
      res := 1;
      IF m = NIL THEN resMsg := "module not found" ELSE resMsg := "clients of this module exist" END
    END
  END
END Free;

(* the pointer enumerator of this module: its own list of freed modules, and their variables *)
PROCEDURE EnumPtrs(P: EnumP);
  VAR m: Module;
BEGIN
  P(SYSTEM.VAL(SYSTEM.PTR, freed));
  m := freed;
  WHILE m # NIL DO
    IF m.enumPtrs # NIL THEN m.enumPtrs(P) END;
    m := m.next
  END
END EnumPtrs;

PROCEDURE Init;
  VAR self: Module;
BEGIN
  self := modules();
  self.enumPtrs := EnumPtrs
END Init;

BEGIN
  Init
END Modules.
