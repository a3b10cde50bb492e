// The scanner: every token, numbers and their limits, strings, comments and lexical errors.
#include "HXS.h"
#include "front_harness.h"

#include <cfloat>
#include <cstring>

namespace {

using harness::Diag;

struct Token {
  HXS::SHORTINT sym;
  HXS::INTEGER numtyp; // for numbers
  double value;        // intval, realval or lrlval of a number
  std::string text;    // name or str
};

class Scanner : public harness::Scratch {
protected:
  // Scans text to the end; the diagnostics go to diags.
  std::vector<Token> Scan(const std::string &text) {
    Open(text);
    std::vector<Token> ts;
    harness::Stdout out;
    HXS::Init();
    HXS::SHORTINT sym;
    do {
      HXS::Get(sym);
      Token t{sym, 0, 0, ""};
      if (sym == HXS::TokenNumber) {
        t.numtyp = HXS::numtyp;
        t.value = HXS::numtyp == HXS::NumberReal       ? HXS::realval
                  : HXS::numtyp == HXS::NumberLongReal ? HXS::lrlval
                                                       : HXS::intval;
      } else if (sym == HXS::TokenIdentifier) {
        t.text = reinterpret_cast<const char *>(HXS::name.data());
      } else if (sym == HXS::TokenString) {
        t.text = reinterpret_cast<const char *>(HXS::str.data());
        t.value = HXS::intval;
      }
      ts.push_back(t);
    } while (sym != HXS::TokenEndOfText && ts.size() < 1000);
    diags = harness::Diags(out.Text());
    return ts;
  }

  std::vector<HXS::SHORTINT> Syms(const std::string &text) {
    std::vector<HXS::SHORTINT> syms;
    for (const Token &t : Scan(text))
      syms.push_back(t.sym);
    return syms;
  }

  std::vector<Diag> diags;
};

TEST_F(Scanner, EveryToken) {
  const struct {
    const char *text;
    HXS::SHORTINT sym;
  } tokens[] = {
      {"*", 1},          {"/", 2},       {"DIV", 3},     {"MOD", 4},    {"&", 5},
      {"+", 6},          {"-", 7},       {"OR", 8},      {"=", 9},      {"#", 10},
      {"<", 11},         {"<=", 12},     {">", 13},      {">=", 14},    {"IN", 15},
      {"IS", 16},        {"^", 17},      {".", 18},      {",", 19},     {":", 20},
      {"..", 21},        {")", 22},      {"]", 23},      {"}", 24},     {"OF", 25},
      {"THEN", 26},      {"DO", 27},     {"TO", 28},     {"BY", 29},    {"(", 30},
      {"[", 31},         {"{", 32},      {"~", 33},      {":=", 34},    {"7", 35},
      {"NIL", 36},       {"'ab'", 37},   {"x", 38},      {";", 39},     {"|", 40},
      {"END", 41},       {"ELSE", 42},   {"ELSIF", 43},  {"UNTIL", 44}, {"IF", 45},
      {"CASE", 46},      {"WHILE", 47},  {"REPEAT", 48}, {"FOR", 49},   {"LOOP", 50},
      {"WITH", 51},      {"EXIT", 52},   {"RETURN", 53}, {"ARRAY", 54}, {"RECORD", 55},
      {"POINTER", 56},   {"BEGIN", 57},  {"CONST", 58},  {"TYPE", 59},  {"VAR", 60},
      {"PROCEDURE", 61}, {"IMPORT", 62}, {"MODULE", 63}, {"!", 0},
  };
  std::string text;
  std::vector<HXS::SHORTINT> expected;
  for (const auto &t : tokens) {
    text += std::string(t.text) + " ";
    expected.push_back(t.sym);
  }
  expected.push_back(HXS::TokenEndOfText);
  EXPECT_EQ(Syms(text), expected);
  EXPECT_TRUE(diags.empty());
}

TEST_F(Scanner, DelimitersNeedNoBlanks) {
  using S = std::vector<HXS::SHORTINT>;
  EXPECT_EQ(Syms("a:=b[1..10]^.c<=d>=e(f)"),
            (S{38, 34, 38, 31, 35, 21, 35, 23, 17, 18, 38, 12, 38, 14, 38, 30, 38, 22, 64}));
  // The number reader leaves 7FX for a ".." after a number; 7FX in the source is ".." too.
  EXPECT_EQ(Syms("1..2 \x7F 3"), (S{35, 21, 35, 21, 35, 64}));
  EXPECT_EQ(Syms("_x $ % ? @ \\ `"), (S{0, 38, 0, 0, 0, 0, 0, 0, 64}));
  EXPECT_EQ(Syms("\xC1 \x80"), (S{0, 0, 64}));
  EXPECT_TRUE(diags.empty());
}

TEST_F(Scanner, KeywordsOnlyInUpperCase) {
  const std::vector<Token> ts = Scan("BEGIN Begin begin MODULES IMPORTx");
  ASSERT_EQ(ts.size(), 6u);
  EXPECT_EQ(ts[0].sym, HXS::TokenBegin);
  for (int i = 1; i <= 4; ++i)
    EXPECT_EQ(ts[i].sym, HXS::TokenIdentifier) << i;
  EXPECT_EQ(ts[1].text, "Begin");
  EXPECT_EQ(ts[4].text, "IMPORTx");
}

TEST_F(Scanner, EndOfTextRepeats) {
  Open("x");
  HXS::Init();
  HXS::SHORTINT sym;
  HXS::Get(sym);
  EXPECT_EQ(sym, HXS::TokenIdentifier);
  for (int i = 0; i < 3; ++i) {
    HXS::Get(sym);
    EXPECT_EQ(sym, HXS::TokenEndOfText);
  }
}

TEST_F(Scanner, Numbers) {
  const struct {
    const char *text;
    HXS::INTEGER numtyp;
    double value;
  } cases[] = {
      {"0", HXS::NumberInteger, 0},
      {"007", HXS::NumberInteger, 7},
      {"2147483647", HXS::NumberInteger, 2147483647},
      {"0FFX", HXS::NumberChar, 255},
      {"0X", HXS::NumberChar, 0},
      {"0FFFFFFFFH", HXS::NumberInteger, -1},
      {"80000000H", HXS::NumberInteger, -2147483648.0},
      {"7FFFFFFFH", HXS::NumberInteger, 2147483647},
      {"0FFH", HXS::NumberInteger, 255},
      {"1.E5", HXS::NumberReal, 100000},
      {"1.5", HXS::NumberReal, 1.5},
      {"0.005", HXS::NumberReal, 0.004999999888241291}, // rounded to REAL
      {"1.5D300", HXS::NumberLongReal, 1.5e300},
      {"1.0D-300", HXS::NumberLongReal, 1.0e-300},
      {"12.5E-1", HXS::NumberReal, 1.25},
      {"1.0E+3", HXS::NumberReal, 1000},
      {"1.0E-37", HXS::NumberReal, static_cast<float>(1.0e-37)},
      // Near the maxima: the value, not the scaled digits, is held against the limit.
      {"3.4E38", HXS::NumberReal, static_cast<float>(3.4e38)},
      {"3.4028234E38", HXS::NumberReal, static_cast<float>(3.4028234e38)},
      {"1.7D308", HXS::NumberLongReal, 1.7e308},
      {"0.17D309", HXS::NumberLongReal, 1.7e308},
      {"1.79769313D308", HXS::NumberLongReal, 1.79769313e308},
  };
  for (const auto &c : cases) {
    const std::vector<Token> ts = Scan(c.text);
    ASSERT_EQ(ts.size(), 2u) << c.text;
    EXPECT_EQ(ts[0].sym, HXS::TokenNumber) << c.text;
    EXPECT_EQ(ts[0].numtyp, c.numtyp) << c.text;
    if (c.numtyp == HXS::NumberLongReal)
      EXPECT_NEAR(ts[0].value, c.value, std::abs(c.value) * 1e-15) << c.text;
    else if (c.numtyp == HXS::NumberReal)
      EXPECT_FLOAT_EQ(static_cast<float>(ts[0].value), static_cast<float>(c.value)) << c.text;
    else
      EXPECT_EQ(ts[0].value, c.value) << c.text;
    EXPECT_TRUE(diags.empty()) << c.text;
  }
}

// The bits of a real literal: the nearest LONGREAL, or the nearest REAL, to all its digits.
TEST_F(Scanner, RealsAreTheNearestToTheirDigits) {
  const std::string zeros(800, '0');
  const struct {
    std::string text;
    uint64_t bits; // of the double, or of the float for a REAL
  } cases[] = {
      // one unit in the last place off when converted digit by digit
      {"2.30417297573763929D-5", 0x3EF829379CAD4AC0},
      {"6.90460016972063023D-5", 0x3F12199946DEBD80},
      {"1.0D308", 0x7FE1CCF385EBC8A0},
      {"1.7976931348623157D308", 0x7FEFFFFFFFFFFFFF},
      {"1.0D-306", 0x0066789E3750F791},
      // 2^53 + 1 lies halfway: ties go to even; a digit after the 24th, or after the
      // 800 kept, decides
      {"9007199254740993.0D0", 0x4340000000000000},
      {"9007199254740993.00000000000000000000001D0", 0x4340000000000001},
      {"9007199254740993." + zeros + "1D0", 0x4340000000000001},
      {"9007199254740993." + zeros + "0D0", 0x4340000000000000},
      {"0.1", 0x3DCCCCCD},
      {"3.4028234E38", 0x7F7FFFFF},
      {"3.4028235E38", 0x7F7FFFFF}, // above MAX(REAL), but nearer to it than to the next power
      {"3.40282356E38", 0x7F7FFFFF},
      // a REAL directly from the digits: through the nearest double, 1 + 2^-24, the tie
      // would go to 1.0
      {"1.0000000596046448", 0x3F800001},
      {"1.000000059604644775390625", 0x3F800000},
      {"1.000000178813934326171875", 0x3F800002},
  };
  for (const auto &c : cases) {
    const std::vector<Token> ts = Scan(c.text);
    ASSERT_EQ(ts.size(), 2u) << c.text;
    EXPECT_TRUE(diags.empty()) << c.text;
    uint64_t bits = 0;
    if (ts[0].numtyp == HXS::NumberReal) {
      const float f = static_cast<float>(ts[0].value);
      uint32_t b;
      std::memcpy(&b, &f, sizeof b);
      bits = b;
    } else {
      std::memcpy(&bits, &ts[0].value, sizeof bits);
    }
    EXPECT_EQ(bits, c.bits) << c.text;
  }
}

TEST_F(Scanner, LexicalErrors) {
  // Each case follows the identifier a, so the position before the token is 1.
  const struct {
    const char *text;
    int error;
  } cases[] = {
      {"a 1.2.3", 2},      // second decimal point
      {"a 12A", 2},        // hexadecimal digit in a decimal number
      {"a 1E5", 2},        // a real needs a point
      {"a 1.5E", 2},       // exponent letter without digits
      {"a 1A.5", 2},       // letter in a real
      {"a 'ab\tc'", 3},    // control character in a string
      {"a 'ab", 3},        // end of text in a string
      {"a \"ab\ncd\"", 3}, // line end in a string
      {"a (* (* *) x", 5},
      {"a 2147483648", 203},
      {"a 100X", 203},
      {"a 100000000H", 203},
      {"a 1000000000000000000000000", 203}, // 25 significant digits
      {"a 1.5E39", 203},
      {"a 3.41E38", 203},
      {"a 3.4028236E38", 203},
      {"a 1.8D308", 203},
      {"a 1.0E-38", 203},
      {"a 1.0D-308", 203},
      {"a 1.0E33000", 203},
  };
  for (const auto &c : cases) {
    Scan(c.text);
    ASSERT_FALSE(diags.empty()) << c.text;
    EXPECT_EQ(diags[0], (Diag{c.error, 1, ""})) << c.text;
  }
}

TEST_F(Scanner, ValuesAfterErrors) {
  std::vector<Token> ts = Scan("1E5");
  EXPECT_EQ(ts[0].numtyp, HXS::NumberInteger);
  EXPECT_EQ(ts[0].value, 105); // the letter counts as 0
  ts = Scan("1.2.3");
  EXPECT_FLOAT_EQ(ts[0].value, 1.23f);
  ts = Scan("1.5E");
  EXPECT_EQ(ts[0].value, 1.5); // exponent 0
  ts = Scan("1.5e3");          // lower-case e ends the number
  ASSERT_EQ(ts.size(), 3u);
  EXPECT_EQ(ts[0].value, 1.5);
  EXPECT_EQ(ts[1].text, "e3");
  ts = Scan("99999999999"); // the digits that would overflow are skipped
  EXPECT_EQ(ts[0].value, 999999999);
}

TEST_F(Scanner, Strings) {
  std::vector<Token> ts = Scan("'A' \"\" 'ab' \"it's\" '\xE9'");
  ASSERT_EQ(ts.size(), 6u);
  EXPECT_EQ(ts[0].sym, HXS::TokenNumber);
  EXPECT_EQ(ts[0].numtyp, HXS::NumberChar);
  EXPECT_EQ(ts[0].value, 65);
  EXPECT_EQ(ts[1].sym, HXS::TokenString);
  EXPECT_EQ(ts[1].value, 1);
  EXPECT_EQ(ts[1].text, "");
  EXPECT_EQ(ts[2].text, "ab");
  EXPECT_EQ(ts[2].value, 3);
  EXPECT_EQ(ts[3].text, "it's");
  EXPECT_EQ(ts[4].value, 0xE9); // characters are unsigned
  EXPECT_TRUE(diags.empty());

  const std::string s255(255, 'c');
  ts = Scan("'" + s255 + "'");
  EXPECT_EQ(ts[0].text, s255);
  EXPECT_EQ(ts[0].value, 256);
  EXPECT_TRUE(diags.empty());
  ts = Scan("'" + s255 + "de'");
  EXPECT_EQ(ts[0].text, s255);
  ASSERT_FALSE(diags.empty());
  EXPECT_EQ(diags[0], (Diag{241, 0, ""}));
}

TEST_F(Scanner, Identifiers) {
  const int len = HXS::NameLen - 1;
  const std::string longest(len, 'x');
  std::vector<Token> ts = Scan(longest + " y");
  EXPECT_EQ(ts[0].text, longest);
  EXPECT_TRUE(diags.empty());
  // One character more: the last one is dropped and the scan goes on after it.
  ts = Scan("a " + longest + "zq");
  ASSERT_EQ(ts.size(), 4u);
  EXPECT_EQ(ts[1].text, longest);
  EXPECT_EQ(ts[2].text, "q");
  EXPECT_EQ(diags, (std::vector<Diag>{{240, 1, ""}}));
  // Letters of either case, digits and the bytes C1H to DAH and E1H to FAH continue a name.
  ts = Scan("a1\xC1\xFA_b");
  ASSERT_EQ(ts.size(), 4u);
  EXPECT_EQ(ts[0].text, "a1\xC1\xFA");
  EXPECT_EQ(ts[1].sym, HXS::TokenInvalid);
}

TEST_F(Scanner, Comments) {
  using S = std::vector<HXS::SHORTINT>;
  EXPECT_EQ(Syms("(* a (* b *) c *) x (**) y (*)*)"), (S{38, 38, 64}));
  EXPECT_EQ(Syms("x (* ( * ) (* (* *) *) *) ; ((* c *)"), (S{38, 39, 30, 64}));
  EXPECT_TRUE(diags.empty());
  // Errors of the token after a comment are reported just after that comment.
  Scan("x (* c *) 100X");
  EXPECT_EQ(diags, (std::vector<Diag>{{203, 9, ""}}));
}

TEST_F(Scanner, ErrorPositionIsJustAfterThePreviousToken) {
  Scan("MODULE\n  x 1.2.3");
  EXPECT_EQ(diags, (std::vector<Diag>{{2, 10, ""}}));
}

TEST(StrCmp, UnsignedCharacters) {
  const auto cmp = [](const char *a, const char *b) {
    return HXS::StrCmp(reinterpret_cast<const HXS::CHAR *>(a), b);
  };
  EXPECT_EQ(cmp("abc", "abc"), 0);
  EXPECT_LT(cmp("ab", "abc"), 0);
  EXPECT_GT(cmp("abc", "ab"), 0);
  EXPECT_GT(cmp("a\xE9", "ab"), 0);
  EXPECT_LT(cmp("Z", "\xC1"), 0);
}

} // namespace
