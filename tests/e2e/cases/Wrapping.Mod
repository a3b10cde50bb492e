(* brenz Out.Mod Wrapping.Mod -m *)
MODULE Wrapping; (* integer arithmetic wraps in two's complement, also where C's would overflow *)

IMPORT SYSTEM, Out;

VAR
  x, y, z: LONGINT; r: REAL;

PROCEDURE Sp;
BEGIN Out.Char(" ")
END Sp;

(* Steps: the steps by which x reaches a negative value counting up by one. *)
PROCEDURE Steps(x: LONGINT): LONGINT;
  VAR n: LONGINT;
BEGIN n := 0;
  REPEAT INC(x); INC(n) UNTIL x < 0;
  RETURN n
END Steps;

PROCEDURE Bool(b: BOOLEAN);
BEGIN IF b THEN Out.String("T") ELSE Out.String("F") END
END Bool;

BEGIN
  (* overflow of + - * and ABS, in expressions and conditions *)
  x := 15; y := 0; z := x DIV (y - MIN(LONGINT)); Out.Int(z); Sp;
  y := -28; z := ABS(MAX(LONGINT) * y); Out.Int(z); Sp;
  y := 15; IF y - MIN(LONGINT) < 0 THEN Out.String("neg") ELSE Out.String("pos") END; Sp;
  Out.Int(Steps(MAX(LONGINT) - 2)); Sp;
  x := MAX(LONGINT); Out.Int(x + 1); Sp; Bool(x + 1 < x); Sp;
  x := 65536; Out.Int(x * x); Sp; x := 65537; Out.Int(x * x); Sp;
  x := MIN(LONGINT); Out.Int(-x); Sp; Out.Int(ABS(x)); Out.Ln;
  (* the bits of a REAL through SYSTEM.VAL *)
  r := 1.0; Out.Hex(SYSTEM.VAL(LONGINT, r)); Sp; x := 40400000H; r := SYSTEM.VAL(REAL, x);
  Out.Real(r); Out.Ln
END Wrapping.
