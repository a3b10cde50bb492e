MODULE Lib;
(* Imported by other cases: read-only exports and an exported record with a method. *)
TYPE
  R* = RECORD f-, g*: INTEGER END;
  P* = POINTER TO R;
  T* = POINTER TO TD;
  TD* = RECORD END;
VAR v-: INTEGER; a-: ARRAY 3 OF INTEGER; p-: P; w*: INTEGER;
PROCEDURE (t: T) M*; END M;
END Lib.
