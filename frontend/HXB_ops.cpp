// HXB: the operators: monadic and dyadic operators with their type rules, set membership and
// set constructors; constant operands are folded, powers of two become shifts and masks.
#include "HXB.h"

#include <cmath>

namespace HXB {

using namespace HXT;

namespace {

// Its negation, 2147483648, does not fit in 32 bits, so MOp tests for this value before it changes
// a sign.
constexpr LONGINT MinLongint = INT32_MIN;

bool IsConst(Node x) { return x->class_ == NodeConstant; }

bool IsTypeOrProc(Node x) { return x->class_ == NodeType || x->class_ == NodeProcedure; }

bool IsInteger(Struct t) { return HXM::In(IntegerForms, t->form); }

// Relies on FormInt8 to FormInt64 being numbered without gaps; Unify also takes the higher number
// as the type to convert to.
bool IsSysInteger(SHORTINT form) { return FormInt8 <= form && form <= FormInt64; }

bool InSetRange(LONGINT v) { return 0 <= v && v <= HXM::MaxSet; }

// The set of the elements lo..hi that a 32-bit word can hold.
SET Elements(LONGINT lo, LONGINT hi) {
  SET s = 0;
  // Clamping both ends keeps the shift count within 0..31. Elements(3, 5) gives 8 + 16 + 32 = 56,
  // and lo > hi gives the empty set.
  for (LONGINT i = lo < 0 ? 0 : lo; i <= hi && i < 32; ++i)
    s |= 1u << i;
  return s;
}

// A constant power of two 2^k; k is left in exp.
bool PowerOfTwo(Node x) { return IsConst(x) && log(x->conval->intval) == 1; }

// TRUE when evaluating x calls a procedure, so that it cannot be dropped from a product with 0.
bool HasCall(Node x) {
  return x != nullptr && (x->class_ == NodeCall || HasCall(x->left) || HasCall(x->right));
}

// The constant c becomes the shift count k of an OpAsh.
void ToShiftCount(Node c, LONGINT k) {
  // The node is overwritten in place. A positive k stands for a multiplication and a negative one
  // for a division; obj is cleared because the node no longer has the value of the constant it may
  // have named.
  c->conval->intval = k;
  c->typ = sinttyp;
  c->obj = nullptr;
}

} // namespace

// Strips the factors of two from x, counts them in the shared variable exp and returns the odd
// rest: 8 gives 1 with exp = 3, 40 gives 5 with exp = 3. The rest is 1 just for powers of two. The
// next call overwrites exp, so it must be used at once.
LONGINT log(LONGINT x) {
  exp = 0;
  // Zero would stay divisible by 2 for ever; zero and negative values come back unchanged with exp
  // = 0, so they do not pass as powers of two.
  if (x > 0) {
    while (x % 2 == 0) {
      ++exp;
      x /= 2;
    }
  }
  return x;
}

// Replaces x by the result: a constant is folded inside its own conval, another operand is wrapped
// by NewOp. After a type error the operand stays in place, in several cases retyped to the result
// type, so that checking of the enclosing expression can go on.
void MOp(SHORTINT op, Node &x) {
  if (IsTypeOrProc(x)) {
    err(126);
    return;
  }
  const SHORTINT f = x->typ->form;
  const bool k = IsConst(x);
  auto NewOp = [&](Struct typ) {
    BindNodes(NodeMonadicOp, typ, x, nullptr);
    x->subcl = op;
  };
  switch (op) {
  case OpAdd:
    // Monadic plus checks the type and leaves the operand as it is, without a node.
    if (!HXM::In(NumericForms, f))
      err(96);
    break;
  case OpSubtract:
    if (!HXM::In(NumericForms, f) && f != FormSet) {
      err(97);
    } else if (!k) {
      NewOp(x->typ);
    } else if (IsInteger(x->typ)) {
      if (x->conval->intval == MinLongint) {
        err(203);
      } else {
        x->conval->intval = -x->conval->intval;
        // Must follow the sign change, since the type has to suit the new value.
        SetIntType(x);
      }
      x->obj = nullptr;
    } else if (f == FormSet) {
      // The minus of a set is its complement: 0x00000001 becomes 0xFFFFFFFE.
      x->conval->setval = ~x->conval->setval;
      x->obj = nullptr;
    } else {
      x->conval->realval = -x->conval->realval;
      x->obj = nullptr;
    }
    break;
  case OpAbs:
    if (!HXM::In(NumericForms, f)) {
      err(111);
    } else if (!k) {
      NewOp(x->typ);
    } else if (IsInteger(x->typ)) {
      if (x->conval->intval == MinLongint) {
        err(203);
      } else {
        if (x->conval->intval < 0)
          x->conval->intval = -x->conval->intval;
        SetIntType(x);
      }
      x->obj = nullptr;
    } else {
      x->conval->realval = std::fabs(x->conval->realval);
      x->obj = nullptr;
    }
    break;
  case OpCap:
    if (f != FormChar) {
      err(111);
      x->typ = chartyp;
    } else if (k) {
      // Clears bits 5 and 7, so 'a' (0x61) becomes 'A' (0x41), while 'A' stays as it is.
      x->conval->intval &= 0x5F;
      x->obj = nullptr;
    } else {
      NewOp(chartyp);
    }
    break;
  case OpOdd:
    if (!HXM::In(IntegerForms, f)) {
      err(111);
      x->typ = booltyp;
    } else if (k) {
      // The lowest bit is right for negative values too: -3 gives 1, where the C++ remainder -3 %
      // 2 would be -1.
      x->conval->intval &= 1;
      x->typ = booltyp;
      x->obj = nullptr;
    } else {
      NewOp(booltyp);
    }
    break;
  case OpAdr:
    // Depends on the numbering of the node classes: those up to NodeEqualityGuard may have their
    // address taken. A string is admitted by its form, whatever its class.
    if (x->class_ <= NodeEqualityGuard || f == FormString) {
      NewOp(linttyp);
    } else {
      err(127);
      x->typ = linttyp;
    }
    break;
  case OpCc:
    // Both branches report an error; the BOOLEAN type set afterwards lets the surrounding
    // expression be checked further.
    if (k && IsInteger(x->typ))
      err(219);
    else
      err(69);
    x->typ = booltyp;
    break;
  case OpNot:
    if (f != FormBoolean) {
      err(98);
    } else if (k) {
      x->conval->intval = BoolToInt(!IntToBool(x->conval->intval));
      x->obj = nullptr;
    } else {
      NewOp(x->typ);
    }
    break;
  }
}

namespace {

bool CharSequence(Node x) {
  const Struct t = x->typ;
  return t->form == FormString ||
         ((t->comp == CompositionFixedArray || t->comp == CompositionOpenArray) &&
          t->BaseTyp->form == FormChar);
}

bool IsCharConst(Node x) { return IsConst(x) && x->typ->form == FormChar; }

bool IsEmptyString(Node x) {
  // intval2 counts the terminating 0X, so an empty string has length 1.
  return IsConst(x) && x->typ->form == FormString && x->conval->intval2 == 1;
}

// An empty string becomes the character 0X, compared with element 0 of the other operand.
void FirstChar(Node empty, Node &other) {
  // The comparison s = "" thus turns into s[0] = 0X, which needs no string comparison.
  empty->typ = chartyp;
  empty->conval->intval = 0;
  empty->obj = nullptr;
  Index(other, NewIntConst(0));
}

// Tells whether both operands are character sequences, but also rewrites them: a character
// constant beside a sequence becomes a string, and an empty string is reduced by FirstChar. Op has
// folded pairs of constants before, so at most one operand here is constant.
bool strings(Node &x, Node &y) {
  if (CharSequence(x) && IsCharConst(y))
    CharToString(y);
  if (CharSequence(y) && IsCharConst(x))
    CharToString(x);
  if (!CharSequence(x) || !CharSequence(y))
    return false;
  if (IsEmptyString(x))
    FirstChar(x, y);
  else if (IsEmptyString(y))
    FirstChar(y, x);
  return true;
}

// Brings the operand types of a non-constant operation together by their forms.
void Unify(Node &x, Node &y) {
  // Called when the type descriptors differ. The left form selects the case, and the operand of
  // the lesser type is converted to the other's type; pairs without a common type give error 100.
  const SHORTINT f = x->typ->form, g = y->typ->form;
  const bool gInt = HXM::In(IntegerForms, g), gNum = HXM::In(NumericForms, g);
  const bool gReal = HXM::In(RealForms, g);
  switch (f) {
  case FormChar:
    // A character constant becomes a string so that it can meet a character array. If y is
    // something else, the operator's own check in Op rejects the string.
    if (IsConst(x))
      CharToString(x);
    else
      err(100);
    break;
  case FormShortInt:
  case FormInt8:
    if (gNum)
      Convert(x, y->typ);
    else
      err(100);
    break;
  case FormInteger:
    if (g == FormShortInt)
      Convert(y, x->typ);
    else if (gNum)
      Convert(x, y->typ);
    else
      err(100);
    break;
  case FormLongInt:
  case FormInt16:
  case FormInt32:
  case FormInt64:
    // Between two SYSTEM integers the higher form wins: FormInt16 with FormInt64 converts x, the
    // reverse converts y. In other integer pairs y takes the type of x.
    if (IsSysInteger(f) && IsSysInteger(g) && g > f)
      Convert(x, y->typ);
    else if (gInt)
      Convert(y, x->typ);
    else if (gReal)
      Convert(x, y->typ);
    else
      err(100);
    break;
  case FormReal:
    if (gInt)
      Convert(y, x->typ);
    else if (g == FormLongReal)
      Convert(x, y->typ);
    else
      err(100);
    break;
  case FormLongReal:
    if (gNum)
      Convert(y, x->typ);
    else
      err(100);
    break;
  // Accepted without looking at y; for comparisons, strings decides later whether the pair fits.
  case FormString:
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
  case FormStructured:
    // Arrays pass, because two character arrays of different types may still be compared; strings
    // sorts out the rest.
    if (x->typ->comp == CompositionRecord)
      err(100);
    break;
  default:
    err(100);
    break;
  }
}

} // namespace

// Leaves the result in x. Constants are folded first, then types are unified, then the switch
// checks the operator and may exchange x and y, change op or find that no node is needed. The
// order matters, as the switch looks at the form of x alone.
void Op(SHORTINT op, Node &x, Node y) {
  if (IsTypeOrProc(x) || IsTypeOrProc(y)) {
    err(126);
    return;
  }
  if (IsConst(x) && IsConst(y)) {
    ConstOp(op, x, y);
    x->obj = nullptr;
    return;
  }
  if (x->typ != y->typ)
    Unify(x, y);
  // Read after Unify, which may have given x another type.
  const SHORTINT f = x->typ->form;
  Struct typ = x->typ;
  const bool fInt = HXM::In(IntegerForms, f);
  // Cleared when x already is the whole result, so that nothing is bound at the end.
  bool node = true;
  switch (op) {
  case OpMultiply:
    if (fInt) {
      if (IsConst(x)) {
        const LONGINT v = x->conval->intval;
        if (v == 1) {
          x = y;
          node = false;
        } else if (v == 0) {
          // x is already the constant 0, so y can be dropped unless it contains a call.
          node = HasCall(y);
        } else if (PowerOfTwo(x)) {
          // exp still holds the count left by PowerOfTwo. The operands are exchanged because OpAsh
          // has the value on the left and the count on the right: 8 * n becomes n shifted by 3.
          ToShiftCount(x, exp);
          const Node k = x;
          x = y;
          y = k;
          op = OpAsh;
        }
      } else if (IsConst(y)) {
        const LONGINT v = y->conval->intval;
        if (v == 1) {
          node = false;
        } else if (v == 0) {
          node = HasCall(x);
          if (!node)
            x = y;
        } else if (PowerOfTwo(y)) {
          ToShiftCount(y, exp);
          op = OpAsh;
        }
      }
    } else if (!HXM::In(RealForms, f) && f != FormSet && f != FormUndefined) {
      err(101);
      typ = undftyp;
    }
    break;
  case OpRealDivide:
    if (fInt) {
      // The zero test reads intval, so it must come before the conversion to REAL.
      if (IsConst(y) && y->conval->intval == 0)
        err(205);
      Convert(x, realtyp);
      Convert(y, realtyp);
      typ = realtyp;
    } else if (HXM::In(RealForms, f)) {
      if (IsConst(y) && y->conval->realval == 0.0)
        err(205);
    } else if (f != FormSet && f != FormUndefined) {
      err(102);
      typ = undftyp;
    }
    break;
  case OpDiv:
    if (fInt) {
      if (IsConst(y)) {
        const LONGINT v = y->conval->intval;
        if (v == 0) {
          err(205);
        } else if (v == 1) {
          node = false;
        } else if (PowerOfTwo(y)) {
          // A negative count shifts right, which rounds down as DIV does: n DIV 8 gets the count
          // -3, and -7 DIV 2 gives -4.
          ToShiftCount(y, -exp);
          op = OpAsh;
        }
      }
    } else if (f != FormUndefined) {
      err(103);
      typ = undftyp;
    }
    break;
  case OpMod:
    if (fInt) {
      if (IsConst(y)) {
        if (y->conval->intval == 0) {
          err(205);
        } else if (PowerOfTwo(y)) {
          // The mask is stored negated: for n MOD 8 it is -8, whose complement 7 selects the three
          // low bits that form the result.
          y->conval->intval = -y->conval->intval;
          y->obj = nullptr;
          op = OpMask;
        }
      }
    } else if (f != FormUndefined) {
      err(104);
      typ = undftyp;
    }
    break;
  case OpAnd:
  case OpOr:
    if (f == FormBoolean) {
      // The neutral constant: TRUE for &, FALSE for OR.
      const bool neutral = op == OpAnd;
      if (IsConst(x)) {
        // A left constant settles the result: the neutral one yields y, the other one yields
        // itself, since y would not be evaluated.
        if (IntToBool(x->conval->intval) == neutral)
          x = y;
        node = false;
      } else if (IsConst(y) && IntToBool(y->conval->intval) == neutral) {
        node = false;
      }
    } else if (f != FormUndefined) {
      err(op == OpAnd ? 94 : 95);
      x->typ = undftyp;
      node = false;
    }
    break;
  case OpAdd:
  case OpSubtract:
    if (f != FormUndefined && !HXM::In(NumericForms, f) && f != FormSet) {
      err(op == OpAdd ? 105 : 106);
      typ = undftyp;
    } else if (fInt) {
      // 0 + y is y, but 0 - y is not, hence the test of op; a zero on the right can go in both
      // cases.
      if (op == OpAdd && IsConst(x) && x->conval->intval == 0) {
        x = y;
        node = false;
      } else if (IsConst(y) && y->conval->intval == 0) {
        node = false;
      }
    }
    break;
  case OpEqual:
  case OpNotEqual:
    // The call of strings stands last because it rewrites its operands and should be reached only
    // when no simple form matched.
    if (f == FormUndefined || f == FormByte || f == FormBoolean || f == FormChar ||
        HXM::In(NumericForms, f) || f == FormSet || f == FormNil || f == FormPointer ||
        f == FormProcedure || strings(x, y)) {
      typ = booltyp;
    } else {
      err(107);
      typ = undftyp;
    }
    break;
  case OpLess:
  case OpLessEqual:
  case OpGreater:
  case OpGreaterEqual:
    if (f == FormUndefined || f == FormChar || HXM::In(NumericForms, f) || strings(x, y)) {
      typ = booltyp;
    } else {
      if (!version::classic) {
        HXM::LogWLn();
        HXM::LogWStr("ELSE in Op()");
        HXM::LogWLn();
      }
      err(108);
      typ = undftyp;
    }
    break;
  }
  if (node) {
    BindNodes(NodeDyadicOp, typ, x, y);
    x->subcl = op;
  }
}

// The result is BOOLEAN on every path, errors included, so the enclosing expression can still be
// checked.
void In(Node &x, Node y) {
  if (IsTypeOrProc(x) || IsTypeOrProc(y)) {
    err(126);
  } else if (!HXM::In(IntegerForms, x->typ->form) || y->typ->form != FormSet) {
    err(92);
    BindNodes(NodeDyadicOp, booltyp, x, y);
    x->subcl = OpIn;
  } else if (IsConst(x)) {
    const LONGINT v = x->conval->intval;
    if (!InSetRange(v)) {
      err(202);
    } else if (IsConst(y)) {
      // With both sides constant, the one-element set is intersected with y: 3 IN {1, 3} is 8 & 10
      // = 8, hence TRUE.
      x->conval->intval = BoolToInt((Elements(v, v) & y->conval->setval) != 0);
      x->obj = nullptr;
    } else {
      BindNodes(NodeDyadicOp, booltyp, x, y);
      x->subcl = OpIn;
    }
  } else {
    BindNodes(NodeDyadicOp, booltyp, x, y);
    x->subcl = OpIn;
  }
  x->typ = booltyp;
}

void SetElem(Node &x) {
  if (IsTypeOrProc(x)) {
    err(126);
  } else if (!HXM::In(IntegerForms, x->typ->form)) {
    err(93);
  } else if (IsConst(x)) {
    const LONGINT v = x->conval->intval;
    if (InSetRange(v))
      x->conval->setval = Elements(v, v);
    else
      err(202);
    x->obj = nullptr;
  } else {
    // A variable element cannot be folded, so the conversion to SET stands for the set that holds
    // just this element.
    Convert(x, settyp);
  }
  x->typ = settyp;
}

void SetRange(Node &x, Node y) {
  if (IsTypeOrProc(x) || IsTypeOrProc(y)) {
    err(126);
  } else if (!HXM::In(IntegerForms, x->typ->form) || !HXM::In(IntegerForms, y->typ->form)) {
    err(93);
  } else {
    // A constant bound is checked even if the other one is variable, so part of the errors show up
    // before any folding.
    if ((IsConst(x) && !InSetRange(x->conval->intval)) ||
        (IsConst(y) && !InSetRange(y->conval->intval)))
      err(202);
    if (IsConst(x) && IsConst(y)) {
      const LONGINT k = x->conval->intval, l = y->conval->intval;
      if (k <= l) {
        x->conval->setval = Elements(k, l);
      } else {
        err(201);
        // After the error the bounds are exchanged, so the node still gets a defined set: {5..3}
        // is stored as {3..5}.
        x->conval->setval = Elements(l, k);
      }
      x->obj = nullptr;
    } else {
      BindNodes(NodeSetRange, settyp, x, y);
    }
  }
  x->typ = settyp;
}

} // namespace HXB
