MODULE Check; (* reads Fixture back: each ASSERT is decided while translating, error 99 if false *)

IMPORT Base, Fixture;

VAR e: Fixture.ExtPtr; n: Fixture.Alias; out: ARRAY 8 OF CHAR; set: SET;

BEGIN
  ASSERT(Fixture.b & (Fixture.ch = "A") & (Fixture.si = -5) & (Fixture.i = 1000));
  ASSERT((Fixture.li = -123456789) & (Fixture.max = 7FFFFFFFH));
  ASSERT((Fixture.r = 1.5) & (Fixture.lr = 0.1D0) & (Fixture.s = {0, 5, 31}));
  ASSERT((Fixture.str = "two words") & (Fixture.nil = NIL));
  ASSERT((LEN(Fixture.grid, 1) = 8) & (SIZE(Fixture.Grid) = 32));
  NEW(e); e.key := 1; e.val := Fixture.lr; e.Show(out, Fixture.count); e.Visit(2);
  n := e; set := Fixture.h(e^, n); Fixture.pt.x := Fixture.pt.y;
  IF Fixture.Make(Fixture.Neg(3), n) & (Fixture.cur = n) THEN NEW(Fixture.v, 3) END
END Check.
