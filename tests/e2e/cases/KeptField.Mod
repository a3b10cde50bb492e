(* brenz KeptField.Mod -m *)
(* levels -O1 -O3 *)
MODULE KeptField; (* a record's field array, read on odd steps only while the loop allocates: the
  record, reached only from a local, survives every collection *)

IMPORT Args, Console;

CONST M = 1022; Rounds = 24;

TYPE
  Rec = POINTER TO RECORD n: LONGINT; data: ARRAY M OF LONGINT END;
  Junk = POINTER TO RECORD v: LONGINT; pad: ARRAY 5 OF LONGINT; g: POINTER TO ARRAY OF LONGINT END;

PROCEDURE Run(lo: LONGINT): LONGINT;
  VAR r: Rec; j: Junk; i, k, s: LONGINT;
BEGIN
  NEW(r);
  FOR i := 0 TO M - 1 DO r.data[i] := 3 * i + 1 END;
  s := 0;
  FOR k := 1 TO Rounds DO
    FOR i := lo TO lo + M - 1 DO
      IF ODD(i) THEN s := s + r.data[i - lo] END;
      NEW(j); j.v := i; NEW(j.g, 40)
    END
  END;
  RETURN s
END Run;

PROCEDURE Want(lo: LONGINT): LONGINT;
  VAR i, s: LONGINT;
BEGIN
  s := 0;
  FOR i := 0 TO M - 1 DO IF ODD(lo + i) THEN INC(s, 3 * i + 1) END END;
  RETURN s * Rounds
END Want;

BEGIN
  Console.Int(Run(1000000 * Args.argc) - Want(1000000 * Args.argc), 0); Console.Ln
END KeptField.
