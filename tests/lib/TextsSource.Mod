(* brenz TextsSource.Mod -m *)
MODULE TextsSource; (* a module's text built with Texts0 and stored as a text block with an
  element in a comment: the translator translates that file and the program runs *)

IMPORT Console, Files0, Texts0, Unix;

TYPE Elem = POINTER TO RECORD (Texts0.ElemDesc) END;

VAR W: Texts0.Writer; T: Texts0.Text; R: Texts0.Reader; e: Elem; f: Files0.File; r: Files0.Rider;
  ch: CHAR; elems: INTEGER;

PROCEDURE Handle(e: Texts0.Elem; VAR msg: Texts0.ElemMsg);
  VAR c: Elem;
BEGIN
  IF msg IS Texts0.CopyMsg THEN NEW(c); Texts0.CopyElem(e, c); msg(Texts0.CopyMsg).e := c
  ELSIF msg IS Texts0.IdentifyMsg THEN
    msg(Texts0.IdentifyMsg).mod := "TextsSource"; msg(Texts0.IdentifyMsg).proc := "New"
  ELSIF msg IS Texts0.FileMsg THEN
    IF msg(Texts0.FileMsg).id = Texts0.FileMsgStore THEN Files0.WriteString(msg(Texts0.FileMsg).r, "END.") END
  END
END Handle;

PROCEDURE Line(s: ARRAY OF CHAR);
BEGIN
  Texts0.WriteString(W, s); Texts0.WriteLn(W)
END Line;

BEGIN
  Texts0.OpenWriter(W);
  Texts0.WriteString(W, "MODULE Generated; (* an element: ");
  NEW(e); e.W := 1; e.H := 2; e.handle := Handle; Texts0.WriteElem(W, e); Line(" *)");
  Line("IMPORT Console;"); Line("BEGIN");
  Line('  Console.String("translated from a text block"); Console.Ln');
  Line("END Generated.");
  NEW(T); Texts0.Open(T, ""); Texts0.Append(T, W.buf); Texts0.Close(T, "Generated.Mod");
  f := Files0.Old("Generated.Mod"); Files0.Set(r, f, 0); Files0.Read(r, ch); Console.Hex(ORD(ch));
  Files0.Read(r, ch); Console.Hex(ORD(ch)); Console.Ln;
  Texts0.Open(T, "Generated.Mod"); Texts0.OpenReader(R, T, 0); elems := 0;
  REPEAT Texts0.ReadElem(R); IF R.elem # NIL THEN INC(elems) END UNTIL R.eot;
  Console.Int(T.len, 0); Console.String(" characters, "); Console.Int(elems, 0); Console.String(" element");
  Console.Ln; Console.Flush;
  IF Unix.System('"$BRENZ" Generated.Mod -m > translate.log 2>&1 && $TARGET_RUN ./Generated') # 0 THEN
    Console.String("failed")
  END
END TextsSource.
