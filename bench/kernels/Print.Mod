MODULE Print; (* the kernels' result line, through the C library *)
IMPORT SYSTEM;

PROCEDURE -includeStdio* "#include <stdio.h>";

PROCEDURE -String*(s: ARRAY OF CHAR) 'printf("%s", (char *)s)';
PROCEDURE -Int*(i: LONGINT) 'printf("%ld", (long)i)';
PROCEDURE -Ln* 'printf("\n")';

END Print.
