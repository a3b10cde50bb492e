// HXS: the scanner. Turns the characters delivered by HXM::Get into the tokens of Oberon-2.
#include "HXS.h"

#include <cfloat>
#include <cstdlib>
#include <string>

namespace HXS {

Name name;
String str;
INTEGER numtyp;
LONGINT intval;
float realval;
double lrlval;

namespace {

CHAR ch; // the character after the last token

constexpr int MaxDig = 24; // significant digits of an integer
// Significant digits kept of a real: more than any value halfway between two
// doubles has, so the nearest double is that of the digits kept followed by
// a 1 when a digit dropped was not 0.
constexpr std::size_t MaxRealDig = 800;

void err(INTEGER n) { HXM::err(n); }

void Next() { HXM::Get(ch); }

bool IsDigit(CHAR c) { return c >= '0' && c <= '9'; }

struct Keyword {
  const char *text;
  SHORTINT sym;
};

// Keywords in the order of comparison per first letter.
const Keyword keywords[] = {
    {"ARRAY", TokenArray},
    {"BEGIN", TokenBegin},
    {"BY", TokenBy},
    {"CASE", TokenCase},
    {"CONST", TokenConst},
    {"DO", TokenDo},
    {"DIV", TokenDiv},
    {"END", TokenEnd},
    {"ELSE", TokenElse},
    {"ELSIF", TokenElsif},
    {"EXIT", TokenExit},
    {"FOR", TokenFor},
    {"IF", TokenIf},
    {"IN", TokenIn},
    {"IS", TokenIs},
    {"IMPORT", TokenImport},
    {"LOOP", TokenLoop},
    {"MOD", TokenMod},
    {"MODULE", TokenModule},
    {"NIL", TokenNil},
    {"OR", TokenOr},
    {"OF", TokenOf},
    {"PROCEDURE", TokenProcedure},
    {"POINTER", TokenPointer},
    {"RECORD", TokenRecord},
    {"REPEAT", TokenRepeat},
    {"RETURN", TokenReturn},
    {"THEN", TokenThen},
    {"TO", TokenTo},
    {"TYPE", TokenType},
    {"UNTIL", TokenUntil},
    {"VAR", TokenVar},
    {"WHILE", TokenWhile},
    {"WITH", TokenWith},
};

void Identifier(SHORTINT &sym) {
  int i = 0;
  do {
    name[i] = ch;
    ++i;
    Next();
  } while ((IsDigit(ch) || ((ch & 0x5F) >= 0x41 && (ch & 0x5F) <= 0x5A)) && i != NameLen);
  if (i == NameLen) {
    err(240);
    i = NameLen - 1;
  }
  name[i] = 0;
  sym = TokenIdentifier;
  for (const Keyword &k : keywords) {
    if (static_cast<CHAR>(k.text[0]) == name[0] && StrCmp(name.data(), k.text) == 0) {
      sym = k.sym;
      return;
    }
  }
}

void Str(SHORTINT &sym) {
  const CHAR quote = ch;
  int i = 0;
  for (;;) {
    Next();
    if (ch == quote)
      break;
    if (ch < ' ') {
      err(3);
      break;
    }
    if (i == StringLen - 1) {
      err(241); // the scanner resumes after the closing quote
      do
        Next();
      while (ch != quote && ch >= ' ');
      break;
    }
    str[i] = ch;
    ++i;
  }
  Next();
  str[i] = 0;
  intval = i + 1;
  if (intval == 2) {
    sym = TokenNumber;
    numtyp = NumberChar;
    intval = str[0];
  } else {
    sym = TokenString;
  }
}

LONGINT Ord(CHAR c, bool hex) {
  if (IsDigit(c))
    return c - 0x30;
  if (!hex)
    err(2);
  return hex ? c - 0x37 : 0;
}

void Number() {
  std::string dig;
  bool dropped = false; // a digit other than 0 beyond MaxRealDig
  int i = 0, m = 0, d = 0;
  for (;;) {
    if (IsDigit(ch) || (d == 0 && ch >= 'A' && ch <= 'F')) {
      if (m > 0 || ch != '0') {
        if (dig.size() < MaxRealDig)
          dig += static_cast<char>(ch);
        else if (ch > '0' && ch <= '9')
          dropped = true;
        ++m;
      }
      Next();
      ++i;
    } else if (ch == '.') {
      Next();
      if (ch == '.') {
        ch = 0x7F;
        break;
      }
      if (d == 0)
        d = i;
      else
        err(2);
    } else {
      break;
    }
  }
  if (d == 0) {
    if (m > MaxDig) {
      err(203);
      return;
    }
    const int n = m;
    intval = 0;
    if (ch == 'X') {
      Next();
      numtyp = NumberChar;
      if (n <= 2) {
        for (int j = 0; j < n; ++j)
          intval = intval * 16 + Ord(dig[j], true);
      } else {
        err(203);
      }
    } else if (ch == 'H') {
      Next();
      numtyp = NumberInteger;
      if (n <= 8) {
        uint32_t v = (n == 8 && dig[0] > '7') ? 0xFFFFFFFFu : 0u;
        for (int j = 0; j < n; ++j)
          v = v * 16u + static_cast<uint32_t>(Ord(dig[j], true));
        intval = static_cast<LONGINT>(v);
      } else {
        err(203);
      }
    } else {
      numtyp = NumberInteger;
      for (int j = 0; j < n; ++j) {
        const LONGINT v = Ord(dig[j], false);
        if (intval <= (2147483647 - v) / 10)
          intval = intval * 10 + v;
        else
          err(203);
      }
    }
    return;
  }
  for (char &c : dig)
    c = static_cast<char>('0' + Ord(static_cast<CHAR>(c), false));
  if (dropped)
    dig += '1';
  CHAR expCh = 'E';
  LONGINT e = 0;
  if (ch == 'E' || ch == 'D') {
    expCh = ch;
    Next();
    bool neg = false;
    if (ch == '-') {
      neg = true;
      Next();
    } else if (ch == '+') {
      Next();
    }
    if (!IsDigit(ch)) {
      err(2);
    } else {
      do {
        const LONGINT v = ch - 0x30;
        if (e <= (32767 - v) / 10)
          e = e * 10 + v;
        else
          err(203);
        Next();
      } while (IsDigit(ch));
    }
    if (neg)
      e = -e;
  }
  e = e + d - i + m;
  // The value is 0.dig * 10^e. glibc's strtod and strtof round it correctly to
  // the nearest (the translator keeps the C locale and the default rounding),
  // a REAL directly, not through a double.
  const std::string text = "0." + dig + "e" + std::to_string(e);
  // The upper limit is the rounded value's, not the exponent's: 3.4E38, 3.4028235E38
  // (MAX(REAL) to 8 digits) and 1.7D308 are valid.
  if (expCh == 'E') {
    numtyp = NumberReal;
    const float x = std::strtof(text.c_str(), nullptr);
    if (e >= -36 && x <= FLT_MAX)
      realval = x;
    else
      err(203);
  } else {
    numtyp = NumberLongReal;
    const double x = std::strtod(text.c_str(), nullptr);
    if (e >= -306 && x <= DBL_MAX)
      lrlval = x;
    else
      err(203);
  }
}

void Comment() {
  Next();
  for (;;) {
    for (;;) {
      while (ch == '(') {
        Next();
        if (ch == '*')
          Comment();
      }
      if (ch == '*') {
        Next();
        break;
      }
      if (ch == 0)
        break;
      Next();
    }
    if (ch == ')') {
      Next();
      return;
    }
    if (ch == 0) {
      err(5);
      return;
    }
  }
}

// Reads on; the token is s when the next character is c (consumed), else t.
SHORTINT Follows(CHAR c, SHORTINT s, SHORTINT t) {
  Next();
  if (ch != c)
    return t;
  Next();
  return s;
}

} // namespace

void Init() { ch = ' '; }

void SkipRest() {
  while (ch != 0)
    Next();
}

void Get(SHORTINT &sym) {
  HXM::errpos = HXM::curpos - 1;
  while (ch <= ' ') {
    if (ch == 0) {
      sym = TokenEndOfText;
      return;
    }
    Next();
  }
  switch (ch) {
  case '"':
  case '\'':
    Str(sym);
    return;
  case '#':
    sym = TokenHash;
    break;
  case '&':
    sym = TokenAmpersand;
    break;
  case ')':
    sym = TokenRightParen;
    break;
  case '*':
    sym = TokenAsterisk;
    break;
  case '+':
    sym = TokenPlus;
    break;
  case ',':
    sym = TokenComma;
    break;
  case '-':
    sym = TokenMinus;
    break;
  case '/':
    sym = TokenSlash;
    break;
  case ';':
    sym = TokenSemicolon;
    break;
  case '=':
    sym = TokenEqual;
    break;
  case '[':
    sym = TokenLeftBracket;
    break;
  case ']':
    sym = TokenRightBracket;
    break;
  case '^':
    sym = TokenCaret;
    break;
  case '{':
    sym = TokenLeftBrace;
    break;
  case '|':
    sym = TokenVerticalBar;
    break;
  case '}':
    sym = TokenRightBrace;
    break;
  case '~':
    sym = TokenTilde;
    break;
  case 0x7F:
    sym = TokenDotDot;
    break;
  case '(':
    Next();
    if (ch == '*') {
      Comment();
      Get(sym);
    } else {
      sym = TokenLeftParen;
    }
    return;
  case '.':
    sym = Follows('.', TokenDotDot, TokenDot);
    return;
  case ':':
    sym = Follows('=', TokenAssign, TokenColon);
    return;
  case '<':
    sym = Follows('=', TokenLessEqual, TokenLess);
    return;
  case '>':
    sym = Follows('=', TokenGreaterEqual, TokenGreater);
    return;
  default:
    if (IsDigit(ch)) {
      Number();
      sym = TokenNumber;
    } else if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) {
      Identifier(sym);
    } else {
      sym = TokenInvalid;
      Next();
    }
    return;
  }
  Next();
}

int StrCmp(const CHAR *a, const CHAR *b) {
  int i = 0;
  while (a[i] != 0 && a[i] == b[i])
    ++i;
  return static_cast<int>(a[i]) - static_cast<int>(b[i]);
}

} // namespace HXS
