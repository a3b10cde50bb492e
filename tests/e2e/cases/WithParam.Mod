(* brenz Out.Mod WithParam.Mod -m *)
(* clang WithParam.c *)
(* present WithParam.c WithParam_Proc0(&r0, WithParam_R0__typ, depth + 1); *)
(* present WithParam.c WithParam_Proc1(p0, depth + 1); *)
(* present WithParam.c __WithParam_T0_Walk(t0, depth + 1); *)
MODULE WithParam; (* WITH on a parameter: calls in the branch see the declared type of the formal *)

IMPORT Out;

TYPE
  R0* = RECORD n: LONGINT END;
  R1* = RECORD (R0) m: LONGINT END;
  P0* = POINTER TO R0;
  P1* = POINTER TO R1;
  T0* = POINTER TO T0D; T0D = RECORD END;
  T1* = POINTER TO T1D; T1D = RECORD (T0D) END;
  T2* = POINTER TO T2D; T2D = RECORD (T1D) END;
  Proc = PROCEDURE (VAR r: R0; depth: LONGINT);

VAR r1: R1; p1: P1; t1: T1; t2: T2; pv: Proc;

PROCEDURE Proc0* (VAR r: R0; depth: LONGINT);
  VAR r0: R0;
BEGIN
  Out.Int(depth);
  IF r IS R1 THEN Out.String(" R1") ELSE Out.String(" R0") END; Out.Ln;
  WITH r: R1 DO
    r.m := depth;
    IF depth = 0 THEN Proc0(r0, depth + 1); Proc0(r, depth + 1) END;
    pv := Proc0
  ELSE r.n := depth
  END
END Proc0;

PROCEDURE Proc1* (p: P0; depth: LONGINT);
  VAR p0: P0;
BEGIN
  Out.Int(depth);
  WITH p: P1 DO
    Out.String(" P1"); Out.Ln; p.m := depth;
    IF depth = 0 THEN NEW(p0); Proc1(p0, depth + 1); Proc1(p, depth + 1) END
  ELSE Out.String(" P0"); Out.Ln
  END
END Proc1;

PROCEDURE (t: T0) Walk* (depth: LONGINT);
  VAR t0: T0;
BEGIN
  Out.Int(depth);
  WITH t: T1 DO Out.String(" T1"); Out.Ln; NEW(t0); t0.Walk(depth + 1)
  ELSE Out.String(" T0"); Out.Ln
  END
END Walk;

PROCEDURE (t: T0) Name*;
BEGIN Out.String("T0.Name")
END Name;

PROCEDURE (t: T1) Name*; (* the super call reaches T0's, also on the guarded receiver *)
BEGIN Out.String("T1.Name "); WITH t: T2 DO t.Name^() END
END Name;

BEGIN
  Proc0(r1, 0); Out.Int(r1.m); Out.Ln;
  pv(r1, 5); Out.Int(r1.m); Out.Ln;
  NEW(p1); Proc1(p1, 0); Out.Int(p1.m); Out.Ln;
  NEW(t1); t1.Walk(0);
  NEW(t2); t2.Name; Out.Ln
END WithParam.
