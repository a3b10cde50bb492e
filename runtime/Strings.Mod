MODULE Strings; (* operations on strings held in character arrays *)

(* A string ends at its first 0X; an array without 0X holds a string as long as the array.
   What does not fit into a destination is dropped without notice. *)

PROCEDURE Length*(s: ARRAY OF CHAR): INTEGER;
  VAR i: INTEGER;
BEGIN
  i := 0;
  WHILE (i < LEN(s)) & (s[i] # 0X) DO INC(i) END;
  RETURN i
END Length;

PROCEDURE Append*(extra: ARRAY OF CHAR; VAR dest: ARRAY OF CHAR);
  VAR m, k, i: INTEGER;
BEGIN
  m := Length(dest); k := Length(extra);
  i := 0;
  WHILE (i < k) & (m + i < LEN(dest)) DO dest[m + i] := extra[i]; INC(i) END;
  IF m + i < LEN(dest) THEN dest[m + i] := 0X END
END Append;

PROCEDURE Insert*(source: ARRAY OF CHAR; pos: INTEGER; VAR dest: ARRAY OF CHAR);
  VAR m, k, i: INTEGER;
BEGIN
  m := Length(dest); k := Length(source);
  IF pos < 0 THEN pos := 0 END;
  IF pos > m THEN
    Append(source, dest)
  ELSE
    IF pos + k < LEN(dest) THEN
      i := m;
      WHILE i >= pos DO
        IF i + k < LEN(dest) THEN dest[i + k] := dest[i] END;
        DEC(i)
      END
    END;
    i := 0;
    WHILE (i < k) & (pos + i < LEN(dest)) DO dest[pos + i] := source[i]; INC(i) END
  END
END Insert;

PROCEDURE Delete*(VAR s: ARRAY OF CHAR; pos, n: INTEGER);
  VAR len, i: INTEGER;
BEGIN
  len := Length(s);
  IF pos < 0 THEN pos := 0 END;
  IF pos < len THEN
    IF pos + n < len THEN
      i := pos + n;
      WHILE i < len DO s[i - n] := s[i]; INC(i) END;
      IF len - n < LEN(s) THEN s[len - n] := 0X END
    ELSE
      s[pos] := 0X
    END
  END
END Delete;

PROCEDURE Replace*(source: ARRAY OF CHAR; pos: INTEGER; VAR dest: ARRAY OF CHAR);
BEGIN
  Delete(dest, pos, Length(source));
  Insert(source, pos, dest)
END Replace;

PROCEDURE Extract*(source: ARRAY OF CHAR; pos, n: INTEGER; VAR dest: ARRAY OF CHAR);
  VAR len, i: INTEGER;
BEGIN
  len := Length(source);
  IF pos < 0 THEN pos := 0 END;
  i := 0;
  IF pos < len THEN
    WHILE (pos + i < LEN(source)) & (source[pos + i] # 0X) & (i < n) & (i < LEN(dest) - 1) DO
      dest[i] := source[pos + i]; INC(i)
    END
  END;
  dest[i] := 0X
END Extract;

PROCEDURE Pos*(pattern, s: ARRAY OF CHAR; pos: INTEGER): INTEGER;
  VAR m, k, i, j: INTEGER;
BEGIN
  m := Length(s); k := Length(pattern);
  IF k = 0 THEN RETURN 0 END;
  IF k > m THEN RETURN -1 END; (* found nowhere, whatever pos is *)
  i := pos;
  WHILE i <= m - k DO
    IF s[i] = pattern[0] THEN
      j := 1;
      WHILE (j < k) & (s[i + j] = pattern[j]) DO INC(j) END;
      IF j = k THEN RETURN i END
    END;
    INC(i)
  END;
  RETURN -1
END Pos;

PROCEDURE Cap*(VAR s: ARRAY OF CHAR);
  VAR i, len: INTEGER;
BEGIN
  len := Length(s);
  FOR i := 0 TO len - 1 DO
    IF ("a" <= s[i]) & (s[i] <= "z") THEN s[i] := CAP(s[i]) END
  END
END Cap;

PROCEDURE Match*(string, pattern: ARRAY OF CHAR): BOOLEAN;

  (* name[0..n] against mask[0..m], compared from the ends; "*" stands for any sequence *)
  PROCEDURE M(VAR name, mask: ARRAY OF CHAR; n, m: INTEGER): BOOLEAN;
  BEGIN
    WHILE (n >= 0) & (m >= 0) & (mask[m] # "*") DO
      IF name[n] # mask[m] THEN RETURN FALSE END;
      DEC(n); DEC(m)
    END;
    IF m < 0 THEN RETURN n < 0 END;
    WHILE (m >= 0) & (mask[m] = "*") DO DEC(m) END;
    IF m < 0 THEN RETURN TRUE END;
    WHILE n >= 0 DO
      IF M(name, mask, n, m) THEN RETURN TRUE END;
      DEC(n)
    END;
    RETURN FALSE
  END M;

BEGIN
  RETURN M(string, pattern, Length(string) - 1, Length(pattern) - 1)
END Match;

END Strings.
