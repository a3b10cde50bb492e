(* brenz StringsEdit.Mod -m *)
MODULE StringsEdit; (* Strings: appending, inserting, deleting, replacing, extracting, and what is cut *)

IMPORT Console, Strings;

VAR
  a1: ARRAY 1 OF CHAR; a3: ARRAY 3 OF CHAR; a4: ARRAY 4 OF CHAR; a5: ARRAY 5 OF CHAR;
  a8: ARRAY 8 OF CHAR; a10: ARRAY 10 OF CHAR;

(* the characters up to the array's 0X, and "full" when it holds none *)
PROCEDURE Show(label: ARRAY OF CHAR; VAR s: ARRAY OF CHAR);
  VAR i: INTEGER;
BEGIN
  Console.String(label); Console.String(" '");
  i := 0;
  WHILE (i < LEN(s)) & (s[i] # 0X) DO Console.Char(s[i]); INC(i) END;
  Console.Char("'");
  IF i = LEN(s) THEN Console.String(" full") END;
  Console.Ln
END Show;

PROCEDURE Insert(source: ARRAY OF CHAR; pos: INTEGER);
BEGIN
  a10 := "abc"; Strings.Insert(source, pos, a10); Show("insert into abc", a10)
END Insert;

PROCEDURE Insert5(source, dest: ARRAY OF CHAR; pos: INTEGER);
BEGIN
  COPY(dest, a5); Strings.Insert(source, pos, a5); Show("insert into [5]", a5)
END Insert5;

PROCEDURE Delete(pos, n: INTEGER);
BEGIN
  a10 := "abcde"; Strings.Delete(a10, pos, n); Show("delete from abcde", a10)
END Delete;

PROCEDURE Replace(source: ARRAY OF CHAR; pos: INTEGER);
BEGIN
  a10 := "abcde"; Strings.Replace(source, pos, a10); Show("replace in abcde", a10)
END Replace;

PROCEDURE Extract(pos, n: INTEGER; VAR dest: ARRAY OF CHAR);
BEGIN
  Strings.Extract("abcdef", pos, n, dest); Show("extract from abcdef", dest)
END Extract;

BEGIN
  a8 := "abcdefg"; a8[7] := "h";
  Console.String("length"); Console.Int(Strings.Length(a8), 2); Console.Int(Strings.Length(""), 2);
  Console.Int(Strings.Length("abc"), 2); Console.Ln;

  a4 := "ab"; Strings.Append("c", a4); Show("append", a4);
  a4 := "ab"; Strings.Append("cde", a4); Show("append", a4);
  Strings.Append("x", a4); Show("append to full", a4);
  a4 := ""; Strings.Append("", a4); Show("append empty", a4);
  a4 := "ab"; Strings.Append(a4, a4); Show("append itself", a4);

  Insert("XY", 1); Insert("XY", 3); Insert("XY", 7); Insert("XY", -4); Insert("", 1);
  Insert5("XY", "abcd", 2); Insert5("XY", "abc", 3); Insert5("XYZW", "ab", 1);
  Insert5("VWXYZ", "abcd", 0); Insert5("UVWXYZ", "", 0); Insert5("abc", "abc", 1);
  a5 := "abcd"; a5[4] := "e"; Strings.Insert("X", 5, a5); Show("insert after full", a5);

  Delete(1, 2); Delete(3, 10); Delete(5, 1); Delete(-2, 1); Delete(0, 5); Delete(2, 0);
  a5 := "abcd"; a5[4] := "e"; Strings.Delete(a5, 1, 1); Show("delete from full", a5);
  a5 := "abcd"; a5[4] := "e"; Strings.Delete(a5, 1, 0); Show("delete from full", a5);

  Replace("XY", 1); Replace("XY", 4); Replace("XY", 9); Replace("", 2); Replace("XYZWVUTS", 3);

  Extract(2, 3, a10); Extract(2, 3, a3); Extract(6, 3, a10); Extract(9, 3, a10);
  Extract(-1, 2, a10); Extract(4, 9, a10); Extract(1, 0, a10); Extract(0, 9, a1);
  a4 := "abc"; a4[3] := "d"; Strings.Extract(a4, 1, 9, a10); Show("extract from full", a10)
END StringsEdit.
