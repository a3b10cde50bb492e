// Fuzz target: the source-text reader on bytes as a file, which may be a plain text, a text
// block or a document: every character is read to the end of the text, and then the text is
// scanned and parsed as a source.
#include "Texts0.h"
#include "fuzz_harness.h"

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  fuzz::Start();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  fuzz::Put("T.Mod", data, size);
  Texts0::Text text;
  Texts0::Open(text, "T.Mod");
  Texts0::Reader r;
  Texts0::OpenReader(r, text, 0);
  unsigned char ch;
  // every read delivers a character or ends the text: no more reads than positions
  for (int32_t i = 0; i <= text.len; ++i) {
    Texts0::Read(r, ch);
    if (r.eot)
      break;
  }
  if (!r.eot)
    std::abort();
  fuzz::Parse("T.Mod");
  return 0;
}
