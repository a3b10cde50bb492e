(* brenz Out.Mod Heap.Mod -m *)
(* clang Heap.c *)
MODULE Heap; (* NEW and SYSTEM.NEW while the collector runs; the roots it must find *)

IMPORT SYSTEM, Out;

TYPE
  List = POINTER TO Node;
  Node = RECORD value: LONGINT; next: List END;
  Holder = RECORD tag: CHAR; first: List; spare: ARRAY 2 OF List END;
  Junk = POINTER TO RECORD a: ARRAY 20 OF LONGINT END;
  Lists = POINTER TO ARRAY OF List;
  Grid = POINTER TO ARRAY OF ARRAY OF Holder;

VAR
  global: List; holder: Holder; holders: ARRAY 3 OF Holder; table: ARRAY 4 OF List;
  lists: Lists; grid: Grid; block: SYSTEM.PTR; i: LONGINT;

PROCEDURE -heapsize(): LONGINT "SYSTEM_heapsize";

PROCEDURE Make(n: LONGINT): List;
  VAR l, x: List; k: LONGINT;
BEGIN
  l := NIL;
  FOR k := 1 TO n DO NEW(x); x.value := k; x.next := l; l := x END;
  RETURN l
END Make;

PROCEDURE Sum(l: List): LONGINT;
  VAR s: LONGINT;
BEGIN
  s := 0; WHILE l # NIL DO s := s + l.value; l := l.next END;
  RETURN s
END Sum;

PROCEDURE Churn(rounds: LONGINT);
  VAR j: Junk; k: LONGINT; local: List;
BEGIN
  local := Make(10);
  FOR k := 1 TO rounds DO NEW(j); j.a[0] := k END;
  Out.Int(Sum(local)); Out.Char(" ")
END Churn;

BEGIN
  global := Make(100); holder.first := Make(10); holder.spare[1] := Make(3);
  holders[2].first := Make(4); table[3] := Make(5);
  NEW(lists, 3); lists[1] := Make(6);
  NEW(grid, 2, 2); grid[1, 1].spare[0] := Make(7);
  SYSTEM.NEW(block, 1000);
  Churn(200000);
  Churn(200000);
  FOR i := 0 TO 2 DO Out.Int(Sum(lists[i])); Out.Char(" ") END; Out.Ln;
  Out.Int(Sum(global)); Out.Char(" "); Out.Int(Sum(holder.first)); Out.Char(" ");
  Out.Int(Sum(holder.spare[1])); Out.Char(" "); Out.Int(Sum(holders[2].first)); Out.Char(" ");
  Out.Int(Sum(table[3])); Out.Char(" "); Out.Int(Sum(grid[1, 1].spare[0])); Out.Ln;
  IF heapsize() < 1000000 THEN Out.String("collected") END; Out.Ln
END Heap.
