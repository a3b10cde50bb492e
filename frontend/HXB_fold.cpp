// HXB: constant folding with the 32-bit integer limits and overflow guards, conversions of
// constants and expressions, and the range test of real constants.
#include "HXB.h"

#include <cmath>
#include <cstring>

namespace HXB {

using namespace HXT;

namespace {

// Evaluates operators on constants during translation and converts constants and expressions
// between types. ConstOp lets Unify bring both operands to a common type, then passes them to the
// Boolean cases, ConstCmp or Arithmetic, and the result replaces the value in x. IntFold and
// RealFold only signal failure; their caller picks the error number and leaves a constant that
// later steps can still use. Convert changes a constant in place and puts a conversion node above
// any other expression.
constexpr LONGINT MIN = INT32_MIN;
constexpr LONGINT MAX = INT32_MAX;

// The largest double below the largest one that the real guards accept.
double FoldRealBound() {
  const uint64_t bits = 0x7FEFFFFFCCCCCCD3u;
  double r;
  // Copying the bits gives exactly this double, with no rounding of a decimal literal.
  std::memcpy(&r, &bits, sizeof r);
  return r;
}
const double R = FoldRealBound();

bool IsInteger(SHORTINT form) { return HXM::In(IntegerForms, form); }

bool IsSysInteger(SHORTINT form) { return FormInt8 <= form && form <= FormInt64; }

bool IsReal(SHORTINT form) { return HXM::In(RealForms, form); }

// Floor division and its remainder, for divisors of either sign, as the runtime computes them.
int64_t Div(LONGINT x, LONGINT y) {
  const int64_t a = x, b = y;
  // C division truncates towards zero, so one is subtracted when a remainder exists and its sign
  // differs from the divisor's: -7 DIV 2 is -3 with remainder -1, hence -4. The 64-bit operands
  // leave room for the quotient of MIN and -1.
  return a / b - (a % b != 0 && (a % b < 0) != (b < 0));
}

// The result takes the sign of the divisor: -7 MOD 2 is -7 + 8 = 1, and 7 MOD -2 is 7 - 8 = -1.
int64_t Mod(LONGINT x, LONGINT y) { return int64_t{x} - Div(x, y) * y; }

// Brings the types of two constants together; what cannot be unified makes y a copy of x.
void Unify(Node x, Node y) {
  const SHORTINT f = x->typ->form, g = y->typ->form;
  if (f == g)
    return;
  bool unified = true;
  switch (f) {
  case FormChar:
    if (g == FormString)
      CharToString(x);
    else
      unified = false;
    break;
  case FormShortInt:
  case FormInt8:
  case FormInteger:
  case FormInt16:
  case FormInt32:
  case FormInt64:
  case FormLongInt:
    if (IsReal(g)) {
      // The integer takes the real type of its partner, and its value must move to realval, where
      // the real operations look for it.
      x->typ = g == FormReal ? realtyp : lrltyp;
      x->conval->realval = x->conval->intval;
    } else if (!IsInteger(g)) {
      unified = false;
    } else if (IsSysInteger(f) && IsSysInteger(g)) {
      // Between two SYSTEM integers the higher form wins. Only the types change in the integer
      // cases; the values stay in intval.
      if (g > f)
        x->typ = y->typ;
      else
        y->typ = x->typ;
    } else if (f == FormShortInt || f == FormInt8) {
      x->typ = y->typ;
    } else if (f == FormLongInt) {
      y->typ = linttyp;
    } else if (g == FormShortInt) {
      y->typ = inttyp;
    } else {
      x->typ = y->typ;
    }
    break;
  case FormReal:
  case FormLongReal:
    if (IsInteger(g)) {
      y->typ = x->typ;
      y->conval->realval = y->conval->intval;
    } else if (g == FormLongReal) {
      x->typ = lrltyp;
    } else if (g == FormReal) {
      y->typ = lrltyp;
    } else {
      unified = false;
    }
    break;
  case FormString:
    if (g == FormChar)
      CharToString(y);
    else
      unified = false;
    break;
  case FormNil:
    if (g != FormPointer && g != FormProcedure)
      err(100);
    break;
  case FormPointer:
    CheckPtr(x, y);
    break;
  case FormProcedure:
    if (g != FormNil)
      err(100);
    break;
  default:
    unified = false;
    break;
  }
  // After a mismatch y becomes a copy of x, so folding can go on with two operands of one type and
  // the error is reported once.
  if (!unified) {
    err(100);
    y->typ = x->typ;
    *y->conval = *x->conval;
  }
}

// Yields the relation itself as an operator number; types without an order give only equal or not
// equal. The caller must still store the Boolean in intval.
SHORTINT ConstCmp(Node x, Node y) {
  const Const a = x->conval, b = y->conval;
  SHORTINT res = OpEqual;
  switch (x->typ->form) {
  case FormUndefined:
    break;
  case FormBoolean:
  case FormNil:
  case FormPointer:
  case FormProcedure:
    if (a->intval != b->intval)
      res = OpNotEqual;
    break;
  case FormReal:
  case FormLongReal:
    if (a->realval < b->realval)
      res = OpLess;
    else if (a->realval > b->realval)
      res = OpGreater;
    break;
  case FormSet:
    if (a->setval != b->setval)
      res = OpNotEqual;
    break;
  case FormString: {
    const int c = HXS::StrCmp(a->ext->data(), b->ext->data());
    res = c < 0 ? OpLess : c > 0 ? OpGreater : OpEqual;
    break;
  }
  default: // BYTE, CHAR and the integer forms
    if (a->intval < b->intval)
      res = OpLess;
    else if (a->intval > b->intval)
      res = OpGreater;
    break;
  }
  // x becomes Boolean here, so its old form has to be read before this call.
  x->typ = booltyp;
  return res;
}

// The integer operations; false when the result does not fit into 32 bits.
bool IntFold(INTEGER op, LONGINT x, LONGINT y, LONGINT &z) {
  const int64_t a = x, b = y;
  int64_t r;
  switch (op) {
  case OpMultiply:
    // Two 32-bit factors cannot overflow 64 bits, so the product is formed first and checked
    // against the limits below.
    r = a * b;
    break;
  case OpAdd:
    // The limit is moved to the other side so that the test cannot overflow: for y = 1, x may be
    // at most MAX - 1.
    if (y >= 0 ? x > MAX - y : x < MIN - y)
      return false;
    r = a + b;
    break;
  case OpSubtract:
    if (y >= 0 ? x < MIN + y : x > MAX + y)
      return false;
    r = a - b;
    break;
  case OpDiv:
    // Neither division tests for zero; Arithmetic must have refused a zero divisor before.
    r = Div(x, y);
    break;
  default: // OpMod
    r = Mod(x, y);
    break;
  }
  if (r < MIN || r > MAX)
    return false;
  z = static_cast<LONGINT>(r);
  return true;
}

bool RealFold(INTEGER op, double x, double y, double &z) {
  switch (op) {
  case OpMultiply:
    // The product is tested by a division, as computing it first could overflow. A factor of at
    // most 1 in size cannot enlarge x and needs no test; for y = 4 the limit on x is R / 4.
    if (std::fabs(y) > 1 && std::fabs(x) > R / std::fabs(y))
      return false;
    z = x * y;
    return true;
  case OpRealDivide:
    // Only a divisor smaller than 1 in size enlarges the quotient, and there multiplying R by it
    // cannot overflow. Zero fails as well.
    if (y == 0 || (std::fabs(y) < 1 && std::fabs(x) > std::fabs(y) * R))
      return false;
    z = x / y;
    return true;
  case OpAdd:
    // Rearranged like the integer guard, with the sign of y selecting the only bound that can be
    // crossed.
    if (y >= 0 ? x > R - y : x < -R - y)
      return false;
    z = x + y;
    return true;
  default: // OpSubtract
    if (y >= 0 ? x < y - R : x > y + R)
      return false;
    z = x - y;
    return true;
  }
}

// The guard error of a product, quotient, sum or difference.
INTEGER OverflowError(INTEGER op) {
  switch (op) {
  case OpMultiply:
    return 204;
  case OpAdd:
    return 206;
  case OpSubtract:
    return 207;
  case OpDiv: // only MIN(LONGINT) DIV (-1) overflows
    return 203;
  default: // the real quotient
    return 205;
  }
}

// The error of an operator that the form does not have.
INTEGER NotApplicable(INTEGER op) {
  switch (op) {
  case OpMultiply:
    return 101;
  case OpRealDivide:
    return 102;
  case OpDiv:
    return 103;
  case OpMod:
    return 104;
  case OpAdd:
    return 105;
  default: // OpSubtract
    return 106;
  }
}

void Arithmetic(INTEGER op, Node x, Node y) {
  const SHORTINT f = x->typ->form;
  const Const a = x->conval, b = y->conval;
  // The operator / on integers gives a REAL: 7 / 2 becomes 3.5, computed in single precision.
  // Division by zero is reported and leaves 1.0.
  if (IsInteger(f) && op == OpRealDivide) {
    if (b->intval == 0) {
      err(205);
      a->realval = 1.0;
      a->intval = -1;
    } else {
      a->realval = static_cast<float>(a->intval) / static_cast<float>(b->intval);
      CheckRealType(FormReal, 205, a);
    }
    x->typ = realtyp;
  } else if (IsInteger(f)) {
    LONGINT z;
    if ((op == OpDiv || op == OpMod) && b->intval == 0) {
      err(205);
    } else if (IntFold(op, a->intval, b->intval, z)) {
      a->intval = z;
      // The type follows from the value of the result, so it may be narrower or wider than the
      // operands' common type.
      SetIntType(x);
    } else {
      err(OverflowError(op));
    }
  } else if (IsReal(f) && op != OpDiv && op != OpMod) {
    double z;
    if (RealFold(op, a->realval, b->realval, z))
      a->realval = z;
    else
      err(OverflowError(op));
    // RealFold guards only the double range; the narrower limits of REAL are applied here.
    CheckRealType(f, OverflowError(op), a);
  } else if (f == FormSet && op != OpDiv && op != OpMod) {
    // The operators work on the bits: for {0, 1} and {1, 2}, held as 3 and 6, * gives 2, / gives
    // 5, + gives 7 and - gives 1.
    switch (op) {
    case OpMultiply:
      a->setval &= b->setval;
      break;
    case OpRealDivide:
      a->setval ^= b->setval;
      break;
    case OpAdd:
      a->setval |= b->setval;
      break;
    default: // OpSubtract
      a->setval &= ~b->setval;
      break;
    }
  } else if (f != FormUndefined) {
    err(NotApplicable(op));
  }
}

} // namespace

void ConstOp(INTEGER op, Node x, Node y) {
  Unify(x, y);
  // Read after Unify, which may change the type of x, and before ConstCmp, which replaces it by
  // Boolean.
  const SHORTINT f = x->typ->form;
  switch (op) {
  case OpAnd:
  case OpOr:
    if (f == FormBoolean) {
      const bool a = IntToBool(x->conval->intval), b = IntToBool(y->conval->intval);
      x->conval->intval = BoolToInt(op == OpAnd ? a && b : a || b);
    } else {
      err(op == OpAnd ? 94 : 95);
    }
    break;
  case OpEqual:
    x->conval->intval = BoolToInt(ConstCmp(x, y) == OpEqual);
    break;
  case OpNotEqual:
    x->conval->intval = BoolToInt(ConstCmp(x, y) != OpEqual);
    break;
  case OpLess:
  case OpLessEqual:
  case OpGreater:
  case OpGreaterEqual:
    if (f == FormBoolean || f == FormSet || f == FormNil || f == FormPointer) {
      err(108);
    } else {
      const SHORTINT c = ConstCmp(x, y);
      // The inclusive operators test for the opposite relation, so equality satisfies both <= and
      // >=.
      const bool r = op == OpLess        ? c == OpLess
                     : op == OpLessEqual ? c != OpGreater
                     : op == OpGreater   ? c == OpGreater
                                         : c != OpLess;
      x->conval->intval = BoolToInt(r);
    }
    break;
  default:
    Arithmetic(op, x, y);
    break;
  }
}

// Any f other than FormReal gets the long limits. A value outside them is reported as nr, the
// caller's error number, and becomes 1.0; intval is set to -1 in either case.
void CheckRealType(INTEGER f, INTEGER nr, Const x) {
  const double max = f == FormReal ? HXM::MaxReal : HXM::MaxLReal;
  const double min = f == FormReal ? HXM::MinReal : HXM::MinLReal;
  if (std::fabs(x->realval) > max || std::fabs(x->realval) < min) {
    err(nr);
    x->realval = 1.0;
  }
  x->intval = -1;
}

namespace {

// Range of the SYSTEM integer type of form g.
bool FitsSysInteger(SHORTINT g, LONGINT v) {
  switch (g) {
  case FormInt8:
    return HXM::MinInt8 <= v && v <= HXM::MaxInt8;
  case FormInt16:
    return HXM::MinInt16 <= v && v <= HXM::MaxInt16;
  case FormInt32:
    return HXM::MinInt32 <= v && v <= HXM::MaxInt32;
  default: // FormInt64 holds every 32-bit value
    return true;
  }
}

void ConvertConst(Node x, Struct typ) {
  const SHORTINT f = x->typ->form, g = typ->form;
  const Const c = x->conval;
  // The SYSTEM forms come first because they need their own value ranges, not the comparison of
  // form numbers used next.
  if (IsInteger(f) && IsSysInteger(g)) {
    if (!FitsSysInteger(g, c->intval)) {
      err(203);
      c->intval = 1;
    }
  } else if (IsInteger(f) && IsInteger(g)) {
    // Only narrowing needs a check. SetIntType finds the smallest type for the value, so a LONGINT
    // constant 5 still converts to a shorter type, and a value too large for the target is
    // reported and becomes 1.
    if (f > g) {
      SetIntType(x);
      if (g < x->typ->form) {
        err(203);
        c->intval = 1;
      }
    }
  } else if (IsInteger(f) && IsReal(g)) {
    c->realval = c->intval;
    c->intval = -1;
  } else if (IsInteger(f)) {
    // What is left are targets that are neither integer nor real, which take the codes 0 to 255.
    if (c->intval < 0 || c->intval > 255)
      err(220);
  } else if (IsReal(f) && IsReal(g)) {
    CheckRealType(g, 203, c);
  } else if (IsReal(f)) {
    // The bounds must be tested before the cast, since converting a double outside the range of
    // the integer is undefined in C++.
    if (c->realval < -2147483648.0 || c->realval > 2147483647.0) {
      err(203);
      c->realval = 1.0;
    }
    // Rounds towards minus infinity, so -2.5 becomes -3, where the cast alone would give -2.
    c->intval = static_cast<LONGINT>(std::floor(c->realval));
    SetIntType(x);
  }
  // The converted value no longer is that of the named constant, so the link to it is cut.
  x->obj = nullptr;
  x->typ = typ;
}

} // namespace

void Convert(Node &x, Struct typ) {
  if (x->class_ == NodeConstant) {
    ConvertConst(x, typ);
    return;
  }
  const SHORTINT f = x->typ->form;
  // Merges two conversions when the inner one widened or the new one narrows: an INTEGER made
  // LONGINT and then INTEGER again is the original operand. A LONGINT shortened and then
  // lengthened keeps both nodes, because the first step may drop bits that the second must not
  // bring back.
  if (x->class_ == NodeMonadicOp && x->subcl == OpConvert &&
      (f > x->left->typ->form || f > typ->form)) {
    if (x->left->typ == typ)
      x = x->left;
  } else {
    BindNodes(NodeMonadicOp, typ, x, nullptr);
    x->subcl = OpConvert;
  }
  x->typ = typ;
}

} // namespace HXB
