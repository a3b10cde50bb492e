MODULE Texts0; (* texts as rings of pieces and elements: editing, readers, scanner, writer, stored forms *)

IMPORT SYSTEM, Files0, Modules, Reals;

CONST
  FileMsgLoad* = 0; FileMsgStore* = 1;

  ScanClassInvalid* = 0; ScanClassName* = 1; ScanClassString* = 2; ScanClassInteger* = 3;
  ScanClassReal* = 4; ScanClassLongReal* = 5; ScanClassCharacter* = 6;

  EEXIST = 17; (* errno of a name that exists already *)
  TAB = 09X; LF = 0AX; CR = 0DX; ElemChar = 1CX;
  TrapScanExponent = 40; TrapLibrary = 99;
  HeadLen = MAX(LONGINT); (* a reader on the head of a text never leaves it *)
  NameLen = 32; (* font, module and command names: 31 characters and 0X *)
  MaxFont = 31; MaxElemKind = 63; (* numbers a text block can refer to *)
  MaxKinds = 64; (* element kinds that loading may create *)
  MaxExponent = 10000; (* beyond every limit: larger exponents stop growing *)
  BlockTag = 0F0X; BlockVersion = 01X; DocTag = 0F7X; DocVersion = 07X;
  CopyBlock = 1024;

TYPE
  FontsFont* = POINTER TO FontDesc;
  FontDesc = RECORD
    name: ARRAY NameLen OF CHAR
  END;

  Run = POINTER TO RunDesc;
  RunDesc = RECORD
    prev, next: Run;
    len: LONGINT;
    fnt: FontsFont;
    col, voff: SHORTINT;
    ascii: BOOLEAN (* piece of a plain file or document: its line ends are LF or CR LF *)
  END;

  Piece = POINTER TO PieceDesc;
  PieceDesc = RECORD (RunDesc)
    file: Files0.File;
    org: LONGINT (* the piece is the bytes [org, org + len) of file *)
  END;

  ElemMsg* = RECORD END;

  Elem* = POINTER TO ElemDesc;
  Text* = POINTER TO TextDesc;
  Handler* = PROCEDURE (e: Elem; VAR msg: ElemMsg);

  ElemDesc* = RECORD (RunDesc)
    W*, H*: LONGINT;
    handle*: Handler;
    base: Text (* NIL while the element lies in a buffer *)
  END;

  FileMsg* = RECORD (ElemMsg)
    id*: INTEGER;
    pos*: LONGINT;
    r*: Files0.Rider
  END;

  CopyMsg* = RECORD (ElemMsg)
    e*: Elem
  END;

  IdentifyMsg* = RECORD (ElemMsg)
    mod*, proc*: ARRAY NameLen OF CHAR
  END;

  Buffer* = POINTER TO BufDesc;
  BufDesc* = RECORD
    len*: LONGINT;
    head: Run
  END;

  (* cache.next is a run of the text, or the head, whose first position is corg *)
  TextDesc* = RECORD
    len*: LONGINT;
    head, cache: Run;
    corg: LONGINT
  END;

  Reader* = RECORD
    eot*: BOOLEAN;
    fnt*: FontsFont;
    col*, voff*: SHORTINT;
    elem*: Elem;
    rider: Files0.Rider;
    run: Run; (* holds the next position, org + off *)
    org, off: LONGINT
  END;

  Scanner* = RECORD (Reader)
    nextCh*: CHAR;
    line*, class*: INTEGER;
    i*: LONGINT;
    x*: REAL;
    y*: LONGREAL;
    c*: CHAR;
    len*: SHORTINT;
    s*: ARRAY 64 OF CHAR
  END;

  Writer* = RECORD
    buf*: Buffer;
    fnt*: FontsFont;
    col*, voff*: SHORTINT;
    rider: Files0.Rider;
    file: Files0.File
  END;

  (* an element that no allowed command could load: its data stay in file *)
  Alien = POINTER TO RECORD (ElemDesc)
    file: Files0.File;
    org, span: LONGINT;
    mod, proc: ARRAY NameLen OF CHAR
  END;

  Name = ARRAY NameLen OF CHAR;

  Kind = RECORD
    mod, proc: Name
  END;

VAR
  new*: Elem;
  del: Buffer;
  FontsDefault: FontsFont;
  kinds: ARRAY MaxKinds OF Kind; (* element-allocation commands that loading may call *)
  nofKinds: INTEGER;

PROCEDURE -includeErrno "#include <errno.h>";
PROCEDURE -includeUnistd "#include <unistd.h>";
PROCEDURE -link(old, new: ARRAY OF CHAR): LONGINT "(LONGINT)link((char *)old, (char *)new)";
PROCEDURE -errno(): LONGINT "(LONGINT)errno";

(* Halts with an index trap when s holds no 0X, before the name is copied or handed on. *)
PROCEDURE CheckTerminated(VAR s: ARRAY OF CHAR);
  VAR i: LONGINT;
BEGIN
  i := 0;
  WHILE s[i] # 0X DO INC(i) END
END CheckTerminated;

(* Fonts *)

PROCEDURE FontsThis(name: ARRAY OF CHAR): FontsFont;
  VAR f: FontsFont;
BEGIN
  NEW(f); COPY(name, f.name); RETURN f
END FontsThis;

PROCEDURE SameFont(a, b: FontsFont): BOOLEAN;
BEGIN
  RETURN (a = b) OR (a # NIL) & (b # NIL) & (a.name = b.name)
END SameFont;

(* The ring *)

PROCEDURE NewHead(len: LONGINT; col: SHORTINT): Run;
  VAR h: Run;
BEGIN
  NEW(h); h.prev := h; h.next := h; h.len := len; h.fnt := NIL; h.col := col; h.voff := 0;
  h.ascii := FALSE;
  RETURN h
END NewHead;

PROCEDURE LinkAfter(u, v: Run);
BEGIN
  v.prev := u; v.next := u.next; u.next.prev := v; u.next := v
END LinkAfter;

PROCEDURE Find(T: Text; VAR pos: LONGINT; VAR u: Run; VAR org, off: LONGINT);
  VAR m: LONGINT;
BEGIN
  IF pos < 0 THEN pos := 0 END;
  IF pos >= T.len THEN
    pos := T.len; u := T.head; org := T.len; off := 0; T.cache := T.head; T.corg := 0
  ELSE
    u := T.cache.next; m := pos - T.corg;
    IF pos >= T.corg THEN
      WHILE u.len <= m DO DEC(m, u.len); u := u.next END
    ELSE
      WHILE m < 0 DO u := u.prev; INC(m, u.len) END
    END;
    org := pos - m; off := m; T.cache := u.prev; T.corg := org
  END
END Find;

PROCEDURE ClonePiece(p: Piece): Piece;
  VAR q: Piece;
BEGIN
  NEW(q); q^ := p^; RETURN q
END ClonePiece;

(* Afterwards u ends at the offset off of u and un begins there. *)
PROCEDURE Split(off: LONGINT; VAR u, un: Run);
  VAR p: Piece;
BEGIN
  IF off = 0 THEN un := u; u := un.prev
  ELSIF off >= u.len THEN un := u.next
  ELSE
    p := ClonePiece(u(Piece)); INC(p.org, off); DEC(p.len, off); u.len := off;
    LinkAfter(u, p); un := p
  END
END Split;

(* Joins v into u when v continues u; then v is the run after the absorbed one.
   The caller relinks u and v. *)
PROCEDURE Merge(T: Text; u: Run; VAR v: Run);
BEGIN
  IF (u IS Piece) & (v IS Piece) & SameFont(u.fnt, v.fnt) & (u.col = v.col) & (u.voff = v.voff)
      & (u.ascii = v.ascii) & (u(Piece).file = v(Piece).file)
      & (u(Piece).org + u.len = v(Piece).org) THEN
    IF T.cache = u THEN INC(T.corg, v.len)
    ELSIF T.cache = v THEN T.cache := T.head; T.corg := 0
    END;
    INC(u.len, v.len); v := v.next
  END
END Merge;

(* Links the chain v .. w before un; its elements get base. *)
PROCEDURE Splice(un, v, w: Run; base: Text);
  VAR u: Run;
BEGIN
  IF v # w.next THEN
    u := un.prev; u.next := v; v.prev := u; un.prev := w; w.next := un;
    REPEAT
      IF v IS Elem THEN v(Elem).base := base END;
      v := v.next
    UNTIL v = un
  END
END Splice;

PROCEDURE Clamp(T: Text; VAR beg, end: LONGINT);
BEGIN
  IF beg < 0 THEN beg := 0 END;
  IF beg > T.len THEN beg := T.len END;
  IF end < beg THEN end := beg END;
  IF end > T.len THEN end := T.len END
END Clamp;

(* Elements *)

PROCEDURE CopyElem*(SE, DE: Elem);
BEGIN
  DE.len := SE.len; DE.fnt := SE.fnt; DE.col := SE.col; DE.voff := SE.voff;
  DE.W := SE.W; DE.H := SE.H; DE.handle := SE.handle
END CopyElem;

PROCEDURE ElemBase*(E: Elem): Text;
BEGIN
  RETURN E.base
END ElemBase;

PROCEDURE ElemPos*(E: Elem): LONGINT;
  VAR u: Run; pos: LONGINT;
BEGIN
  u := E.base.head.next; pos := 0;
  WHILE u # E DO INC(pos, u.len); u := u.next END;
  RETURN pos
END ElemPos;

(* A handler that answers a copy message with no copy breaks the protocol. *)
PROCEDURE CloneElem(e: Elem): Elem;
  VAR msg: CopyMsg;
BEGIN
  msg.e := NIL; e.handle(e, msg);
  IF msg.e = NIL THEN HALT(TrapLibrary) END;
  msg.e.len := 1; msg.e.base := NIL;
  RETURN msg.e
END CloneElem;

PROCEDURE CopyBytes(VAR from, to: Files0.Rider; n: LONGINT);
  VAR block: ARRAY CopyBlock OF CHAR; k: LONGINT;
BEGIN
  WHILE n > 0 DO
    k := n; IF k > CopyBlock THEN k := CopyBlock END;
    Files0.ReadBytes(from, block, k); Files0.WriteBytes(to, block, k); DEC(n, k)
  END
END CopyBytes;

PROCEDURE HandleAlien(E: Elem; VAR msg: ElemMsg);
  VAR a: Alien; r: Files0.Rider;
BEGIN
  WITH E: Alien DO
    IF msg IS CopyMsg THEN
      NEW(a); CopyElem(E, a); a.file := E.file; a.org := E.org; a.span := E.span;
      a.mod := E.mod; a.proc := E.proc; msg(CopyMsg).e := a
    ELSIF msg IS IdentifyMsg THEN
      COPY(E.mod, msg(IdentifyMsg).mod); COPY(E.proc, msg(IdentifyMsg).proc)
    ELSIF msg IS FileMsg THEN
      IF msg(FileMsg).id = FileMsgStore THEN
        Files0.Set(r, E.file, E.org); CopyBytes(r, msg(FileMsg).r, E.span)
      END
    END
  END
END HandleAlien;

PROCEDURE Allowed(VAR mod, proc: Name): BOOLEAN;
  VAR k: INTEGER;
BEGIN
  k := 0;
  WHILE (k < nofKinds) & ((kinds[k].mod # mod) OR (kinds[k].proc # proc)) DO INC(k) END;
  RETURN k < nofKinds
END Allowed;

(* mod.proc becomes an element-allocation command: loading a text calls it for the
   elements stored under these names. No other command is ever called by loading. *)
PROCEDURE AllowElem*(mod, proc: ARRAY OF CHAR);
  VAR m, p: Name;
BEGIN
  CheckTerminated(mod); CheckTerminated(proc);
  COPY(mod, m); COPY(proc, p);
  IF ~Allowed(m, p) THEN
    IF nofKinds = MaxKinds THEN HALT(TrapLibrary) END;
    kinds[nofKinds].mod := m; kinds[nofKinds].proc := p; INC(nofKinds)
  END
END AllowElem;

(* Buffers and editing *)

PROCEDURE OpenBuf*(B: Buffer);
BEGIN
  B.head := NewHead(0, 0); B.len := 0
END OpenBuf;

PROCEDURE EmptyBuf(B: Buffer);
BEGIN
  B.head.next := B.head; B.head.prev := B.head; B.len := 0
END EmptyBuf;

(* Appends a copy of the runs SB holds at the call, so that SB may be DB. *)
PROCEDURE Copy*(SB, DB: Buffer);
  VAR u, v, w, last: Run;
BEGIN
  u := SB.head; last := SB.head.prev; w := DB.head.prev;
  WHILE u # last DO
    u := u.next;
    IF u IS Piece THEN v := ClonePiece(u(Piece)) ELSE v := CloneElem(u(Elem)) END;
    LinkAfter(w, v); w := v
  END;
  INC(DB.len, SB.len)
END Copy;

PROCEDURE Recall*(VAR B: Buffer);
BEGIN
  B := del; del := NIL
END Recall;

PROCEDURE Save*(T: Text; beg, end: LONGINT; B: Buffer);
  VAR u, v, w, c: Run; p: Piece; org, ud, vd: LONGINT;
BEGIN
  Clamp(T, beg, end);
  Find(T, beg, u, org, ud); Find(T, end, v, org, vd);
  w := B.head.prev;
  WHILE u # v DO
    IF u IS Piece THEN
      p := ClonePiece(u(Piece)); DEC(p.len, ud); INC(p.org, ud); c := p
    ELSE
      c := CloneElem(u(Elem))
    END;
    LinkAfter(w, c); w := c; u := u.next; ud := 0
  END;
  IF vd > ud THEN
    p := ClonePiece(v(Piece)); p.len := vd - ud; INC(p.org, ud); LinkAfter(w, p)
  END;
  INC(B.len, end - beg)
END Save;

PROCEDURE Insert*(T: Text; pos: LONGINT; B: Buffer);
  VAR u, un, v: Run; org, off, len: LONGINT;
BEGIN
  Find(T, pos, u, org, off); Split(off, u, un);
  len := B.len; v := B.head.next;
  Merge(T, u, v); Splice(un, v, B.head.prev, T);
  INC(T.len, len); EmptyBuf(B)
END Insert;

PROCEDURE Append*(T: Text; B: Buffer);
  VAR v: Run; len: LONGINT;
BEGIN
  len := B.len; v := B.head.next;
  Merge(T, T.head.prev, v); Splice(T.head, v, B.head.prev, T);
  INC(T.len, len); EmptyBuf(B)
END Append;

(* Splits T at beg and end: u ends at beg, un begins there, v ends at end, vn begins there.
   The cache stays outside the stretch. *)
PROCEDURE SplitStretch(T: Text; VAR beg, end: LONGINT; VAR u, un, v, vn: Run);
  VAR cache: Run; corg, org, off: LONGINT;
BEGIN
  Clamp(T, beg, end);
  Find(T, beg, u, org, off); Split(off, u, un);
  cache := T.cache; corg := T.corg;
  Find(T, end, v, org, off); Split(off, v, vn);
  T.cache := cache; T.corg := corg
END SplitStretch;

PROCEDURE Delete*(T: Text; beg, end: LONGINT);
  VAR u, un, v, vn: Run;
BEGIN
  SplitStretch(T, beg, end, u, un, v, vn);
  NEW(del); OpenBuf(del); del.len := end - beg;
  Splice(del.head, un, v, NIL);
  Merge(T, u, vn); u.next := vn; vn.prev := u;
  DEC(T.len, end - beg)
END Delete;

PROCEDURE ChangeLooks*(T: Text; beg, end: LONGINT; sel: SET; fnt: FontsFont; col, voff: SHORTINT);
  VAR u, un, v, vn: Run;
BEGIN
  SplitStretch(T, beg, end, u, un, v, vn);
  WHILE un # vn DO
    IF (0 IN sel) & (fnt # NIL) THEN un.fnt := fnt END;
    IF 1 IN sel THEN un.col := col END;
    IF 2 IN sel THEN un.voff := voff END;
    Merge(T, u, un);
    IF u.next = un THEN u := un; un := un.next
    ELSE u.next := un; un.prev := u
    END
  END;
  Merge(T, u, un); u.next := un; un.prev := u
END ChangeLooks;

(* Reader *)

PROCEDURE SetRider(VAR R: Reader);
BEGIN
  IF R.run IS Piece THEN Files0.Set(R.rider, R.run(Piece).file, R.run(Piece).org + R.off) END
END SetRider;

PROCEDURE OpenReader*(VAR R: Reader; T: Text; pos: LONGINT);
BEGIN
  Find(T, pos, R.run, R.org, R.off); R.eot := FALSE; SetRider(R)
END OpenReader;

PROCEDURE Read*(VAR R: Reader; VAR ch: CHAR);
  VAR u: Run; next: CHAR; back: LONGINT;
BEGIN
  u := R.run; R.fnt := u.fnt; R.col := u.col; R.voff := u.voff;
  IF u IS Piece THEN
    INC(R.off); Files0.Read(R.rider, ch); R.elem := NIL;
    IF u.ascii THEN
      IF ch = LF THEN ch := CR
      ELSIF (ch = CR) & (R.off < u.len) THEN
        back := Files0.Pos(R.rider); Files0.Read(R.rider, next);
        IF next = LF THEN INC(R.off) ELSE Files0.Set(R.rider, u(Piece).file, back) END
      END
    END
  ELSIF u IS Elem THEN
    INC(R.off); ch := ElemChar; R.elem := u(Elem)
  ELSE
    IF R.off < HeadLen - 1 THEN INC(R.off) END;
    ch := 0X; R.elem := NIL; R.eot := TRUE
  END;
  IF R.off = u.len THEN
    INC(R.org, u.len); R.run := u.next; R.off := 0; SetRider(R)
  END
END Read;

PROCEDURE ReadElem*(VAR R: Reader);
  VAR u: Run;
BEGIN
  u := R.run;
  WHILE u IS Piece DO INC(R.org, u.len); u := u.next END;
  IF u IS Elem THEN
    R.run := u.next; INC(R.org); R.off := 0;
    R.fnt := u.fnt; R.col := u.col; R.voff := u.voff; R.elem := u(Elem); SetRider(R)
  ELSE
    R.eot := TRUE; R.elem := NIL
  END
END ReadElem;

PROCEDURE ReadPrevElem*(VAR R: Reader);
  VAR u: Run;
BEGIN
  u := R.run.prev;
  WHILE u IS Piece DO DEC(R.org, u.len); u := u.prev END;
  IF u IS Elem THEN
    R.run := u; DEC(R.org); R.off := 0;
    R.fnt := u.fnt; R.col := u.col; R.voff := u.voff; R.elem := u(Elem)
  ELSE
    R.eot := TRUE; R.elem := NIL
  END
END ReadPrevElem;

PROCEDURE Pos*(VAR R: Reader): LONGINT;
BEGIN
  RETURN R.org + R.off
END Pos;

(* Scanner *)

PROCEDURE OpenScanner*(VAR S: Scanner; T: Text; pos: LONGINT);
BEGIN
  OpenReader(S, T, pos); S.line := 0; S.nextCh := " "
END OpenScanner;

(* ch with bits 5 and 7 cleared: capital letters stay, small ones become capitals *)
PROCEDURE Cap(ch: CHAR): INTEGER;
  VAR v: INTEGER;
BEGIN
  v := ORD(ch) MOD 128;
  IF v DIV 32 MOD 2 = 1 THEN DEC(v, 32) END;
  RETURN v
END Cap;

PROCEDURE StartsName(ch: CHAR): BOOLEAN;
BEGIN
  RETURN (Cap(ch) >= 41H) & (Cap(ch) <= 5AH) OR (ch = "/") OR (ch = ".")
END StartsName;

PROCEDURE ContinuesName(ch: CHAR): BOOLEAN;
BEGIN
  RETURN ((Cap(ch) <= 5AH) OR (ch = "_")) & ((Cap(ch) > 40H) OR (ch <= "9"))
    & ((ch > "/") OR (ch = ".") OR (ch = "/"))
END ContinuesName;

PROCEDURE IsDigit(ch: CHAR): BOOLEAN;
BEGIN
  RETURN (ch >= "0") & (ch <= "9")
END IsDigit;

PROCEDURE ScanName(VAR S: Scanner; VAR ch: CHAR);
  VAR i: INTEGER;
BEGIN
  i := 0;
  REPEAT S.s[i] := ch; INC(i); Read(S, ch) UNTIL ~ContinuesName(ch) OR (i = 63);
  S.s[i] := 0X; S.len := SHORT(i); S.class := ScanClassName
END ScanName;

PROCEDURE ScanString(VAR S: Scanner; VAR ch: CHAR);
  VAR i: INTEGER;
BEGIN
  i := 0; Read(S, ch);
  WHILE (ch # 22X) & (ch >= " ") & (i < 63) DO S.s[i] := ch; INC(i); Read(S, ch) END;
  S.s[i] := 0X; S.len := SHORT(i + 1); Read(S, ch); S.class := ScanClassString
END ScanString;

(* The exponent after its letter; one that exceeds every limit stays above them. *)
PROCEDURE ReadScaleFactor(VAR S: Scanner; VAR ch: CHAR; VAR e: LONGINT; VAR negative: BOOLEAN);
BEGIN
  Read(S, ch); negative := ch = "-";
  IF (ch = "-") OR (ch = "+") THEN Read(S, ch) END;
  e := 0;
  WHILE IsDigit(ch) DO
    IF e < MaxExponent THEN e := e * 10 + ORD(ch) - 30H END;
    Read(S, ch)
  END
END ReadScaleFactor;

(* Reads the exponent after its letter into point, at most limit in size: a positive one
   beyond halts; FALSE for a negative one beyond, which makes the number 0. *)
PROCEDURE ScaleFactor(VAR S: Scanner; VAR ch: CHAR; limit: LONGINT; VAR point: LONGINT): BOOLEAN;
  VAR e: LONGINT; negExp: BOOLEAN;
BEGIN
  ReadScaleFactor(S, ch, e, negExp);
  IF ~negExp & (e > limit) THEN HALT(TrapScanExponent) END;
  IF negExp THEN DEC(point, e) ELSE INC(point, e) END;
  RETURN e <= limit
END ScaleFactor;

(* The value is collected digit by digit: as an integer in decimal and in hexadecimal, on
   32 bits with wrap-around (the last 8 hexadecimal digits count), and as the decimal digits
   of a real number, D * 10^point with D the integer of d[0..n - 1]. A real number is the
   REAL or LONGREAL nearest to it. *)
PROCEDURE ScanNumber(VAR S: Scanner; VAR ch: CHAR);
  CONST
    maxDigits = 780; (* more than any halfway point between two LONGREALs has *)
    maxPoint = 100000; (* beyond every limit: point stops growing *)
  VAR v, dec, hex, n, point: LONGINT; x: REAL; y: LONGREAL; d: ARRAY maxDigits + 2 OF CHAR;
    negative, hexDigit, dropped, inRange: BOOLEAN;

  (* An integer digit v, 0..15: one of 10 or more carries into the digits before it. *)
  PROCEDURE IntegerDigit(v: LONGINT);
    VAR i: LONGINT;
  BEGIN
    IF n < maxDigits THEN
      IF (n > 0) OR (v > 0) THEN
        d[n] := CHR(v MOD 10 + 30H); INC(n);
        IF v >= 10 THEN
          i := n - 2;
          WHILE (i >= 0) & (d[i] = "9") DO d[i] := "0"; DEC(i) END;
          IF i >= 0 THEN d[i] := CHR(ORD(d[i]) + 1)
          ELSE
            FOR i := n TO 1 BY -1 DO d[i] := d[i - 1] END;
            d[0] := "1"; INC(n)
          END
        END
      END
    ELSE
      IF point < maxPoint THEN INC(point) END;
      dropped := dropped OR (v > 0)
    END
  END IntegerDigit;

  (* A digit v after the point, 0..9. *)
  PROCEDURE FractionDigit(v: LONGINT);
  BEGIN
    IF n < maxDigits THEN
      IF (n > 0) OR (v > 0) THEN d[n] := CHR(v + 30H); INC(n) END;
      IF point > -maxPoint THEN DEC(point) END
    ELSE
      dropped := dropped OR (v > 0)
    END
  END FractionDigit;

BEGIN
  negative := ch = "-";
  IF negative THEN Read(S, ch) END;
  IF ~IsDigit(ch) THEN
    S.class := ScanClassCharacter;
    IF negative THEN S.c := "-" ELSE S.c := ch; Read(S, ch) END
  ELSE
    dec := 0; hex := 0; n := 0; point := 0; hexDigit := FALSE; dropped := FALSE;
    LOOP
      IF IsDigit(ch) THEN v := ORD(ch) - 30H
      ELSIF (ch >= "A") & (ch <= "F") THEN v := ORD(ch) - 37H; hexDigit := TRUE
      ELSIF (ch >= "a") & (ch <= "f") THEN v := ORD(ch) - 57H; hexDigit := TRUE
      ELSE EXIT
      END;
      dec := dec * 10 + v; hex := hex * 16 + v; IntegerDigit(v);
      Read(S, ch)
    END;
    IF ch = "H" THEN
      Read(S, ch);
      IF negative THEN hex := -hex END;
      S.i := hex; S.class := ScanClassInteger
    ELSIF ch = "." THEN
      Read(S, ch);
      WHILE IsDigit(ch) DO FractionDigit(ORD(ch) - 30H); Read(S, ch) END;
      IF dropped THEN d[n] := "1"; INC(n); DEC(point) END; (* stands for the digits dropped *)
      IF n = 0 THEN d[0] := "0"; n := 1 END;
      IF ch = "D" THEN
        inRange := ScaleFactor(S, ch, 308, point);
        IF inRange THEN y := Reals.ValueL(d, n, point) ELSE y := 0.0 END;
        IF negative THEN y := -y END;
        S.y := y; S.class := ScanClassLongReal
      ELSE
        inRange := (ch # "E") OR ScaleFactor(S, ch, 38, point);
        IF inRange THEN x := Reals.Value(d, n, point) ELSE x := 0.0 END;
        IF negative THEN x := -x END;
        S.x := x; S.class := ScanClassReal
      END;
      IF hexDigit THEN S.class := ScanClassInvalid END
    ELSE
      IF negative THEN dec := -dec END;
      S.i := dec;
      IF hexDigit THEN S.class := ScanClassInvalid ELSE S.class := ScanClassInteger END
    END
  END
END ScanNumber;

PROCEDURE Scan*(VAR S: Scanner);
  VAR ch: CHAR;
BEGIN
  ch := S.nextCh;
  WHILE (ch = CR) OR (ch = " ") OR (ch = TAB) DO
    IF ch = CR THEN INC(S.line) END;
    Read(S, ch)
  END;
  IF StartsName(ch) THEN ScanName(S, ch)
  ELSIF ch = 22X THEN ScanString(S, ch)
  ELSE ScanNumber(S, ch)
  END;
  S.nextCh := ch
END Scan;

(* Writer *)

PROCEDURE OpenWriter*(VAR W: Writer);
BEGIN
  NEW(W.buf); OpenBuf(W.buf); W.fnt := FontsDefault; W.col := 15; W.voff := 0;
  W.file := Files0.New(""); Files0.Set(W.rider, W.file, 0)
END OpenWriter;

PROCEDURE SetFont*(VAR W: Writer; fnt: FontsFont);
BEGIN
  W.fnt := fnt
END SetFont;

PROCEDURE SetColor*(VAR W: Writer; col: SHORTINT);
BEGIN
  W.col := col
END SetColor;

PROCEDURE SetOffset*(VAR W: Writer; voff: SHORTINT);
BEGIN
  W.voff := voff
END SetOffset;

PROCEDURE Write*(VAR W: Writer; ch: CHAR);
  VAR last: Run; p: Piece; len: LONGINT;
BEGIN
  Files0.Write(W.rider, ch); INC(W.buf.len);
  last := W.buf.head.prev; len := Files0.Length(W.file);
  IF (last IS Piece) & (last(Piece).file = W.file) & (last(Piece).org + last.len = len - 1)
      & SameFont(last.fnt, W.fnt) & (last.col = W.col) & (last.voff = W.voff) & ~last.ascii THEN
    INC(last.len)
  ELSE
    NEW(p); p.len := 1; p.fnt := W.fnt; p.col := W.col; p.voff := W.voff; p.ascii := FALSE;
    p.file := W.file; p.org := len - 1; LinkAfter(last, p)
  END
END Write;

PROCEDURE WriteElem*(VAR W: Writer; e: Elem);
BEGIN
  IF e.base # NIL THEN HALT(TrapLibrary) END;
  INC(W.buf.len); e.len := 1; e.fnt := W.fnt; e.col := W.col; e.voff := W.voff;
  LinkAfter(W.buf.head.prev, e)
END WriteElem;

PROCEDURE WriteLn*(VAR W: Writer);
BEGIN
  Write(W, CR)
END WriteLn;

(* Ends at the first control character or at the end of the array. *)
PROCEDURE WriteString*(VAR W: Writer; s: ARRAY OF CHAR);
  VAR i: LONGINT;
BEGIN
  i := 0;
  WHILE (i < LEN(s)) & (s[i] >= " ") DO Write(W, s[i]); INC(i) END
END WriteString;

PROCEDURE WriteInt*(VAR W: Writer; x, n: LONGINT);
  VAR a: ARRAY 10 OF CHAR; i: INTEGER; negative: BOOLEAN;
BEGIN
  IF n < 0 THEN n := 0 END; (* a field narrower than the number is the number's own *)
  IF x = MIN(LONGINT) THEN WriteString(W, " -2147483648")
  ELSE
    negative := x < 0;
    IF negative THEN DEC(n); x := -x END;
    i := 0;
    REPEAT a[i] := CHR(x MOD 10 + 30H); x := x DIV 10; INC(i) UNTIL x = 0;
    WHILE n > i DO Write(W, " "); DEC(n) END;
    IF negative THEN Write(W, "-") END;
    REPEAT DEC(i); Write(W, a[i]) UNTIL i = 0
  END
END WriteInt;

PROCEDURE WriteHex*(VAR W: Writer; x: LONGINT);
  VAR a: ARRAY 8 OF CHAR; i, v: INTEGER;
BEGIN
  Write(W, " ");
  FOR i := 0 TO 7 DO
    v := SHORT(x MOD 16); x := x DIV 16;
    IF v < 10 THEN a[i] := CHR(v + 30H) ELSE a[i] := CHR(v + 37H) END
  END;
  FOR i := 7 TO 0 BY -1 DO Write(W, a[i]) END
END WriteHex;

PROCEDURE Blanks(VAR W: Writer; n: LONGINT);
BEGIN
  WHILE n > 0 DO Write(W, " "); DEC(n) END
END Blanks;

(* Exponent form with "E". The digits are those of the value itself, rounded with
   halves away from zero. *)
PROCEDURE WriteReal*(VAR W: Writer; x: REAL; n: INTEGER);
  VAR e, m, i: INTEGER; d: ARRAY 9 OF CHAR;
BEGIN
  IF n < 0 THEN n := 0 END;
  e := Reals.Expo(x);
  IF e = 0 THEN
    WriteString(W, "  0");
    REPEAT Write(W, " "); DEC(n) UNTIL n <= 3
  ELSIF e = 255 THEN
    WriteString(W, " NaN"); Blanks(W, n - 4)
  ELSE
    IF n <= 9 THEN m := 3 ELSE m := n - 6 END;
    REPEAT Write(W, " "); DEC(m) UNTIL m <= 8;
    IF x < 0 THEN Write(W, "-"); x := -x ELSE Write(W, " ") END;
    Reals.Round(x, m, d, e);
    Write(W, d[m - 1]); Write(W, ".");
    FOR i := m - 2 TO 0 BY -1 DO Write(W, d[i]) END;
    Write(W, "E");
    IF e < 0 THEN Write(W, "-"); e := -e ELSE Write(W, "+") END;
    Write(W, CHR(e DIV 10 + 30H)); Write(W, CHR(e MOD 10 + 30H))
  END
END WriteReal;

(* Fixed-point form with k decimals in a field of n, the exponent estimated in double
   precision and the digits those of the value itself, rounded with halves away from zero;
   a number of ten or more integer digits gets zeros after its ninth digit. *)
PROCEDURE WriteRealFix*(VAR W: Writer; x: REAL; n, k: INTEGER);
  VAR e, i: INTEGER; z: LONGREAL; sign: CHAR; d: ARRAY 10 OF CHAR;

  PROCEDURE seq(ch: CHAR; count: LONGINT);
  BEGIN
    WHILE count > 0 DO Write(W, ch); DEC(count) END
  END seq;

  PROCEDURE dig(count: LONGINT);
  BEGIN
    WHILE count > 0 DO
      IF i > 0 THEN DEC(i); Write(W, d[i]) ELSE Write(W, "0") END;
      DEC(count)
    END
  END dig;

BEGIN
  e := Reals.Expo(x);
  IF k < 0 THEN k := 0 END;
  IF e = 0 THEN
    seq(" ", LONG(n) - k - 2); Write(W, "0"); seq(" ", LONG(k) + 1)
  ELSIF e = 255 THEN
    WriteString(W, " NaN"); seq(" ", LONG(n) - 4)
  ELSE
    e := SHORT((LONG(e) - 127) * 77 DIV 256);
    IF x < 0 THEN sign := "-"; x := -x ELSE sign := " " END;
    z := x;
    IF e >= 0 THEN z := z / Reals.TenL(e) ELSE z := Reals.TenL(-e) * z END;
    IF z >= 10.0 THEN INC(e) END;
    IF k + e > 7 THEN k := 8 - e
    ELSIF k + e < 0 THEN k := -e; x := 0.0
    END;
    INC(e); i := k + e; Reals.RoundFix(x, k, i + 1, d);
    IF d[i] # "0" THEN INC(e); INC(i) END;
    IF k < 0 THEN k := 0 END;
    IF e > 0 THEN
      seq(" ", LONG(n) - e - k - 2); Write(W, sign); dig(e); Write(W, "."); dig(k)
    ELSE
      seq(" ", LONG(n) - k - 3); Write(W, sign); Write(W, "0"); Write(W, ".");
      seq("0", -e); dig(k + e)
    END
  END
END WriteRealFix;

PROCEDURE WriteRealHex*(VAR W: Writer; x: REAL);
  VAR d: ARRAY 8 OF CHAR; i: INTEGER;
BEGIN
  Reals.ConvertH(x, d);
  FOR i := 0 TO 7 DO Write(W, d[i]) END
END WriteRealHex;

(* Exponent form with "D", the digits as in WriteReal. *)
PROCEDURE WriteLongReal*(VAR W: Writer; x: LONGREAL; n: INTEGER);
  VAR e, m, i: INTEGER; d: ARRAY 16 OF CHAR;
BEGIN
  IF n < 0 THEN n := 0 END;
  e := Reals.ExpoL(x);
  IF e = 0 THEN
    WriteString(W, "  0");
    REPEAT Write(W, " "); DEC(n) UNTIL n <= 3
  ELSIF e = 2047 THEN
    WriteString(W, " NaN"); Blanks(W, n - 4)
  ELSE
    IF n <= 10 THEN m := 3 ELSE m := n - 7 END;
    REPEAT Write(W, " "); DEC(m) UNTIL m <= 16;
    IF x < 0 THEN Write(W, "-"); x := -x ELSE Write(W, " ") END;
    Reals.Round(x, m, d, e);
    Write(W, d[m - 1]); Write(W, ".");
    FOR i := m - 2 TO 0 BY -1 DO Write(W, d[i]) END;
    Write(W, "D");
    IF e < 0 THEN Write(W, "-"); e := -e ELSE Write(W, "+") END;
    Write(W, CHR(e DIV 100 + 30H)); e := e MOD 100;
    Write(W, CHR(e DIV 10 + 30H)); Write(W, CHR(e MOD 10 + 30H))
  END
END WriteLongReal;

PROCEDURE WriteLongRealHex*(VAR W: Writer; x: LONGREAL);
  VAR d: ARRAY 16 OF CHAR; i: INTEGER;
BEGIN
  Reals.ConvertHL(x, d);
  FOR i := 0 TO 15 DO Write(W, d[i]) END
END WriteLongRealHex;

PROCEDURE WriteDate*(VAR W: Writer; t, d: LONGINT);

  PROCEDURE WritePair(ch: CHAR; v: LONGINT);
  BEGIN
    Write(W, ch); Write(W, CHR(v DIV 10 + 30H)); Write(W, CHR(v MOD 10 + 30H))
  END WritePair;

BEGIN
  WritePair(" ", d MOD 32); WritePair(".", d DIV 32 MOD 16); WritePair(".", d DIV 512 MOD 128);
  WritePair(" ", t DIV 4096 MOD 32); WritePair(":", t DIV 64 MOD 64); WritePair(":", t MOD 64)
END WriteDate;

(* Text blocks *)

(* Reads a name of at most 31 characters and its 0X; FALSE when there is no 0X in time. *)
PROCEDURE ReadName(VAR r: Files0.Rider; VAR name: Name): BOOLEAN;
  VAR i: INTEGER; ch: CHAR;
BEGIN
  i := 0; Files0.Read(r, ch);
  WHILE (ch # 0X) & (i < NameLen - 1) & ~r.eof DO name[i] := ch; INC(i); Files0.Read(r, ch) END;
  name[i] := 0X;
  RETURN (ch = 0X) & ~r.eof
END ReadName;

PROCEDURE Alienate(T: Text; f: Files0.File; W, H, org, span: LONGINT; VAR mod, proc: Name): Elem;
  VAR a: Alien;
BEGIN
  NEW(a); a.W := W; a.H := H; a.handle := HandleAlien; a.base := T;
  a.file := f; a.org := org; a.span := span; COPY(mod, a.mod); COPY(proc, a.proc);
  RETURN a
END Alienate;

(* Reads a text block whose header length is at r. A block is taken as far as its run
   records are sound: numbers within the tables and defined, names within 31 characters,
   pieces within the character area and element data within the header. r ends after the
   characters whenever the header gives their place. *)
PROCEDURE Load0(VAR r: Files0.Rider; T: Text);
  VAR
    f: Files0.File; msg: FileMsg; r2: Files0.Rider;
    fonts: ARRAY MaxFont + 1 OF FontsFont;
    mods, procs: ARRAY MaxElemKind + 1 OF Name;
    defined: ARRAY MaxElemKind + 1 OF BOOLEAN;
    hlen, org, tlen, end, limit, pos, len, flen: LONGINT;
    maxFont, maxElem, k: INTEGER; fno, col, voff: CHAR; name: Name;
    u, last: Run; p: Piece; ok: BOOLEAN;

  PROCEDURE LoadElem(span: LONGINT): Elem;
    VAR e: Elem; m: Modules.Module; cmd: Modules.Command; W, H, dataOrg: LONGINT;
      eno: CHAR; n: INTEGER;
  BEGIN
    new := NIL; Files0.ReadLInt(msg.r, W); Files0.ReadLInt(msg.r, H); Files0.Read(msg.r, eno);
    n := ORD(eno);
    IF (n < 1) OR (n > MaxElemKind) THEN RETURN NIL END;
    IF n > maxElem THEN
      maxElem := n;
      IF ~ReadName(msg.r, mods[n]) OR ~ReadName(msg.r, procs[n]) THEN RETURN NIL END;
      defined[n] := TRUE
    ELSIF ~defined[n] THEN RETURN NIL
    END;
    dataOrg := Files0.Pos(msg.r);
    IF span > limit - dataOrg THEN RETURN NIL END;
    IF Allowed(mods[n], procs[n]) THEN
      m := Modules.ThisMod(mods[n]);
      IF m # NIL THEN
        cmd := Modules.ThisCommand(m, procs[n]);
        IF cmd # NIL THEN cmd END
      END
    END;
    e := new;
    IF (e # NIL) & (e.handle # NIL) THEN
      e.W := W; e.H := H; e.base := T; msg.pos := pos - org; e.handle(e, msg);
      IF (Files0.Base(msg.r) # f) OR (Files0.Pos(msg.r) # dataOrg + span) THEN e := NIL END
    ELSE
      e := NIL
    END;
    IF e = NIL THEN
      Files0.Set(msg.r, f, dataOrg + span);
      e := Alienate(T, f, W, H, dataOrg, span, mods[n], procs[n])
    END;
    RETURN e
  END LoadElem;

BEGIN
  pos := Files0.Pos(r); f := Files0.Base(r); flen := Files0.Length(f);
  T.head := NewHead(HeadLen, 15); T.len := 0; T.cache := T.head; T.corg := 0;
  FOR k := 0 TO MaxFont DO fonts[k] := NIL END;
  FOR k := 0 TO MaxElemKind DO defined[k] := FALSE END;
  maxFont := 0; maxElem := 0;
  msg.id := FileMsgLoad; msg.r := r;
  Files0.ReadLInt(msg.r, hlen);
  ok := ~msg.r.eof & (hlen >= 11) & (hlen - 2 <= flen - pos);
  IF ok THEN
    org := pos - 2 + hlen; limit := org - 5;
    Files0.Set(r2, f, org - 4); Files0.ReadLInt(r2, tlen);
    ok := (tlen >= 0) & (tlen <= flen - org)
  END;
  IF ~ok THEN r := msg.r; RETURN END;
  end := org + tlen; pos := org; last := T.head;
  Files0.Read(msg.r, fno);
  WHILE ok & (fno # 0X) DO
    k := ORD(fno);
    IF k > MaxFont THEN ok := FALSE
    ELSIF k > maxFont THEN
      maxFont := k; ok := ReadName(msg.r, name);
      IF ok THEN fonts[k] := FontsThis(name) END
    ELSE ok := fonts[k] # NIL
    END;
    IF ok THEN
      Files0.Read(msg.r, col); Files0.Read(msg.r, voff); Files0.ReadLInt(msg.r, len);
      IF len > 0 THEN
        IF len <= end - pos THEN
          NEW(p); p.file := f; p.org := pos; p.len := len; p.ascii := FALSE; u := p
        ELSE ok := FALSE
        END
      ELSIF (len # MIN(LONGINT)) & (pos < end) THEN
        u := LoadElem(-len); ok := u # NIL;
        IF ok THEN u.len := 1 END
      ELSE ok := FALSE
      END;
      ok := ok & (Files0.Pos(msg.r) <= limit)
    END;
    IF ok THEN
      u.fnt := fonts[k]; u.col := SYSTEM.VAL(SHORTINT, col); u.voff := SYSTEM.VAL(SHORTINT, voff);
      INC(pos, u.len); LinkAfter(last, u); last := u;
      Files0.Read(msg.r, fno)
    END
  END;
  T.len := pos - org;
  Files0.Set(r, f, end)
END Load0;

PROCEDURE Load*(VAR r: Files0.Rider; T: Text);
  VAR tag: INTEGER; pos: LONGINT;
BEGIN
  pos := Files0.Pos(r); Files0.ReadInt(r, tag);
  IF tag # -4095 THEN Files0.Set(r, Files0.Base(r), pos) END;
  Load0(r, T)
END Load;

PROCEDURE Open*(T: Text; name: ARRAY OF CHAR);
  VAR f: Files0.File; r: Files0.Rider; p: Piece; tag, version: CHAR; hlen, org, len: LONGINT;
BEGIN
  CheckTerminated(name);
  f := Files0.Old(name);
  IF f = NIL THEN f := Files0.New("") END;
  Files0.Set(r, f, 0); Files0.Read(r, tag); Files0.Read(r, version);
  IF (tag = BlockTag) OR (tag = BlockVersion) & (version = BlockTag) THEN
    Load0(r, T)
  ELSE
    T.head := NewHead(HeadLen, 15); T.cache := T.head; T.corg := 0;
    len := Files0.Length(f); org := 0;
    IF (tag = DocTag) & (version = DocVersion) THEN
      Files0.Set(r, f, 28); Files0.ReadLInt(r, hlen);
      IF (hlen >= 0) & (hlen <= len - 26) THEN
        Files0.Set(r, f, hlen + 22); org := hlen + 26; Files0.ReadLInt(r, len);
        IF len > Files0.Length(f) - org THEN len := Files0.Length(f) - org END
      ELSE len := 0
      END
    END;
    IF len > 0 THEN
      NEW(p); p.len := len; p.fnt := FontsDefault; p.col := 15; p.voff := 0; p.ascii := TRUE;
      p.file := f; p.org := org; LinkAfter(T.head, p)
    ELSE len := 0
    END;
    T.len := len
  END
END Open;

(* Number of bytes an ascii piece takes when stored: a CR LF pair within it is one CR. *)
PROCEDURE StoredLen(u: Run): LONGINT;
  VAR r: Files0.Rider; len, i: LONGINT; ch, prev: CHAR;
BEGIN
  len := u.len;
  IF u.ascii THEN
    Files0.Set(r, u(Piece).file, u(Piece).org); prev := 0X;
    FOR i := 1 TO u.len DO
      Files0.Read(r, ch);
      IF (prev = CR) & (ch = LF) THEN DEC(len); ch := 0X END;
      prev := ch
    END
  END;
  RETURN len
END StoredLen;

PROCEDURE StoreAscii(p: Piece; VAR to: Files0.Rider);
  VAR r: Files0.Rider; i: LONGINT; ch, prev: CHAR;
BEGIN
  Files0.Set(r, p.file, p.org); prev := 0X;
  FOR i := 1 TO p.len DO
    Files0.Read(r, ch);
    IF (prev = CR) & (ch = LF) THEN ch := 0X
    ELSE
      IF ch = LF THEN Files0.Write(to, CR) ELSE Files0.Write(to, ch) END
    END;
    prev := ch
  END
END StoreAscii;

(* Asks e under which names it is stored; TRUE when it is stored: its answer names a module,
   or it is an alien, which is stored back whatever its names. *)
PROCEDURE Identify(e: Elem; VAR id: IdentifyMsg): BOOLEAN;
BEGIN
  id.mod[0] := 0X; id.proc[0] := 0X; e.handle(e, id);
  RETURN (id.mod[0] # 0X) OR (e IS Alien)
END Identify;

(* Writes T as a text block at r, without tag bytes. Fonts beyond the 31st are stored
   under the first one; elements of kinds beyond the 63rd are left out like those that
   are not to be stored. *)
PROCEDURE Store*(VAR r: Files0.Rider; T: Text);
  VAR
    f: Files0.File; msg: FileMsg; id: IdentifyMsg; r2: Files0.Rider;
    fonts: ARRAY MaxFont + 2 OF Name; (* the last slot stops the search *)
    mods, procs: ARRAY MaxElemKind + 2 OF Name;
    org, pos, len: LONGINT; fcnt, ecnt, n: INTEGER; u, v: Run;

  PROCEDURE FontNo(fnt: FontsFont): INTEGER;
    VAR n: INTEGER;
  BEGIN
    IF fnt = NIL THEN fonts[fcnt] := "" ELSE COPY(fnt.name, fonts[fcnt]) END;
    n := 1;
    WHILE fonts[n] # fonts[fcnt] DO INC(n) END;
    IF n = MaxFont + 1 THEN n := 1 END;
    RETURN n
  END FontNo;

  (* The kind of the answer in id; 0 when the table has no room for it. *)
  PROCEDURE ElemNo(): INTEGER;
    VAR n: INTEGER; m, p: Name;
  BEGIN
    COPY(id.mod, m); COPY(id.proc, p); n := 1;
    WHILE (n < ecnt) & ((mods[n] # m) OR (procs[n] # p)) DO INC(n) END;
    IF n = MaxElemKind + 1 THEN n := 0
    ELSIF n = ecnt THEN mods[n] := m; procs[n] := p
    END;
    RETURN n
  END ElemNo;

  PROCEDURE StoreElem(e: Elem; eno: INTEGER);
    VAR start, dataOrg, span: LONGINT;
  BEGIN
    start := Files0.Pos(msg.r);
    Files0.WriteLInt(msg.r, 0); Files0.WriteLInt(msg.r, 0); Files0.WriteLInt(msg.r, 0);
    Files0.Write(msg.r, CHR(eno));
    IF eno = ecnt THEN
      INC(ecnt); Files0.WriteString(msg.r, mods[eno]); Files0.WriteString(msg.r, procs[eno])
    END;
    msg.pos := pos; dataOrg := Files0.Pos(msg.r); e.handle(e, msg);
    span := Files0.Pos(msg.r) - dataOrg;
    Files0.Set(r2, f, start);
    Files0.WriteLInt(r2, -span); Files0.WriteLInt(r2, e.W); Files0.WriteLInt(r2, e.H)
  END StoreElem;

BEGIN
  org := Files0.Pos(r); f := Files0.Base(r);
  msg.id := FileMsgStore; msg.r := r;
  Files0.WriteLInt(msg.r, 0);
  fcnt := 1; ecnt := 1; pos := 0;
  u := T.head.next;
  WHILE u # T.head DO
    IF u IS Elem THEN n := 0; IF Identify(u(Elem), id) THEN n := ElemNo() END
    ELSE n := 1
    END;
    IF n > 0 THEN
      n := FontNo(u.fnt); Files0.Write(msg.r, CHR(n));
      IF n = fcnt THEN INC(fcnt); Files0.WriteString(msg.r, fonts[n]) END;
      Files0.Write(msg.r, SYSTEM.VAL(CHAR, u.col)); Files0.Write(msg.r, SYSTEM.VAL(CHAR, u.voff));
      IF u IS Piece THEN
        len := StoredLen(u); v := u.next;
        WHILE (v IS Piece) & (v.fnt = u.fnt) & (v.col = u.col) & (v.voff = u.voff) DO
          INC(len, StoredLen(v)); v := v.next
        END;
        Files0.WriteLInt(msg.r, len); INC(pos, len); u := v
      ELSE
        StoreElem(u(Elem), ElemNo()); INC(pos); u := u.next
      END
    ELSE
      u := u.next
    END
  END;
  Files0.Write(msg.r, 0X); Files0.WriteLInt(msg.r, pos);
  Files0.Set(r2, f, org); Files0.WriteLInt(r2, Files0.Pos(msg.r) - org + 2);
  u := T.head.next;
  WHILE u # T.head DO
    IF u IS Piece THEN
      IF u.ascii THEN StoreAscii(u(Piece), msg.r)
      ELSE Files0.Set(r2, u(Piece).file, u(Piece).org); CopyBytes(r2, msg.r, u.len)
      END
    ELSE
      IF Identify(u(Elem), id) & (ElemNo() > 0) THEN Files0.Write(msg.r, ElemChar) END
    END;
    u := u.next
  END;
  r := msg.r
END Store;

(* Makes the file of name the file of bak as well, in place of any file of that name; FALSE
   when there is no file of name or the file system makes no links. *)
PROCEDURE Link(VAR name, bak: ARRAY OF CHAR): BOOLEAN;
  VAR res: INTEGER;
BEGIN
  IF link(name, bak) = 0 THEN RETURN TRUE END;
  IF errno() # EEXIST THEN RETURN FALSE END;
  Files0.Delete(bak, res);
  RETURN link(name, bak) = 0
END Link;

(* Writes T as a text-block file under name; the previous file becomes name.Bak. Files0
   refuses names of more than 100 characters, so the backup name always fits. The new file
   is whole on disk before the old one is touched; the old one stays under name, linked to
   the backup name, until Register renames the new one onto name in one step. Where no link
   can be made, the old file is renamed to the backup name instead. *)
PROCEDURE Close*(T: Text; name: ARRAY OF CHAR);
  VAR f: Files0.File; r: Files0.Rider; bak: ARRAY 105 OF CHAR; i, res: INTEGER;
BEGIN
  CheckTerminated(name);
  f := Files0.New(name); Files0.Set(r, f, 0);
  Files0.Write(r, BlockTag); Files0.Write(r, BlockVersion); Store(r, T);
  Files0.Close(f);
  COPY(name, bak); i := 0;
  WHILE bak[i] # 0X DO INC(i) END;
  bak[i] := "."; bak[i + 1] := "B"; bak[i + 2] := "a"; bak[i + 3] := "k"; bak[i + 4] := 0X;
  IF ~Link(name, bak) THEN Files0.Rename(name, bak, res) END;
  Files0.Register(f)
END Close;

BEGIN
  del := NIL; FontsDefault := FontsThis("Syntax10.Scn.Fnt"); nofKinds := 0
END Texts0.
