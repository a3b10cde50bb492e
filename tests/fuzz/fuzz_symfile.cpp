// Fuzz target: the symbol-file reader on bytes as the symbol file of module Exp, imported by a
// module that uses every kind of object Exp exports, through front end and back end.
#include "fuzz_harness.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzz::Start();
  fuzz::Copy(fuzz::Source("tests/badinput/cases/Imp.Mod"), "Imp.Mod");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz::Put("Exp.sym", data, size);
  fuzz::Translate("Imp.Mod", false);
  return 0;
}
