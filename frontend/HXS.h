// HXS: the scanner. Turns the characters delivered by HXM::Get into the tokens of Oberon-2.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "HXM.h"
#include "version.h"

namespace HXS {

using HXM::CHAR;
using HXM::INTEGER;
using HXM::LONGINT;
using SHORTINT = int8_t;

// Identifiers hold at most NameLen - 1 characters and a 0X.
constexpr int NameLen = version::classic ? 32 : 256;
constexpr int StringLen = 256;
using Name = std::array<CHAR, NameLen>;
using String = std::array<CHAR, StringLen>;

// Token codes; 1 to 16 and 33 are also operator codes, and the error for a missing token.
enum : SHORTINT {
  TokenInvalid = 0,
  TokenAsterisk = 1,
  TokenSlash = 2,
  TokenDiv = 3,
  TokenMod = 4,
  TokenAmpersand = 5,
  TokenPlus = 6,
  TokenMinus = 7,
  TokenOr = 8,
  TokenEqual = 9,
  TokenHash = 10,
  TokenLess = 11,
  TokenLessEqual = 12,
  TokenGreater = 13,
  TokenGreaterEqual = 14,
  TokenIn = 15,
  TokenIs = 16,
  TokenCaret = 17,
  TokenDot = 18,
  TokenComma = 19,
  TokenColon = 20,
  TokenDotDot = 21,
  TokenRightParen = 22,
  TokenRightBracket = 23,
  TokenRightBrace = 24,
  TokenOf = 25,
  TokenThen = 26,
  TokenDo = 27,
  TokenTo = 28,
  TokenBy = 29,
  TokenLeftParen = 30,
  TokenLeftBracket = 31,
  TokenLeftBrace = 32,
  TokenTilde = 33,
  TokenAssign = 34,
  TokenNumber = 35,
  TokenNil = 36,
  TokenString = 37,
  TokenIdentifier = 38,
  TokenSemicolon = 39,
  TokenVerticalBar = 40,
  TokenEnd = 41,
  TokenElse = 42,
  TokenElsif = 43,
  TokenUntil = 44,
  TokenIf = 45,
  TokenCase = 46,
  TokenWhile = 47,
  TokenRepeat = 48,
  TokenFor = 49,
  TokenLoop = 50,
  TokenWith = 51,
  TokenExit = 52,
  TokenReturn = 53,
  TokenArray = 54,
  TokenRecord = 55,
  TokenPointer = 56,
  TokenBegin = 57,
  TokenConst = 58,
  TokenType = 59,
  TokenVar = 60,
  TokenProcedure = 61,
  TokenImport = 62,
  TokenModule = 63,
  TokenEndOfText = 64,
};

// Number kinds, in numtyp.
enum : INTEGER {
  NumberChar = 1,
  NumberInteger = 2,
  NumberReal = 3,
  NumberLongReal = 4,
};

extern Name name;  // last identifier or keyword
extern String str; // last string
extern INTEGER numtyp;
extern LONGINT intval; // last integer or character; after a string its length including 0X
extern float realval;
extern double lrlval;

void Init();
void Get(SHORTINT &sym);
// Reads the rest of the source without making tokens: the next token is the end of the text.
void SkipRest();

// Characters of 0X-terminated arrays, compared as unsigned values like the runtime's __STRCMP:
// negative, zero or positive; a proper prefix comes first.
int StrCmp(const CHAR *a, const CHAR *b);
inline int StrCmp(const CHAR *a, const char *b) {
  return StrCmp(a, reinterpret_cast<const CHAR *>(b));
}

// The string-copy rule: up to the first 0X, at most N - 1 characters, always terminated.
template <std::size_t N> void Copy(std::array<CHAR, N> &dst, const CHAR *src) {
  std::size_t i = 0;
  while (i < N - 1 && src[i] != 0) {
    dst[i] = src[i];
    ++i;
  }
  dst[i] = 0;
}
template <std::size_t N> void Copy(std::array<CHAR, N> &dst, const char *src) {
  Copy(dst, reinterpret_cast<const CHAR *>(src));
}

} // namespace HXS
