(* args: -Sf Lib.Mod Imports.Mod *)
MODULE Imports;
(* Read-only imports and VAR parameters; the first module of the run is Lib. *)
IMPORT L := Lib, SYSTEM;
VAR r: L.R; t: L.T; ia: ARRAY 4 OF INTEGER;
PROCEDURE V(VAR k: INTEGER); END V;
PROCEDURE Bytes(VAR b: ARRAY OF SYSTEM.BYTE); END Bytes;
BEGIN
  L.w := L.v + L.a[1] + r.f; L.p.g := 1; t.M;
  Bytes(ia);
  V(3);
  L.v := 1;
  L.a[1] := 1;
  r.f := 1;
  INC(L.v)
END Imports.
