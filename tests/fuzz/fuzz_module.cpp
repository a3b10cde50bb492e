// Fuzz target: a source module through the whole translator, front end and back end, with the
// symbol files of the end-to-end cases' modules at hand for its imports.
#include "fuzz_harness.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzz::Start();
  // each only after those it imports
  for (const char *m : {"Out", "Geo", "Figures", "Alias", "Holder", "Checked"}) {
    const std::string file = std::string(m) + ".Mod";
    fuzz::Copy(fuzz::Source("tests/e2e/lib/" + file), file);
    if (!fuzz::Translate(file.c_str(), true))
      std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz::Put("T.Mod", data, size);
  fuzz::Translate("T.Mod", false);
  return 0;
}
