(* brenz Out.Mod HeapArrays.Mod -m *)
(* present HeapArrays.c 	} *HeapArrays_Names; *)
(* present HeapArrays.c __NEWARR(NIL, 2, 2, 3, 2, 2, (LONGINT)HeapArrays_n, 2) *)
(* clang HeapArrays.c *)
MODULE HeapArrays; (* pointers to open arrays whose elements are fixed arrays *)

IMPORT Out;

TYPE
  Names = POINTER TO ARRAY OF ARRAY 4 OF CHAR;
  Cube = POINTER TO ARRAY OF ARRAY OF ARRAY 2 OF INTEGER;

VAR names: Names; cube: Cube; n, i, j, k: INTEGER; anon: POINTER TO ARRAY OF ARRAY 3 OF LONGINT;

PROCEDURE Show(s: ARRAY OF CHAR); BEGIN Out.String(s); Out.Char(" ") END Show;

PROCEDURE Sum(VAR row: ARRAY OF ARRAY OF INTEGER): INTEGER;
  VAR x, y, s: INTEGER;
BEGIN
  s := 0;
  FOR x := 0 TO SHORT(LEN(row)) - 1 DO
    FOR y := 0 TO SHORT(LEN(row, 1)) - 1 DO s := s + row[x, y] END
  END;
  RETURN s
END Sum;

BEGIN
  NEW(names, 3); names[0] := "abc"; names[1] := "de"; COPY("f", names[2]);
  FOR i := 0 TO 2 DO Show(names[i]) END;
  Out.Int(LEN(names^)); Out.Int(LEN(names^, 1)); Out.Char(names[1, 1]); Out.Ln;
  n := 3; NEW(cube, 2, n);
  FOR i := 0 TO 1 DO FOR j := 0 TO n - 1 DO FOR k := 0 TO 1 DO
    cube[i, j, k] := i * 100 + j * 10 + k
  END END END;
  Out.Int(cube[1, 2, 1]); Out.Char(" "); Out.Int(Sum(cube[1])); Out.Char(" ");
  Out.Int(LEN(cube^, 1)); Out.Int(LEN(cube[0, 0])); Out.Ln;
  NEW(anon, 2); anon[1][2] := 7; anon[0, 0] := -1; Out.Int(anon[1, 2] + anon[0][0]); Out.Ln
END HeapArrays.
