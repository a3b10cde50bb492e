MODULE Sieve; (* the primes below N by the sieve of Eratosthenes, Runs times *)
IMPORT Print;

CONST N = 1000000; Runs = 60;

VAR composite: ARRAY N OF BOOLEAN;

PROCEDURE Count(): LONGINT;
  VAR i, j, n: LONGINT;
BEGIN
  FOR i := 0 TO N - 1 DO composite[i] := FALSE END;
  n := 0;
  FOR i := 2 TO N - 1 DO
    IF ~composite[i] THEN
      INC(n);
      j := i + i;
      WHILE j < N DO composite[j] := TRUE; INC(j, i) END
    END
  END;
  RETURN n
END Count;

PROCEDURE Main;
  VAR r, n: LONGINT;
BEGIN
  FOR r := 1 TO Runs DO n := Count() END;
  Print.String("sieve "); Print.Int(n); Print.Ln
END Main;

BEGIN
  Main
END Sieve.
