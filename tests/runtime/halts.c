/* halts: the halt named by the argument; "hook-" first installs a halt hook that reports
   the code, SYSTEM_halt, SYSTEM_assert and SYSTEM_lock, and returns. */

#include "SYSTEM.h"

#include <stdio.h>

static void halts_Hook(LONGINT code) {
  printf("hook %ld halt=%ld assert=%ld lock=%ld\n", code, SYSTEM_halt, SYSTEM_assert, SYSTEM_lock);
}

/* Called with 0, it skips the return and runs into __RETCHK, the trap at the end of a function
   that yields no value. */
static LONGINT halts_NoReturn(LONGINT x) {
  if (x > 0) {
    return x;
  }
  __RETCHK;
}

static void halts_Do(const char *what) {
  LONGINT zero = 0;
  SYSTEM_PTR p;
  if (strcmp(what, "halt3") == 0) {
    __HALT(3);
  } else if (strcmp(what, "halt-2") == 0) {
    __HALT(-2);
  } else if (strcmp(what, "halt300") == 0) {
    __HALT(300);
  } else if (strcmp(what, "assert") == 0) {
    __ASSERT(zero > 0, 7);
  } else if (strcmp(what, "case") == 0) {
    __CASECHK;
  } else if (strcmp(what, "with") == 0) {
    __WITHCHK;
  } else if (strcmp(what, "return") == 0) {
    halts_NoReturn(zero);
  } else if (strcmp(what, "interrupt-new") == 0) {
    /* The flag is set before the allocation, so the interrupt is already pending when the runtime
       is entered; the printf is reached only if that call returns. */
    SYSTEM_interrupted = 1;
    __SYSNEW(p, 100);
    printf("no halt: %p\n", p);
  } else if (strcmp(what, "interrupt-gc") == 0) {
    SYSTEM_interrupted = 1;
    SYSTEM_GC(1);
  }
  /* This condition holds, so it checks that a true assertion passes; an unknown name also ends up
     here. */
  __ASSERT(zero == 0, 8);
  printf("no halt: %s\n", what);
}

export int main(int argc, char **argv) {
  const char *what;
  __INIT(argc, argv);
  __REGMAIN("halts", 0);
  /* BEGIN */
  what = argv[1];
  if (SYSTEM_halt != -128) {
    printf("SYSTEM_halt is %ld at start\n", SYSTEM_halt);
  }
  /* Skipping five characters turns "hook-halt3" into "halt3", so each halt can run with or without
     the hook. */
  if (strncmp(what, "hook-", 5) == 0) {
    SYSTEM_Halt = halts_Hook;
    what += 5;
  }
  halts_Do(what);
  __FINI;
}
