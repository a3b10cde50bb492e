(* brenz Out.Mod ReturnCheck.Mod -m *)
MODULE ReturnCheck; (* a function that reaches its end halts with -3 *)

IMPORT Out;

PROCEDURE Sign(x: INTEGER): INTEGER;
BEGIN
  IF x > 0 THEN RETURN 1 ELSIF x < 0 THEN RETURN -1 END
END Sign;

BEGIN
  Out.Int(Sign(5)); Out.Int(Sign(-5)); Out.Ln; Out.Int(Sign(0)); Out.String("not reached")
END ReturnCheck.
