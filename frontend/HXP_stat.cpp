// HXP: statement sequences. FOR becomes an assignment and a WHILE loop, CASE gets its label
// table, WITH retypes the guarded variable, and every statement records its source position.
#include "HXP.h"

namespace HXP {

using namespace HXT;

namespace {

// Parses a statement sequence into a linked list of tree nodes. StatSeq makes one Sequence per
// nesting level, and its Parse loop reads statements until a token that cannot continue the
// sequence, which it leaves for the caller. Nested bodies come back through StatSeq, so each level
// keeps its own list end and its own pos_. Handlers set pos_ when the deciding part of a statement
// has been read, and Append copies it into the finished node. FOR appends its nodes itself, while
// the other statements hand one node back to Parse.
constexpr int MaxCaseLabels = 128;

struct CaseLabel {
  LONGINT low, high;
};

// The label ranges of one CASE, ascending by low.
struct CaseTable {
  CaseLabel tab[MaxCaseLabels];
  INTEGER n = 0;
};

// A type name can carry the wanted form without being a value, so the form alone does not settle
// whether an operand can be a condition or a selector.
bool IsTypeOrProc(Node x) { return x->class_ == NodeType || x->class_ == NodeProcedure; }

void EnterLabel(CaseTable &table, LONGINT low, LONGINT high) {
  if (table.n == MaxCaseLabels) {
    err(213);
    return;
  }
  int i = table.n;
  while (i > 0 && table.tab[i - 1].low > high) {
    table.tab[i] = table.tab[i - 1];
    --i;
  }
  if (i > 0 && table.tab[i - 1].high >= low)
    err(62);
  table.tab[i] = {low, high};
  ++table.n;
}

void CaseLabelList(Node &lab, INTEGER LabelForm, CaseTable &table) {
  Node last = nullptr;
  lab = nullptr;
  for (;;) {
    Node x;
    ConstExpression(x);
    const SHORTINT f = x->typ->form;
    const bool fInt = HXM::In(IntegerForms, f);
    if (f != FormChar && !fInt) {
      err(61);
      // The code below reads intval as an ordinal, so a label of another kind goes on with the
      // value 1.
      x->conval->intval = 1;
    }
    // An integer label may have a lower form than the selector but not a higher one; a character
    // label needs an exact match.
    if (fInt ? f > LabelForm : f != LabelForm)
      err(60);
    const LONGINT low = x->conval->intval;
    LONGINT high = low;
    if (sym == HXS::TokenDotDot) {
      HXS::Get(sym);
      Node y;
      ConstExpression(y);
      if (y->typ->form != f && !(fInt && HXM::In(IntegerForms, y->typ->form)))
        err(60);
      high = y->conval->intval;
      // A reversed range shrinks to its lower bound, so the table gets low <= high: 9..5 is
      // entered as 9..9.
      if (high < low) {
        err(63);
        high = low;
      }
    }
    x->conval->intval2 = high;
    EnterLabel(table, low, high);
    HXB::Link(lab, last, x);
    // If the comma is missing before a number or identifier, error 19 is reported and that token
    // starts the next label. Other tokens end the list.
    if (sym == HXS::TokenComma)
      HXS::Get(sym);
    else if (sym == HXS::TokenNumber || sym == HXS::TokenIdentifier)
      err(19);
    else
      break;
  }
}

class Sequence {
public:
  // Clears the caller's head, so an empty sequence yields nullptr.
  explicit Sequence(Node &stat) : stat_(stat) { stat_ = nullptr; }
  void Parse();

private:
  void SetPos(Node x);
  void Append(Node x);
  void CheckBool(Node &x);
  void Statement(Node &x);
  void Designator(Node &x);
  void If(Node &x);
  void CasePart(Node &x);
  void For();
  void With(Node &x);

  Node &stat_;
  Node last_ = nullptr;
  LONGINT pos_ = 0;
};

// Replaces conval, so it belongs on a finished statement node, not on an operand whose conval
// holds a constant's value.
void Sequence::SetPos(Node x) {
  x->conval = NewConst();
  x->conval->intval = pos_;
}

void Sequence::Append(Node x) {
  SetPos(x);
  HXB::Link(stat_, last_, x);
}

void Sequence::CheckBool(Node &x) {
  Expression(x);
  if (IsTypeOrProc(x)) {
    err(126);
    x = HXB::NewBoolConst(false);
  } else if (x->typ->form != FormBoolean) {
    err(120);
    // With FALSE in place of the faulty operand, the caller still has a Boolean condition to build
    // on.
    x = HXB::NewBoolConst(false);
  }
  pos_ = HXM::errpos;
}

void Sequence::Designator(Node &x) {
  Object id;
  qualident(id);
  x = HXB::NewLeaf(id);
  selector(x);
  if (sym == HXS::TokenAssign || sym == HXS::TokenEqual) {
    if (sym == HXS::TokenEqual)
      err(34);
    HXS::Get(sym);
    Node y;
    Expression(y);
    HXB::Assign(x, y);
  } else if (x->class_ == NodeProcedure && x->obj->mode == ModeStandardProcedure) {
    StandProcCall(x);
    if (x != nullptr && x->typ != notyp)
      err(55);
  } else {
    Object fpar;
    HXB::PrepCall(x, fpar);
    Node apar = nullptr;
    if (sym == HXS::TokenLeftParen) {
      HXS::Get(sym);
      ActualParameters(apar, fpar);
      CheckSym(HXS::TokenRightParen);
    } else if (fpar != nullptr) {
      err(65);
    }
    HXB::Call(x, apar, fpar);
    if (x->typ != notyp)
      err(55);
    NotLeaf();
  }
  pos_ = HXM::errpos;
}

void Sequence::If(Node &x) {
  Node first = nullptr, last = nullptr;
  do {
    HXS::Get(sym);
    Node branch;
    CheckBool(branch);
    CheckSym(HXS::TokenThen);
    Node s;
    StatSeq(s);
    HXB::Construct(NodeIfBranch, branch, s);
    SetPos(branch);
    HXB::Link(first, last, branch);
  } while (sym == HXS::TokenElsif);
  Node els = nullptr;
  if (sym == HXS::TokenElse) {
    HXS::Get(sym);
    StatSeq(els);
  }
  x = first;
  HXB::Construct(NodeIf, x, els);
  CheckSym(HXS::TokenEnd);
  // The IF as a whole is placed after its END, while its branches keep the positions of their
  // conditions.
  pos_ = HXM::errpos;
  HXB::OptIf(x);
}

void Sequence::CasePart(Node &x) {
  Node e;
  Expression(e);
  pos_ = HXM::errpos;
  const SHORTINT f = e->typ->form;
  if (IsTypeOrProc(e))
    err(126);
  else if (f != FormChar && f != FormShortInt && f != FormInteger && f != FormLongInt)
    err(125);
  CheckSym(HXS::TokenOf);
  CaseTable table;
  Node arms = nullptr, lastArm = nullptr;
  for (;;) {
    // Codes from TokenVerticalBar upward start no label, so an empty arm, as in CASE x OF | 1:
    // ..., adds no node.
    if (sym < HXS::TokenVerticalBar) {
      Node arm;
      CaseLabelList(arm, f, table);
      CheckSym(HXS::TokenColon);
      Node s;
      StatSeq(s);
      HXB::Construct(NodeCaseArm, arm, s);
      HXB::Link(arms, lastArm, arm);
    }
    if (sym != HXS::TokenVerticalBar)
      break;
    HXS::Get(sym);
  }
  // low above high stands for a CASE without labels.
  LONGINT low = 1, high = 0;
  if (table.n > 0) {
    low = table.tab[0].low;
    high = table.tab[table.n - 1].high;
    // Taken in 64 bits, as the ends may lie too far apart for a LONGINT. Labels 0 and 512 pass; 0
    // and 513 give error 209.
    if (int64_t{high} - low > 512)
      err(209);
  }
  Node els = nullptr;
  const bool hasElse = sym == HXS::TokenElse;
  if (hasElse) {
    HXS::Get(sym);
    StatSeq(els);
  }
  Node y = arms;
  HXB::Construct(NodeCaseElse, y, els);
  y->conval = NewConst();
  y->conval->intval = low;
  y->conval->intval2 = high;
  // An ELSE without statements leaves els null just like a missing ELSE, so the flag has to tell
  // them apart.
  y->conval->setval = hasElse ? 1u << CaseHasElse : 0;
  x = e;
  HXB::Construct(NodeCase, x, y);
}

// Appends to this sequence directly and leaves Statement's x null, so Parse adds nothing more.
void Sequence::For() {
  HXS::Get(sym);
  if (sym != HXS::TokenIdentifier) {
    err(38);
    return;
  }
  Object id;
  qualident(id);
  if (!HXM::In(IntegerForms, id->typ->form))
    err(68);
  CheckSym(HXS::TokenAssign);
  Node a;
  Expression(a);
  pos_ = HXM::errpos;
  Node init = HXB::NewLeaf(id);
  HXB::Assign(init, a);
  SetPos(init);
  CheckSym(HXS::TokenTo);
  Node b;
  Expression(b);
  pos_ = HXM::errpos;
  Node limit;
  if (b->class_ == NodeConstant) {
    if (b->typ->form < FormShortInt || b->typ->form > id->typ->form)
      err(113);
    limit = b;
  } else {
    Object t;
    // "@@" sorts before "@for", so it passes the temporaries of earlier loops in this scope
    // without a duplicate error. No scanned identifier starts with @, so source text cannot name
    // the variable.
    Insert("@@", t);
    HXS::Copy(t->name, "@for");
    t->mode = ModeVariable;
    t->typ = init->left->typ;
    AppendVariable(t);
    Node z = HXB::NewLeaf(t);
    HXB::Assign(z, b);
    // The limit is stored before the control variable is assigned. With i = 5, FOR i := 1 TO i + 2
    // first stores 7 and then sets i to 1.
    Append(z);
    limit = HXB::NewLeaf(t);
  }
  // Linked without Append, which would overwrite the position taken after the start value.
  HXB::Link(stat_, last_, init);
  Node step;
  if (sym == HXS::TokenBy) {
    HXS::Get(sym);
    ConstExpression(step);
  } else {
    step = HXB::NewIntConst(1);
  }
  pos_ = HXM::errpos;
  Node cond = HXB::NewLeaf(id);
  // The step is constant, so its sign picks the test now: BY 2 compares with <=, BY -2 with >=.
  if (step->conval->intval > 0) {
    HXB::Op(OpLessEqual, cond, limit);
  } else {
    if (step->conval->intval == 0)
      err(63);
    HXB::Op(OpGreaterEqual, cond, limit);
  }
  CheckSym(HXS::TokenDo);
  Node s;
  StatSeq(s);
  Node inc = HXB::NewLeaf(id);
  HXB::StPar1(inc, step, StdInc);
  SetPos(inc);
  // StatSeq returns only the head, so the end is searched for to make the increment the body's
  // last statement.
  Node sLast = s;
  while (sLast != nullptr && sLast->link != nullptr)
    sLast = sLast->link;
  HXB::Link(s, sLast, inc);
  CheckSym(HXS::TokenEnd);
  HXB::Construct(NodeWhile, cond, s);
  Append(cond);
}

void Sequence::With(Node &x) {
  Node first = nullptr, last = nullptr;
  for (;;) {
    HXS::Get(sym);
    Node y = nullptr;
    Object id = nullptr;
    Struct saved = nullptr;
    bool guarded = false;
    if (sym == HXS::TokenIdentifier) {
      qualident(id);
      y = HXB::NewLeaf(id);
      if (id->typ->form == FormPointer && (id->mode == ModeReferenceParam || !id->leaf))
        err(245);
      CheckSym(HXS::TokenColon);
      if (sym == HXS::TokenIdentifier) {
        Object t;
        qualident(t);
        if (t->mode == ModeType) {
          // Kept for nested guards on the same variable: after an inner WITH the outer guard's
          // type must apply again.
          saved = id->guardTyp;
          HXB::TypTest(y, t, false);
          id->guardTyp = t->typ;
          guarded = true;
        } else {
          err(52);
        }
      } else {
        err(38);
      }
    } else {
      err(38);
    }
    pos_ = HXM::errpos;
    CheckSym(HXS::TokenDo);
    Node s;
    StatSeq(s);
    Node branch = y;
    HXB::Construct(NodeIfBranch, branch, s);
    SetPos(branch);
    // Restored before the next branch or the ELSE is parsed, since this guard does not hold there.
    if (guarded)
      id->guardTyp = saved;
    HXB::Link(first, last, branch);
    if (sym != HXS::TokenVerticalBar)
      break;
  }
  Node els = nullptr;
  const bool hasElse = sym == HXS::TokenElse;
  if (hasElse) {
    HXS::Get(sym);
    StatSeq(els);
  }
  x = first;
  HXB::Construct(NodeWith, x, els);
  CheckSym(HXS::TokenEnd);
  if (hasElse)
    x->subcl = WithElse;
}

void Sequence::Statement(Node &x) {
  x = nullptr;
  switch (sym) {
  case HXS::TokenIdentifier:
    Designator(x);
    break;
  case HXS::TokenIf:
    If(x);
    break;
  case HXS::TokenCase:
    HXS::Get(sym);
    CasePart(x);
    CheckSym(HXS::TokenEnd);
    break;
  case HXS::TokenWhile: {
    HXS::Get(sym);
    CheckBool(x);
    CheckSym(HXS::TokenDo);
    Node s;
    StatSeq(s);
    HXB::Construct(NodeWhile, x, s);
    CheckSym(HXS::TokenEnd);
    break;
  }
  case HXS::TokenRepeat: {
    HXS::Get(sym);
    StatSeq(x);
    Node cond = nullptr;
    if (sym == HXS::TokenUntil) {
      HXS::Get(sym);
      CheckBool(cond);
    } else {
      err(44);
    }
    HXB::Construct(NodeRepeat, x, cond);
    break;
  }
  case HXS::TokenFor:
    For();
    break;
  case HXS::TokenLoop:
    HXS::Get(sym);
    // WHILE, REPEAT and FOR leave LoopLevel alone, so an EXIT with only those around it gives
    // error 46.
    ++LoopLevel;
    StatSeq(x);
    --LoopLevel;
    HXB::Construct(NodeLoop, x, nullptr);
    CheckSym(HXS::TokenEnd);
    pos_ = HXM::errpos;
    break;
  case HXS::TokenWith:
    With(x);
    break;
  case HXS::TokenExit:
    if (LoopLevel == 0)
      err(46);
    HXS::Get(sym);
    HXB::Construct(NodeExit, x, nullptr);
    pos_ = HXM::errpos;
    break;
  case HXS::TokenReturn:
    HXS::Get(sym);
    // Higher codes, such as a semicolon or END, mean a RETURN without a value, and x stays null.
    if (sym <= HXS::TokenIdentifier)
      Expression(x);
    // OpenScope keeps a scope's owner in the head's link, which is the procedure here; at level 0
    // there is none.
    HXB::Return(x, level > 0 ? topScope->link : nullptr);
    pos_ = HXM::errpos;
    break;
  default:
    break;
  }
}

void Sequence::Parse() {
  for (;;) {
    // One error 14 covers a whole run of tokens that cannot start a statement. The skip ends at
    // TokenEndOfText at the latest, as its code is above TokenIdentifier.
    if (sym < HXS::TokenIdentifier) {
      err(14);
      do
        HXS::Get(sym);
      while (sym < HXS::TokenIdentifier);
    }
    Node x;
    Statement(x);
    if (x != nullptr)
      Append(x);
    // After a missing semicolon the current token is kept and parsed as the next statement. END,
    // ELSE, UNTIL and the like end the sequence.
    if (sym == HXS::TokenSemicolon)
      HXS::Get(sym);
    else if (sym <= HXS::TokenIdentifier || (HXS::TokenIf <= sym && sym <= HXS::TokenReturn))
      err(39);
    else
      return;
  }
}

} // namespace

void StatSeq(Node &stat) {
  // Lives until Parse returns, so it spans the sequences nested in this one.
  Nest nest;
  Sequence(stat).Parse();
}

} // namespace HXP
