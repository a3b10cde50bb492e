(* brenz -k Out.Mod Checked.Mod KandR.Mod -m *)
(* present KandR.c static LONGINT KandR_Sum (); *)
(* present KandR.c #define __KandR_Node_Weight(n) __SEND(__TYPEOF(n), 0, LONGINT *)
(* present KandR.c main(argc, argv) *)
(* clangknr KandR.c *)
(* clangknr Checked.c *)
MODULE KandR; (* the whole program in K&R C: no prototypes, promoted arguments *)

IMPORT Checked, Out;

TYPE
  Node = POINTER TO NodeDesc;
  NodeDesc = RECORD w: LONGINT; next: Node END;
  Fn = PROCEDURE (x: REAL; n: LONGINT): REAL;

VAR list, n: Node; f: Fn; k: INTEGER; v: ARRAY 3, 2 OF INTEGER; w: ARRAY 2 OF CHAR;
  u: ARRAY 4 OF CHAR;

PROCEDURE (n: Node) Weight(): LONGINT;
BEGIN IF n.next = NIL THEN RETURN n.w ELSE RETURN n.w + n.next.Weight() END
END Weight;

PROCEDURE Times(x: REAL; n: LONGINT): REAL;
BEGIN RETURN x * n
END Times;

PROCEDURE Sum(m: ARRAY OF ARRAY OF INTEGER; scale: LONGINT): LONGINT;
  VAR s, i, j: LONGINT;
  PROCEDURE Add(i, j: LONGINT); BEGIN s := s + m[i, j] * scale END Add;
BEGIN
  s := 0; FOR i := 0 TO LEN(m) - 1 DO FOR j := 0 TO LEN(m, 1) - 1 DO Add(i, j) END END;
  RETURN s
END Sum;

BEGIN
  list := NIL; FOR k := 1 TO 4 DO NEW(n); n.w := k; n.next := list; list := n END;
  Out.Int(list.Weight()); Out.Char(" ");
  f := Times; Out.Real(f(1.5, 3)); Out.Char(" "); Out.Real(Times(2, 2)); Out.Char(" ");
  FOR k := 0 TO 5 DO v[k DIV 2, k MOD 2] := k END;
  Out.Int(Sum(v, 10)); Out.Char(" ");
  w[0] := "o"; w[1] := "k"; COPY(w, u); IF (w = "ok") & (u = w) THEN Out.String(u) END; Out.Ln;
  Checked.Run
END KandR.
