// Fuzz target: the scanner and the parser on arbitrary bytes as a source file.
#include "fuzz_harness.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz::Put("T.Mod", data, size);
  fuzz::Parse("T.Mod");
  return 0;
}
