MODULE Base; (* a base module: its types come back through the module reference of Fixture *)

TYPE
  Node* = POINTER TO NodeDesc;
  NodeDesc* = RECORD key*: LONGINT; next-: Node; hidden: Node END;

PROCEDURE (n: Node) Visit*(depth: INTEGER);
END Visit;

END Base.
