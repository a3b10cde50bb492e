// HXV: open arrays reached through a designator that calls a procedure (texts[Next()]^). Where
// such an array's data and lengths are both read (COPY, string relations, actual parameters,
// elements with their index checks), its pointer is taken once into a temporary, declared in a
// block around the statement.
#include "HXV.h"

#include "HXC.h"

#include <string>
#include <vector>

namespace HXV {

namespace {

struct Temp {
  Node deref;  // the dereference whose pointer the temporary holds
  bool active; // inside the expression that has assigned it
};

std::vector<Temp> temps; // of the statements being written, innermost last

void W(const char *s) { HXM::WriteString(s); }

bool IsOpenArray(Struct typ) { return typ->comp == HXT::CompositionOpenArray; }

bool IsStringRelation(Node n) {
  return n->class_ == HXT::NodeDyadicOp && n->subcl >= HXT::OpEqual &&
         n->subcl <= HXT::OpGreaterEqual &&
         (n->left->typ->form == HXT::FormString || n->left->typ->form == HXT::FormStructured);
}

// The dereference below the open indices of array n when its pointer is read by a call.
Node CallingDeref(Node n) {
  while (n->class_ == HXT::NodeIndex && IsOpenArray(n->typ)) {
    n = n->left;
  }
  const bool calls = n->class_ == HXT::NodeDeref && IsOpenArray(n->typ) && SideEffects(n->left);
  return calls ? n : nullptr;
}

INTEGER Find(Node deref) {
  for (size_t i = 0; i < temps.size(); ++i) {
    if (temps[i].deref == deref) {
      return static_cast<INTEGER>(i);
    }
  }
  return -1;
}

void Note(Node operand) {
  Node d = CallingDeref(operand);
  if (d != nullptr && Find(d) < 0) {
    temps.push_back(Temp{d, false});
  }
}

void Scan(Node n);

// The operands of n and of the expressions below it that need a temporary.
void ScanOne(Node n) {
  if (n == nullptr) {
    return;
  }
  if (IsStringRelation(n)) {
    Note(n->left);
    Note(n->right);
  } else if (n->class_ == HXT::NodeIndex && IsOpenArray(n->left->typ)) {
    Note(n->left);
  } else if (n->class_ == HXT::NodeCall) {
    for (Node a = n->right; a != nullptr; a = a->link) {
      Note(a);
    }
  }
  ScanOne(n->left);
  Scan(n->right);
}

void Scan(Node n) {
  for (; n != nullptr; n = n->link) {
    ScanOne(n);
  }
}

// The expressions of statement s itself, not of the statements it contains.
void ScanStatement(Node s) {
  switch (s->class_) {
  case HXT::NodeCall:
    ScanOne(s);
    break;
  case HXT::NodeAssignment:
    if (s->subcl == HXT::StdCopy) {
      Note(s->left);
      Note(s->right);
    }
    ScanOne(s->left);
    Scan(s->right);
    break;
  case HXT::NodeIf:
    if (s->subcl == HXT::IfAssert) {
      ScanOne(s->left->left->left);
    } else {
      for (Node b = s->left; b != nullptr; b = b->link) {
        ScanOne(b->left);
      }
    }
    break;
  case HXT::NodeCase:
  case HXT::NodeWhile:
  case HXT::NodeReturn:
    ScanOne(s->left);
    break;
  case HXT::NodeRepeat:
    ScanOne(s->right);
    break;
  default:
    break;
  }
}

void TempName(INTEGER i) { HXC::Str1("_arr#", i); }

} // namespace

INTEGER DeclareTemps(Node s) {
  const size_t first = temps.size();
  ScanStatement(s);
  if (temps.size() == first) {
    return 0;
  }
  HXC::BegBlk();
  for (size_t i = first; i < temps.size(); ++i) {
    Object t = HXT::NewObj();
    t->mode = HXT::ModeVariable;
    t->mnolev = 1;
    HXS::Copy(t->name, ("_arr" + std::to_string(i)).c_str());
    t->typ = temps[i].deref->left->typ;
    HXC::BegStat();
    HXC::DeclareBase(t);
    HXM::Write(' ');
    HXC::DeclareObj(t, false);
    HXC::EndStat();
  }
  HXC::BegStat();
  return static_cast<INTEGER>(temps.size() - first);
}

void EndTemps(INTEGER count) {
  if (count > 0) {
    HXC::EndBlk();
    temps.resize(temps.size() - static_cast<size_t>(count));
  }
}

bool Hoist(Node operand, bool statement) {
  Node d = CallingDeref(operand);
  const INTEGER i = d != nullptr ? Find(d) : -1;
  if (i < 0 || temps[i].active) {
    return false;
  }
  if (!statement) {
    HXM::Write('(');
  }
  TempName(i);
  W(" = (void*)");
  expr(d->left, 10);
  if (statement) {
    HXC::EndStat();
    HXC::BegStat();
  } else {
    W(", ");
  }
  temps[i].active = true;
  return true;
}

void Unhoist(Node operand, bool statement) {
  temps[Find(CallingDeref(operand))].active = false;
  if (!statement) {
    HXM::Write(')');
  }
}

std::vector<Node> HoistArguments(Node call, bool statement) {
  std::vector<Node> hoisted;
  for (Node a = call->right; a != nullptr; a = a->link) {
    if (Hoist(a, statement)) {
      hoisted.push_back(a);
    }
  }
  return hoisted;
}

void UnhoistArguments(const std::vector<Node> &hoisted, bool statement) {
  for (Node a : hoisted) {
    Unhoist(a, statement);
  }
}

bool Unassigned(Node operand) {
  Node d = CallingDeref(operand);
  const INTEGER i = d != nullptr ? Find(d) : -1;
  return i >= 0 && !temps[i].active;
}

bool TempPointer(Node deref) {
  const INTEGER i = Find(deref);
  if (i < 0 || !temps[i].active) {
    return false;
  }
  TempName(i);
  return true;
}

} // namespace HXV
