// HXV: conversions with their range checks, argument lists with the casts, hidden lengths and
// type tags that the callee's C signature needs, and the type tags of record operands.
#include "HXV.h"

#include "HXC.h"

#include <cstdint>
#include <string>

namespace HXV {

namespace {

void W(const char *s) { HXM::WriteString(s); }

bool IsReal(INTEGER form) { return form == HXT::FormReal || form == HXT::FormLongReal; }

bool IsInteger(INTEGER form) { return ((HXT::IntegerForms >> form) & 1) != 0; }

bool IsArray(Struct typ) {
  return typ->comp == HXT::CompositionFixedArray || typ->comp == HXT::CompositionOpenArray;
}

bool IsConstant(Node n) { return n->class_ == HXT::NodeConstant; }

// The element type of the C pointer that an array is passed as: below all open dimensions of
// an open array, one level down in a fixed one.
Struct ElementC(Struct typ) {
  if (typ->comp == HXT::CompositionFixedArray) {
    return typ->BaseTyp;
  }
  while (typ->comp == HXT::CompositionOpenArray) {
    typ = typ->BaseTyp;
  }
  return typ;
}

void RangeCheck(const char *macro, Node n) {
  W(macro);
  if (SideEffects(n)) {
    HXM::Write('F');
  }
  HXM::Write('(');
  Entier(n, -1);
}

// An integer of at most size bytes (SYSTEM.INT8 for SHORTINT, INT8 and INT16 for INTEGER) is in
// the range of an integer type of size bytes: it needs no range check.
bool Fits(Node n, LONGINT size) { return IsInteger(n->typ->form) && n->typ->size <= size; }

// With range checks, an integer of more than size bytes going to a target of size bytes (LONGINT
// or SYSTEM.INT8 to INT32) is checked as the SHORT to INTEGER and SHORTINT is; cast is the target's
// C type. Returns FALSE, having written nothing, when no check is needed.
bool CheckedNarrowing(Node n, LONGINT size, const char *cast) {
  if (!HXM::In(HXM::opt, HXM::OptRangeCheck) || !IsInteger(n->typ->form) || n->typ->size <= size) {
    return false;
  }
  W(cast);
  RangeCheck("__SHORT", n);
  W(", ");
  W(std::to_string(int64_t{1} << (8 * size - 1)).c_str());
  HXM::Write(')');
  return true;
}

} // namespace

void Convert(Node n, INTEGER form, INTEGER prec) {
  const INTEGER from = n->typ->form;
  const bool rangeCheck = HXM::In(HXM::opt, HXM::OptRangeCheck);
  switch (form) {
  case HXT::FormSet:
    W("__SETOF(");
    Entier(n, -1);
    HXM::Write(')');
    break;
  case HXT::FormLongInt:
    if (from < HXT::FormLongInt) {
      W("(LONGINT)");
    } else if (CheckedNarrowing(n, HXM::LIntSize, "(LONGINT)")) {
      break;
    }
    Entier(n, 9);
    break;
  case HXT::FormInt8:
    if (!CheckedNarrowing(n, HXM::Int8Size, "(SYSTEM_INT8)")) {
      expr(n, prec);
    }
    break;
  case HXT::FormInt16:
    if (!CheckedNarrowing(n, HXM::Int16Size, "(SYSTEM_INT16)")) {
      expr(n, prec);
    }
    break;
  case HXT::FormInt32:
    if (!CheckedNarrowing(n, HXM::Int32Size, "(SYSTEM_INT32)")) {
      expr(n, prec);
    }
    break;
  case HXT::FormInt64:
    if (from == HXT::FormShortInt || from == HXT::FormInteger || from == HXT::FormLongInt ||
        from == HXT::FormInt8 || from == HXT::FormInt16 || from == HXT::FormInt32) {
      W("(SYSTEM_INT64)");
    }
    Entier(n, 9);
    break;
  case HXT::FormInteger:
    if (from < HXT::FormInteger || !rangeCheck || Fits(n, HXM::IntSize)) {
      W("(int)");
      Entier(n, 9);
    } else {
      RangeCheck("__SHORT", n);
      W(", ");
      HXM::WriteInt(HXM::MaxInt + 1);
      HXM::Write(')');
    }
    break;
  case HXT::FormShortInt:
    if (!rangeCheck || Fits(n, HXM::SIntSize)) {
      W("(int)");
      Entier(n, 9);
    } else {
      RangeCheck("__SHORT", n);
      W(", ");
      HXM::WriteInt(HXM::MaxSInt + 1);
      HXM::Write(')');
    }
    break;
  case HXT::FormChar:
    if (!rangeCheck) {
      W("(CHAR)");
      Entier(n, 9);
    } else {
      RangeCheck("__CHR", n);
      HXM::Write(')');
    }
    break;
  default:
    expr(n, prec);
  }
}

// With range checks, a real whose floor is no LONGINT halts with the range trap.
void Entier(Node n, INTEGER prec) {
  if (IsReal(n->typ->form)) {
    W(HXM::In(HXM::opt, HXM::OptRangeCheck) ? "__ENTIERCHK(" : "__ENTIER(");
    expr(n, -1);
    HXM::Write(')');
  } else {
    expr(n, prec);
  }
}

namespace {

// The byte size of an actual for an open array of SYSTEM.BYTE, from its open dimension d on.
void ByteSize(Node n, LONGINT d) {
  Struct typ = n->typ;
  for (LONGINT i = 0; i < d && typ->comp == HXT::CompositionOpenArray; ++i) {
    typ = typ->BaseTyp;
  }
  for (; typ->comp == HXT::CompositionOpenArray; typ = typ->BaseTyp) {
    Len(n, d);
    W(" * ");
    ++d;
  }
  HXM::WriteInt(typ->size);
  HXM::PromoteIntConstToLInt();
}

// K&R calls have no prototypes, so an argument must already have its parameter's C type: the cast
// to a pointer (stars "*") to typ, or to typ itself. A formal's type is a named one, or an open
// array of a named one.
void CastTo(Struct typ, const char *stars) {
  if (typ->strobj != nullptr) {
    HXM::Write('(');
    HXC::Ident(typ->strobj);
    W(stars);
    HXM::Write(')');
  }
}

void HiddenArguments(Node n, Object fp) {
  Struct ftyp = fp->typ;
  if (ftyp->form == HXT::FormLongInt && IsConstant(n) && n->conval->intval >= HXM::MinInt &&
      n->conval->intval <= HXM::MaxInt) {
    HXM::PromoteIntConstToLInt();
  } else if (ftyp->comp == HXT::CompositionRecord && fp->mode == HXT::ModeReferenceParam) {
    W(", ");
    TypeOf(n);
  } else if (ftyp->comp == HXT::CompositionOpenArray && IsConstant(n)) {
    W(", (LONGINT)");
    HXM::WriteInt(n->conval->intval2);
  } else if (ftyp->comp == HXT::CompositionOpenArray) {
    LONGINT d = 0;
    for (Struct t = ftyp; t->comp == HXT::CompositionOpenArray; t = t->BaseTyp) {
      W(", ");
      if (t->BaseTyp == HXT::bytetyp) {
        ByteSize(n, d);
        break;
      }
      Len(n, d);
      ++d;
    }
  }
}

} // namespace

// A record passed to a value formal of a base type, and a pointer passed to a value formal of
// another pointer type, are converted as an assignment converts them; so is an array whose C
// elements are not those of the open array formal (ARRAY 2, 3 OF INTEGER for ARRAY OF ARRAY
// OF INTEGER).
void ActualPar(Node n, Object fp) {
  HXM::Write('(');
  for (; n != nullptr; n = n->link, fp = fp->link) {
    Struct ftyp = fp->typ;
    const bool varPar = fp->mode == HXT::ModeReferenceParam;
    INTEGER prec = -1;
    Node actual = n;
    bool valCast = false;
    if (varPar && n->class_ == HXT::NodeMonadicOp && n->subcl == HXT::OpVal) {
      HXM::Write('(');
      HXC::Ident(n->typ->strobj);
      W("*)");
      prec = 10;
      actual = n->left;
      valCast = true;
    }
    if (!IsArray(n->typ)) {
      if (varPar) {
        if (HXV::ansi && ftyp != n->typ) {
          W("(void*)");
        } else if (!valCast && ftyp->comp == HXT::CompositionOpenArray) {
          CastTo(ElementC(ftyp), "*");
        } else if (!valCast && ftyp != n->typ) {
          CastTo(ftyp, "*");
        }
        HXM::Write('&');
        prec = 9;
      } else if (ftyp->comp == HXT::CompositionRecord && ftyp != n->typ) {
        W("*(");
        HXC::Andent(ftyp);
        W("*)&");
        prec = 9;
      } else if (HXV::ansi) {
        if (IsArray(ftyp) && IsConstant(n)) {
          W("(CHAR*)");
        } else if (ftyp->form == HXT::FormPointer && ftyp != n->typ &&
                   n->typ->form != HXT::FormNil) {
          W("(void*)");
        }
      } else {
        const INTEGER af = n->typ->form;
        if (IsArray(ftyp) && IsConstant(n)) {
          W("(CHAR*)");
        } else if (ftyp->form == HXT::FormPointer && ftyp != n->typ && af != HXT::FormNil) {
          CastTo(ftyp, "");
          prec = 9;
        } else if (IsReal(ftyp->form) && IsInteger(af)) {
          W("(double)");
          prec = 9;
        } else if (ftyp->form == HXT::FormLongInt &&
                   (af == HXT::FormShortInt || af == HXT::FormInteger)) {
          W("(LONGINT)");
          prec = 9;
        } else if (ftyp->form == HXT::FormInt64 && IsInteger(af) && af != HXT::FormInt64) {
          W("(SYSTEM_INT64)");
          prec = 9;
        }
      }
    } else if (HXV::ansi && !valCast && ftyp != n->typ &&
               (varPar ||
                (ftyp->comp == HXT::CompositionOpenArray && ElementC(ftyp) != ElementC(n->typ)))) {
      W("(void*)");
    } else if (!HXV::ansi && !valCast && ftyp->comp == HXT::CompositionOpenArray &&
               ElementC(ftyp) != ElementC(n->typ)) {
      CastTo(ElementC(ftyp), "*");
      prec = 9;
    }
    expr(actual, prec);
    HiddenArguments(n, fp);
    if (n->link != nullptr) {
      W(", ");
    }
  }
  HXM::Write(')');
}

void TypeOf(Node n) {
  if (n->typ->form == HXT::FormPointer) {
    W("__TYPEOF(");
    expr(n, -1);
    HXM::Write(')');
  } else if ((n->class_ == HXT::NodeVariable || n->class_ == HXT::NodeField ||
              n->class_ == HXT::NodeIndex) &&
             n->typ->comp == HXT::CompositionRecord) {
    HXC::Andent(n->typ);
    W("__typ");
  } else if (n->class_ == HXT::NodeDeref) {
    W("__TYPEOF(");
    expr(n->left, -1);
    HXM::Write(')');
  } else if (n->class_ == HXT::NodeTypeGuard) {
    TypeOf(n->left);
  } else if (n->class_ == HXT::NodeMonadicOp && n->subcl == HXT::OpVal) {
    // A variable that is no record has no tag: the record type it is read as gives one.
    Object obj = n->left->obj;
    if (obj != nullptr && obj->typ->comp == HXT::CompositionRecord) {
      HXC::TypeOf(obj);
    } else {
      HXC::Andent(n->typ);
      W("__typ");
    }
  } else {
    HXC::TypeOf(n->obj);
  }
}

} // namespace HXV
