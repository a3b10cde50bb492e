(* variant full *)
(* brenz Out.Mod Int64Index.Mod -m *)
MODULE Int64Index; (* an index of SYSTEM.INT64 is checked in 64 bits *)

IMPORT SYSTEM, Out;

VAR a: ARRAY 4 OF INTEGER; i: SYSTEM.INT64;

BEGIN
  i := 3; a[i] := 7; Out.Int(a[3]); Out.Ln;
  i := 40000000H; i := i * 4 + 1; (* 100000001H: its low 32 bits are a valid index *)
  a[i] := 1; Out.String("not reached")
END Int64Index.
