/* descsize: a descriptor whose record size disagrees with the C compiler's halts with -15
   before any module body runs. */

#include "SYSTEM.h"

#include <stdio.h>

typedef struct descsize_R {
  LONGINT a, b, c, d;
} descsize_R;

export LONGINT *descsize_R__typ;

__TDESC(descsize_R, 1, 0) = {__TDFLDS("R", 12), {-4}};

export void *descsize__init(void) {
  __DEFMOD;
  __REGMOD("descsize", 0);
  __INITYP(descsize_R, descsize_R, 0);
  /* BEGIN */
  printf("descsize body\n");
  __ENDMOD;
}

export int main(int argc, char **argv) {
  __INIT(argc, argv);
  __IMPORT(descsize);
  __REGMAIN("main", 0);
  /* BEGIN */
  printf("main body\n");
  __FINI;
}
