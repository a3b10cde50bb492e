// HXP: designators and their selectors, actual parameters, calls of standard procedures, set
// constructors, factors, terms and expressions.
#include "HXP.h"

namespace HXP {

using namespace HXT;

namespace {

// Relies on the order of the token codes: those from TokenLeftParen to TokenIdentifier begin an
// expression. Factor skips by the same lower bound.
bool StartsExpression(SHORTINT s) { return HXS::TokenLeftParen <= s && s <= HXS::TokenIdentifier; }

// The list separator ","; a missing one before another item is error 19.
bool NextItem() {
  if (sym == HXS::TokenComma) {
    HXS::Get(sym);
    return true;
  }
  // The token is not consumed, so "f(a b)" reports the missing comma and still parses b as the
  // second argument.
  if (StartsExpression(sym)) {
    err(19);
    return true;
  }
  return false;
}

// x.m^: the call of the base type's method m, allowed only on the receiver of the enclosing
// method.
void BaseMethodCall(Node x, const HXS::Name &name) {
  // The receiver may be written as r.m^ or, after an implicit or explicit dereference, hang below
  // a NodeDeref; one such node is stripped to reach the object.
  Node y = x->left;
  if (y->class_ == NodeDeref)
    y = y->left;
  Object scope = topScope;
  // Goes outwards from local procedures to the method around them. It stops at a scope without an
  // owner, which then gives no method and error 75.
  while (scope != nullptr && scope->link != nullptr && scope->link->mode != ModeMethod)
    scope = scope->left;
  const Object method = scope != nullptr ? scope->link : nullptr;
  if (y->obj == nullptr || method == nullptr || y->obj != method->link)
    err(75);
  if (y->obj == nullptr)
    return;
  Struct rec = y->obj->typ;
  if (rec->form == FormPointer)
    rec = rec->BaseTyp;
  Object base;
  // The search begins at the base record, so the method of the receiver's own record is passed
  // over.
  FindField(name, rec->BaseTyp, base);
  if (base != nullptr)
    x->subcl = SuperCall;
  else
    err(74);
}

void FieldSelector(Node &x) {
  // Copied before Get, which may overwrite HXS::name with the next identifier.
  const HXS::Name name = HXS::name;
  HXS::Get(sym);
  if (x->typ == nullptr) {
    err(52);
    return;
  }
  // p.x means p^.x.
  if (x->typ->form == FormPointer)
    HXB::DeRef(x);
  if (x->typ->comp != CompositionRecord) {
    err(53);
    return;
  }
  Object obj;
  FindField(name, x->typ, obj);
  HXB::Field(x, obj);
  if (obj == nullptr || obj->mode != ModeMethod)
    return;
  // Directly after a method a caret asks for the base method; it is taken here before selector
  // could read it as a dereference.
  if (sym == HXS::TokenCaret) {
    HXS::Get(sym);
    BaseMethodCall(x, name);
  }
  // A method with a result needs its parameter list, even an empty one; without a result the
  // parentheses may be left out.
  if (obj->typ != notyp && sym != HXS::TokenLeftParen)
    err(30);
}

void TypeGuard(Node &x) {
  HXS::Get(sym);
  if (sym == HXS::TokenIdentifier) {
    Object id;
    qualident(id);
    // The same check serves IS in Expression; true here asks for a guard, false there for a test.
    if (id->mode == ModeType)
      HXB::TypTest(x, id, true);
    else
      err(52);
  } else {
    err(38);
  }
  CheckSym(HXS::TokenRightParen);
}

void Element(Node &x) {
  Expression(x);
  if (sym == HXS::TokenDotDot) {
    HXS::Get(sym);
    Node y;
    Expression(y);
    HXB::SetRange(x, y);
  } else {
    HXB::SetElem(x);
  }
}

// Starts after the opening brace. The elements are joined from the left: {a, b..c, d} becomes ({a}
// + {b..c}) + {d}, and More counts one level for each union.
void Sets(Node &x) {
  if (sym == HXS::TokenRightBrace) {
    x = HXB::EmptySet();
    HXS::Get(sym);
    return;
  }
  Element(x);
  Nest chain;
  while (NextItem()) {
    chain.More();
    Node y;
    Element(y);
    HXB::Op(OpAdd, x, y);
  }
  CheckSym(HXS::TokenRightBrace);
}

// Always yields a node: where nothing was built, a constant 1 of type undftyp stands in, so the
// operators above need no null check.
void Factor(Node &x) {
  Nest nest;
  if (sym < HXS::TokenLeftParen) {
    err(13);
    do
      HXS::Get(sym);
    while (sym < HXS::TokenLeftParen);
  }
  x = nullptr;
  switch (sym) {
  case HXS::TokenIdentifier: {
    Object id;
    qualident(id);
    x = HXB::NewLeaf(id);
    selector(x);
    // A standard procedure has its arguments handled one by one in StandProcCall; the rest go
    // through a formal parameter list.
    if (x->class_ == NodeProcedure && x->obj->mode == ModeStandardProcedure) {
      StandProcCall(x);
    } else if (sym == HXS::TokenLeftParen) {
      HXS::Get(sym);
      Object fpar;
      HXB::PrepCall(x, fpar);
      Node apar;
      ActualParameters(apar, fpar);
      HXB::Call(x, apar, fpar);
      CheckSym(HXS::TokenRightParen);
      NotLeaf();
    }
    break;
  }
  case HXS::TokenNumber:
    switch (HXS::numtyp) {
    case HXS::NumberChar:
      x = HXB::NewIntConst(HXS::intval);
      // A character constant is an integer constant whose type is replaced.
      x->typ = chartyp;
      break;
    case HXS::NumberInteger:
      x = HXB::NewIntConst(HXS::intval);
      break;
    case HXS::NumberReal:
      x = HXB::NewRealConst(HXS::realval, realtyp);
      break;
    default:
      x = HXB::NewRealConst(HXS::lrlval, lrltyp);
      break;
    }
    HXS::Get(sym);
    break;
  case HXS::TokenString:
    x = HXB::NewString(HXS::str, HXS::intval);
    HXS::Get(sym);
    break;
  case HXS::TokenNil:
    x = HXB::Nil();
    HXS::Get(sym);
    break;
  case HXS::TokenLeftParen:
    HXS::Get(sym);
    Expression(x);
    CheckSym(HXS::TokenRightParen);
    break;
  case HXS::TokenLeftBracket:
    HXS::Get(sym);
    // A square bracket is treated as a mistyped parenthesis, so the expression is read and a
    // closing parenthesis expected.
    err(30);
    Expression(x);
    CheckSym(HXS::TokenRightParen);
    break;
  case HXS::TokenLeftBrace:
    HXS::Get(sym);
    Sets(x);
    break;
  case HXS::TokenTilde:
    HXS::Get(sym);
    Factor(x);
    HXB::MOp(OpNot, x);
    break;
  default:
    err(13);
    HXS::Get(sym);
    break;
  }
  if (x == nullptr) {
    x = HXB::NewIntConst(1);
    x->typ = undftyp;
  }
}

// The operators lie in one range of token codes, and the code is passed on as the operation. a * b
// * c is built as (a * b) * c; op must be saved before Get overwrites sym.
void Term(Node &x) {
  Factor(x);
  // Lives to the end of the chain, so levels opened inside a later operand are counted on top of
  // the operators before it.
  Nest chain;
  while (HXS::TokenAsterisk <= sym && sym <= HXS::TokenAmpersand) {
    chain.More();
    const SHORTINT op = sym;
    HXS::Get(sym);
    Node y;
    Factor(y);
    HXB::Op(op, x, y);
  }
}

// A leading sign covers the first term only: -a * b + c is (-(a * b)) + c.
void SimpleExpression(Node &x) {
  if (sym == HXS::TokenMinus || sym == HXS::TokenPlus) {
    const SHORTINT op = sym;
    HXS::Get(sym);
    Term(x);
    HXB::MOp(op, x);
  } else {
    Term(x);
  }
  Nest chain;
  while (sym == HXS::TokenPlus || sym == HXS::TokenMinus || sym == HXS::TokenOr) {
    chain.More();
    const SHORTINT op = sym;
    HXS::Get(sym);
    Node y;
    Term(y);
    HXB::Op(op, x, y);
  }
}

} // namespace

void selector(Node &x) {
  Nest chain;
  for (;;) {
    chain.More();
    if (sym == HXS::TokenLeftBracket) {
      // a[i, j] is treated as a[i][j]. The dereference stands inside the loop, so an element that
      // is itself a pointer is followed before the next index.
      do {
        HXS::Get(sym);
        if (x->typ != nullptr && x->typ->form == FormPointer)
          HXB::DeRef(x);
        Node y;
        Expression(y);
        HXB::Index(x, y);
      } while (sym == HXS::TokenComma);
      CheckSym(HXS::TokenRightBracket);
    } else if (sym == HXS::TokenDot) {
      HXS::Get(sym);
      if (sym == HXS::TokenIdentifier)
        FieldSelector(x);
      else
        err(38);
    } else if (sym == HXS::TokenCaret) {
      HXS::Get(sym);
      HXB::DeRef(x);
    } else if (sym == HXS::TokenLeftParen && x->class_ <= NodeEqualityGuard &&
               x->typ->form != FormProcedure && (x->obj == nullptr || x->obj->mode != ModeMethod)) {
      // A parenthesis is a guard only after a designator that is neither of procedure type nor a
      // method. In the other cases it is left for the caller, which reads it as the start of
      // arguments.
      TypeGuard(x);
    } else {
      return;
    }
  }
}

// Starts after the opening parenthesis and leaves the closing one to the caller. Each surplus
// argument is parsed but not linked, with error 64; formal parameters left over at the end give
// error 65.
void ActualParameters(Node &aparlist, Object fpar) {
  aparlist = nullptr;
  Node last = nullptr;
  if (sym != HXS::TokenRightParen) {
    do {
      Node ap;
      Expression(ap);
      if (fpar != nullptr) {
        HXB::Param(ap, fpar);
        HXB::Link(aparlist, last, ap);
        fpar = fpar->link;
      } else {
        err(64);
      }
    } while (NextItem());
  }
  if (fpar != nullptr)
    err(65);
}

void StandProcCall(Node &x) {
  // Must be read first, because x is then overwritten by the first argument and carries the
  // growing result from there on.
  const SHORTINT m = static_cast<SHORTINT>(x->obj->adr);
  if (sym != HXS::TokenLeftParen) {
    err(30);
    return;
  }
  HXS::Get(sym);
  INTEGER n = 0;
  if (sym == HXS::TokenRightParen) {
    HXS::Get(sym);
  } else {
    do {
      // n is the index of the argument: three arguments go to StPar0, StPar1 and StParN with n =
      // 2, and StFct then gets the count 3.
      if (n == 0) {
        Expression(x);
        HXB::StPar0(x, m);
      } else {
        Node y;
        Expression(y);
        if (n == 1)
          HXB::StPar1(x, y, m);
        else
          HXB::StParN(x, y, m, n);
      }
      ++n;
    } while (NextItem());
    CheckSym(HXS::TokenRightParen);
  }
  HXB::StFct(x, m, n);
  // These two count as calls, so the enclosing procedure is no longer a leaf.
  if (m == StdNew || m == StdSysNew)
    NotLeaf();
}

void Expression(Node &x) {
  Nest nest;
  SimpleExpression(x);
  // At most one relation is taken: in a < b < c the second operator is left for the caller, so a
  // chain needs parentheses.
  if (HXS::TokenEqual <= sym && sym <= HXS::TokenGreaterEqual) {
    const SHORTINT op = sym;
    HXS::Get(sym);
    Node y;
    SimpleExpression(y);
    HXB::Op(op, x, y);
  } else if (sym == HXS::TokenIn) {
    HXS::Get(sym);
    Node y;
    SimpleExpression(y);
    HXB::In(x, y);
  } else if (sym == HXS::TokenIs) {
    HXS::Get(sym);
    if (sym != HXS::TokenIdentifier) {
      err(38);
      return;
    }
    Object id;
    qualident(id);
    if (id->mode == ModeType)
      HXB::TypTest(x, id, false);
    else
      err(52);
  }
}

} // namespace HXP
