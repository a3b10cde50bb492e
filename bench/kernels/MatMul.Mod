MODULE MatMul; (* the product of two N by N matrices of LONGREAL, Runs times *)
IMPORT Print;

CONST N = 300; Runs = 12;

TYPE Matrix = ARRAY N, N OF LONGREAL;

VAR a, b, c: Matrix;

PROCEDURE Init(VAR x, y: Matrix);
  VAR i, j: LONGINT;
BEGIN
  FOR i := 0 TO N - 1 DO
    FOR j := 0 TO N - 1 DO x[i, j] := (i + j) MOD 7; y[i, j] := (i - j) MOD 5 END
  END
END Init;

PROCEDURE Multiply(VAR x, y, z: Matrix);
  VAR i, j, k: LONGINT; s: LONGREAL;
BEGIN
  FOR i := 0 TO N - 1 DO
    FOR j := 0 TO N - 1 DO
      s := 0;
      FOR k := 0 TO N - 1 DO s := s + x[i, k] * y[k, j] END;
      z[i, j] := s
    END
  END
END Multiply;

PROCEDURE Main;
  VAR r, i, j: LONGINT; sum: LONGREAL;
BEGIN
  Init(a, b);
  FOR r := 1 TO Runs DO Multiply(a, b, c) END;
  sum := 0;
  FOR i := 0 TO N - 1 DO
    FOR j := 0 TO N - 1 DO sum := sum + c[i, j] END
  END;
  Print.String("matmul "); Print.Int(ENTIER(sum)); Print.Ln
END Main;

BEGIN
  Main
END MatMul.
