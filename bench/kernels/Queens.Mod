MODULE Queens; (* the solutions of the N queens problem by backtracking, Runs times; the board
  is on the heap, so that the C compiler does not see its length *)
IMPORT Print;

CONST N = 11; Runs = 3;

(* no queen of the rows above r of board q is in column c or on one of its diagonals *)
PROCEDURE Safe(VAR q: ARRAY OF LONGINT; r, c: LONGINT): BOOLEAN;
  VAR i: LONGINT;
BEGIN
  i := 0;
  WHILE (i < r) & (q[i] # c) & (ABS(q[i] - c) # r - i) DO INC(i) END;
  RETURN i = r
END Safe;

(* the number of ways to complete board q from row r on *)
PROCEDURE Place(VAR q: ARRAY OF LONGINT; r: LONGINT): LONGINT;
  VAR c, n: LONGINT;
BEGIN
  IF r = LEN(q) THEN RETURN 1 END;
  n := 0;
  FOR c := 0 TO LEN(q) - 1 DO
    IF Safe(q, r, c) THEN q[r] := c; INC(n, Place(q, r + 1)) END
  END;
  RETURN n
END Place;

PROCEDURE Main;
  VAR k, solutions: LONGINT; q: POINTER TO ARRAY OF LONGINT;
BEGIN
  NEW(q, N);
  FOR k := 1 TO Runs DO solutions := Place(q^, 0) END;
  Print.String("queens "); Print.Int(solutions); Print.Ln
END Main;

BEGIN
  Main
END Queens.
