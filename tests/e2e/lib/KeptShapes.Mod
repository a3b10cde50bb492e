MODULE KeptShapes; (* blocks that only a procedure's own variables reach, walked through offsets
  known at run time while the loop allocates: the optimised code must keep them *)

IMPORT Args, Console;

CONST N = 1022; Rounds = 24;

TYPE
  Arr* = POINTER TO ARRAY OF LONGINT;
  Rec = POINTER TO RECORD n: LONGINT; data: ARRAY N OF LONGINT END;
  BaseDesc = RECORD n: LONGINT END;
  Base = POINTER TO BaseDesc;
  Ext = POINTER TO RECORD (BaseDesc) a: Arr; data: ARRAY N OF LONGINT END;
  Holder = RECORD k: LONGINT; a: Arr END;
  Junk = POINTER TO RECORD v: LONGINT; pad: ARRAY 5 OF LONGINT; g: Arr END;

VAR lo*: LONGINT; (* a large offset that the compiler cannot know, passed to each shape *)

(* allocates about a collection's worth over a round *)
PROCEDURE Churn(i: LONGINT);
  VAR j: Junk;
BEGIN
  NEW(j); j.v := i; NEW(j.g, 40)
END Churn;

PROCEDURE Make*(): Arr;
  VAR a: Arr; i: LONGINT;
BEGIN
  NEW(a, N);
  FOR i := 0 TO N - 1 DO a[i] := 3 * i + 1 END;
  RETURN a
END Make;

(* a twice as long copy of a: copy is indexed only after the last allocation *)
PROCEDURE Grow(a: Arr): Arr;
  VAR copy: Arr; i: LONGINT;
BEGIN
  NEW(copy, 2 * LEN(a^));
  FOR i := 0 TO LEN(a^) - 1 DO copy[i] := a[i] END;
  RETURN copy
END Grow;

PROCEDURE Check*(name: ARRAY OF CHAR; got, want: LONGINT);
BEGIN
  Console.String(name); Console.Char(" ");
  IF got = want THEN Console.String("OK") ELSE
    Console.String("MISMATCH got "); Console.Int(got, 0); Console.String(" want "); Console.Int(want, 0)
  END;
  Console.Ln
END Check;

(* the sum of a[k] over k from first to N - 1 by step, each Rounds times *)
PROCEDURE Want*(first, step: LONGINT): LONGINT;
  VAR k, s: LONGINT;
BEGIN
  s := 0; k := first;
  WHILE k < N DO INC(s, 3 * k + 1); INC(k, step) END;
  RETURN s * Rounds
END Want;

PROCEDURE Offset*(lo: LONGINT): LONGINT;
  VAR a: Arr; i, r, s: LONGINT;
BEGIN
  a := Make(); s := 0;
  FOR r := 1 TO Rounds DO
    FOR i := lo TO lo + N - 1 DO s := s + a[i - lo]; Churn(i) END
  END;
  RETURN s
END Offset;

PROCEDURE Reverse*(lo: LONGINT): LONGINT;
  VAR a: Arr; i, r, s: LONGINT;
BEGIN
  a := Make(); s := 0;
  FOR r := 1 TO Rounds DO
    FOR i := lo + N - 1 TO lo BY -1 DO s := s + a[i - lo]; Churn(i) END
  END;
  RETURN s
END Reverse;

PROCEDURE Strided*(lo: LONGINT): LONGINT;
  VAR a: Arr; i, r, s: LONGINT;
BEGIN
  a := Make(); s := 0;
  FOR r := 1 TO Rounds DO
    FOR i := lo TO lo + N - 1 BY 3 DO s := s + a[i - lo]; Churn(i) END
  END;
  RETURN s
END Strided;

(* a second induction variable: the stamp pass * (N + 1) + k *)
PROCEDURE StampPass(pass: LONGINT): LONGINT;
  VAR a: Arr; k, s: LONGINT;
BEGIN
  a := Make(); s := 0;
  FOR k := N - 1 TO 0 BY -1 DO s := s + a[k]; Churn(pass * (N + 1) + k) END;
  RETURN s
END StampPass;

PROCEDURE Stamp*(): LONGINT;
  VAR pass, s: LONGINT;
BEGIN
  s := 0;
  FOR pass := 1 TO Rounds DO s := s + StampPass(pass) END;
  RETURN s
END Stamp;

(* a record's field array, whose constant bound lets the index check go, read on every second
  step (lo is even) *)
PROCEDURE Field*(lo: LONGINT): LONGINT;
  VAR p: Rec; j: Junk; i, r, s: LONGINT;
BEGIN
  NEW(p);
  FOR i := 0 TO N - 1 DO p.data[i] := 3 * i + 1 END;
  s := 0;
  FOR r := 1 TO Rounds DO
    FOR i := lo TO lo + N - 1 DO
      IF ODD(i) THEN s := s + p.data[i - lo] END;
      NEW(j); j.v := i; NEW(j.g, 40)
    END
  END;
  RETURN s
END Field;

(* the first k from lo on with a[k - lo] = x, or lo + N *)
PROCEDURE Search*(lo, x: LONGINT): LONGINT;
  VAR a: Arr; i: LONGINT;
BEGIN
  a := Make(); i := lo;
  WHILE (i < lo + N) & (a[i - lo] # x) DO Churn(i); INC(i) END;
  RETURN i - lo
END Search;

(* a VAR open array whose actual p^ is the only reference *)
PROCEDURE SumVar(VAR a: ARRAY OF LONGINT; lo: LONGINT): LONGINT;
  VAR i, r, s: LONGINT;
BEGIN
  s := 0;
  FOR r := 1 TO Rounds DO
    FOR i := lo TO lo + N - 1 DO s := s + a[i - lo]; Churn(i) END
  END;
  RETURN s
END SumVar;

PROCEDURE VarOpen*(lo: LONGINT): LONGINT;
  VAR p: Arr;
BEGIN
  p := Make(); RETURN SumVar(p^, lo)
END VarOpen;

(* a function result, passed on as the only reference *)
PROCEDURE SumOf(a: Arr; lo: LONGINT): LONGINT;
  VAR i, r, s: LONGINT;
BEGIN
  s := 0;
  FOR r := 1 TO Rounds DO
    FOR i := lo TO lo + N - 1 DO s := s + a[i - lo]; Churn(i) END
  END;
  RETURN s
END SumOf;

PROCEDURE Passed*(lo: LONGINT): LONGINT;
BEGIN
  RETURN SumOf(Grow(Make()), lo)
END Passed;

(* a record's field array reached through a type guard *)
PROCEDURE Guarded*(lo: LONGINT): LONGINT;
  VAR b: Base; e: Ext; i, r, s: LONGINT;
BEGIN
  NEW(e);
  FOR i := 0 TO N - 1 DO e.data[i] := 3 * i + 1 END;
  b := e; e := NIL; s := 0;
  FOR r := 1 TO Rounds DO
    FOR i := lo TO lo + N - 1 DO
      IF ODD(i) THEN s := s + b(Ext).data[i - lo] END;
      Churn(i)
    END
  END;
  RETURN s
END Guarded;

PROCEDURE With*(lo: LONGINT): LONGINT;
  VAR b: Base; e: Ext; i, r, s: LONGINT;
BEGIN
  NEW(e); e.a := Make(); b := e; e := NIL; s := 0;
  WITH b: Ext DO
    FOR r := 1 TO Rounds DO
      FOR i := lo TO lo + N - 1 DO s := s + b.a[i - lo]; Churn(i) END
    END
  END;
  RETURN s
END With;

(* a pointer field of a local record *)
PROCEDURE Local*(lo: LONGINT): LONGINT;
  VAR h: Holder; i, r, s: LONGINT;
BEGIN
  h.a := Make(); s := 0;
  FOR r := 1 TO Rounds DO
    FOR i := lo TO lo + N - 1 DO s := s + h.a[i - lo]; Churn(i) END
  END;
  RETURN s
END Local;

(* an element of a local array of pointers *)
PROCEDURE LocalArray*(lo: LONGINT): LONGINT;
  VAR t: ARRAY 2 OF Arr; i, r, s: LONGINT;
BEGIN
  t[1] := Make(); s := 0;
  FOR r := 1 TO Rounds DO
    FOR i := lo TO lo + N - 1 DO s := s + t[1][i - lo]; Churn(i) END
  END;
  RETURN s
END LocalArray;

(* a record value parameter's pointer field *)
PROCEDURE SumHeld(h: Holder; lo: LONGINT): LONGINT;
  VAR i, r, s: LONGINT;
BEGIN
  s := 0;
  FOR r := 1 TO Rounds DO
    FOR i := lo TO lo + N - 1 DO s := s + h.a[i - lo]; Churn(i) END
  END;
  RETURN s
END SumHeld;

PROCEDURE Held*(lo: LONGINT): LONGINT;
  VAR h: Holder;
BEGIN
  h.k := 0; h.a := Make(); RETURN SumHeld(h, lo)
END Held;

(* a loop without EXIT: the procedure ends only through HALT *)
PROCEDURE Endless*(lo: LONGINT);
  VAR a: Arr; i, r, s: LONGINT;
BEGIN
  a := Make(); s := 0; r := 0; i := lo;
  LOOP
    s := s + a[i - lo]; Churn(i); INC(i);
    IF i = lo + N THEN
      i := lo; INC(r);
      IF r = Rounds THEN Check("Endless", s, Want(0, 1)); HALT(0) END
    END
  END
END Endless;

BEGIN
  lo := 1000000 * Args.argc
END KeptShapes.
