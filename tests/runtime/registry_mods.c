/* registry_mods: regB and regC both import regA; regLong has a name of 25 characters and a
   command name of 30. Each body writes its name. */

#include "SYSTEM.h"

#include "registry_mods.h"

#include <stdio.h>

typedef struct regA_T {
  LONGINT x;
} regA_T;

export LONGINT *regA_T__typ;
export LONGINT regA_bodies;

export void regA_First(void) {}

export void regA_Second(void) {}

__TDESC(regA_T, 1, 0) = {__TDFLDS("T", 4), {-4}};

export void *regA__init(void) {
  __DEFMOD;
  __REGMOD("regA", 0);
  __REGCMD("First", regA_First);
  __REGCMD("Second", regA_Second);
  __INITYP(regA_T, regA_T, 0);
  /* BEGIN */
  regA_bodies++;
  printf("regA ");
  __ENDMOD;
}

export void *regB__init(void) {
  __DEFMOD;
  __IMPORT(regA);
  __REGMOD("regB", 0);
  /* BEGIN */
  printf("regB ");
  __ENDMOD;
}

export void *regC__init(void) {
  __DEFMOD;
  __IMPORT(regA);
  __REGMOD("regC", 0);
  /* BEGIN */
  printf("regC ");
  __ENDMOD;
}

static void regLong_Command(void) {}

export void *regLongModuleNameOfLength25__init(void) {
  __DEFMOD;
  __REGMOD("LongModuleNameOfLength25X", 0);
  __REGCMD("CommandNameOfThirtyCharacters0", regLong_Command);
  /* BEGIN */
  printf("regLong ");
  __ENDMOD;
}
