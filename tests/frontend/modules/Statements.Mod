MODULE Statements;
(* Statement errors, one a line. *)
TYPE P = POINTER TO RECORD END;
VAR i: INTEGER; l: LONGINT; b: BOOLEAN; x: REAL; g: P;

PROCEDURE W;
BEGIN
  WITH g: P DO END
END W;

BEGIN
  EXIT;
  CASE l OF 0: | 2147483647: END;
  CASE i OF 1 .. 5: | 5: END;
  CASE i OF 5 .. 1: END;
  CASE x OF END;
  FOR i := 0 TO 10 BY 0 DO END;
  FOR i := 1 TO 100000 DO END;
  IF i THEN END;
  i := 1 i := 2;
  W(1);
  HALT(256);
  ASSERT(FALSE);
  REPEAT i := 1 END
END Statements.
