MODULE Out; (* output of the test programs through the C library *)

IMPORT SYSTEM;

PROCEDURE -stdio* "#include <stdio.h>";
PROCEDURE -Char*(ch: CHAR) "putchar(ch)";
PROCEDURE -String*(s: ARRAY OF CHAR) "fputs((char *)s, stdout)";
PROCEDURE -Int*(i: LONGINT) 'printf("%ld", (long)(i))';
PROCEDURE -Real*(x: LONGREAL) 'printf("%.9g", (double)(x))';
PROCEDURE -Hex*(x: LONGINT) 'printf("%08lx", (unsigned long)(x))';
PROCEDURE -Ln* "putchar(10)";

END Out.
