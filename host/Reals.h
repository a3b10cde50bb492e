// Reals: powers of ten for the scanner and exact decimal digits of doubles.
#pragma once

#include <cstdint>
#include <string>

namespace Reals {

// 10^e by repeated squaring in double precision, rounded to single once.
float Ten(int16_t e);
double TenL(int16_t e);

// The decimal digits of |x| (finite, not zero) rounded to n significant
// digits, to nearest with ties to even, computed exactly; most significant
// first. decpt is the exponent of the first digit: |x| ~ d[0].d[1]... * 10^decpt.
void Digits(double x, int n, std::string &d, int &decpt);

} // namespace Reals
