(* brenz TextsEdit.Mod -m *)
MODULE TextsEdit; (* editing texts with elements: insert, delete, recall, save, copy, looks, readers *)

IMPORT Texts0, Console;

TYPE
  Elem = POINTER TO RECORD (Texts0.ElemDesc) tag: CHAR END;

VAR W: Texts0.Writer; T, U: Texts0.Text; B, C: Texts0.Buffer; a, b: Elem; R: Texts0.Reader;
  ch: CHAR;

PROCEDURE Handle(e: Texts0.Elem; VAR msg: Texts0.ElemMsg);
  VAR c: Elem;
BEGIN
  WITH e: Elem DO
    IF msg IS Texts0.CopyMsg THEN NEW(c); Texts0.CopyElem(e, c); c.tag := e.tag; msg(Texts0.CopyMsg).e := c
    ELSIF msg IS Texts0.IdentifyMsg THEN msg(Texts0.IdentifyMsg).mod := "TextsEdit"; msg(Texts0.IdentifyMsg).proc := "New"
    END
  END
END Handle;

PROCEDURE NewElem(tag: CHAR): Elem;
  VAR e: Elem;
BEGIN NEW(e); e.tag := tag; e.W := 10; e.H := 20; e.handle := Handle; RETURN e
END NewElem;

(* The characters of T; an element as [tag], a colour change as {colour}. *)
PROCEDURE Show(T: Texts0.Text);
  VAR R: Texts0.Reader; ch: CHAR; col: INTEGER;
BEGIN
  Texts0.OpenReader(R, T, 0); Texts0.Read(R, ch); col := 15;
  Console.Int(T.len, 0); Console.String(" '");
  WHILE ~R.eot DO
    IF R.col # col THEN col := R.col; Console.Char("{"); Console.Int(col, 0); Console.Char("}") END;
    IF R.elem # NIL THEN
      Console.Char("["); Console.Char(R.elem(Elem).tag);
      IF Texts0.ElemBase(R.elem) # T THEN Console.Char("?") END;
      Console.Char("]")
    ELSE Console.Char(ch)
    END;
    Texts0.Read(R, ch)
  END;
  Console.Char("'"); Console.Ln
END Show;

PROCEDURE NewText(): Texts0.Text;
  VAR T: Texts0.Text;
BEGIN NEW(T); Texts0.Open(T, ""); RETURN T
END NewText;

PROCEDURE ShowBuf(B: Texts0.Buffer);
  VAR T: Texts0.Text;
BEGIN
  IF B = NIL THEN Console.String("no buffer"); Console.Ln
  ELSE Console.String("buffer "); T := NewText(); Texts0.Append(T, B); Show(T)
  END
END ShowBuf;

PROCEDURE Positions(T: Texts0.Text; pos: LONGINT);
  VAR R: Texts0.Reader; ch: CHAR;
BEGIN
  Texts0.OpenReader(R, T, pos); Console.String("from "); Console.Int(pos, 0); Console.Char(":");
  REPEAT Texts0.Read(R, ch); Console.Char(" "); Console.Int(Texts0.Pos(R), 0) UNTIL R.eot;
  Console.Ln
END Positions;

BEGIN
  Texts0.OpenWriter(W); T := NewText(); Show(T);
  Texts0.WriteString(W, "Hello world"); a := NewElem("A"); Texts0.WriteElem(W, a);
  Texts0.Write(W, "!"); Console.Int(W.buf.len, 0); Console.Ln;
  Texts0.Append(T, W.buf); Console.Int(W.buf.len, 0); Console.Ln; Show(T);
  Console.Int(Texts0.ElemPos(a), 0); Console.Ln;
  Texts0.WriteString(W, ", big"); Texts0.Insert(T, 5, W.buf); Show(T);
  Console.Int(Texts0.ElemPos(a), 0); Console.Ln;
  Texts0.Delete(T, 0, 7); Show(T); Texts0.Recall(B); ShowBuf(B);
  Texts0.Recall(C); ShowBuf(C);
  Texts0.Delete(T, 4, 4); Texts0.Recall(B); Console.Int(B.len, 0); Console.Ln;
  Texts0.Delete(T, 5, 2); Show(T); Texts0.Delete(T, -3, 2); Show(T);
  Texts0.Delete(T, 2, 3); Texts0.Recall(B); Texts0.Insert(T, 100, B); Show(T);
  (* a stretch with the element is saved and copied into another text *)
  NEW(B); Texts0.OpenBuf(B); Texts0.Save(T, 3, 10, B); Console.Int(B.len, 0); Console.Ln; Show(T);
  NEW(C); Texts0.OpenBuf(C); Texts0.Copy(B, C); Texts0.Copy(B, C); Console.Int(C.len, 0); Console.Ln;
  U := NewText(); Texts0.Append(U, C); Show(U); Console.Int(C.len, 0); Console.Ln;
  Texts0.Save(T, 2, 2, B); Texts0.Save(T, 4, 2, B); Texts0.Save(T, -5, 1, B); ShowBuf(B);
  Console.Int(Texts0.ElemPos(a), 0); Console.Char(" "); Texts0.OpenReader(R, U, 0); Texts0.ReadElem(R);
  Console.Int(Texts0.ElemPos(R.elem), 0); Console.Ln;
  (* a buffer copied onto itself gets the runs it held twice; an empty one stays empty *)
  NEW(C); Texts0.OpenBuf(C); Texts0.Save(T, 3, 10, C); Texts0.Copy(C, C); Console.Int(C.len, 0); Console.Ln;
  ShowBuf(C); NEW(C); Texts0.OpenBuf(C); Texts0.Copy(C, C); ShowBuf(C);
  (* looks *)
  Texts0.ChangeLooks(U, 2, 9, {1}, NIL, 3, 0); Show(U);
  Texts0.ChangeLooks(U, 0, 20, {0}, NIL, 0, 0); Texts0.ChangeLooks(U, 4, 4, {}, NIL, 0, 0); Show(U);
  Texts0.ChangeLooks(U, 0, 3, {1, 2}, NIL, 15, 2); Show(U);
  Texts0.OpenReader(R, U, 1); Texts0.Read(R, ch); Console.Int(R.voff, 0); Console.Ln;
  (* writer pieces and colours *)
  Texts0.WriteString(W, "ab"); Texts0.SetColor(W, 4); Texts0.Write(W, "c"); b := NewElem("B");
  Texts0.WriteElem(W, b); Texts0.SetColor(W, 15); Texts0.Write(W, "d"); Texts0.Insert(U, 1, W.buf); Show(U);
  (* readers across pieces and elements *)
  Positions(U, 0); Positions(U, 13); Positions(U, 99); Positions(U, -4);
  Texts0.OpenReader(R, U, 2); Texts0.ReadElem(R);
  WHILE ~R.eot DO Console.Char(R.elem(Elem).tag); Console.Int(Texts0.Pos(R), 0); Texts0.ReadElem(R) END;
  IF R.elem = NIL THEN Console.String(" end") END; Console.Ln;
  Texts0.OpenReader(R, U, 14); Texts0.ReadPrevElem(R); Console.Char(R.elem(Elem).tag); Console.Int(Texts0.Pos(R), 0);
  Texts0.Read(R, ch); Console.Int(ORD(ch), 0); Texts0.ReadPrevElem(R); Texts0.ReadPrevElem(R); Console.Char(R.elem(Elem).tag);
  Console.Int(Texts0.Pos(R), 0); Texts0.ReadPrevElem(R); IF R.eot & (R.elem = NIL) THEN Console.String(" start") END; Console.Ln;
  T := NewText(); Texts0.WriteString(W, "plain"); Texts0.Append(T, W.buf);
  Texts0.OpenReader(R, T, 2); Texts0.ReadElem(R); IF R.eot & (R.elem = NIL) THEN Console.String("no element") END;
  Texts0.OpenReader(R, T, 0); Texts0.ReadPrevElem(R); IF R.eot & (R.elem = NIL) THEN Console.String(" none before") END;
  Console.Ln
END TextsEdit.
