(* brenz Out.Mod ZeroFactor.Mod -m *)
(* present ZeroFactor.c ZeroFactor_z = 0; *)
MODULE ZeroFactor; (* a product with the constant 0 still calls the procedures of its other factor *)

IMPORT Out;

VAR calls, y, z: LONGINT; i: INTEGER; s: SET;

PROCEDURE F(): LONGINT;
BEGIN INC(calls); RETURN 5
END F;

PROCEDURE G(x: INTEGER): INTEGER;
BEGIN INC(calls); RETURN x
END G;

PROCEDURE Row(v: LONGINT);
BEGIN Out.Int(v); Out.Char(" "); Out.Int(calls); Out.Ln
END Row;

BEGIN
  calls := 0;
  y := F() * 0; Row(y);
  y := 0 * F(); Row(y);
  y := F() * 0 + 7; Row(y);
  y := 7 - 0 * F(); Row(y);
  i := 2; i := (G(i) + i) * 0 * 3; Row(i);
  s := {G(0)}; IF G(2) * 0 IN s THEN Row(1) END;
  IF F() * 0 = 0 THEN Row(-1) END;
  i := 3; z := i * 0; Row(z + 0 * i)
END ZeroFactor.
