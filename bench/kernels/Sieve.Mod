MODULE Sieve; (* the primes below N by the sieve of Eratosthenes, Runs times; the array is on
  the heap, so that the C compiler does not see its length *)
IMPORT Print;

CONST N = 1000000; Runs = 60;

(* the number of primes below LEN(composite) *)
PROCEDURE Count(VAR composite: ARRAY OF BOOLEAN): LONGINT;
  VAR i, j, n: LONGINT;
BEGIN
  FOR i := 0 TO LEN(composite) - 1 DO composite[i] := FALSE END;
  n := 0;
  FOR i := 2 TO LEN(composite) - 1 DO
    IF ~composite[i] THEN
      INC(n);
      j := i + i;
      WHILE j < LEN(composite) DO composite[j] := TRUE; INC(j, i) END
    END
  END;
  RETURN n
END Count;

PROCEDURE Main;
  VAR r, n: LONGINT; composite: POINTER TO ARRAY OF BOOLEAN;
BEGIN
  NEW(composite, N);
  FOR r := 1 TO Runs DO n := Count(composite^) END;
  Print.String("sieve "); Print.Int(n); Print.Ln
END Main;

BEGIN
  Main
END Sieve.
