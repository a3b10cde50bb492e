// Exact decimal digits of reals, and real literals that read back exactly.
#include "Reals.h"
#include "Texts0.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Finite doubles spread over the whole range: the listed ones, then bit
// patterns of a fixed pseudo-random sequence.
std::vector<double> Samples() {
  std::vector<double> xs = {
      0.1,  1.0 / 3.0,   2.0 / 3.0,          1e23,    5e-324,  DBL_MIN,  DBL_MAX, 9.5,  0.5,
      1e22, 123456789.0, 3.0e-310,           FLT_MAX, FLT_MIN, 0x1p-149, 1e-45,   -0.3, 4.35,
      2.5,  0x1p-103,    9007199254740993.0, 8.5e-7};
  uint64_t seed = 0x9E3779B97F4A7C15u;
  while (xs.size() < 4000) {
    seed = seed * 6364136223846793005u + 1442695040888963407u;
    double x;
    std::memcpy(&x, &seed, sizeof x);
    if (std::isfinite(x) && x != 0.0) {
      xs.push_back(x);
    }
  }
  return xs;
}

TEST(RealsDigits, AgreeWithCorrectlyRoundedConversion) {
  for (double x : Samples()) {
    for (int n : {1, 9, 15, 17, 25}) {
      std::string d;
      int decpt;
      Reals::Digits(x, n, d, decpt);
      char buf[64];
      std::snprintf(buf, sizeof buf, "%.*e", n - 1, std::fabs(x));
      std::string expected = std::string(1, buf[0]) + (n > 1 ? std::string(buf + 2, n - 1) : "");
      ASSERT_EQ(d, expected) << x << " " << n;
      ASSERT_EQ(decpt, std::atoi(std::strchr(buf, 'e') + 1)) << x << " " << n;
    }
  }
}

TEST(RealsDigits, TiesGoToEven) {
  const struct {
    double x;
    int n;
    const char *digits;
    int decpt;
  } cases[] = {
      {0.5, 1, "5", -1},    {2.5, 1, "2", 0}, {3.5, 1, "4", 0},
      {0.125, 2, "12", -1}, {9.5, 1, "1", 1}, {1e23, 17, "99999999999999992", 22},
  };
  for (const auto &c : cases) {
    std::string d;
    int decpt;
    Reals::Digits(c.x, c.n, d, decpt);
    EXPECT_EQ(d, c.digits) << c.x;
    EXPECT_EQ(decpt, c.decpt) << c.x;
  }
}

// The literal of the C writers: the exponent letter D becomes e.
std::string Literal(double x, int16_t width) {
  std::string s = Texts0::WriteLongReal(x, width);
  s[s.find('D')] = 'e';
  return s;
}

TEST(RealsLiteral, LongRealLiteralsReadBackExactly) {
  for (double x : Samples()) {
    std::string s = Literal(x, 25);
    ASSERT_EQ(std::strtod(s.c_str(), nullptr), x) << s;
  }
}

TEST(RealsLiteral, RealLiteralsReadBackExactly) {
  for (double sample : Samples()) {
    float f = static_cast<float>(sample);
    if (!std::isfinite(f) || f == 0.0f) {
      continue;
    }
    // Without a suffix the C compiler reads a double; cast to REAL, it must be the REAL itself.
    std::string s = Literal(f, 25);
    ASSERT_EQ(std::strtod(s.c_str(), nullptr), static_cast<double>(f)) << s;
  }
}

TEST(RealsTen, PowersOfTen) {
  EXPECT_EQ(Reals::Ten(0), 1.0f);
  EXPECT_EQ(Reals::Ten(1), 10.0f);
  EXPECT_EQ(Reals::Ten(38), static_cast<float>(Reals::TenL(38)));
  EXPECT_EQ(Reals::TenL(22), 1e22);
  EXPECT_TRUE(std::isfinite(Reals::TenL(308)));
}

} // namespace
