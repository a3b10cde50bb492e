// Texts0: source texts read through readers and scanners, and the exponent
// form of reals for the C writers.
#include "Texts0.h"

#include "Kernel0.h"
#include "Reals.h"

#include <algorithm>
#include <cmath>

namespace Texts0 {

namespace {

constexpr unsigned char CR = 0x0D, LF = 0x0A, TAB = 0x09, ElemChar = 0x1C;
constexpr int32_t MaxLInt = 2147483647;
constexpr int32_t TrapScanExponent = 40;
constexpr int32_t MaxExponent = 10000; // beyond the limits of REAL and LONGREAL

// Adds modulo 2^32 through unsigned arithmetic, because signed overflow is undefined.
int32_t Add(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

void SetAt(Files0::Rider &r, const Files0::FilePtr &f, int64_t pos) {
  Files0::Set(r, f, static_cast<int32_t>(std::clamp<int64_t>(pos, 0, Files0::Length(*f))));
}

// A name of at most 31 characters and its 0X; false when there is no 0X in time.
bool ReadName(Files0::Rider &r) {
  unsigned char ch;
  // 32 rounds allow for 31 characters and the closing 0X.
  for (int i = 0; i < 32; i++) {
    Files0::Read(r, ch);
    if (r.eof) {
      return false;
    }
    if (ch == 0) {
      return true;
    }
  }
  return false;
}

// Reads the run records of a text block whose header length is at r; every
// element becomes one position of its own, its data skipped. The block is taken
// as far as its records are sound: font numbers 1 to 31 and defined, element
// kinds 1 to 63 and defined, names within 31 characters, pieces within the
// character area, element data within the header.
void Load0(Files0::Rider &r, Text &T) {
  const int32_t flen = Files0::Length(*T.file);
  int32_t pos = Files0::Pos(r), hlen, tlen, len;
  Files0::ReadLInt(r, hlen);
  // The header length counts from the tag. 11 bytes is the least: tag and version, this length,
  // the closing 0 and the text length (2 + 4 + 1 + 4). The last test keeps the start of the
  // characters within the file.
  if (r.eof || hlen < 11 || hlen - 2 > flen - pos) {
    return;
  }
  const int32_t org = pos - 2 + hlen, limit = org - 5;
  Files0::Rider r2;
  Files0::Set(r2, T.file, org - 4);
  Files0::ReadLInt(r2, tlen);
  if (tlen < 0 || tlen > flen - org) {
    return;
  }
  const int32_t end = org + tlen;
  pos = org;
  bool fonts[32] = {}, kinds[64] = {};
  int maxFont = 0, maxElem = 0;
  unsigned char fno, col, voff, eno;
  for (Files0::Read(r, fno); fno != 0; Files0::Read(r, fno)) {
    if (fno > 31) {
      break;
    }
    // A name follows only a font number higher than all before it. A lower number that was
    // skipped, such as 2 after a first 3, stays undefined and ends the loading.
    if (fno > maxFont) {
      maxFont = fno;
      fonts[fno] = ReadName(r);
    }
    if (!fonts[fno]) {
      break;
    }
    Files0::Read(r, col);
    Files0::Read(r, voff);
    Files0::ReadLInt(r, len);
    if (len > 0) {
      if (len > end - pos) {
        break;
      }
      T.runs.push_back({false, false, pos, len});
    } else {
      int32_t w, h;
      Files0::ReadLInt(r, w);
      Files0::ReadLInt(r, h);
      Files0::Read(r, eno);
      // A length of 0 or less marks an element with -len bytes of data. INT32_MIN is refused first
      // because it cannot be negated, and pos must leave room for the element's one character.
      if (len == INT32_MIN || pos >= end || eno < 1 || eno > 63) {
        break;
      }
      if (eno > maxElem) {
        maxElem = eno;
        kinds[eno] = ReadName(r) && ReadName(r);
      }
      if (!kinds[eno] || -len > limit - Files0::Pos(r)) {
        break;
      }
      // len is not positive here, so subtracting it moves forward over the data.
      Files0::Set(r, T.file, Files0::Pos(r) - len);
      T.runs.push_back({true, false, pos, 1});
    }
    // The record ran past the place of the closing 0, so the run just added is withdrawn; earlier
    // runs stay.
    if (Files0::Pos(r) > limit) {
      T.runs.pop_back();
      break;
    }
    pos = Add(pos, T.runs.back().len);
  }
  T.len = pos - org;
}

} // namespace

void Open(Text &T, const std::string &name) {
  T.len = 0;
  T.runs.clear();
  T.file = Files0::Old(name);
  if (T.file == nullptr) {
    T.file = Files0::New("");
  }
  Files0::Rider r;
  Files0::Set(r, T.file, 0);
  unsigned char tag, version;
  Files0::Read(r, tag);
  Files0::Read(r, version);
  if (tag == 0xF0 || (tag == 0x01 && version == 0xF0)) {
    Load0(r, T);
    return;
  }
  int32_t org = 0, len = Files0::Length(*T.file);
  if (tag == 0xF7 && version == 0x07) {
    int32_t hlen;
    Files0::Set(r, T.file, 28);
    Files0::ReadLInt(r, hlen);
    // The text length sits at hlen + 22 and the characters follow its four bytes, so this test
    // keeps org within the file. With hlen = 100 the length is read at 122 and the characters
    // start at 126.
    if (hlen >= 0 && hlen <= len - 26) {
      Files0::Set(r, T.file, hlen + 22);
      Files0::ReadLInt(r, len);
      org = hlen + 26;
      len = std::min(len, Files0::Length(*T.file) - org);
    } else {
      len = 0;
    }
  }
  if (len > 0) {
    T.runs.push_back({false, true, org, len});
    T.len = len;
  }
}

// Finds the run that holds pos. R.org is the text position where that run starts, while a Run's
// own org is a file position. A pos on a boundary belongs to the next run: with lengths 5, 1 and
// 4, pos 5 gives run 1 and off 0.
void OpenReader(Reader &R, const Text &T, int32_t pos) {
  pos = std::clamp(pos, int32_t{0}, T.len);
  R.text = &T;
  R.eot = false;
  R.run = 0;
  R.org = 0;
  while (R.run < T.runs.size() && pos - R.org >= T.runs[R.run].len) {
    R.org += T.runs[R.run].len;
    R.run++;
  }
  R.off = R.run < T.runs.size() ? pos - R.org : 0;
  if (R.run < T.runs.size() && !T.runs[R.run].elem) {
    SetAt(R.rider, T.file, int64_t{T.runs[R.run].org} + R.off);
  }
}

// Keeps off below the current run's length by moving to the next run as soon as one is used up.
// The rider therefore stands at the next character whenever the current run is a piece.
void Read(Reader &R, unsigned char &ch) {
  const Text &T = *R.text;
  if (R.run == T.runs.size()) {
    ch = 0;
    R.eot = true;
    // Each read past the end still advances the position, stopping short of overflow, so Pos(R) -
    // 1 remains the position of the last character read.
    R.off = std::min(R.off + 1, MaxLInt - 1);
    return;
  }
  const Run &u = T.runs[R.run];
  R.off++;
  if (u.elem) {
    ch = ElemChar;
  } else {
    Files0::Read(R.rider, ch);
    if (u.ascii && ch == LF) {
      ch = CR;
    } else if (u.ascii && ch == CR && R.off < u.len) {
      int32_t back = Files0::Pos(R.rider);
      unsigned char next;
      Files0::Read(R.rider, next);
      if (next == LF) {
        R.off++;
      } else {
        Files0::Set(R.rider, T.file, back);
      }
    }
  }
  if (R.off == u.len) {
    R.org = Add(R.org, u.len);
    R.run++;
    R.off = 0;
    if (R.run < T.runs.size() && !T.runs[R.run].elem) {
      SetAt(R.rider, T.file, T.runs[R.run].org);
    }
  }
}

int32_t Pos(const Reader &R) { return Add(R.org, R.off); }

void OpenScanner(Scanner &S, const Text &T, int32_t pos) {
  OpenReader(S, T, pos);
  S.line = 0;
  // The blank stands in for a character already read; the first Scan skips it and then reads the
  // real first one.
  S.nextCh = ' ';
}

namespace {

bool IsDigit(unsigned char ch) { return ch >= '0' && ch <= '9'; }

// The mask folds small letters onto capitals, 'a' (61X) to 41X. It also drops the top bit, so
// codes such as 0C1X count as letters.
bool StartsName(unsigned char ch) {
  return ((ch & 0x5F) >= 0x41 && (ch & 0x5F) <= 0x5A) || ch == '/' || ch == '.';
}

// Accepts what StartsName accepts, and also digits and '_'. 0X and other control characters fail
// the last test, so a name ends at the end of the text.
bool ContinuesName(unsigned char ch) {
  return ((ch & 0x5F) <= 0x5A || ch == '_') && ((ch & 0x5F) > 0x40 || ch <= '9') &&
         (ch > '/' || ch == '.' || ch == '/');
}

// The exponent after its letter, which ch holds on entry; one beyond every
// limit stops growing there, so it stays out of range.
void ReadScaleFactor(Scanner &S, unsigned char &ch, int32_t &e, bool &negative) {
  Read(S, ch);
  negative = ch == '-';
  if (ch == '-' || ch == '+') {
    Read(S, ch);
  }
  e = 0;
  for (; IsDigit(ch); Read(S, ch)) {
    // Further digits are still consumed, but e stays below 100000, far from overflow.
    if (e < MaxExponent) {
      e = e * 10 + (ch - '0');
    }
  }
}

// Scales v by the exponent that follows; halts beyond the largest exponent limit.
template <typename Real, typename TenFn>
Real Scale(Scanner &S, unsigned char &ch, Real v, int16_t limit, TenFn ten) {
  int32_t e;
  bool negative;
  ReadScaleFactor(S, ch, e, negative);
  if (negative) {
    // Dividing by the positive power avoids the extra rounding of a reciprocal. Only the exponent
    // is tested against limit, which also keeps the cast to int16_t in range.
    return e <= limit ? v / ten(static_cast<int16_t>(e)) : Real{0};
  }
  if (e > 0) {
    if (e > limit) {
      Kernel0::Halt(TrapScanExponent);
    }
    return ten(static_cast<int16_t>(e)) * v;
  }
  return v;
}

// Reads a number, or failing that a single character, the 0X at the end of the text included. On
// return ch holds the first character not used, as Scan needs for nextCh.
void ScanNumber(Scanner &S, unsigned char &ch) {
  bool negative = ch == '-';
  if (negative) {
    Read(S, ch);
  }
  if (!IsDigit(ch)) {
    S.class_ = ScanClassCharacter;
    // A '-' without a digit is a token by itself; ch already holds the character after it and is
    // kept for the next Scan.
    if (negative) {
      S.c = '-';
    } else {
      S.c = ch;
      Read(S, ch);
    }
    return;
  }
  std::vector<uint32_t> d;
  bool hex = false;
  // The base is known only after the digits, so A to F are collected too. Hence an exponent needs
  // a point before it: 1E5 is read as digits 1, 14, 5 and becomes invalid without a closing H.
  for (;;) {
    if (IsDigit(ch)) {
      d.push_back(ch - '0');
    } else if (ch >= 'A' && ch <= 'F') {
      d.push_back(ch - 'A' + 10);
      hex = true;
    } else if (ch >= 'a' && ch <= 'f') {
      d.push_back(ch - 'a' + 10);
      hex = true;
    } else {
      break;
    }
    Read(S, ch);
  }
  if (ch == 'H') {
    Read(S, ch);
    // Only the last eight digits fit 32 bits: 0FFFFFFFFH drops its leading 0 and gives -1.
    std::size_t first = d.size() > 8 ? d.size() - 8 : 0;
    uint32_t k = d[first];
    for (std::size_t j = first + 1; j < d.size(); j++) {
      k = k * 16 + d[j];
    }
    S.i = static_cast<int32_t>(negative ? 0u - k : k);
    S.class_ = ScanClassInteger;
  } else if (ch == '.') {
    Read(S, ch);
    // The first h digits are the whole part, the rest the fraction: for 12.5, h is 2, y reaches 12
    // and then gains 5 * 0.1.
    std::size_t h = d.size();
    for (; IsDigit(ch); Read(S, ch)) {
      d.push_back(ch - '0');
    }
    if (ch == 'D') {
      double y = 0.0, g = 1.0;
      for (std::size_t j = 0; j < h; j++) {
        y = y * 10.0 + d[j];
      }
      for (std::size_t j = h; j < d.size(); j++) {
        g = g / 10.0;
        y = d[j] * g + y;
      }
      y = Scale(S, ch, y, 308, Reals::TenL);
      S.y = negative ? -y : y;
      S.class_ = ScanClassLongReal;
    } else {
      // Without a D the value is built in single precision throughout, so the order of these
      // operations decides its last bits.
      float x = 0.0f, f = 1.0f;
      for (std::size_t j = 0; j < h; j++) {
        x = x * 10.0f + static_cast<float>(d[j]);
      }
      for (std::size_t j = h; j < d.size(); j++) {
        f = f / 10.0f;
        x = static_cast<float>(d[j]) * f + x;
      }
      if (ch == 'E') {
        x = Scale(S, ch, x, 38, Reals::Ten);
      }
      S.x = negative ? -x : x;
      S.class_ = ScanClassReal;
    }
    if (hex) {
      S.class_ = ScanClassInvalid;
    }
  } else {
    uint32_t k = 0;
    for (uint32_t digit : d) {
      k = k * 10 + digit;
    }
    // The value wraps modulo 2^32, and negating it unsigned lets -2147483648 come out right.
    S.i = static_cast<int32_t>(negative ? 0u - k : k);
    S.class_ = hex ? ScanClassInvalid : ScanClassInteger;
  }
}

} // namespace

// Works one character ahead: nextCh was read by the previous call but not yet used. A CR that ends
// a token is therefore counted in line by the following call.
void Scan(Scanner &S) {
  unsigned char ch = S.nextCh;
  while (ch == CR || ch == ' ' || ch == TAB) {
    if (ch == CR) {
      S.line = static_cast<int16_t>(static_cast<uint16_t>(S.line) + 1);
    }
    Read(S, ch);
  }
  if (StartsName(ch)) {
    S.s.clear();
    do {
      S.s += static_cast<char>(ch);
      // A name longer than 63 characters is cut here, and its remainder becomes the next token.
      Read(S, ch);
    } while (ContinuesName(ch) && S.s.size() < 63);
    S.len = static_cast<int8_t>(S.s.size());
    S.class_ = ScanClassName;
  } else if (ch == '"') {
    S.s.clear();
    Read(S, ch);
    // Any control character ends the string, so an unclosed one stops at the line end or at the 0X
    // ending the text.
    while (ch != '"' && ch >= 0x20 && S.s.size() < 63) {
      S.s += static_cast<char>(ch);
      Read(S, ch);
    }
    // Counts a closing 0X, unlike the length of a name; at most 64, which fits int8_t.
    S.len = static_cast<int8_t>(S.s.size() + 1);
    Read(S, ch);
    S.class_ = ScanClassString;
  } else {
    ScanNumber(S, ch);
  }
  S.nextCh = ch;
}

std::string WriteLongReal(double x, int16_t n) {
  if (x == 0.0) {
    return "  0" + std::string(std::max(1, n - 3), ' ');
  }
  // Infinities are written as NaN too.
  if (!std::isfinite(x)) {
    return " NaN" + std::string(std::max(0, n - 4), ' ');
  }
  // One blank is written at least, and more until 17 digits or fewer remain. n = 24 gives one
  // blank and 16 digits, n = 30 six blanks and 17 digits; both fill the width exactly.
  int m = n <= 10 ? 3 : n - 7;
  std::string s;
  do {
    s += ' ';
    m--;
  } while (m > 17);
  s += x < 0 ? '-' : ' ';
  std::string d;
  int e;
  Reals::Digits(x, m, d, e);
  s += d[0];
  s += '.';
  s += d.substr(1);
  s += 'D';
  s += e < 0 ? '-' : '+';
  e = e < 0 ? -e : e;
  // Three digits suffice, as exponents of doubles run from -324 to 308. With n = 10, 1234.5 has
  // digits 12 and e = 3, written as two blanks and 1.2D+003.
  s += static_cast<char>('0' + e / 100);
  s += static_cast<char>('0' + e / 10 % 10);
  s += static_cast<char>('0' + e % 10);
  return s;
}

} // namespace Texts0
