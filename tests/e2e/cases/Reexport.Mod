(* brenz Out.Mod Geo.Mod Alias.Mod Holder.Mod Reexport.Mod -m *)
(* present Holder.h #include "Geo.h" *)
(* absent Alias.h #include "Geo.h" *)
(* clang Holder.c *)
(* clang Reexport.c *)
MODULE Reexport; (* the C names of a third module, reached through a re-exported type *)

IMPORT Holder, Alias, Out;

VAR q: Alias.Pos;

BEGIN
  Holder.Set(3, 4); q := Holder.p; Out.Int(q.x * q.y); Out.Ln
END Reexport.
