// Texts0: source texts (plain files, text blocks, documents) read through
// readers and scanners, and the exponent form of reals for the C writers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Files0.h"

namespace Texts0 {

// A stretch of characters of the text's file, or an element (one position).
struct Run {
  bool elem;
  bool ascii; // piece of a plain file or document: its line ends are turned into CR
  int32_t org;
  int32_t len;
};

struct Text {
  int32_t len = 0;
  Files0::FilePtr file;
  std::vector<Run> runs;
};

struct Reader {
  bool eot = false;
  const Text *text = nullptr;
  std::size_t run = 0; // runs.size() stands for the end of the text
  int32_t org = 0;
  int32_t off = 0;
  Files0::Rider rider;
};

enum : int16_t {
  ScanClassInvalid = 0,
  ScanClassName = 1,
  ScanClassString = 2,
  ScanClassInteger = 3,
  ScanClassReal = 4,
  ScanClassLongReal = 5,
  ScanClassCharacter = 6,
};

struct Scanner : Reader {
  unsigned char nextCh = ' ';
  int16_t line = 0;
  int16_t class_ = ScanClassInvalid;
  int32_t i = 0;
  float x = 0;
  double y = 0;
  unsigned char c = 0;
  int8_t len = 0;
  std::string s; // at most 63 characters
};

// Never fails: a missing or empty file, and the empty name, give an empty text.
// Elements are never loaded by their commands: each one is read as 1CX.
void Open(Text &T, const std::string &name);

void OpenReader(Reader &R, const Text &T, int32_t pos);
// Line ends of plain files arrive as one CR, an element as 1CX, the end of
// the text as 0X with eot set, on every call from then on.
void Read(Reader &R, unsigned char &ch);
int32_t Pos(const Reader &R);

void OpenScanner(Scanner &S, const Text &T, int32_t pos);
void Scan(Scanner &S);

// x in the exponent form of the text writer with field width n: blanks, the
// sign or a blank, the digits with a point after the first, "D", the
// exponent's sign and three digits. n - 8 significant digits (2 for n <= 10,
// at most 17), rounded exactly.
std::string WriteLongReal(double x, int16_t n);

} // namespace Texts0
