// HXB: the predeclared procedures and functions and those of SYSTEM: each argument is checked
// as it comes, constants are folded, and the call becomes the node shape the back end expects.
#include "HXB.h"

namespace HXB {

using namespace HXT;

namespace {

bool IsConst(Node x) { return x->class_ == NodeConstant; }

bool IsTypeOrProc(Node x) { return x->class_ == NodeType || x->class_ == NodeProcedure; }

bool IsInteger(Struct t) { return HXM::In(IntegerForms, t->form); }

bool IsIntConst(Node x) { return IsConst(x) && IsInteger(x->typ); }

bool IsArray(Struct t) {
  return t->comp == CompositionFixedArray || t->comp == CompositionOpenArray;
}

// The array test comes first, since BaseTyp is examined only for arrays.
bool IsCharArray(Struct t) { return IsArray(t) && t->BaseTyp->form == FormChar; }

// Error 126 for a type or a procedure as argument.
bool TypeOrProc(Node x) {
  if (!IsTypeOrProc(x))
    return false;
  err(126);
  return true;
}

// A designator of a variable, else error 112.
bool Variable(Node x) {
  if (NotVar(x)) {
    err(112);
    return false;
  }
  return true;
}

// Builds the statement node of a predeclared procedure; subcl tells which one. The target goes
// left, so COPY and SYSTEM.GET pass their second argument as left.
Node Assignment(SHORTINT fctno, Node left, Node right) {
  Node x = left;
  BindNodes(NodeAssignment, notyp, x, right);
  x->subcl = fctno;
  return x;
}

// The forms that SYSTEM.LSH and SYSTEM.ROT shift.
constexpr SET ShiftForms = 1u << FormByte | 1u << FormChar | 1u << FormSet | IntegerForms;

void DyadicOp(Node &par0, SHORTINT op, Struct typ, Node y) {
  BindNodes(NodeDyadicOp, typ, par0, y);
  par0->subcl = op;
}

// An address of SYSTEM.GET, PUT, BIT and MOVE.
void Address(Node &x) {
  // Only constants of the two shorter forms are widened. A variable must already have form
  // FormLongInt or FormPointer; after the error the type is forced so that later checks find an
  // address.
  if (IsConst(x) && (x->typ->form == FormShortInt || x->typ->form == FormInteger)) {
    Convert(x, linttyp);
  } else if (x->typ->form != FormLongInt && x->typ->form != FormPointer) {
    err(111);
    x->typ = linttyp;
  }
}

// The conversions of SHORT and LONG by the form of the argument.
Struct Shortened(SHORTINT f) {
  // Each step stays within its own family, the standard or the SYSTEM integers. A null result
  // means there is no shorter type, which StPar0 reports as error 111; Lengthened works alike.
  switch (f) {
  case FormInteger:
    return sinttyp;
  case FormLongInt:
    return inttyp;
  case FormInt16:
    return int8typ;
  case FormInt32:
    return int16typ;
  case FormInt64:
    return int32typ;
  case FormLongReal:
    return realtyp;
  default:
    return nullptr;
  }
}

Struct Lengthened(SHORTINT f) {
  switch (f) {
  case FormShortInt:
    return inttyp;
  case FormInteger:
    return linttyp;
  case FormInt8:
    return int16typ;
  case FormInt16:
    return int32typ;
  case FormInt32:
    return int64typ;
  case FormReal:
    return lrltyp;
  // A character has no longer character type; LONG turns it into a LONGINT.
  case FormChar:
    return linttyp;
  default:
    return nullptr;
  }
}

// Yields a fresh constant that takes the place of the type node. For a type without limits it is 1
// after the error, so the caller still has a usable operand.
Node MinMax(Struct typ, bool max) {
  Node c;
  switch (typ->form) {
  case FormBoolean:
    return NewBoolConst(max);
  case FormChar:
    c = NewIntConst(max ? 255 : 0);
    c->typ = chartyp;
    return c;
  case FormShortInt:
    return NewIntConst(max ? HXM::MaxSInt : HXM::MinSInt);
  case FormInteger:
    return NewIntConst(max ? HXM::MaxInt : HXM::MinInt);
  case FormLongInt:
    return NewIntConst(max ? HXM::MaxLInt : HXM::MinLInt);
  case FormReal:
    return NewRealConst(max ? HXM::MaxReal : HXM::MinReal, realtyp);
  case FormLongReal:
    return NewRealConst(max ? HXM::MaxLReal : HXM::MinLReal, lrltyp);
  case FormSet:
    c = NewIntConst(max ? HXM::MaxSet : 0);
    // The limits of SET are element numbers, not sets, so the constant is an integer.
    c->typ = inttyp;
    return c;
  case FormInt8:
    return NewIntConst(max ? HXM::MaxInt8 : HXM::MinInt8);
  case FormInt16:
    return NewIntConst(max ? HXM::MaxInt16 : HXM::MinInt16);
  case FormInt32:
    return NewIntConst(max ? HXM::MaxInt32 : HXM::MinInt32);
  default:
    err(111);
    return NewIntConst(1);
  }
}

bool Sizable(Struct t) {
  const SHORTINT f = t->form;
  // Uses the numbering of the forms for the ranges. Open arrays are left out because their length
  // is not part of the type.
  return (FormByte <= f && f <= FormSet) || f == FormPointer || f == FormProcedure ||
         (FormInt8 <= f && f <= FormInt64) || t->comp == CompositionFixedArray ||
         t->comp == CompositionRecord;
}

// The top index nodes of an open-array designator are stripped, each adding a dimension.
void OpenLen(Node &par0, Node dim) {
  Node x = par0;
  // LEN(a[i]) with dim 0 becomes the length of a in dimension 1. The count is raised inside the
  // node dim itself, so that node must not be needed elsewhere.
  while (x->class_ == NodeIndex) {
    x = x->left;
    ++dim->conval->intval;
  }
  BindNodes(NodeDyadicOp, linttyp, x, dim);
  x->subcl = OpLen;
  par0 = x;
}

// LEN of dimension 0, or of the dimension constant dim.
void Len(Node &par0, Node dim) {
  const Struct t = par0->typ;
  // For a fixed array the length is known, and the dim node is reused to carry it in place of the
  // array. If the type is no array, StPar0 has already reported it and nothing changes.
  if (t->comp == CompositionFixedArray) {
    dim->conval->intval = t->n;
    dim->obj = nullptr;
    SetIntType(dim);
    par0 = dim;
  } else if (t->comp == CompositionOpenArray) {
    OpenLen(par0, dim);
  }
}

void LenDim(Node &par0, Node x) {
  if (!IsIntConst(x)) {
    err(69);
    return;
  }
  if (x->typ->form != FormShortInt) {
    err(132);
    return;
  }
  // A working copy: OpenLen still needs the original dimension in x, and par0 must remain the full
  // designator.
  LONGINT d = x->conval->intval;
  Struct t = par0->typ;
  if (d < 0) {
    err(132);
    return;
  }
  // Goes down one array level for each dimension. For a fixed array of 3 by 5, dimension 1 ends at
  // the inner array and yields 5; dimension 2 runs out of arrays with d not zero or no array left,
  // giving error 132.
  while (d > 0 && IsArray(t)) {
    t = t->BaseTyp;
    --d;
  }
  if (d != 0 || !IsArray(t)) {
    err(132);
  } else if (t->comp == CompositionFixedArray) {
    x->conval->intval = t->n;
    x->obj = nullptr;
    SetIntType(x);
    par0 = x;
  } else {
    OpenLen(par0, x);
  }
}

// ASH of two constants within the 32-bit limits; otherwise the OpAsh node.
void Ash(Node &p, Node x) {
  if (TypeOrProc(x))
    return;
  if (!IsInteger(x->typ)) {
    err(111);
    return;
  }
  if (!IsConst(p) || !IsConst(x)) {
    // a constant count of 32 or more shifts every bit out of the LONGINT, which overflows
    if (IsConst(x) && x->conval->intval >= 32)
      err(208);
    DyadicOp(p, OpAsh, linttyp, x);
    return;
  }
  // 64-bit values leave room for the negation of the smallest LONGINT and for the product below.
  const int64_t v = p->conval->intval, s = x->conval->intval;
  int64_t r;
  // The count is bounded before any shift uses it. After an error r = 1 gives the node a defined
  // value.
  if (s < -maxExp || s > maxExp) {
    err(208);
    r = 1;
  } else if (s < 0) {
    // Negative values are complemented around the shift, which rounds down without shifting a
    // negative number: for -5 and -1, ~(-5) = 4, 4 >> 1 = 2, ~2 = -3.
    r = v >= 0 ? v >> -s : ~(~v >> -s);
  } else if ((v < 0 ? -v : v) > (int64_t{INT32_MAX} >> s)) {
    err(208);
    r = 1;
  } else {
    r = v * (int64_t{1} << s);
  }
  p->conval->intval = static_cast<LONGINT>(r);
  p->obj = nullptr;
}

// The statement of ASSERT: a NodeIf over the negated condition and the trap.
void AssertTrap(Node &par0, Node num, Node left) {
  // par0 is the condition already negated by StPar0, so the trap runs when the asserted condition
  // is false. StPar1 passes the code as num and as left, StFct passes 0 and a null left, which
  // keeps the two forms of ASSERT distinguishable.
  Node t = NewNode(NodeTrap);
  t->right = num;
  t->left = left;
  t->typ = notyp;
  t->conval = NewConst();
  t->conval->intval = HXM::errpos;
  Node b = par0;
  Construct(NodeIfBranch, b, t);
  b->conval = NewConst();
  b->conval->intval = HXM::errpos;
  Node x = b;
  Construct(NodeIf, x, nullptr);
  OptIf(x);
  // OptIf may replace the NodeIf. The bare trap means that the assertion is constantly false,
  // error 99; null means that no statement remains, so subcl must not be set then.
  if (x == t)
    err(99);
  else if (x != nullptr)
    x->subcl = IfAssert;
  par0 = x;
}

} // namespace

// Checks the first argument and leaves in par0 what the later steps build on: a finished result, a
// checked designator or an unfinished statement node. StPar1 and StParN add further arguments, and
// StFct, given their number, completes or rejects the call.
void StPar0(Node &par0, INTEGER fctno) {
  Node x = par0;
  const SHORTINT f = x->typ->form;
  switch (fctno) {
  case StdHalt:
    if (!IsIntConst(x)) {
      err(69);
      x->typ = notyp;
    } else if (x->conval->intval < 0 || x->conval->intval > 255) {
      err(218);
      x->typ = notyp;
    } else {
      Node t = NewNode(NodeTrap);
      t->left = t->right = x;
      t->typ = notyp;
      x = t;
    }
    break;
  case StdNew: {
    // The type of the NEW node records what is still missing: an open array type means that
    // lengths are awaited, notyp that none are. StPar1 and StParN move it down one level for each
    // length.
    Struct typ = notyp;
    if (Variable(x)) {
      if (f != FormPointer) {
        err(111);
      } else {
        if (x->readonly)
          err(76);
        const Struct base = x->typ->BaseTyp;
        if (base->comp == CompositionOpenArray)
          typ = base;
        else if (base->comp != CompositionFixedArray && base->comp != CompositionRecord)
          err(111);
      }
    }
    // Built even after an error, because the later steps read typ and right of this node.
    BindNodes(NodeAssignment, typ, x, nullptr);
    x->subcl = StdNew;
    break;
  }
  case StdAbs:
    MOp(OpAbs, x);
    break;
  case StdCap:
    MOp(OpCap, x);
    break;
  case StdOdd:
    MOp(OpOdd, x);
    break;
  case StdOrd:
    if (TypeOrProc(x)) {
      x->typ = inttyp;
    } else if (f != FormChar) {
      err(111);
      x->typ = inttyp;
    } else {
      Convert(x, inttyp);
    }
    break;
  case StdEntier:
    if (TypeOrProc(x)) {
      x->typ = linttyp;
    } else if (!HXM::In(RealForms, f)) {
      err(111);
      x->typ = linttyp;
    } else {
      Convert(x, linttyp);
    }
    break;
  case StdMin:
  case StdMax:
    if (x->class_ != NodeType) {
      err(110);
      // The constant 1 replaces the wrong argument, so the function still has a value for the
      // surrounding expression.
      x = NewIntConst(1);
    } else {
      x = MinMax(x->typ, fctno == StdMax);
    }
    break;
  case StdChr:
    if (TypeOrProc(x))
      break;
    if (!HXM::In(IntegerForms, f) && f != FormUndefined) {
      err(111);
      x->typ = chartyp;
    } else {
      Convert(x, chartyp);
    }
    break;
  case StdShort:
  case StdLong:
    if (!TypeOrProc(x)) {
      const Struct typ = fctno == StdShort ? Shortened(f) : Lengthened(f);
      if (typ == nullptr)
        err(111);
      else
        Convert(x, typ);
    }
    break;
  case StdSize:
    if (x->class_ != NodeType) {
      err(110);
      x = NewIntConst(1);
    } else if (!Sizable(x->typ)) {
      err(111);
      x = NewIntConst(1);
    } else {
      // The size must be computed before it is read in the next statement.
      typSize(x->typ);
      x = NewIntConst(x->typ->size);
    }
    break;
  case StdInc:
  case StdDec:
    // x stays a plain designator here; the assignment follows in StPar1, or in StFct when the
    // increment is left out.
    if (Variable(x)) {
      if (!IsInteger(x->typ))
        err(111);
      else if (x->readonly)
        err(76);
    }
    break;
  case StdIncl:
  case StdExcl:
    if (Variable(x)) {
      if (x->typ != settyp) {
        err(111);
        x->typ = settyp;
      } else if (x->readonly) {
        err(76);
      }
    }
    break;
  case StdLen:
    if (!IsArray(x->typ))
      err(131);
    break;
  case StdCopy:
    // Comes before the test below, which therefore reads x->typ again instead of the earlier f.
    if (IsConst(x) && f == FormChar)
      CharToString(x);
    if (!TypeOrProc(x) && !IsCharArray(x->typ) && x->typ->form != FormString)
      err(111);
    break;
  case StdAsh:
    if (TypeOrProc(x))
      break;
    if (!IsInteger(x->typ)) {
      err(111);
      x->typ = linttyp;
    } else if (f != FormLongInt) {
      Convert(x, linttyp);
    }
    break;
  case StdSysAdr:
    MOp(OpAdr, x);
    break;
  case StdSysCc:
    MOp(OpCc, x);
    break;
  case StdSysLsh:
  case StdSysRot:
    if (!TypeOrProc(x) && !HXM::In(ShiftForms, f))
      err(111);
    break;
  case StdSysGet:
  case StdSysPut:
  case StdSysBit:
  case StdSysMove:
    if (!TypeOrProc(x))
      Address(x);
    break;
  case StdSysGetReg:
  case StdSysPutReg:
    if (!IsIntConst(x))
      err(69);
    // Reported for every use of the two register procedures, even with a proper register number.
    err(220);
    break;
  case StdSysVal:
    if (x->class_ != NodeType)
      err(110);
    else if (f == FormUndefined || f == FormString || f == FormVoid ||
             x->typ->comp == CompositionOpenArray)
      err(111);
    break;
  case StdSysNew:
    if (Variable(x) && f != FormPointer)
      err(111);
    break;
  case StdAssert:
    if (TypeOrProc(x)) {
      // This is the negated condition, so FALSE stands for an assertion that holds and adds no
      // error 99 to the one just given.
      x = NewBoolConst(false);
    } else if (f != FormBoolean) {
      err(120);
      x = NewBoolConst(false);
    } else {
      MOp(OpNot, x);
    }
    break;
  }
  par0 = x;
}

void StPar1(Node &par0, Node x, SHORTINT fctno) {
  Node p = par0;
  switch (fctno) {
  case StdNew:
    if (TypeOrProc(x))
      break;
    // The first length starts the list at p->right, and the type moves to the element type, so a
    // further length is accepted only if that is an open array again.
    if (p->typ->comp == CompositionOpenArray) {
      if (!IsInteger(x->typ))
        err(111);
      else if (IsConst(x) && (x->conval->intval < 1 || x->conval->intval > HXM::MaxIndex))
        err(63);
      p->right = x;
      p->typ = p->typ->BaseTyp;
    } else {
      err(64);
    }
    break;
  case StdInc:
  case StdDec:
    if (IsTypeOrProc(x)) {
      err(126);
      p->typ = notyp;
      break;
    }
    // Constants adapt to the type of the variable; any other expression must have exactly that
    // type.
    if (x->typ != p->typ) {
      if (IsIntConst(x))
        Convert(x, p->typ);
      else
        err(111);
    }
    p = Assignment(fctno, p, x);
    break;
  case StdIncl:
  case StdExcl:
    if (!TypeOrProc(x)) {
      if (!IsInteger(x->typ))
        err(111);
      else if (IsConst(x) && (x->conval->intval < 0 || x->conval->intval > HXM::MaxSet))
        err(202);
      p = Assignment(fctno, p, x);
    }
    p->typ = notyp;
    break;
  case StdLen:
    LenDim(p, x);
    break;
  case StdCopy:
    if (Variable(x)) {
      if (!IsCharArray(x->typ))
        err(111);
      else if (x->readonly)
        err(76);
    }
    // The destination is the second argument but goes on the left of the assignment.
    p = Assignment(StdCopy, x, p);
    break;
  case StdAsh:
    Ash(p, x);
    break;
  case StdSysLsh:
  case StdSysRot:
    if (TypeOrProc(x))
      break;
    if (!IsInteger(x->typ))
      err(111);
    DyadicOp(p, fctno == StdSysLsh ? OpLsh : OpRot, p->typ, x);
    break;
  case StdSysGet:
  case StdSysPut:
  case StdSysGetReg:
  case StdSysPutReg: {
    if (!TypeOrProc(x)) {
      const SHORTINT f = x->typ->form;
      if (!(f <= FormSet || f == FormPointer || f == FormProcedure))
        err(111);
      // The two reading procedures store into x, which must then be a variable and becomes the
      // left side; the writing ones keep the address or register on the left and the value on the
      // right.
      if (fctno == StdSysGet || fctno == StdSysGetReg) {
        if (NotVar(x))
          err(112);
        p = Assignment(fctno, x, p);
      } else {
        p = Assignment(fctno, p, x);
      }
    }
    p->typ = notyp;
    break;
  }
  case StdSysBit:
    if (!TypeOrProc(x)) {
      if (!IsInteger(x->typ))
        err(111);
      DyadicOp(p, OpBit, booltyp, x);
    }
    p->typ = booltyp;
    break;
  case StdSysVal: {
    const SHORTINT f = x->typ->form;
    if (IsTypeOrProc(x) || f == FormUndefined || f == FormString || f == FormVoid ||
        x->typ->comp == CompositionOpenArray)
      err(126);
    Node v = x;
    // p is the type node; its type becomes that of the new node, which then takes its place.
    BindNodes(NodeMonadicOp, p->typ, v, nullptr);
    v->subcl = OpVal;
    p = v;
    break;
  }
  case StdSysNew:
    if (!TypeOrProc(x)) {
      if (!IsInteger(x->typ))
        err(111);
      p = Assignment(StdSysNew, p, x);
    }
    p->typ = notyp;
    break;
  case StdSysMove:
    if (!TypeOrProc(x))
      Address(x);
    // The second argument is parked in link until StParN brings the count.
    p->link = x;
    break;
  case StdAssert:
    if (!IsIntConst(x))
      err(69);
    else if (x->conval->intval < 0 || x->conval->intval > 255)
      err(218);
    else
      AssertTrap(p, x, x);
    break;
  default:
    err(64);
    break;
  }
  par0 = p;
}

// Takes the arguments after the second; only NEW and SYSTEM.MOVE have any, and the rest give error
// 64.
void StParN(Node &par0, Node x, INTEGER fctno, INTEGER n) {
  Node p = par0;
  if (fctno == StdNew) {
    if (TypeOrProc(x))
      return;
    if (p->typ->comp != CompositionOpenArray) {
      err(64);
    } else if (!IsInteger(x->typ)) {
      err(111);
    } else {
      if (IsConst(x) && (x->conval->intval < 1 || x->conval->intval > HXM::MaxIndex))
        err(63);
      // right can still be null when StPar1 refused the first length. Otherwise the new length is
      // appended at the tail, which keeps the lengths in the order of the dimensions: for 3 and 4,
      // right is 3 and its link is 4.
      if (p->right == nullptr) {
        p->right = x;
      } else {
        Node last = p->right;
        while (last->link != nullptr)
          last = last->link;
        last->link = x;
      }
      p->typ = p->typ->BaseTyp;
    }
  } else if (fctno == StdSysMove && n == 2) {
    if (TypeOrProc(x)) {
      p->typ = notyp;
    } else if (!IsInteger(x->typ)) {
      err(111);
      p->typ = notyp;
    } else {
      // The second argument is fetched before link is overwritten. The final node has it on the
      // left, and on the right the first argument with the count linked to it.
      const Node first = p, second = p->link;
      first->link = x;
      second->link = nullptr;
      par0 = Assignment(StdSysMove, second, first);
    }
  } else {
    err(64);
  }
}

// Closes the call; parno is the number of arguments given. The tests depend on the numbering of
// the procedures: from StdSysAdr on come those of SYSTEM and ASSERT, and from StdInc on two
// arguments are required.
void StFct(Node &par0, SHORTINT fctno, INTEGER parno) {
  Node p = par0;
  if (fctno >= StdSysAdr) {
    if (fctno == StdAssert) {
      if (parno == 0)
        err(65);
      else if (parno == 1)
        AssertTrap(par0, NewIntConst(0), nullptr);
    } else if (parno == 0 || (fctno >= StdSysLsh && parno < 2) ||
               (fctno == StdSysMove && parno < 3)) {
      err(65);
    }
  } else if (fctno == StdNew && p->typ != notyp) {
    // A type that is still an open array shows that too few lengths were given; in both cases the
    // statement ends up with notyp.
    if (p->typ->comp == CompositionOpenArray)
      err(65);
    p->typ = notyp;
  } else if (parno == 0) {
    err(65);
  } else if ((fctno == StdInc || fctno == StdDec) && parno == 1) {
    Node one = NewIntConst(1);
    // The implied increment takes the type of the variable, as StPar1 demands of an explicit one.
    one->typ = p->typ;
    par0 = Assignment(fctno, p, one);
  } else if (fctno == StdLen && parno == 1) {
    Len(par0, NewIntConst(0));
  } else if (fctno >= StdInc && parno < 2) {
    err(65);
  }
}

} // namespace HXB
