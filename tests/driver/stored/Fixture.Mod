MODULE Fixture; (* an object of every kind that a symbol file holds *)

IMPORT SYSTEM, Base;

CONST
  b* = TRUE; ch* = "A"; si* = -5; i* = 1000; li* = -123456789; max* = 7FFFFFFFH;
  r* = 1.5; lr* = 0.1D0; small* = -2.5E-30; s* = {0, 5, 31}; str* = "two words"; nil* = NIL;

TYPE
  Ext* = RECORD (Base.NodeDesc)
    val*: LONGREAL; tag-: CHAR; p: Base.Node; arr: ARRAY 3 OF Base.Node
  END;
  ExtPtr* = POINTER TO Ext;
  Vec* = POINTER TO ARRAY OF REAL;
  Grid* = ARRAY 4, 8 OF SHORTINT;
  Alias* = Base.Node;
  Handler* = PROCEDURE (VAR e: Ext; n: Base.Node): SET;

VAR
  count*: INTEGER; cur-: Base.Node; grid*: Grid; pt*: RECORD x*, y-: INTEGER END;
  h*: Handler; v*: Vec;

PROCEDURE (e: ExtPtr) Show*(VAR out: ARRAY OF CHAR; n: INTEGER);
END Show;

PROCEDURE Make*(key: LONGINT; VAR n: Base.Node): BOOLEAN;
BEGIN RETURN TRUE
END Make;

PROCEDURE -Neg*(x: LONGINT): LONGINT "(-x)";

END Fixture.
