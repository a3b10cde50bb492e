(* variant full *)
(* brenz -V Out.Mod StaticMain.Mod -M *)
(* absent StaticMain.h #ifndef *)
(* present StaticMain.c /* brenz  1.1  [2015/02/02] xtpkaV */ *)
(* present StaticMain.c __REGMAIN("StaticMain", 0); *)
(* present StaticMain.c __REGCMD("Hello", StaticMain_Hello); *)
(* absent StaticMain.c __REGCMD("Twice" *)
(* absent StaticMain.c __REGCMD("Three" *)
(* absent StaticMain.c __REGCMD("Quiet" *)
(* present StaticMain.c 	__FINI; *)
(* clang StaticMain.c *)
MODULE StaticMain; (* option M: a main program linked statically; its commands *)

IMPORT Out;

PROCEDURE Hello*; BEGIN Out.String("hello ") END Hello;
PROCEDURE Twice*(x: INTEGER): INTEGER; BEGIN RETURN 2 * x END Twice;
PROCEDURE Three*(): INTEGER; BEGIN RETURN 3 END Three;
PROCEDURE Quiet; BEGIN Out.String("quiet ") END Quiet;

BEGIN
  Hello; Quiet; Out.Int(Twice(Three())); Out.Ln
END StaticMain.
