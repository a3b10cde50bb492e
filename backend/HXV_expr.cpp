// HXV: expressions as C: precedence and parentheses, operators and the runtime macros that stand
// for them, designators, calls, and the index and type checks the options ask for.
#include "HXV.h"

#include "HXC.h"
#include "Kernel0.h"

namespace HXV {

namespace {

bool IsSet(INTEGER form) { return form == HXT::FormSet; }

bool IsArray(Struct typ) {
  return typ->comp == HXT::CompositionFixedArray || typ->comp == HXT::CompositionOpenArray;
}

bool IsOpenArray(Struct typ) { return typ->comp == HXT::CompositionOpenArray; }

bool IsConstant(Node n) { return n->class_ == HXT::NodeConstant; }

// Halts on a node that no case here handles. Being noreturn, it lets the precedence functions end
// in a default case without returning a value.
[[noreturn]] void Internal() { Kernel0::Halt(HXC::TrapCase); }

// A variable of an enclosing procedure is written as a dereference of its link-record field.
bool ThroughLink(Node n) {
  // A level of 0 or less is not an enclosing procedure's, and a variable of the current level is
  // reached by its own name.
  if (n->obj == nullptr || n->obj->mnolev <= 0 || n->obj->mnolev == HXM::level) {
    return false;
  }
  return n->class_ == HXT::NodeVariable ||
         (n->class_ == HXT::NodeReferenceParam && n->typ->comp == HXT::CompositionFixedArray);
}

void W(const char *s) { HXM::WriteString(s); }

} // namespace

namespace {

// 9 is the rank of a C prefix operator or cast, 10 that of a macro call, whose own parentheses
// already delimit it.
INTEGER MonadicPrecedence(INTEGER op) {
  switch (op) {
  case HXT::OpSubtract:
  case HXT::OpConvert:
  case HXT::OpAdr:
  case HXT::OpVal:
  case HXT::OpNot:
    return 9;
  case HXT::OpIs:
  case HXT::OpAbs:
  case HXT::OpCap:
  case HXT::OpOdd:
  case HXT::OpCc:
    return 10;
  default:
    Internal();
  }
}

// Ranks run from 0 for || up to 10 for macro calls, in the order of C's own operators. Sets use
// C's bit operators, so the same source operator ranks differently there: * and - become & and & ~
// (4), / becomes ^ (3) and + becomes | (2), all looser than a comparison (5 or 6).
INTEGER DyadicPrecedence(INTEGER op, INTEGER form) {
  switch (op) {
  case HXT::OpMultiply:
    return IsSet(form) ? 4 : 8;
  case HXT::OpRealDivide:
    return IsSet(form) ? 3 : 8;
  case HXT::OpAdd:
    return IsSet(form) ? 2 : 7;
  case HXT::OpSubtract:
    return IsSet(form) ? 4 : 7;
  case HXT::OpDiv:
  case HXT::OpMod:
  case HXT::OpIn:
  case HXT::OpAsh:
  case HXT::OpMask:
  case HXT::OpLen:
  case HXT::OpBit:
  case HXT::OpLsh:
  case HXT::OpRot:
    return 10;
  case HXT::OpEqual:
  case HXT::OpNotEqual:
    return 5;
  case HXT::OpLess:
  case HXT::OpLessEqual:
  case HXT::OpGreater:
  case HXT::OpGreaterEqual:
    return 6;
  case HXT::OpAnd:
    return 1;
  case HXT::OpOr:
    return 0;
  default:
    Internal();
  }
}

} // namespace

INTEGER Precedence(INTEGER class_, INTEGER subclass, INTEGER form, INTEGER comp) {
  switch (class_) {
  case HXT::NodeVariable:
  case HXT::NodeField:
  case HXT::NodeIndex:
  case HXT::NodeConstant:
  case HXT::NodeProcedure:
  case HXT::NodeSetRange:
  case HXT::NodeCall:
    return 10;
  case HXT::NodeReferenceParam:
    return comp == HXT::CompositionFixedArray || comp == HXT::CompositionOpenArray ? 10 : 9;
  case HXT::NodeDeref:
    return 9;
  case HXT::NodeTypeGuard:
    // With the check the guard is written as a macro call; without it, as a cast, which binds like
    // a prefix operator.
    return HXM::In(HXM::opt, HXM::OptTypeGuardCheck) ? 10 : 9;
  case HXT::NodeEqualityGuard:
  case HXT::NodeType:
    // 12 lies above 11, the highest prec that design is given here, so design adds no parentheses
    // around these.
    return 12;
  case HXT::NodeMonadicOp:
    return MonadicPrecedence(subclass);
  case HXT::NodeDyadicOp:
    return DyadicPrecedence(subclass, form);
  default:
    Internal();
  }
}

// Finds a call anywhere below n through left and right. It does not follow link, which it need not
// do for arguments, since the call that owns them already answers true. Callers choose between the
// plain macros and those marked F by this result.
bool SideEffects(Node n) {
  return n != nullptr &&
         (n->class_ == HXT::NodeCall || SideEffects(n->left) || SideEffects(n->right));
}

// The receiver's declared type counts, also where a WITH on the receiver retypes the actual.
Object SuperProc(Node n) {
  // The receiver is the first actual parameter; a receiver passed as p^ is traced back to the
  // pointer variable p.
  Node receiver = n->right;
  if (receiver->class_ == HXT::NodeDeref) {
    receiver = receiver->left;
  }
  Struct rec = receiver->obj != nullptr ? receiver->obj->typ : n->right->typ;
  if (rec->form == HXT::FormPointer) {
    rec = rec->BaseTyp;
  }
  Object res = nullptr;
  // The search starts at the base type, so that a method redefined in the receiver's own type does
  // not find itself.
  HXT::FindField(n->left->obj->name, rec->BaseTyp, res);
  return res;
}

namespace {

void MonadicOp(Node n, INTEGER exprPrec) {
  Node l = n->left;
  const INTEGER form = n->typ->form;
  switch (n->subcl) {
  case HXT::OpNot:
    HXM::Write('!');
    expr(l, exprPrec);
    break;
  case HXT::OpSubtract:
    HXM::Write(IsSet(form) ? '~' : '-');
    expr(l, exprPrec);
    break;
  case HXT::OpIs: {
    // n->obj is the type tested for. A record variable supplies its tag through HXC::TypeOf, while
    // a pointer is passed itself and the test is against the record its type points to.
    Struct typ = n->obj->typ;
    if (l->typ->comp == HXT::CompositionRecord) {
      W("__IS(");
      HXC::TypeOf(l->obj);
    } else {
      typ = typ->BaseTyp;
      W("__ISP(");
      expr(l, -1);
    }
    W(", ");
    HXC::Andent(typ);
    W(", ");
    HXM::WriteInt(typ->extlev);
    HXM::Write(')');
    break;
  }
  case HXT::OpConvert:
    Convert(l, form, exprPrec);
    break;
  case HXT::OpAbs:
    // An operand without calls takes the one generic macro. With a call in it, the macro depends
    // on the result's form, so a new numeric form must find its place in this chain.
    if (!SideEffects(l)) {
      W("__ABS(");
    } else if (form == HXT::FormShortInt || form == HXT::FormInteger) {
      W("(int)__ABSF(");
    } else if (form == HXT::FormReal || form == HXT::FormLongReal) {
      W("__ABSFD(");
    } else if (form == HXT::FormInt64) {
      W("__ABSF64(");
    } else {
      W("__ABSF(");
    }
    expr(l, -1);
    HXM::Write(')');
    break;
  case HXT::OpCap:
    W("__CAP(");
    expr(l, -1);
    HXM::Write(')');
    break;
  case HXT::OpOdd:
    W("__ODD(");
    expr(l, -1);
    HXM::Write(')');
    break;
  case HXT::OpAdr:
    W("(LONGINT)");
    // The C name of a reference parameter already holds the address, so it is written bare: going
    // through expr would put a * in front of a parameter that is no array.
    if (l->class_ == HXT::NodeReferenceParam) {
      HXC::CompleteIdent(l->obj);
    } else {
      // Strings and arrays already stand for their address in C, so they take no &.
      if (l->typ->form != HXT::FormString && !IsArray(l->typ)) {
        HXM::Write('&');
      }
      expr(l, exprPrec);
    }
    break;
  case HXT::OpVal: {
    Struct t = n->typ;
    Struct s = l->typ;
    auto wordForm = [](Struct typ) {
      return typ->form == HXT::FormLongInt || typ->form == HXT::FormSet ||
             typ->form == HXT::FormPointer || typ->form == HXT::FormProcedure;
    };
    const bool designator = l->class_ == HXT::NodeVariable ||
                            l->class_ == HXT::NodeReferenceParam || l->class_ == HXT::NodeField ||
                            l->class_ == HXT::NodeIndex;
    // Between two word-like forms of equal size a plain cast will do. Other variables go through
    // __VAL, because a C cast between, say, a real and an integer converts the number instead of
    // rereading its bits.
    if (designator && !(wordForm(t) && wordForm(s) && t->size == s->size)) {
      W("__VAL(");
      HXC::Ident(t->strobj);
      W(", ");
      expr(l, -1);
      HXM::Write(')');
    } else {
      HXM::Write('(');
      HXC::Ident(t->strobj);
      HXM::Write(')');
      expr(l, exprPrec);
    }
    break;
  }
  default:
    HXM::err(200);
  }
}

bool IsShift(INTEGER op) { return op == HXT::OpAsh || op == HXT::OpLsh || op == HXT::OpRot; }

const char *ShiftMacro(INTEGER op, bool right) {
  switch (op) {
  case HXT::OpAsh:
    return right ? "__ASHR(" : "__ASHL(";
  case HXT::OpLsh:
    return right ? "__LSHR(" : "__LSHL(";
  default:
    return right ? "__ROTR(" : "__ROTL(";
  }
}

// Closes one shift macro that ShiftMacro opened, so ConstantShift must call it once for each macro
// it has written. Logical shifts and rotations also pass the operand's type name; arithmetic
// shifts do not.
void ShiftTail(INTEGER op, Node l, long long count) {
  W(", ");
  HXM::WriteInt(static_cast<LONGINT>(count));
  if (op != HXT::OpAsh) {
    W(", ");
    HXC::Ident(l->typ->strobj);
  }
  HXM::Write(')');
}

// A shift or rotation by a constant count, whose magnitude is written. A count of at least the
// operand's width w is made one that C defines with the same result: a rotation by its
// remainder, an arithmetic right shift by w - 1, a logical shift as one by w - 1 and one by 1
// (the front end refuses arithmetic left shifts by w or more).
void ConstantShift(INTEGER op, Node l, LONGINT c) {
  const bool right = c < 0;
  // Widened before the sign is changed, so that where LONGINT has 32 bits its smallest value can
  // be negated without overflow.
  long long count = right ? -static_cast<long long>(c) : c;
  const long long w = 8LL * l->typ->size;
  // This must be decided before count is reduced below w. For a 4-byte operand w is 32: a rotation
  // by 40 becomes one by 8, an arithmetic shift by -40 becomes __ASHR by 31, and a logical shift
  // by 40 becomes __LSHL(__LSHL(x, 31, T), 1, T).
  const bool twice = count >= w && op == HXT::OpLsh;
  if (count >= w) {
    count = op == HXT::OpRot ? count % w : w - 1;
  }
  if (twice) {
    W(ShiftMacro(op, right));
  }
  W(ShiftMacro(op, right));
  expr(l, -1);
  ShiftTail(op, l, count);
  if (twice) {
    ShiftTail(op, l, 1);
  }
}

void MacroOp(Node n) {
  Node l = n->left;
  Node r = n->right;
  const INTEGER op = n->subcl;
  // The sign of a constant count is known now, so the direction is settled here; a variable count
  // is handed to the macro with its sign.
  if (IsShift(op) && IsConstant(r)) {
    ConstantShift(op, l, r->conval->intval);
    return;
  }
  // This relies on the numbering of the forms: DIV and MOD results whose form lies below
  // FormLongInt are cast to int.
  const bool belowLongInt = n->typ->form < HXT::FormLongInt;
  const bool wide = n->typ->form == HXT::FormInt64;
  switch (op) {
  case HXT::OpDiv:
    if (belowLongInt) {
      W("(int)");
    }
    if (wide) {
      W(SideEffects(n) ? "__DIVF64(" : "__DIV64(");
    } else {
      W(SideEffects(n) ? "__DIVF(" : "__DIV(");
    }
    break;
  case HXT::OpMod:
    if (belowLongInt) {
      W("(int)");
    }
    if (wide) {
      W(SideEffects(n) ? "__MODF64(" : "__MOD64(");
    } else {
      W(SideEffects(n) ? "__MODF(" : "__MOD(");
    }
    break;
  case HXT::OpIn:
    W("__IN(");
    break;
  case HXT::OpAsh:
    // Here the count alone chooses the macro, unlike DIV and MOD, where a call in either operand
    // does.
    W(SideEffects(r) ? "__ASHF(" : "__ASH(");
    break;
  case HXT::OpMask:
    W("__MASK(");
    break;
  case HXT::OpBit:
    W("__BIT(");
    break;
  case HXT::OpLsh:
    W("__LSH(");
    break;
  case HXT::OpRot:
    W("__ROT(");
    break;
  default:
    Internal();
  }
  expr(l, -1);
  W(", ");
  expr(r, -1);
  if (op == HXT::OpLsh || op == HXT::OpRot) {
    W(", ");
    HXC::Ident(l->typ->strobj);
  }
  HXM::Write(')');
}

// Holds as long as the relations are numbered without a gap from OpEqual to OpGreaterEqual, with
// no other operator among them.
bool IsRelation(INTEGER op) { return op >= HXT::OpEqual && op <= HXT::OpGreaterEqual; }

void Relation(Node n, INTEGER exprPrec) {
  Node l = n->left;
  Node r = n->right;
  if (l->typ->form == HXT::FormString || l->typ->form == HXT::FormStructured) {
    // Both operands are hoisted before anything of the comparison is written, since each is needed
    // twice: for its characters and for its length. The result is compared with 0, so a < b
    // becomes __STRCMPN(a, length of a, b, length of b) < 0.
    const bool hoistedL = Hoist(l);
    const bool hoistedR = Hoist(r);
    W("__STRCMPN(");
    expr(l, -1);
    W(", ");
    StringLen(l);
    W(", ");
    expr(r, -1);
    W(", ");
    StringLen(r);
    HXM::Write(')');
    HXC::Cmp(n->subcl);
    HXM::Write('0');
    // Released in the reverse order of hoisting, and only where Hoist reported that it did
    // something.
    if (hoistedR) {
      Unhoist(r);
    }
    if (hoistedL) {
      Unhoist(l);
    }
    return;
  }
  expr(l, exprPrec);
  HXC::Cmp(n->subcl);
  // C objects to comparing pointers to different types; NIL and SYSTEM.PTR operands need no cast.
  if (l->typ->form == HXT::FormPointer && r->typ != l->typ && r->typ != HXT::niltyp &&
      r->typ != HXT::sysptrtyp) {
    W("(void *) ");
  }
  expr(r, exprPrec);
}

void InfixOp(Node n, INTEGER exprPrec) {
  Node l = n->left;
  Node r = n->right;
  const bool set = IsSet(n->typ->form);
  // These operators bring their own parentheses whatever the context, in addition to any that expr
  // adds.
  const bool extra = n->subcl == HXT::OpAnd ||
                     (set && (n->subcl == HXT::OpMultiply || n->subcl == HXT::OpSubtract));
  if (extra) {
    HXM::Write('(');
  }
  expr(l, exprPrec);
  switch (n->subcl) {
  case HXT::OpMultiply:
    W(set ? " & " : " * ");
    break;
  case HXT::OpRealDivide:
    if (set) {
      W(" ^ ");
    } else {
      W(" / ");
      // The divisor is cast to the real result type when it is an integer object or an expression
      // without an object. For integers 7 and 2, C's 7 / 2 would give 3, whereas 7 / (REAL)2 gives
      // 3.5.
      if (r->obj == nullptr || ((HXT::IntegerForms >> r->obj->typ->form) & 1) != 0) {
        HXM::Write('(');
        HXC::Ident(n->typ->strobj);
        HXM::Write(')');
      }
    }
    break;
  case HXT::OpAnd:
    W(" && ");
    break;
  case HXT::OpAdd:
    W(set ? " | " : " + ");
    break;
  case HXT::OpSubtract:
    W(set ? " & ~" : " - ");
    break;
  case HXT::OpOr:
    W(" || ");
    break;
  default:
    Internal();
  }
  expr(r, exprPrec);
  if (extra) {
    HXM::Write(')');
  }
}

void DyadicOp(Node n, INTEGER exprPrec) {
  const INTEGER op = n->subcl;
  if (op == HXT::OpLen) {
    Len(n->left, n->right->conval->intval);
  } else if (IsRelation(op)) {
    Relation(n, exprPrec);
  } else if (op == HXT::OpDiv || op == HXT::OpMod || op == HXT::OpIn || op == HXT::OpMask ||
             op == HXT::OpBit || IsShift(op)) {
    MacroOp(n);
  } else {
    InfixOp(n, exprPrec);
  }
}

void Call(Node n) {
  Node l = n->left;
  // Hoisting comes before any of the call's text, and the list it returns must go to
  // UnhoistArguments once the call is complete.
  const std::vector<Node> hoisted = HoistArguments(n, false);
  if (l->obj != nullptr && l->obj->mode == HXT::ModeMethod) {
    Object proc;
    // A super call names the inherited procedure directly; other method calls use the "__" name of
    // the procedure that BaseTProc returns.
    if (l->subcl == HXT::SuperCall) {
      proc = SuperProc(n);
      HXC::Ident(proc);
    } else {
      proc = HXC::BaseTProc(l->obj);
      W("__");
      HXC::Ident(proc);
    }
    // ActualPar walks actuals and formals side by side, so the call node is given the method's
    // formal list first.
    n->obj = proc->link;
  } else if (l->class_ == HXT::NodeProcedure) {
    design(l, 10);
  } else {
    // 11 asks design for a call through a procedure variable: every designator it accepts that
    // ranks 9 or 10 comes out as (*p).
    design(l, 11);
  }
  ActualPar(n->right, n->obj);
  UnhoistArguments(hoisted, false);
}

} // namespace

// prec is the rank of the surrounding operator, and -1 means that no parentheses are needed, as
// inside a macro argument.
void expr(Node n, INTEGER prec) {
  const INTEGER exprPrec = Precedence(n->class_, n->subcl, n->typ->form, n->typ->comp);
  const SHORTINT cls = n->class_;
  // Equal ranks are parenthesised too, which keeps a - (b - c) from becoming a - b - c and writes
  // a double negation as -(-x), not as C's -- operator. In a * b + c the product ranks 8 against 7
  // and stays bare.
  const bool paren = exprPrec <= prec && (cls == HXT::NodeTypeGuard || cls == HXT::NodeConstant ||
                                          cls == HXT::NodeSetRange || cls == HXT::NodeMonadicOp ||
                                          cls == HXT::NodeDyadicOp || cls == HXT::NodeCall);
  if (paren) {
    HXM::Write('(');
  }
  switch (cls) {
  case HXT::NodeConstant:
    HXC::Constant(n->conval, n->typ->form);
    break;
  case HXT::NodeSetRange:
    W("__SETRNG(");
    expr(n->left, -1);
    W(", ");
    expr(n->right, -1);
    HXM::Write(')');
    break;
  case HXT::NodeMonadicOp:
    MonadicOp(n, exprPrec);
    break;
  case HXT::NodeDyadicOp:
    DyadicOp(n, exprPrec);
    break;
  case HXT::NodeCall:
    Call(n);
    break;
  default:
    // Designators get the caller's prec, not their own rank, because design decides on its
    // parentheses itself.
    design(n, prec);
  }
  if (paren) {
    HXM::Write(')');
  }
}

namespace {

// a[i0, ..., ik] of an open array a as one row-major subscript of the vector C sees.
void OpenIndex(Node n, INTEGER designPrec) {
  // Descends to the array a itself, past all its indices; d ends as the number of indices less
  // one.
  Node a = n->left;
  INTEGER d = 0;
  while (a->class_ == HXT::NodeIndex) {
    a = a->left;
    ++d;
  }
  INTEGER dims = 0;
  for (Struct t = a->typ; IsOpenArray(t); t = t->BaseTyp) {
    ++dims;
  }
  // With fewer indices than open dimensions the result is still an array, passed on as the address
  // of its first element.
  const bool partial = IsOpenArray(n->typ);
  const bool own = Unassigned(a); // an element through a pointer that calls: *(t = p, &t[i])
  if (own) {
    if (!partial) {
      W("(*");
    }
    Hoist(a, false);
  }
  if (partial || own) {
    HXM::Write('&');
  }
  design(a, designPrec);
  HXM::Write('[');
  if (partial) {
    HXM::Write('(');
  }
  INTEGER k = d;
  // Runs from the last index to the first. For a[i, j, k] with three open dimensions d is 2, and
  // the subscript reads k + len2 * (j + len1 * (i)), the loop below closing the two parentheses.
  for (Node x = n; x != a; x = x->left) {
    if (x->left == a) {
      Index(x, a, -1, k);
    } else {
      Index(x, a, 7, k);
      W(" + ");
      Len(a, k);
      W(" * (");
      --k;
    }
  }
  for (INTEGER i = 0; i < d; ++i) {
    HXM::Write(')');
  }
  if (partial) {
    HXM::Write(')');
    // The lengths of the dimensions left unindexed scale the offset: a[i] of three open dimensions
    // gives &a[(i) * len1 * len2].
    for (INTEGER j = d + 1; j < dims; ++j) {
      W(" * ");
      Len(a, j);
    }
  }
  HXM::Write(']');
  // The temporary is given up only here, since the lengths written in the subscript may refer to
  // it as well.
  if (own) {
    Unhoist(a);
    if (!partial) {
      HXM::Write(')');
    }
  }
}

void TypeGuard(Node n, INTEGER designPrec) {
  Node l = n->left;
  Struct typ = n->typ;
  const bool record = typ->comp == HXT::CompositionRecord;
  if (!HXM::In(HXM::opt, HXM::OptTypeGuardCheck)) {
    // A guarded record is reached through a name that stands for its address, hence the cast to a
    // pointer and the dereference.
    if (record) {
      W("*(");
      HXC::Ident(typ->strobj);
      W("*)");
      HXC::CompleteIdent(l->obj);
    } else {
      HXM::Write('(');
      HXC::Ident(typ->strobj);
      HXM::Write(')');
      expr(l, designPrec);
    }
  } else if (record) {
    W("__GUARDR(");
    // A variable of another level is reached through the link record of its procedure, whose name
    // is that of the scope with _s added.
    if (l->obj->mnolev != HXM::level) {
      HXM::WriteString(HXC::Str(l->obj->scope->name.data()));
      W("_s->");
    }
    HXC::Ident(l->obj);
    W(", ");
    HXC::Andent(typ);
    W(", ");
    HXM::WriteInt(typ->extlev);
    HXM::Write(')');
  } else {
    // Type and extension level come from the record pointed to; whether that record has a name
    // selects the macro.
    Struct rec = typ->BaseTyp;
    W(rec->strobj == nullptr ? "__GUARDA(" : "__GUARDP(");
    expr(l, -1);
    W(", ");
    HXC::Andent(rec);
    W(", ");
    HXM::WriteInt(rec->extlev);
    HXM::Write(')');
  }
}

// Without checks just the operand is written. With them, a reference parameter passes its address
// and its tag; any other operand must be a dereference, as the pointer is taken from its left
// side.
void EqualityGuard(Node n) {
  Node l = n->left;
  if (!HXM::In(HXM::opt, HXM::OptTypeGuardCheck)) {
    expr(l, -1);
  } else if (l->class_ == HXT::NodeReferenceParam) {
    W("__GUARDEQR(");
    HXC::CompleteIdent(l->obj);
    W(", ");
    TypeOf(l);
    W(", ");
    HXC::Ident(n->typ->strobj);
    HXM::Write(')');
  } else {
    W("__GUARDEQP(");
    expr(l->left, -1);
    W(", ");
    HXC::Ident(n->typ->strobj);
    HXM::Write(')');
  }
}

} // namespace

// Unlike expr, design adds parentheses only when its rank is strictly lower than prec, so prefix
// operators may follow one another, as in **p.
void design(Node n, INTEGER prec) {
  INTEGER designPrec = Precedence(n->class_, n->subcl, n->typ->form, n->typ->comp);
  // The name then expands to a dereference, which a following -> or [ would otherwise bind into.
  // At prec 11 the parentheses come anyway.
  if (prec == 10 && ThroughLink(n)) {
    designPrec = 9;
  }
  const bool paren = designPrec < prec;
  if (paren) {
    HXM::Write('(');
  }
  if (prec == 11) {
    HXM::Write('*');
  }
  Node l = n->left;
  switch (n->class_) {
  case HXT::NodeVariable:
    HXC::CompleteIdent(n->obj);
    break;
  case HXT::NodeReferenceParam:
    if (!IsArray(n->typ)) {
      HXM::Write('*');
    }
    HXC::CompleteIdent(n->obj);
    break;
  case HXT::NodeField:
    // The dereference is folded into the arrow, so p^.f becomes p->f and not (*p).f.
    if (l->class_ == HXT::NodeDeref) {
      design(l->left, designPrec);
      W("->");
    } else {
      design(l, designPrec);
      HXM::Write('.');
    }
    HXC::Ident(n->obj);
    break;
  case HXT::NodeDeref:
    // An open array on the heap is a block with its lengths in len and its elements in data. The
    // pointer is written out here only if TempPointer has not supplied it.
    if (IsOpenArray(n->typ)) {
      if (!TempPointer(n)) {
        design(l, 10);
      }
      W("->data");
    } else {
      HXM::Write('*');
      design(l, designPrec);
    }
    break;
  case HXT::NodeIndex:
    // Each fixed dimension is a C subscript of its own, as in a[i][j]; only open dimensions are
    // flattened into one.
    if (!IsOpenArray(l->typ)) {
      design(l, designPrec);
      HXM::Write('[');
      Index(n, l, -1, 0);
      HXM::Write(']');
    } else {
      OpenIndex(n, designPrec);
    }
    break;
  case HXT::NodeTypeGuard:
    TypeGuard(n, designPrec);
    break;
  case HXT::NodeEqualityGuard:
    EqualityGuard(n);
    break;
  case HXT::NodeProcedure:
    HXC::Ident(n->obj);
    break;
  case HXT::NodeMonadicOp:
    if (n->subcl != HXT::OpVal) {
      Internal();
    }
    // The operand keeps the caller's prec; the type it is read as leaves no trace in the text
    // here.
    design(l, prec);
    break;
  default:
    Internal();
  }
  if (paren) {
    HXM::Write(')');
  }
}

// An index of SYSTEM.INT64 is checked in 64 bits, before it becomes a C subscript.
void Index(Node n, Node d, INTEGER prec, INTEGER dim) {
  Node r = n->right;
  // No check is written for a constant into a fixed array, nor for the constant 0. Any other
  // constant into an open array is still checked, as that length is known only at run time.
  if (!inxchk || (IsConstant(r) && (r->conval->intval == 0 || !IsOpenArray(n->left->typ)))) {
    expr(r, prec);
    return;
  }
  const bool wide = r->typ->form == HXT::FormInt64;
  if (SideEffects(r)) {
    W(wide ? "__XF64(" : "__XF(");
  } else {
    W(wide ? "__X64(" : "__X(");
  }
  expr(r, -1);
  W(", ");
  // The bound is dimension dim counted from d, so OpenIndex passes the whole array and the
  // position of the index, not the partly indexed array.
  Len(d, dim);
  HXM::Write(')');
}

void StringLen(Node n) {
  // A constant carries its length in intval2; it is promoted so that the literal has the type
  // LONGINT.
  if (n->class_ == HXT::NodeConstant) {
    HXM::WriteInt(n->conval->intval2);
    HXM::PromoteIntConstToLInt();
  } else {
    Len(n, 0);
  }
}

void Len(Node n, LONGINT dim) {
  // Every index peeled off moves the dimension one further: the length of a[i] in dimension 0 is
  // that of a in dimension 1.
  while (n->class_ == HXT::NodeIndex && IsOpenArray(n->typ)) {
    ++dim;
    n = n->left;
  }
  // Behind a pointer the lengths lie in the heap block; other arrays are left to HXC::Len, which
  // works from the object and its type.
  if (n->class_ == HXT::NodeDeref && IsOpenArray(n->typ)) {
    Struct typ = n->typ;
    for (LONGINT i = 0; i < dim; ++i) {
      typ = typ->BaseTyp;
    }
    if (IsOpenArray(typ)) {
      if (!TempPointer(n)) {
        design(n->left, 10);
      }
      W("->len[");
      HXM::WriteInt(dim);
      HXM::Write(']');
    } else { // a fixed dimension below the open ones
      HXM::WriteInt(typ->n);
      HXM::PromoteIntConstToLInt();
    }
  } else {
    HXC::Len(n->obj, n->typ, dim);
  }
}

} // namespace HXV
