(* brenz TextsHalts.Mod -m *)
MODULE TextsHalts; (* the faults that halt: an element written twice, a handler without a copy,
  an exponent out of range, a handler given to an element that is not an alien *)

IMPORT Args, Console, Texts0, Unix;

TYPE Elem = POINTER TO RECORD (Texts0.ElemDesc) END;

VAR mode: ARRAY 16 OF CHAR; W: Texts0.Writer; T: Texts0.Text; B: Texts0.Buffer; S: Texts0.Scanner;
  e: Elem; id: Texts0.IdentifyMsg;

PROCEDURE Handle(e: Texts0.Elem; VAR msg: Texts0.ElemMsg);
END Handle;

PROCEDURE Run(cmd: ARRAY OF CHAR);
  VAR status: INTEGER;
BEGIN
  Console.Flush;
  status := Unix.System(cmd);
  Console.String(" -> signal "); Console.Int(status MOD 128, 0); Console.Ln
END Run;

BEGIN
  mode := "";
  Args.Get(1, mode);
  IF mode = "" THEN
    Run("exec ./TextsHalts elem"); Run("exec ./TextsHalts copy"); Run("exec ./TextsHalts exponent");
    Run("exec ./TextsHalts alien")
  ELSE
    Console.String(mode);
    Texts0.OpenWriter(W); NEW(T); Texts0.Open(T, ""); NEW(e); e.handle := Handle;
    Texts0.WriteElem(W, e); Texts0.Append(T, W.buf);
    IF mode = "elem" THEN Texts0.WriteElem(W, e)
    ELSIF mode = "copy" THEN NEW(B); Texts0.OpenBuf(B); Texts0.Save(T, 0, 1, B)
    ELSIF mode = "exponent" THEN
      Texts0.WriteString(W, "1.0E39"); Texts0.Append(T, W.buf); Texts0.OpenScanner(S, T, 1); Texts0.Scan(S)
    ELSE
      NEW(T); Texts0.Open(T, "block.out"); Texts0.WriteElem(W, e); Texts0.Append(T, W.buf);
      Texts0.Close(T, "block.out"); Texts0.Open(T, "block.out"); Texts0.OpenScanner(S, T, 0);
      Texts0.ReadElem(S); S.elem.handle(e, id)
    END;
    Console.String(" not halted")
  END
END TextsHalts.
