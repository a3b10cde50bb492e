(* brenz StringsSearch.Mod -m *)
MODULE StringsSearch; (* Strings: searching, capitals and matching with "*" *)

IMPORT Console, Strings;

VAR a4: ARRAY 4 OF CHAR; a10: ARRAY 10 OF CHAR;

PROCEDURE Pos(pattern, s: ARRAY OF CHAR; pos: INTEGER);
BEGIN
  Console.String(pattern); Console.String(" in "); Console.String(s); Console.String(" from");
  Console.Int(pos, 2); Console.String(":"); Console.Int(Strings.Pos(pattern, s, pos), 2); Console.Ln
END Pos;

PROCEDURE Match(string, pattern: ARRAY OF CHAR);
BEGIN
  Console.String(string); Console.String(" ~ "); Console.String(pattern); Console.String(": ");
  Console.Bool(Strings.Match(string, pattern)); Console.Ln
END Match;

BEGIN
  Pos("cd", "abcdcd", 0); Pos("cd", "abcdcd", 3); Pos("cd", "abcdcd", 5); Pos("x", "abc", 0);
  Pos("", "abc", 7); Pos("", "abc", -1); Pos("abcd", "abc", 0); Pos("bc", "abc", 1);
  Pos("abc", "abc", 0); Pos("aab", "aaab", 0); Pos("abcd", "abc", -1); Pos("x", "", -3);

  a10 := "aBz{1}"; a10[8] := "q"; Strings.Cap(a10);
  Console.String(a10); Console.Char(" "); Console.Char(a10[8]); Console.Ln;
  a4 := "abc"; a4[3] := "d"; Strings.Cap(a4);
  Console.Char(a4[0]); Console.Char(a4[1]); Console.Char(a4[2]); Console.Char(a4[3]); Console.Ln;
  a4[0] := 0E4X; a4[1] := "a"; a4[2] := 0X; Strings.Cap(a4);
  Console.Int(ORD(a4[0]), 0); Console.Char(a4[1]); Console.Ln;

  Match("Files0.Mod", "*.Mod"); Match("abc", "a*c"); Match("", "*"); Match("", "");
  Match("a.Mod.bak", "*.Mod"); Match("ac", "a*b*c"); Match("abc", "ABC"); Match("abc", "");
  Match("abc", "**"); Match("axbxc", "a*b*c"); Match("abcbc", "*bc"); Match("ab", "abc");
  Match("xabcabc", "*abc*c"); Match("abc", "abc*"); Match("abc", "*abc"); Match("abd", "a*c")
END StringsSearch.
