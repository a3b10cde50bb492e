// HXB: leaves for named objects, constants, list helpers, constant IF branches, and the
// designator selectors and type tests.
#include "HXB.h"

namespace HXB {

using namespace HXT;

// Builds the syntax tree from the leaves up while checking types. A selector or operator takes its
// operand as a Node reference, and BindNodes puts the old node below a new one and rebinds the
// reference, so the caller's variable always names the current root. Errors go through err and
// building goes on, often with a substitute type or value. The comparisons with NodeEqualityGuard
// depend on the numbering of the node classes: higher classes are not treated as designators.
void (*typSize)(Struct typ);
INTEGER exp;

namespace {

// log is called for its side effect on exp: 0x40000000 has 30 trailing zero bits, so maxExp
// becomes 30.
LONGINT InitMaxExp() {
  log(0x40000000);
  return exp;
}

} // namespace

LONGINT maxExp = InitMaxExp();

void err(INTEGER n) { HXM::err(n); }

// x is read before it is overwritten, and y may be null for a node with one operand. The readonly
// mark is not carried over, so callers that need it save it first and set it again afterwards.
void BindNodes(SHORTINT class_, Struct typ, Node &x, Node y) {
  Node node = NewNode(class_);
  node->typ = typ;
  node->left = x;
  node->right = y;
  x = node;
}

void Construct(SHORTINT class_, Node &x, Node y) { BindNodes(class_, notyp, x, y); }

void Link(Node &x, Node &last, Node y) {
  if (x == nullptr)
    x = y;
  else
    last->link = y;
  // Appending an empty chain leaves last alone; if the list is empty as well, last stays unset and
  // must not be read until something is linked.
  if (y == nullptr)
    return;
  while (y->link != nullptr)
    y = y->link;
  last = y;
}

LONGINT BoolToInt(bool b) { return b ? 1 : 0; }

bool IntToBool(LONGINT i) { return i != 0; }

// Looks through one OpVal node, so a variable seen under another type still counts as a variable.
bool NotVar(Node x) {
  if (x->class_ == NodeMonadicOp && x->subcl == OpVal)
    x = x->left;
  return x->class_ > NodeEqualityGuard;
}

Node NewLeaf(Object obj) {
  Node node;
  switch (obj->mode) {
  case ModeVariable:
    node = NewNode(NodeVariable);
    // A read-only object is restricted only where mnolev is negative; at other levels it stays
    // writable.
    node->readonly = obj->vis == VisReadOnly && obj->mnolev < 0;
    break;
  case ModeReferenceParam:
    node = NewNode(NodeReferenceParam);
    break;
  case ModeConstant:
    node = NewNode(NodeConstant);
    // The leaf gets its own copy of the constant, since folding and conversion overwrite conval in
    // place and would otherwise change the declared object.
    node->conval = NewConst();
    *node->conval = *obj->conval;
    break;
  case ModeType:
    node = NewNode(NodeType);
    break;
  case ModeLocalProcedure:
  case ModeGlobalProcedure:
  case ModeStandardProcedure:
  case ModeCodeProcedure:
  case ModeInterruptProcedure:
    node = NewNode(NodeProcedure);
    break;
  default:
    err(127);
    node = NewNode(NodeVariable);
    break;
  }
  node->obj = obj;
  // A guardTyp, where set, takes precedence over the declared type.
  node->typ = obj->guardTyp != nullptr ? obj->guardTyp : obj->typ;
  return node;
}

namespace {

Node NewConstNode(Struct typ) {
  Node x = NewNode(NodeConstant);
  x->conval = NewConst();
  x->typ = typ;
  return x;
}

} // namespace

Node NewBoolConst(bool boolval) {
  Node x = NewConstNode(booltyp);
  x->conval->intval = BoolToInt(boolval);
  return x;
}

Node Nil() { return NewConstNode(niltyp); }

Node EmptySet() { return NewConstNode(settyp); }

// Tries the ranges from narrow to wide, so a constant gets the smallest type that holds it. A
// value outside all of them is reported and replaced by 1.
void SetIntType(Node node) {
  const LONGINT v = node->conval->intval;
  if (HXM::MinSInt <= v && v <= HXM::MaxSInt) {
    node->typ = sinttyp;
  } else if (HXM::MinInt <= v && v <= HXM::MaxInt) {
    node->typ = inttyp;
  } else if (HXM::MinLInt <= v && v <= HXM::MaxLInt) {
    node->typ = linttyp;
  } else {
    err(203);
    node->typ = sinttyp;
    node->conval->intval = 1;
  }
}

Node NewIntConst(LONGINT intval) {
  Node x = NewConstNode(sinttyp);
  x->conval->intval = intval;
  SetIntType(x);
  return x;
}

Node NewRealConst(double realval, Struct typ) {
  Node x = NewConstNode(typ);
  x->conval->realval = realval;
  x->conval->intval = -1;
  return x;
}

Node NewString(const HXS::String &str, LONGINT len) {
  Node x = NewConstNode(stringtyp);
  x->conval->ext = NewExt();
  *x->conval->ext = str;
  x->conval->intval = -1;
  x->conval->intval2 = len;
  return x;
}

// The length in intval2 counts the terminator: character 65 becomes "A" with length 2, while 0X
// becomes the empty string with length 1. The node is changed in place and loses its link to a
// named constant.
void CharToString(Node n) {
  const LONGINT ch = n->conval->intval;
  n->typ = stringtyp;
  n->conval->ext = NewExt();
  if (ch == 0) {
    n->conval->intval2 = 1;
  } else {
    (*n->conval->ext)[0] = static_cast<CHAR>(ch);
    n->conval->intval2 = 2;
  }
  n->conval->intval = -1;
  n->obj = nullptr;
}

void OptIf(Node &x) {
  const Node if_ = x;
  // Leading constant branches are settled first. A true one replaces the whole IF by its body; a
  // false one is dropped, and if it was the last, the ELSE part, possibly null, takes over.
  while (if_->left->left->class_ == NodeConstant) {
    const Node branch = if_->left;
    if (IntToBool(branch->left->conval->intval)) {
      x = branch->right;
      return;
    }
    if (branch->link == nullptr) {
      x = if_->right;
      return;
    }
    if_->left = branch->link;
  }
  // The first branch is now known to be variable. A later true branch becomes the ELSE part and
  // cuts off what follows: IF a, ELSIF FALSE, ELSIF TRUE, ELSIF b keeps only a, with the TRUE body
  // as ELSE.
  Node prev = if_->left;
  for (Node branch = prev->link; branch != nullptr; branch = prev->link) {
    if (branch->left->class_ != NodeConstant) {
      prev = branch;
    } else if (IntToBool(branch->left->conval->intval)) {
      prev->link = nullptr;
      if_->right = branch->right;
      return;
    } else {
      // prev stays where it is, so that the branch moved up behind it is tested next.
      prev->link = branch->link;
    }
  }
}

void DeRef(Node &x) {
  if (x->class_ > NodeEqualityGuard) {
    err(78);
    return;
  }
  if (x->typ->form != FormPointer) {
    err(84);
    return;
  }
  if (x->typ == sysptrtyp)
    err(57);
  BindNodes(NodeDeref, x->typ->BaseTyp, x, nullptr);
}

void Index(Node &x, Node y) {
  if (x->class_ > NodeEqualityGuard) {
    err(79);
  } else if (!HXM::In(IntegerForms, y->typ->form) || y->class_ == NodeType ||
             y->class_ == NodeProcedure) {
    err(80);
    y->typ = inttyp;
  }
  Struct elem;
  const bool constIndex = y->class_ == NodeConstant;
  switch (x->typ->comp) {
  case CompositionFixedArray:
    elem = x->typ->BaseTyp;
    // A fixed array of 10 elements takes constant indices 0 to 9; for an open array only negative
    // ones can be refused here.
    if (constIndex && (y->conval->intval < 0 || y->conval->intval >= x->typ->n))
      err(81);
    break;
  case CompositionOpenArray:
    elem = x->typ->BaseTyp;
    if (constIndex && y->conval->intval < 0)
      err(81);
    break;
  default:
    err(82);
    elem = undftyp;
    break;
  }
  // An element of a read-only array is itself read-only, so the mark is saved before x is
  // replaced.
  const bool readonly = x->readonly;
  BindNodes(NodeIndex, elem, x, y);
  x->readonly = readonly;
}

void Field(Node &x, Object y) {
  if (x->class_ > NodeEqualityGuard)
    err(77);
  if (y != nullptr && (y->mode == ModeField || y->mode == ModeMethod)) {
    const bool readonly = x->readonly || (y->vis == VisReadOnly && y->mnolev < 0);
    BindNodes(NodeField, y->typ, x, nullptr);
    x->obj = y;
    x->readonly = readonly;
  } else {
    err(83);
    x->typ = undftyp;
  }
}

namespace {

// The static type t0 of x against the test type t1.
void GTT(Node &x, Object obj, bool guard, Struct t0, Struct t1) {
  Struct t = t0;
  while (t != nullptr && t != t1 && t != undftyp)
    t = t->BaseTyp;
  if (t == t1) {
    // t1 was found at or above t0. A proper base type is refused, because a guard or test may only
    // narrow; for equal types the guard changes nothing and the test is known to be true.
    if (t0 != t1) {
      err(85);
      return;
    }
    if (guard)
      return;
    // A test on a guarded x is not folded, as the constant would remove the guard's own check from
    // the tree.
    if (x->class_ != NodeTypeGuard) {
      x = NewBoolConst(true);
      return;
    }
  } else {
    // Otherwise t1 must extend t0, so the second walk climbs from t1. With T1 extending T0, an x
    // of type T0 may be tested for T1, but not the reverse.
    t = t1;
    while (t != nullptr && t != t0 && t != undftyp)
      t = t->BaseTyp;
    if (t != t0 && t0->form != FormUndefined) {
      err(85);
      return;
    }
  }
  if (guard) {
    const bool readonly = x->readonly;
    BindNodes(NodeTypeGuard, x->typ, x, nullptr);
    x->readonly = readonly;
  } else {
    BindNodes(NodeMonadicOp, x->typ, x, nullptr);
    x->subcl = OpIs;
    x->obj = obj;
  }
}

} // namespace

void TypTest(Node &x, Object obj, bool guard) {
  if (NotVar(x)) {
    err(112);
  } else if (x->typ->form == FormPointer) {
    if (x->typ->BaseTyp->comp != CompositionRecord && x->typ != sysptrtyp)
      err(85);
    else if (obj->typ->form == FormPointer)
      GTT(x, obj, guard, x->typ->BaseTyp, obj->typ->BaseTyp);
    else
      err(86);
  } else if (x->typ->comp == CompositionRecord && x->class_ == NodeReferenceParam &&
             obj->typ->comp == CompositionRecord) {
    GTT(x, obj, guard, x->typ, obj->typ);
  } else {
    err(87);
  }
  // Sets the final type for each path, including those where GTT built no node or bound one with
  // the old type.
  x->typ = guard ? obj->typ : booltyp;
}

} // namespace HXB
