(* brenz TextsFixtures.Mod -m *)
MODULE TextsFixtures; (* the texts shared with the translator's host layer, as a reader delivers them *)

IMPORT Args, Console, Strings, Texts0;

(* The path of a fixture in the directory texts of the environment's FIXTURES_DIR *)
PROCEDURE Fixture(name: ARRAY OF CHAR; VAR path: ARRAY OF CHAR);
BEGIN
  path[0] := 0X; Args.GetEnv("FIXTURES_DIR", path); Strings.Append("/texts/", path); Strings.Append(name, path)
END Fixture;

PROCEDURE Digit(v: INTEGER);
BEGIN
  IF v < 10 THEN Console.Char(CHR(v + 30H)) ELSE Console.Char(CHR(v + 37H)) END
END Digit;

(* name, length, the characters (CR as "|", LF as "~", an element as "#", other characters
   outside " ".."~" as "\" and two hexadecimal digits) and the position after each *)
PROCEDURE Show(name: ARRAY OF CHAR);
  VAR T: Texts0.Text; R: Texts0.Reader; ch: CHAR; path: ARRAY 256 OF CHAR;
BEGIN
  Fixture(name, path);
  IF name = "missing.txt" THEN path := "missing.txt" END;
  NEW(T); Texts0.Open(T, path); Texts0.OpenReader(R, T, 0);
  Console.String(name); Console.Char(" "); Console.Int(T.len, 0); Console.String(" '");
  Texts0.Read(R, ch);
  WHILE ~R.eot DO
    IF ch = 0DX THEN Console.Char("|") ELSIF ch = 0AX THEN Console.Char("~") ELSIF ch = 1CX THEN Console.Char("#")
    ELSIF (ch < " ") OR (ch > "~") THEN Console.Char("\"); Digit(ORD(ch) DIV 16); Digit(ORD(ch) MOD 16)
    ELSE Console.Char(ch)
    END;
    Texts0.Read(R, ch)
  END;
  Console.Char("'");
  Texts0.OpenReader(R, T, 0);
  REPEAT Texts0.Read(R, ch); Console.Char(" "); Console.Int(Texts0.Pos(R), 0) UNTIL R.eot;
  Console.Ln
END Show;

BEGIN
  Show("lines.txt"); Show("block.txt"); Show("block-01F0.txt"); Show("block-F077.txt");
  Show("document.txt"); Show("document-short.txt"); Show("document-long.txt");
  Show("not-document.txt"); Show("one-byte.txt"); Show("empty.txt");
  Show("missing.txt"); Show("bad-font-number.txt"); Show("bad-font-undefined.txt");
  Show("bad-font-name.txt"); Show("bad-piece-length.txt"); Show("bad-element-span.txt");
  Show("bad-element-kind.txt"); Show("bad-header.txt"); Show("short-block.txt"); Show("block-aliens.txt")
END TextsFixtures.
