// HXB: procedure and method calls with their parameter checks, assignments, RETURN, bodies,
// the type-descriptor list and the static-link marks.
#include "HXB.h"

namespace HXB {

using namespace HXT;

namespace {

// The element forms of the arrays that VAR ARRAY OF SYSTEM.BYTE takes without a warning.
constexpr SET ByteSized = 1u << FormByte | 1u << FormBoolean | 1u << FormChar | 1u << FormShortInt |
                          1u << FormInt8 | 1u << FormInt16 | 1u << FormInt32 | 1u << FormInt64;

bool IsArray(Struct t) {
  return t->comp == CompositionFixedArray || t->comp == CompositionOpenArray;
}

// Whether the walk from src up its bases reaches dst (or the undefined structure).
bool Extends(Struct src, Struct dst) {
  while (src != nullptr && src != dst && src != undftyp)
    src = src->BaseTyp;
  return src != nullptr;
}

} // namespace

// A method with a pointer receiver needs the pointer itself, so the dereference on top of x is
// taken off again. Without one there is no pointer to pass and 71 is reported.
void CheckReceiver(Node &x, Object fp) {
  if (fp->typ->form != FormPointer)
    return;
  if (x->class_ == NodeDeref)
    x = x->left;
  else
    err(71);
}

// Leaves fpar at the first formal parameter that the caller writes out. For a method the list
// starts with the receiver, which is checked here and stepped over; for a procedure variable the
// list hangs on its type.
void PrepCall(Node &x, Object &fpar) {
  const Object obj = x->obj;
  if (obj != nullptr && (obj->mode == ModeLocalProcedure || obj->mode == ModeGlobalProcedure ||
                         obj->mode == ModeCodeProcedure || obj->mode == ModeMethod)) {
    fpar = obj->link;
    if (obj->mode == ModeMethod && fpar != nullptr) {
      CheckReceiver(x->left, fpar);
      fpar = fpar->link;
    }
  } else if (x->class_ != NodeType && x->typ->form == FormProcedure) {
    fpar = x->typ->link;
  } else {
    err(121);
    fpar = nullptr;
    x->typ = undftyp;
  }
}

void DynArrParCheck(Struct ftyp, Struct atyp, bool fvarpar) {
  const Struct fe = ftyp->BaseTyp, ae = atyp->BaseTyp;
  if (fvarpar && fe == bytetyp) {
    if (!IsArray(atyp) || !HXM::In(ByteSized, ae->form))
      err(-301);
  } else if (!IsArray(atyp)) {
    err(67);
  } else if (fe->comp == CompositionOpenArray) {
    // One call handles one dimension. For ARRAY OF ARRAY OF CHAR against ARRAY 3, 8 OF CHAR, this
    // level pairs the rows and the next compares CHAR with CHAR.
    DynArrParCheck(fe, ae, fvarpar);
  } else if (fe != ae) {
    // Pointers to an extended record are accepted for value parameters only: through a VAR array
    // the callee could store a pointer to the base type in the caller's elements.
    if (!fvarpar && fe->form == FormPointer && ae->form == FormPointer &&
        fe->BaseTyp->comp == CompositionRecord && ae->BaseTyp->comp == CompositionRecord) {
      if (!Extends(ae->BaseTyp, fe->BaseTyp))
        err(113);
    } else {
      err(66);
    }
  }
}

void Param(Node ap, Object fp) {
  const Struct ft = fp->typ;
  // A formal of undefined type matches everything, which keeps one faulty declaration from causing
  // errors at each call.
  if (ft->form == FormUndefined)
    return;
  if (fp->mode == ModeReferenceParam) {
    if (NotVar(ap))
      err(122);
    else if (ap->readonly)
      err(76);
    if (ft->comp == CompositionOpenArray) {
      DynArrParCheck(ft, ap->typ, true);
    } else if (ft->comp == CompositionRecord && ap->typ->comp == CompositionRecord) {
      // A record passed by reference may be an extension of the formal type.
      if (!Extends(ap->typ, ft))
        err(111);
    } else if (ft == sysptrtyp) {
      if (ap->typ->form != FormPointer)
        err(123);
    } else if ((ap->typ != ft && !(ft->form == FormByte &&
                                   (ap->typ->form == FormChar || ap->typ->form == FormShortInt))) ||
               (ft->form == FormPointer && ap->class_ == NodeTypeGuard)) {
      err(123);
    }
  } else if (ft->comp != CompositionOpenArray) {
    CheckAssign(ft, ap);
  } else {
    // A constant such as "x" arrives as a character and must become a string before the next test
    // can accept it for an array of characters.
    if (ap->class_ == NodeConstant && ap->typ->form == FormChar)
      CharToString(ap);
    if (ap->typ->form == FormString && ft->BaseTyp->form == FormChar)
      return;
    if (ap->class_ > NodeEqualityGuard)
      err(59);
    else
      DynArrParCheck(ft, ap->typ, false);
  }
}

// Walks outward from the current scope through left, marking the owner of each scope passed.
// Scopes without an owner, or whose owner has no conval, are stepped over but still counted.
void StaticLink(SHORTINT dlev) {
  Object scope = topScope;
  for (; dlev > 0 && scope != nullptr; --dlev) {
    const Object owner = scope->link;
    if (owner != nullptr && owner->conval != nullptr)
      owner->conval->setval |= 1u << ProcStaticLink;
    scope = scope->left;
  }
}

void Call(Node &x, Node apar, Object fp) {
  Struct typ;
  if (x->class_ == NodeProcedure) {
    typ = x->typ;
    // The difference in levels is the number of scopes to cross: from level 3 to a procedure at
    // level 1, two are marked. Procedures at level 0 need none.
    if (x->obj->mnolev > 0)
      StaticLink(static_cast<SHORTINT>(topScope->mnolev - x->obj->mnolev));
    if (x->obj->mode == ModeInterruptProcedure)
      err(121);
  } else if (x->class_ == NodeField && x->obj->mode == ModeMethod) {
    typ = x->typ;
    // The receiver moves from the field node to the head of the arguments, and fp goes back to the
    // full formal list, receiver included, so that both lists line up again after PrepCall.
    x->class_ = NodeProcedure;
    const Node receiver = x->left;
    x->left = nullptr;
    receiver->link = apar;
    apar = receiver;
    fp = x->obj->link;
  } else {
    typ = x->typ->BaseTyp;
  }
  BindNodes(NodeCall, typ, x, apar);
  x->obj = fp;
}

void Assign(Node &x, Node y) {
  if (x->class_ > NodeEqualityGuard)
    err(56);
  CheckAssign(x->typ, y);
  if (x->readonly)
    err(76);
  const Struct t = x->typ;
  if (t->comp == CompositionRecord) {
    const Node z = x->class_ == NodeTypeGuard ? x->left : x;
    // The equality guard added below is stricter than a type guard on the pointer, which can
    // therefore go.
    if (z->class_ == NodeDeref && z->left->class_ == NodeTypeGuard)
      z->left = z->left->left;
    // Behind a pointer or reference parameter the record may be an extension of t, and a plain
    // copy would fill only part of it. The equality guard demands that its actual type is exactly
    // t.
    if (t->strobj != nullptr && (z->class_ == NodeDeref || z->class_ == NodeReferenceParam)) {
      x = z;
      BindNodes(NodeEqualityGuard, t, x, nullptr);
    }
  } else if (t->comp == CompositionFixedArray && t->BaseTyp->form == FormChar &&
             y->class_ == NodeConstant && y->typ->form == FormString && y->conval->intval2 == 1) {
    // Length 1 is the terminator alone, so assigning an empty string becomes storing 0X in element
    // 0. A constant 0X arrives here too, since CheckAssign has turned it into a string.
    y->typ = chartyp;
    y->conval->intval = 0;
    Index(x, NewIntConst(0));
  }
  BindNodes(NodeAssignment, notyp, x, y);
  x->subcl = AssignPlain;
}

void Return(Node &x, Object proc) {
  if (proc != nullptr) {
    // A null proc means that no result can be returned; within a procedure, the value may be
    // missing only if the result type is notyp.
    if (x != nullptr)
      CheckAssign(proc->typ, x);
    else if (proc->typ != notyp)
      err(124);
  } else if (x != nullptr) {
    err(124);
  }
  BindNodes(NodeReturn, notyp, x, nullptr);
  x->obj = proc;
}

void Enter(Node &procdec, Node stat, Object proc) {
  BindNodes(NodeBody, notyp, procdec, stat);
  procdec->obj = proc;
}

void Inittd(Node &inittd, Node &last, Struct typ) {
  Node node = NewNode(NodeTypeDescriptor);
  node->typ = typ;
  node->conval = NewConst();
  // Keeps the text position of the type with its descriptor node; Link preserves the order of the
  // calls.
  node->conval->intval = typ->txtpos;
  Link(inittd, last, node);
}

} // namespace HXB
