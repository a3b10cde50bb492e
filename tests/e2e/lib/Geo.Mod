MODULE Geo; (* imported by Modules, and reached by Reexport through Alias only *)

IMPORT Out;

TYPE
  Point* = RECORD x*, y*: INTEGER END;
  Shape* = POINTER TO ShapeDesc;
  ShapeDesc* = RECORD origin*: Point; hidden: LONGINT; next: Shape END;

VAR count*: INTEGER; limit-: INTEGER;

PROCEDURE (s: Shape) Area*(): LONGINT;
BEGIN RETURN 0
END Area;

PROCEDURE (s: Shape) Kind*(): CHAR;
BEGIN RETURN "s"
END Kind;

PROCEDURE NewPoint*(x, y: INTEGER; VAR p: Point);
BEGIN p.x := x; p.y := y; INC(count)
END NewPoint;

BEGIN
  Out.String("Geo "); limit := 10; count := 0
END Geo.
