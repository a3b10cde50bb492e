/* registry_mods.h: the modules imported by the registry test. */

#ifndef registry_mods__h
#define registry_mods__h

#include "SYSTEM.h"

/* clang-format off */

import LONGINT *regA_T__typ;
import LONGINT regA_bodies;

import void regA_First(void);
import void regA_Second(void);
import void *regA__init(void);
import void *regB__init(void);
import void *regC__init(void);
import void *regLongModuleNameOfLength25__init(void);
/* clang-format on */

#endif
