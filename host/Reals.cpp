// Reals: powers of ten for the scanner and exact decimal digits of doubles.
#include "Reals.h"

#include <cstring>
#include <vector>

namespace Reals {

namespace {

// Squares p while halving e and multiplies in the squares for e's set bits: for e = 5, r becomes
// 10, then 10 * 10^4. A negative e takes the reciprocal.
double Power(int32_t e) {
  if (e < 0) {
    return 1.0 / Power(-e);
  }
  double r = 1.0, p = 10.0;
  for (; e != 0; e /= 2) {
    if (e % 2 != 0) {
      r *= p;
    }
    p *= p;
  }
  return r;
}

// A natural number in limbs of nine decimal digits, least significant first.
using Big = std::vector<uint32_t>;
constexpr uint32_t limbBase = 1000000000;

void Multiply(Big &b, uint32_t m) {
  uint64_t carry = 0;
  for (uint32_t &limb : b) {
    // The limb is below 10^9, and m and carry are below 2^32, so t fits easily in 64 bits.
    uint64_t t = uint64_t{limb} * m + carry;
    limb = static_cast<uint32_t>(t % limbBase);
    carry = t / limbBase;
  }
  for (; carry != 0; carry /= limbBase) {
    b.push_back(static_cast<uint32_t>(carry % limbBase));
  }
}

// b := b * base^k, in steps of base^step, which stays below 2^32.
void MultiplyPower(Big &b, uint32_t base, int step, int k) {
  uint32_t full = 1;
  for (int i = 0; i < step; i++) {
    full *= base;
  }
  for (; k >= step; k -= step) {
    Multiply(b, full);
  }
  uint32_t rest = 1;
  for (; k > 0; k--) {
    rest *= base;
  }
  Multiply(b, rest);
}

// Pads every limb but the top one to nine digits: limbs {5, 1} give 1000000005.
std::string Decimal(const Big &b) {
  std::string s = std::to_string(b.back());
  for (std::size_t i = b.size() - 1; i-- > 0;) {
    std::string limb = std::to_string(b[i]);
    s += std::string(9 - limb.size(), '0') + limb;
  }
  return s;
}

} // namespace

float Ten(int16_t e) { return static_cast<float>(Power(e)); }

double TenL(int16_t e) { return Power(e); }

void Digits(double x, int n, std::string &d, int &decpt) {
  uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  int biased = static_cast<int>(bits >> 52 & 0x7FF);
  uint64_t mant = bits & ((uint64_t{1} << 52) - 1);
  int e2 = -1074;
  if (biased != 0) {
    mant |= uint64_t{1} << 52;
    e2 = biased - 1075;
  }
  // |x| = mant * 2^e2 = all * 10^shift
  Big big{static_cast<uint32_t>(mant % limbBase), static_cast<uint32_t>(mant / limbBase)};
  int shift = 0;
  if (e2 >= 0) {
    MultiplyPower(big, 2, 31, e2);
  } else {
    // 2^e2 = 5^-e2 * 10^e2 keeps the number whole: 0.5 = 2^52 * 2^-53 gives 5 and 52 zeros, so
    // decpt = 53 - 1 - 53 = -1.
    MultiplyPower(big, 5, 13, -e2);
    shift = e2;
  }
  // A zero top limb would add a leading 0 and make decpt too large.
  while (big.size() > 1 && big.back() == 0) {
    big.pop_back();
  }
  std::string all = Decimal(big);
  decpt = static_cast<int>(all.size()) - 1 + shift;
  if (static_cast<int>(all.size()) <= n) {
    d = all + std::string(n - all.size(), '0');
    return;
  }
  d = all.substr(0, n);
  char first = all[n];
  bool rest = all.find_first_not_of('0', n + 1) != std::string::npos;
  // An exact tie rounds up only after an odd digit: with n = 1, 2.5 gives 2 and 3.5 gives 4.
  if (first > '5' || (first == '5' && (rest || (d.back() - '0') % 2 != 0))) {
    int i = n - 1;
    for (; i >= 0 && d[i] == '9'; i--) {
      d[i] = '0';
    }
    if (i >= 0) {
      d[i]++;
    } else {
      // All n digits were 9: 9.99 with n = 2 turns 99 into 00, then 10, with decpt one higher.
      d.insert(d.begin(), '1');
      d.pop_back();
      decpt++;
    }
  }
}

} // namespace Reals
