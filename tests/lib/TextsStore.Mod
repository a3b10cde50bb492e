(* brenz TextsStore.Mod -m *)
MODULE TextsStore; (* texts stored and loaded in each format: fonts, elements, aliens, backups *)

IMPORT Args, Console, Files0, Strings, Texts0;

TYPE
  Elem = POINTER TO RECORD (Texts0.ElemDesc) data: ARRAY 8 OF CHAR; short: BOOLEAN END;

VAR W: Texts0.Writer; T, U: Texts0.Text; f: Files0.File; r: Files0.Rider; R: Texts0.Reader;
  dfl: Texts0.FontsFont; ch: CHAR; path: ARRAY 256 OF CHAR;

PROCEDURE Handle(e: Texts0.Elem; VAR msg: Texts0.ElemMsg);
  VAR c: Elem; i: INTEGER;
BEGIN
  WITH e: Elem DO
    IF msg IS Texts0.CopyMsg THEN NEW(c); Texts0.CopyElem(e, c); c.data := e.data; msg(Texts0.CopyMsg).e := c
    ELSIF msg IS Texts0.IdentifyMsg THEN
      IF e.data # "-" THEN msg(Texts0.IdentifyMsg).mod := "TextsStore"; msg(Texts0.IdentifyMsg).proc := "NewElem" END;
      IF e.data = "boom" THEN msg(Texts0.IdentifyMsg).proc := "Boom"
      ELSIF e.data = "short" THEN msg(Texts0.IdentifyMsg).proc := "ShortElem"
      END
    ELSIF msg IS Texts0.FileMsg THEN
      WITH msg: Texts0.FileMsg DO
        IF msg.id = Texts0.FileMsgStore THEN Files0.WriteString(msg.r, e.data)
        ELSE
          i := 0; REPEAT Files0.Read(msg.r, e.data[i]); INC(i) UNTIL (e.data[i - 1] = 0X) OR (i = 8);
          IF e.short THEN Files0.Set(msg.r, Files0.Base(msg.r), Files0.Pos(msg.r) - 1) END;
          Console.String("loaded "); Console.String(e.data); Console.String(" at "); Console.Int(msg.pos, 0); Console.Ln
        END
      END
    END
  END
END Handle;

PROCEDURE NewElem*;
  VAR e: Elem;
BEGIN NEW(e); e.handle := Handle; e.short := FALSE; Texts0.new := e
END NewElem;

(* An element allocation command whose handler reads one byte too few *)
PROCEDURE ShortElem*;
BEGIN NewElem; Texts0.new(Elem).short := TRUE
END ShortElem;

PROCEDURE Boom*;
BEGIN Console.String("Boom ran"); Console.Ln
END Boom;

PROCEDURE Make(data: ARRAY OF CHAR): Elem;
  VAR e: Elem;
BEGIN NEW(e); e.handle := Handle; COPY(data, e.data); e.W := 7; e.H := -7; RETURN e
END Make;

(* The path of a fixture in the directory texts of the environment's FIXTURES_DIR *)
PROCEDURE Fixture(name: ARRAY OF CHAR; VAR path: ARRAY OF CHAR);
BEGIN
  path[0] := 0X; Args.GetEnv("FIXTURES_DIR", path); Strings.Append("/texts/", path); Strings.Append(name, path)
END Fixture;

PROCEDURE Digit(v: INTEGER);
BEGIN
  IF v < 10 THEN Console.Char(CHR(v + 30H)) ELSE Console.Char(CHR(v + 37H)) END
END Digit;

(* The bytes of a file: printable ones as they are, the others in hexadecimal *)
PROCEDURE Dump(name: ARRAY OF CHAR);
  VAR f: Files0.File; r: Files0.Rider; ch: CHAR; i: LONGINT;
BEGIN
  f := Files0.Old(name); i := 0;
  WHILE name[i] # 0X DO INC(i) END;
  WHILE (i > 0) & (name[i - 1] # "/") DO DEC(i) END;
  WHILE name[i] # 0X DO Console.Char(name[i]); INC(i) END;
  IF f = NIL THEN Console.String(" missing")
  ELSE
    Files0.Set(r, f, 0); Console.Char(" "); Console.Int(Files0.Length(f), 0); Console.Char(":");
    FOR i := 1 TO Files0.Length(f) DO
      Files0.Read(r, ch);
      IF (ch > " ") & (ch < "~") THEN Console.Char(ch) ELSE Console.Char(" "); Digit(ORD(ch) DIV 16); Digit(ORD(ch) MOD 16) END
    END
  END;
  Console.Ln
END Dump;

PROCEDURE Same(a, b: ARRAY OF CHAR);
  VAR f, g: Files0.File; r, s: Files0.Rider; x, y: CHAR; i: LONGINT;
BEGIN
  f := Files0.Old(a); g := Files0.Old(b); Console.String(a); Console.Char(" "); Console.String(b);
  IF Files0.Length(f) # Files0.Length(g) THEN Console.String(" differ in length")
  ELSE
    Files0.Set(r, f, 0); Files0.Set(s, g, 0); i := 0;
    REPEAT Files0.Read(r, x); Files0.Read(s, y); INC(i) UNTIL (x # y) OR (i > Files0.Length(f));
    IF x = y THEN Console.String(" same") ELSE Console.String(" differ at "); Console.Int(i - 1, 0) END
  END;
  Console.Ln
END Same;

PROCEDURE Rest(VAR r: Files0.Rider);
  VAR s: ARRAY 8 OF CHAR;
BEGIN
  Files0.ReadString(r, s); Console.String("rest "); Console.String(s); Console.Ln
END Rest;

PROCEDURE Show(T: Texts0.Text);
  VAR R: Texts0.Reader; ch: CHAR;
BEGIN
  Texts0.OpenReader(R, T, 0); Texts0.Read(R, ch); Console.Int(T.len, 0); Console.String(" '");
  WHILE ~R.eot DO
    IF R.elem # NIL THEN
      Console.Char("[");
      IF R.elem IS Elem THEN Console.String(R.elem(Elem).data) ELSE Console.String("alien") END;
      Console.Char(" "); Console.Int(R.elem.W, 0); Console.Char(" "); Console.Int(R.elem.H, 0); Console.Char("]")
    ELSIF ch = 0DX THEN Console.Char("|")
    ELSIF ch = 0AX THEN Console.Char("~")
    ELSE Console.Char(ch)
    END;
    Console.Char("{"); Console.Int(R.col, 0); Console.Char("}");
    Texts0.Read(R, ch)
  END;
  Console.Char("'"); Console.Ln
END Show;

PROCEDURE Put(name, s: ARRAY OF CHAR);
  VAR f: Files0.File; r: Files0.Rider; i: INTEGER;
BEGIN
  f := Files0.New(name); Files0.Set(r, f, 0); i := 0;
  WHILE s[i] # 0X DO
    IF s[i] = "|" THEN Files0.Write(r, 0DX) ELSIF s[i] = "~" THEN Files0.Write(r, 0AX) ELSE Files0.Write(r, s[i]) END;
    INC(i)
  END;
  Files0.Register(f)
END Put;

BEGIN
  NEW(T); NEW(U);
  (* an empty text is 11 bytes; a plain file gets one run record of 24 bytes *)
  Texts0.Open(T, "missing"); Texts0.Close(T, "empty.out"); Dump("empty.out");
  Put("plain.txt", "a~b|~c||~d|"); Texts0.Open(T, "plain.txt"); Show(T); Texts0.Close(T, "plain.out");
  Dump("plain.out"); Texts0.Open(U, "plain.out"); Show(U);
  (* a block of unknown elements is stored back byte for byte *)
  Fixture("block.txt", path); Texts0.Open(T, path); Texts0.Close(T, "block.out"); Dump(path); Dump("block.out");
  (* aliens stored under an empty module name, with no names or with a name of 31 characters *)
  Fixture("block-aliens.txt", path); Texts0.Open(T, path); Texts0.Close(T, "aliens.out"); Dump(path); Dump("aliens.out");
  Fixture("document.txt", path); Texts0.Open(T, path); Texts0.Close(T, "document.out"); Dump("document.out");
  (* elements of kinds that may be loaded, one not to be stored, unknown ones *)
  Texts0.OpenWriter(W); dfl := W.fnt; Fixture("block.txt", path); Texts0.Open(T, path); Texts0.OpenReader(R, T, 5);
  Texts0.Read(R, ch); Texts0.SetFont(W, R.fnt); Texts0.SetColor(W, 3);
  Texts0.WriteString(W, "x"); Texts0.WriteElem(W, Make("one")); Texts0.WriteElem(W, Make("-"));
  Texts0.SetFont(W, dfl); Texts0.WriteString(W, "yz"); Texts0.WriteElem(W, Make("two"));
  Texts0.WriteElem(W, Make("boom")); Texts0.WriteElem(W, Make("short")); Texts0.WriteElem(W, Make("three"));
  Texts0.WriteLn(W); Texts0.Append(T, W.buf); Show(T);
  Texts0.Close(T, "mixed.out"); Dump("mixed.out");
  Texts0.Open(U, "mixed.out"); Show(U);
  Texts0.AllowElem("TextsStore", "NewElem"); Texts0.AllowElem("TextsStore", "ShortElem");
  Texts0.Open(U, "mixed.out"); Show(U);
  Texts0.AllowElem("TextsStore", "Boom"); Texts0.Open(U, "mixed.out"); Show(U);
  Texts0.Close(U, "mixed2.out"); Same("mixed.out", "mixed2.out");
  (* the previous file is kept as the backup *)
  Texts0.Open(T, "plain.txt"); Texts0.Close(T, "mixed.out"); Same("mixed.out", "plain.out");
  Same("mixed.out.Bak", "mixed2.out"); Dump("empty.out.Bak");
  (* a block inside a file, with and without its tag, and the rider after it *)
  f := Files0.New("embedded.out"); Files0.Set(r, f, 0); Files0.WriteString(r, "HEAD");
  Texts0.Open(T, "mixed2.out"); Texts0.Store(r, T); Files0.Write(r, 01X); Files0.Write(r, 0F0X);
  Texts0.Store(r, T); Files0.WriteString(r, "TAIL"); Files0.Register(f);
  Files0.Set(r, f, 5); Texts0.Load(r, U); Show(U); Texts0.Load(r, U); Show(U); Rest(r);
  Fixture("bad-piece-length.txt", path); f := Files0.Old(path); Files0.Set(r, f, 2); Texts0.Load(r, U); Show(U); Rest(r)
END TextsStore.
