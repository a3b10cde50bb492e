MODULE Swaps; (* every permutation of N elements by Heap's algorithm, one swap each, Runs times;
  the arrays are on the heap, so that the C compiler does not see their length *)
IMPORT Print;

CONST N = 11; Runs = 2;

PROCEDURE Swap(VAR v: ARRAY OF LONGINT; i, j: LONGINT);
  VAR t: LONGINT;
BEGIN
  t := v[i]; v[i] := v[j]; v[j] := t
END Swap;

(* the sum of the first and last elements over all permutations of a *)
PROCEDURE Permute(VAR a, c: ARRAY OF LONGINT): LONGINT;
  VAR i, n, check: LONGINT;
BEGIN
  n := LEN(a);
  FOR i := 0 TO n - 1 DO a[i] := i; c[i] := 0 END;
  check := 0; i := 1;
  WHILE i < n DO
    IF c[i] < i THEN
      IF ODD(i) THEN Swap(a, c[i], i) ELSE Swap(a, 0, i) END;
      INC(check, a[0] + a[n - 1]);
      INC(c[i]); i := 1
    ELSE
      c[i] := 0; INC(i)
    END
  END;
  RETURN check
END Permute;

PROCEDURE Main;
  VAR r, check: LONGINT; a, c: POINTER TO ARRAY OF LONGINT;
BEGIN
  NEW(a, N); NEW(c, N);
  FOR r := 1 TO Runs DO check := Permute(a^, c^) END;
  Print.String("swaps "); Print.Int(check); Print.Ln
END Main;

BEGIN
  Main
END Swaps.
