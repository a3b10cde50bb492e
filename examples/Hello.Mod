MODULE Hello;
IMPORT Out;

VAR i: INTEGER;

BEGIN
  Out.String("Hello, world"); Out.Ln;
  FOR i := 1 TO 3 DO Out.Int(i); Out.String(" squared is "); Out.Int(i * i); Out.Ln END
END Hello.
