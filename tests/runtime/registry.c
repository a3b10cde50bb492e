/* registry: the run-once protocol, reference counts, module and command lists. */

#include "SYSTEM.h"

#include "check.h"
#include "registry_mods.h"

/* Expects the newest module first: main registers last and heads the list, while regA, imported by
   both regB and regC, has count 2. The 25-character name is kept as its first 19 characters. */
static void registry_Check(void *m) {
  static const struct {
    const char *name;
    LONGINT refcnt;
  } rows[] = {{"registry", 0}, {"LongModuleNameOfLen", 1}, {"regC", 1}, {"regB", 1}, {"regA", 2},
              {"SYSTEM", 0}};
  SYSTEM_Module mod = SYSTEM_modules, a;
  SYSTEM_Cmd cmd;
  int i;
  CHECK(mod == m);
  for (i = 0; i < (int)(sizeof rows / sizeof rows[0]); i++, mod = mod->next) {
    CHECK_ROW(i, mod != NIL, 1);
    if (mod == NIL) {
      return;
    }
    CHECK_ROW(i, __STRCMP(mod->name, rows[i].name), 0);
    CHECK_ROW(i, mod->refcnt, rows[i].refcnt);
  }
  CHECK(mod == NIL);

  /* Calling an initializer again must return the same module without rerunning its body, so
     regA_bodies stays 1. */
  a = regA__init();
  CHECK_EQ(regA_bodies, 1);
  CHECK_EQ(__STRCMP(a->name, "regA"), 0);
  CHECK_EQ(a->types, (LONGINT)(regA_T__typ - 26));
  CHECK(regB__init() == regB__init());
  /* Commands are also linked newest first, so Second precedes First. */
  cmd = a->cmds;
  CHECK_EQ(__STRCMP(cmd->name, "Second"), 0);
  CHECK(cmd->cmd == regA_Second);
  cmd = cmd->next;
  CHECK_EQ(__STRCMP(cmd->name, "First"), 0);
  CHECK(cmd->cmd == regA_First);
  CHECK(cmd->next == NIL);
  mod = ((SYSTEM_Module)m)->next;
  CHECK_EQ(__STRCMP(mod->cmds->name, "CommandNameOfThirtyChar"), 0);
}

export int main(int argc, char **argv) {
  __INIT(argc, argv);
  /* Import order fixes the expected list; regB pulls in regA before registering itself. */
  __IMPORT(regB);
  __IMPORT(regC);
  __IMPORT(regLongModuleNameOfLength25);
  __REGMAIN("registry", 0);
  /* BEGIN */
  printf("main\n");
  CHECK_EQ(SYSTEM_argc, argc);
  CHECK((char **)SYSTEM_argv == argv);
  registry_Check(m);
  SYSTEM_GC(0);
  /* The repeat shows that neither the collection nor the direct initializer calls changed lists or
     counts. */
  registry_Check(m);
  CHECK_DONE;
  __FINI;
}
