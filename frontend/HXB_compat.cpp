// HXB: assignment compatibility, procedures as values of procedure types, the comparison of
// formal parameter lists, and the pointer operands of comparisons.
#include "HXB.h"

namespace HXB {

using namespace HXT;

namespace {

// Whether the record walk from src up its bases reaches dst; a chain that ends at the
// undefined structure, already reported, counts as reaching it.
bool Extends(Struct src, Struct dst) {
  while (src != nullptr && src != dst && src != undftyp)
    src = src->BaseTyp;
  return src != nullptr;
}

void Trace(SHORTINT f, Node ynode) {
  const SHORTINT g = ynode->typ->form;
  HXM::LogWLn();
  HXM::LogWStr("PROCEDURE CheckAssign");
  HXM::LogWLn();
  HXM::LogWStr("y.form = ");
  HXM::LogWNum(g, 0);
  HXM::LogWLn();
  HXM::LogWStr("f = ");
  HXM::LogWNum(f, 0);
  HXM::LogWLn();
  HXM::LogWStr("g = ");
  HXM::LogWNum(g, 0);
  HXM::LogWLn();
  HXM::LogWStr("ynode.typ.syze = ");
  HXM::LogWNum(ynode->typ->size, 0);
  HXM::LogWLn();
}

// A SYSTEM integer type of form f takes integers, bytes, characters and Booleans that fit.
bool FitsSysInteger(SHORTINT f, Struct src) {
  static const char *const names[] = {"f of int8", "f of int16", "f of int32", "f of int64"};
  // Both tables are indexed by f - FormInt8, so the four forms must stay consecutive and in this
  // order.
  const INTEGER sizes[] = {HXM::Int8Size, HXM::Int16Size, HXM::Int32Size, HXM::Int64Size};
  const SHORTINT g = src->form;
  // The sizes of the types are compared, not the value of a constant. An undefined source is
  // accepted to avoid a second error.
  const bool accepted =
      g == FormUndefined ||
      ((HXM::In(IntegerForms, g) || g == FormByte || g == FormChar || g == FormBoolean) &&
       src->size <= sizes[f - FormInt8]);
  if (!accepted && HXM::Verbose) {
    HXM::LogWStr(names[f - FormInt8]);
    HXM::LogWLn();
  }
  return accepted;
}

// False makes CheckAssign report 113. Cases that have already reported something more precise
// return true, so that one mistake does not give two messages.
bool Assignable(Struct x, Node ynode) {
  const SHORTINT f = x->form;
  SHORTINT g = ynode->typ->form;
  switch (f) {
  case FormUndefined:
  case FormString:
    return true;
  case FormByte:
    return g == FormByte || g == FormChar || g == FormShortInt;
  case FormBoolean:
  case FormChar:
  case FormShortInt:
  case FormSet:
    return g == f;
  case FormInteger:
    return g == FormShortInt || g == FormInteger;
  case FormLongInt:
    // The range test relies on the short, plain and long integer forms being numbered in order of
    // width. A 64-bit source is taken only where LONGINT is not 4 bytes wide.
    return (FormShortInt <= g && g <= FormLongInt) || g == FormInt8 || g == FormInt16 ||
           g == FormInt32 || (g == FormInt64 && HXM::LIntSize != 4);
  case FormReal:
    return FormShortInt <= g && g <= FormReal;
  case FormLongReal:
    return FormShortInt <= g && g <= FormLongReal;
  case FormPointer:
    // Besides the same type and NIL, sysptrtyp takes any pointer, and a pointer to a record takes
    // one to an extension of that record.
    return x == ynode->typ || g == FormNil || (x == sysptrtyp && g == FormPointer) ||
           (g == FormPointer && x->BaseTyp->comp == CompositionRecord &&
            ynode->typ->BaseTyp->comp == CompositionRecord &&
            Extends(ynode->typ->BaseTyp, x->BaseTyp));
  case FormProcedure:
    if (ynode->class_ == NodeProcedure) {
      CheckProc(x, ynode->obj);
      return true;
    }
    return x == ynode->typ || g == FormNil;
  case FormInt8:
  case FormInt16:
  case FormInt32:
  case FormInt64:
    return FitsSysInteger(f, ynode->typ);
  case FormStructured:
    switch (x->comp) {
    case CompositionFixedArray:
      if (ynode->class_ == NodeConstant && g == FormChar) {
        CharToString(ynode);
        // g was read before the conversion and must follow it, or the string test below would miss
        // the constant.
        g = FormString;
      }
      if (x == ynode->typ)
        return true;
      if (g == FormString && x->BaseTyp->form == FormChar) {
        // intval2 includes the terminator: "abc" counts 4, so it fits ARRAY 4 OF CHAR and gives
        // 114 for ARRAY 3.
        if (x->n < ynode->conval->intval2)
          err(114);
        return true;
      }
      return false;
    case CompositionRecord:
      // The walk can start at the base type because equality has just been tested. An extension
      // may be assigned to its base, but not the other way round.
      return x == ynode->typ ||
             (ynode->typ->comp == CompositionRecord && Extends(ynode->typ->BaseTyp, x));
    default: // open arrays
      return false;
    }
  default: // NIL, void
    return false;
  }
}

} // namespace

void CheckAssign(Struct x, Node ynode) {
  const SHORTINT f = x->form;
  if (HXM::Verbose && !version::classic)
    Trace(f, ynode);
  // A procedure name is a value only for a procedure type, and a type name is never one.
  if (ynode->class_ == NodeType || (ynode->class_ == NodeProcedure && f != FormProcedure))
    err(126);
  if (!Assignable(x, ynode))
    err(113);
  // The form is read again here, as Assignable may have turned a character into a string.
  const SHORTINT g = ynode->typ->form;
  // A constant is widened at once, so the integer 5 assigned to a REAL becomes 5.0. ConvertConst
  // changes the node itself, so the caller sees the new type although ynode is only a copy of its
  // pointer.
  if (ynode->class_ == NodeConstant && FormShortInt <= g && g <= FormReal && FormInteger <= f &&
      f <= FormLongReal && g < f)
    Convert(ynode, x);
}

void CheckProc(Struct x, Object y) {
  if (y->mode != ModeLocalProcedure && y->mode != ModeGlobalProcedure &&
      y->mode != ModeInterruptProcedure) {
    err(113);
    return;
  }
  // Use as a value turns a level 0 procedure into a global one, a lasting change to the object. A
  // nested procedure is refused with 73.
  if (y->mode == ModeLocalProcedure) {
    if (y->mnolev == 0)
      y->mode = ModeGlobalProcedure;
    else
      err(73);
  }
  // Parameters are compared only once the result types agree, so a wrong result gives 117 alone.
  if (x->BaseTyp == y->typ)
    CheckParameters(x->link, y->link, false);
  else
    err(117);
}

void CheckParameters(Object fp, Object ap, bool checkNames) {
  for (; fp != nullptr; fp = fp->link) {
    if (ap == nullptr) {
      err(116);
      // ap stays null from here on, so each further formal without a partner gives its own 116;
      // surplus actual ones give a single 116 after the loop.
      continue;
    }
    Struct ft = fp->typ, at = ap->typ;
    // Two open arrays may have separate structures for the same shape, so matching dimensions are
    // peeled off and the elements compared by identity. A different number of dimensions leaves ft
    // and at unequal.
    while (ft->comp == CompositionOpenArray && at->comp == CompositionOpenArray) {
      ft = ft->BaseTyp;
      at = at->BaseTyp;
    }
    if (ft != at) {
      // Procedure types are compared by shape: the result by identity, then the parameters by
      // recursion, without their names.
      if (ft->form == FormProcedure && at->form == FormProcedure) {
        if (ft->BaseTyp != at->BaseTyp)
          err(117);
        CheckParameters(ft->link, at->link, false);
      } else {
        err(115);
      }
    }
    if (fp->mode != ap->mode || (checkNames && HXS::StrCmp(fp->name.data(), ap->name.data()) != 0))
      err(115);
    ap = ap->link;
  }
  if (ap != nullptr)
    err(116);
}

void CheckPtr(Node x, Node y) {
  const SHORTINT g = y->typ->form;
  if (g == FormPointer) {
    Struct p = x->typ->BaseTyp, q = y->typ->BaseTyp;
    if (p->comp == CompositionRecord && q->comp == CompositionRecord) {
      // Extends climbs only towards the base, so the type with the higher extension level has to
      // be the start. For levels 0 and 2 the two are swapped, which lets a comparison name them in
      // either order.
      if (p->extlev < q->extlev) {
        const Struct t = p;
        p = q;
        q = t;
      }
      if (!Extends(p, q))
        err(100);
    } else {
      err(100);
    }
  } else if (g != FormNil) {
    err(100);
  }
}

} // namespace HXB
