MODULE Json; (* a parser of a JSON-like text that builds a tree, walks it and drops it, again and again *)
IMPORT Print;

CONST Size = 2000000; Passes = 12;
  Num = 0; Str = 1; Arr = 2; Obj = 3; Lit = 4;

TYPE
  String = POINTER TO ARRAY OF CHAR;
  Value = POINTER TO ValueDesc;
  Values = POINTER TO ARRAY OF Value;
  Member = POINTER TO MemberDesc;
  ValueDesc = RECORD kind: LONGINT END;
  NumberDesc = RECORD (ValueDesc) n: LONGINT END;
  StringDesc = RECORD (ValueDesc) s: String END;
  ArrayDesc = RECORD (ValueDesc) items: Values; n: LONGINT END;
  ObjectDesc = RECORD (ValueDesc) first, last: Member END;
  MemberDesc = RECORD name: String; value: Value; next: Member END;
  Number = POINTER TO NumberDesc;
  Text = POINTER TO StringDesc;
  Array = POINTER TO ArrayDesc;
  Object = POINTER TO ObjectDesc;

VAR
  text: ARRAY 2 * Size OF CHAR; (* the last value may end beyond Size *)
  len, pos, seed: LONGINT;
  lit: Value;

PROCEDURE Random(n: LONGINT): LONGINT;
  CONST m = 2147483647; q = 127773; r = 2836;
BEGIN
  seed := 16807 * (seed MOD q) - r * (seed DIV q);
  IF seed <= 0 THEN INC(seed, m) END;
  RETURN seed MOD n
END Random;

PROCEDURE Put(ch: CHAR);
BEGIN
  text[len] := ch; INC(len)
END Put;

PROCEDURE PutWord;
  VAR k: LONGINT;
BEGIN
  Put('"');
  FOR k := 0 TO Random(12) DO Put(CHR(ORD("a") + Random(26))) END;
  Put('"')
END PutWord;

PROCEDURE PutValue(depth: LONGINT);
  VAR k, n, v: LONGINT; d: ARRAY 12 OF CHAR;
BEGIN
  IF depth < 5 THEN k := Random(10) ELSE k := Random(5) END;
  IF k < 2 THEN
    v := Random(1000000); n := 0;
    REPEAT d[n] := CHR(ORD("0") + v MOD 10); v := v DIV 10; INC(n) UNTIL v = 0;
    REPEAT DEC(n); Put(d[n]) UNTIL n = 0
  ELSIF k < 4 THEN PutWord
  ELSIF k < 5 THEN Put("t"); Put("r"); Put("u"); Put("e")
  ELSIF k < 8 THEN
    Put("["); n := Random(8);
    FOR k := 1 TO n DO
      IF k > 1 THEN Put(",") END;
      PutValue(depth + 1)
    END;
    Put("]")
  ELSE
    Put("{"); n := 1 + Random(6);
    FOR k := 1 TO n DO
      IF k > 1 THEN Put(",") END;
      PutWord; Put(":"); Put(" "); PutValue(depth + 1)
    END;
    Put("}")
  END
END PutValue;

PROCEDURE Generate;
BEGIN
  len := 0; Put("[");
  WHILE len < Size DO
    IF len > 1 THEN Put(","); Put(0AX) END;
    PutValue(0)
  END;
  Put("]"); text[len] := 0X
END Generate;

PROCEDURE Skip;
BEGIN
  WHILE (text[pos] = " ") OR (text[pos] = 0AX) DO INC(pos) END
END Skip;

PROCEDURE ParseString(): String;
  VAR s: String; start, i: LONGINT;
BEGIN
  INC(pos); start := pos;
  WHILE text[pos] # '"' DO INC(pos) END;
  NEW(s, pos - start + 1);
  FOR i := 0 TO pos - start - 1 DO s[i] := text[start + i] END;
  s[pos - start] := 0X; INC(pos);
  RETURN s
END ParseString;

PROCEDURE ParseValue(): Value;
  VAR num: Number; str: Text; arr: Array; obj: Object; m: Member; items: Values; n, i: LONGINT;
    v: Value;
BEGIN
  Skip;
  CASE text[pos] OF
  | "0" .. "9":
    NEW(num); num.kind := Num; n := 0;
    WHILE (text[pos] >= "0") & (text[pos] <= "9") DO n := n * 10 + ORD(text[pos]) - ORD("0"); INC(pos) END;
    num.n := n; v := num
  | '"': NEW(str); str.kind := Str; str.s := ParseString(); v := str
  | "t": INC(pos, 4); v := lit
  | "[":
    NEW(arr); arr.kind := Arr; NEW(arr.items, 4); arr.n := 0; INC(pos); Skip;
    WHILE text[pos] # "]" DO
      IF arr.n = LEN(arr.items^) THEN
        NEW(items, 2 * arr.n);
        FOR i := 0 TO arr.n - 1 DO items[i] := arr.items[i] END;
        arr.items := items
      END;
      arr.items[arr.n] := ParseValue(); INC(arr.n); Skip;
      IF text[pos] = "," THEN INC(pos); Skip END
    END;
    INC(pos); v := arr
  | "{":
    NEW(obj); obj.kind := Obj; INC(pos); Skip;
    WHILE text[pos] # "}" DO
      NEW(m); m.name := ParseString(); Skip; INC(pos); m.value := ParseValue();
      IF obj.first = NIL THEN obj.first := m ELSE obj.last.next := m END;
      obj.last := m; Skip;
      IF text[pos] = "," THEN INC(pos); Skip END
    END;
    INC(pos); v := obj
  END;
  RETURN v
END ParseValue;

PROCEDURE Length(s: String): LONGINT;
  VAR i: LONGINT;
BEGIN
  i := 0;
  WHILE s[i] # 0X DO INC(i) END;
  RETURN i
END Length;

PROCEDURE Sum(v: Value): LONGINT;
  VAR s, i: LONGINT; m: Member;
BEGIN
  CASE v.kind OF
  | Num: s := v(Number).n MOD 1000
  | Str: s := Length(v(Text).s)
  | Lit: s := 1
  | Arr:
    s := v(Array).n;
    FOR i := 0 TO v(Array).n - 1 DO s := (s + Sum(v(Array).items[i])) MOD 1000000 END
  | Obj:
    s := 0; m := v(Object).first;
    WHILE m # NIL DO s := (s + Length(m.name) + Sum(m.value)) MOD 1000000; m := m.next END
  END;
  RETURN s
END Sum;

PROCEDURE Main;
  VAR k, check: LONGINT;
BEGIN
  seed := 1; Generate; NEW(lit); lit.kind := Lit; check := 0;
  FOR k := 1 TO Passes DO
    pos := 0; check := (check + Sum(ParseValue())) MOD 1000000
  END;
  Print.String("json "); Print.Int(len); Print.String(" "); Print.Int(check); Print.Ln
END Main;

BEGIN
  Main
END Json.
