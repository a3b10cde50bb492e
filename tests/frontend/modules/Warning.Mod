MODULE Warning;
(* A warning does not fail the module. *)
IMPORT SYSTEM;
VAR i*: INTEGER;
PROCEDURE Bytes(VAR b: ARRAY OF SYSTEM.BYTE); END Bytes;
BEGIN Bytes(i)
END Warning.
