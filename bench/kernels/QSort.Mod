MODULE QSort; (* quicksort of N pseudo-random integers, Runs times *)
IMPORT Print;

CONST N = 1000000; Runs = 2;

VAR a: ARRAY N OF LONGINT; seed: LONGINT;

(* Park and Miller's minimal standard generator, without overflow *)
PROCEDURE Random(): LONGINT;
  CONST m = 2147483647; q = 127773; r = 2836;
BEGIN
  seed := 16807 * (seed MOD q) - r * (seed DIV q);
  IF seed <= 0 THEN INC(seed, m) END;
  RETURN seed
END Random;

PROCEDURE Sort(VAR v: ARRAY OF LONGINT; l, r: LONGINT);
  VAR i, j, x, t: LONGINT;
BEGIN
  i := l; j := r; x := v[(l + r) DIV 2];
  REPEAT
    WHILE v[i] < x DO INC(i) END;
    WHILE x < v[j] DO DEC(j) END;
    IF i <= j THEN t := v[i]; v[i] := v[j]; v[j] := t; INC(i); DEC(j) END
  UNTIL i > j;
  IF l < j THEN Sort(v, l, j) END;
  IF i < r THEN Sort(v, i, r) END
END Sort;

PROCEDURE Main;
  VAR k, i, unsorted, check: LONGINT;
BEGIN
  seed := 1; unsorted := 0; check := 0;
  FOR k := 1 TO Runs DO
    FOR i := 0 TO N - 1 DO a[i] := Random() END;
    Sort(a, 0, N - 1);
    FOR i := 1 TO N - 1 DO
      IF a[i - 1] > a[i] THEN INC(unsorted) END
    END;
    check := (check + a[N DIV 2] MOD 1000000) MOD 1000000
  END;
  Print.String("qsort "); Print.Int(check); Print.String(" "); Print.Int(unsorted); Print.Ln
END Main;

BEGIN
  Main
END QSort.
