MODULE Figures; (* extends the records of Geo *)

IMPORT Geo, Out;

TYPE
  Square* = POINTER TO SquareDesc;
  SquareDesc* = RECORD (Geo.ShapeDesc) side*: INTEGER END;

VAR corner*: Geo.Point; made-: INTEGER;

PROCEDURE (s: Square) Area*(): LONGINT;
BEGIN RETURN LONG(s.side) * s.side + s.Area^()
END Area;

PROCEDURE NewSquare*(side: INTEGER): Square;
  VAR s: Square;
BEGIN
  NEW(s); s.side := side; Geo.NewPoint(1, 2, s.origin); INC(made); RETURN s
END NewSquare;

BEGIN
  Out.String("Figures "); corner.x := 5; corner.y := 6; made := 0
END Figures.
