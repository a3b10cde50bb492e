(* brenz LibraryDescriptors.Mod -m *)
MODULE LibraryDescriptors; (* the type descriptors the library's module bodies set up: which, in what order, what size *)

IMPORT SYSTEM, Console, Kernel0, Modules, Unix;

CONST
  NameOffset = 12; (* from a descriptor's link to its name, past its level and module words *)

(* the names of the types that module name registered, the first registered first *)
PROCEDURE Types(name: ARRAY OF CHAR);
  VAR m: Modules.Module; links: ARRAY 32 OF LONGINT; link: LONGINT; n, i: INTEGER; ch: CHAR;
BEGIN
  m := Modules.ThisMod(name);
  Console.String(m.name); Console.Char(":");
  n := 0;
  link := m.types;
  WHILE link # 0 DO links[n] := link; INC(n); SYSTEM.GET(link, link) END;
  WHILE n > 0 DO
    DEC(n);
    Console.Char(" ");
    i := 0;
    SYSTEM.GET(links[n] + NameOffset, ch);
    WHILE ch # 0X DO Console.Char(ch); INC(i); SYSTEM.GET(links[n] + NameOffset + i, ch) END
  END;
  Console.Ln
END Types;

PROCEDURE Size(size: LONGINT);
BEGIN
  Console.Char(" "); Console.Int(size, 0)
END Size;

BEGIN
  Types("Unix");
  Size(SIZE(Unix.JmpBuf)); Size(SIZE(Unix.Status)); Size(SIZE(Unix.Timeval)); Size(SIZE(Unix.Timezone));
  Size(SIZE(Unix.Itimerval)); Size(SIZE(Unix.SigContext)); Size(SIZE(Unix.Dirent)); Size(SIZE(Unix.Rusage));
  Size(SIZE(Unix.Iovec)); Size(SIZE(Unix.Pollfd)); Size(SIZE(Unix.Sockaddr)); Size(SIZE(Unix.Hostent));
  Size(SIZE(Unix.FdSet)); Console.Ln;
  Types("Kernel0"); Size(SIZE(Kernel0.TimeDesc)); Console.Ln;
  Types("Modules"); Size(SIZE(Modules.ModuleDesc)); Size(SIZE(Modules.CmdDesc)); Console.Ln;
  Types("Console")
END LibraryDescriptors.
