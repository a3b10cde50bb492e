MODULE Holder; (* its header and body name Geo's type, which only Alias imports *)

IMPORT Alias;

VAR p*: Alias.Pos;

PROCEDURE Set*(x, y: INTEGER);
BEGIN p.x := x; p.y := y
END Set;

END Holder.
