(* brenz Out.Mod Geo.Mod Figures.Mod ModuleImports.Mod -m *)
(* clang Geo.c *)
(* clang Figures.c *)
(* clang ModuleImports.c *)
MODULE ModuleImports; (* modules importing modules: initialisation order, imported types and methods *)

IMPORT G := Geo, Figures, Out;

TYPE Circle = POINTER TO RECORD (G.ShapeDesc) r: INTEGER END;

VAR shapes: ARRAY 3 OF G.Shape; sq: Figures.Square; c: Circle; i: INTEGER; p: G.Point;

PROCEDURE (c: Circle) Area(): LONGINT;
BEGIN RETURN 3 * c.r * c.r
END Area;

BEGIN
  Out.String("Modules"); Out.Ln;
  sq := Figures.NewSquare(4); NEW(c); c.r := 2; NEW(shapes[0]);
  shapes[1] := sq; shapes[2] := c;
  FOR i := 0 TO 2 DO Out.Int(shapes[i].Area()); Out.Char(shapes[i].Kind()); Out.Char(" ") END; Out.Ln;
  G.NewPoint(7, 8, p); Out.Int(p.x + p.y); Out.Char(" "); Out.Int(G.count); Out.Char(" ");
  Out.Int(G.limit); Out.Char(" "); Out.Int(Figures.made); Out.Char(" ");
  Out.Int(Figures.corner.x * Figures.corner.y); Out.Char(" "); Out.Int(sq.origin.y); Out.Ln;
  IF shapes[1] IS Figures.Square THEN Out.String("square") END;
  IF ~(shapes[2] IS Figures.Square) THEN Out.String(" circle") END; Out.Ln
END ModuleImports.
