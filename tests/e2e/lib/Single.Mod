MODULE Single; (* REAL constants against REAL variables holding them; translated in K&R C too *)

CONST tenth* = 0.1; near* = 2.30417297573763929D-5;

PROCEDURE Id(x: REAL): REAL;
BEGIN RETURN x
END Id;

(* how often an operation with a constant gives what it gives with a variable holding it *)
PROCEDURE Mismatches*(): INTEGER;
  VAR i, n: INTEGER; y, c, m: REAL; d: LONGREAL;
BEGIN
  c := 0.1; m := -0.7; n := 0;
  FOR i := -500 TO 500 DO
    y := i;
    IF y * 0.1 # y * c THEN INC(n) END;
    IF y / 0.1 # y / c THEN INC(n) END;
    IF y - 0.1 # y - c THEN INC(n) END;
    IF y * (-0.7) # y * m THEN INC(n) END;
    IF y - (-0.7) # y - m THEN INC(n) END;
    y := y / 1000;
    IF (y <= 0.1) # (y <= c) THEN INC(n) END;
    IF (y > -0.7) # (y > m) THEN INC(n) END
  END;
  y := 0.1; IF (y # 0.1) OR (y < 0.1) OR ~(y >= 0.1) THEN INC(n) END;
  d := 0.1; IF d # c THEN INC(n) END;
  IF Id(0.1) # c THEN INC(n) END;
  RETURN n
END Mismatches;

END Single.
