MODULE Alias; (* re-exports a type of Geo, and names nothing of Geo in its header *)

IMPORT Geo;

TYPE Pos* = Geo.Point;

END Alias.
