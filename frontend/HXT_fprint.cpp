// HXT: fingerprints of structures and objects, compared within one run to detect interface
// changes and inconsistent imports, and the walk over record fields they share with the writer.
#include "HXT.h"

#include <algorithm>
#include <string>

namespace HXT {

namespace {

// Folds types and objects into numbers that serve to detect interface changes. FPrintObj prints an
// object by its mode, using FPrintSign and FPrintStr; both rest on IdFPrint, which covers a type's
// identity but not a record's fields. FPrintStr yields a public print and a private one that adds
// layout and hidden pointers. Results are cached behind done flags set before descending into
// component types, which ends the recursion on cyclic types. Hidden pointers are counted in the
// shared nofhdfld, which is reset before a record's fields are walked.
LONGINT Offset(LONGINT adr, Object fld) {
  return static_cast<LONGINT>(static_cast<uint32_t>(adr) + static_cast<uint32_t>(fld->adr));
}

// The hidden pointers of field fld of type t at offset adr, within records and arrays too.
void HiddenPointers(Struct t, Object fld, LONGINT adr, const std::function<void(LONGINT)> &hidden) {
  if (t->form == FormStructured && t->comp == CompositionRecord) {
    for (Object f = t->link; f != nullptr && f->mode == ModeField; f = f->link)
      HiddenPointers(f->typ, f, Offset(adr, f), hidden);
  } else if (t->form == FormStructured && t->comp == CompositionFixedArray) {
    // The element count, capped: the walk stops at the hidden-pointer limit far earlier.
    int64_t n = std::max<LONGINT>(t->n, 0);
    Struct e = t->BaseTyp;
    // Nested fixed arrays are flattened: ARRAY 3 OF ARRAY 4 OF a pointer type gives n = 12. The
    // cap of 2^32 also keeps the next product within 64 bits.
    while (e->form == FormStructured && e->comp == CompositionFixedArray) {
      n = std::min<int64_t>(n * std::max<LONGINT>(e->n, 0), INT64_C(1) << 32);
      e = e->BaseTyp;
    }
    if (e->form == FormPointer || (e->form == FormStructured && e->comp == CompositionRecord)) {
      // Element 0 serves as a probe: if it counts no pointer, the others have none either and are
      // skipped.
      const LONGINT before = nofhdfld;
      HiddenPointers(e, fld, adr, hidden);
      if (nofhdfld != before) {
        uint32_t a = static_cast<uint32_t>(adr);
        // For an array of 3 pointers of size 8 at offset 16, the offsets passed on are 16, 24 and
        // 32. Unsigned steps wrap instead of overflowing.
        for (int64_t k = 1; k < n && nofhdfld <= HiddenPointerLimit; ++k) {
          a += static_cast<uint32_t>(e->size);
          HiddenPointers(e, fld, static_cast<LONGINT>(a), hidden);
        }
      }
    }
  } else if (t->form == FormPointer || HXS::StrCmp(fld->name.data(), "@ptr") == 0) {
    // A field named @ptr counts as a pointer whatever its type.
    hidden(adr);
    ++nofhdfld;
  }
}

// The folding walks of one FPrintStr call, into its public and private fingerprints.
struct StrPrint {
  LONGINT pb, pv;

  void Flds(Object fld) {
    WalkFields(
        fld,
        [this](Object f) {
          HXM::FPrint(pb, f->vis);
          FPrintName(pb, f->name.data());
          HXM::FPrint(pb, f->adr);
          FPrintStr(f->typ);
          HXM::FPrint(pb, f->typ->pbfp);
          HXM::FPrint(pv, f->typ->pvfp);
        },
        [this](LONGINT adr) {
          HXM::FPrint(pv, FormPointer);
          HXM::FPrint(pv, adr);
        });
  }

  void TProcs(Object obj) {
    if (obj == nullptr)
      return;
    TProcs(obj->left);
    if (obj->mode == ModeMethod && obj->vis != VisNotExported) {
      HXM::FPrint(pb, FormPointer);
      HXM::FPrint(pb, MethodNumber(obj));
      FPrintSign(pb, obj->typ, obj->link);
      FPrintName(pb, obj->name.data());
    }
    TProcs(obj->right);
  }
};

} // namespace

void WalkFields(Object fld, const std::function<void(Object)> &exported,
                const std::function<void(LONGINT)> &hidden) {
  for (; fld != nullptr && fld->mode == ModeField; fld = fld->link) {
    if (fld->vis != VisNotExported) {
      // The field's type may be described now, counting its own hidden pointers.
      const LONGINT counted = nofhdfld;
      exported(fld);
      nofhdfld = counted;
    } else {
      HiddenPointers(fld->typ, fld, fld->adr, hidden);
    }
  }
}

// The final zero is folded in too, which keeps the name pairs ab, c and a, bc distinct.
void FPrintName(LONGINT &fp, const CHAR *name) {
  int i = 0;
  CHAR ch;
  do {
    ch = name[i];
    HXM::FPrint(fp, ch);
    ++i;
  } while (ch != 0);
}

// Parameter names and addresses stay out, so renaming a parameter leaves the print alone, while
// changing it from value to reference alters it through mode.
void FPrintSign(LONGINT &fp, Struct result, Object par) {
  IdFPrint(result);
  HXM::FPrint(fp, result->idfp);
  for (; par != nullptr; par = par->link) {
    HXM::FPrint(fp, par->mode);
    IdFPrint(par->typ);
    HXM::FPrint(fp, par->typ->idfp);
  }
}

void IdFPrint(Struct typ) {
  if (typ->idfpdone)
    return;
  typ->idfpdone = true;
  LONGINT f = 0;
  HXM::FPrint(f, typ->form);
  HXM::FPrint(f, typ->comp);
  if (Named(typ)) {
    // The module name keeps equally named types of two modules apart.
    FPrintName(f, GlbMod[typ->mno]->name.data());
    FPrintName(f, typ->strobj->name.data());
  }
  const bool structured = typ->form == FormStructured;
  if (typ->form == FormPointer ||
      (structured && typ->comp == CompositionRecord && typ->BaseTyp != nullptr) ||
      (structured && typ->comp == CompositionOpenArray)) {
    IdFPrint(typ->BaseTyp);
    HXM::FPrint(f, typ->BaseTyp->idfp);
  } else if (structured && typ->comp == CompositionFixedArray) {
    IdFPrint(typ->BaseTyp);
    HXM::FPrint(f, typ->BaseTyp->idfp);
    HXM::FPrint(f, typ->n);
  } else if (typ->form == FormProcedure) {
    FPrintSign(f, typ->BaseTyp, typ->link);
  }
  typ->idfp = f;
}

void FPrintStr(Struct typ) {
  if (typ->fpdone)
    return;
  IdFPrint(typ);
  StrPrint p{typ->idfp, 0};
  if (typ->sysflag != 0)
    HXM::FPrint(p.pb, typ->sysflag);
  p.pv = p.pb;
  // Provisional values are published before the recursion. A record reached again through one of
  // its own pointer fields returns at fpdone and contributes this value.
  typ->pbfp = p.pb;
  typ->pvfp = p.pv;
  typ->fpdone = true;
  Struct btyp = typ->BaseTyp;
  if (typ->form == FormPointer) {
    // When pointer and base are both named, the base's public print is left out, so a change
    // inside the record does not spread to the pointer.
    if (!Named(typ) || !Named(btyp)) {
      FPrintStr(btyp);
      HXM::FPrint(p.pb, btyp->pbfp);
      p.pv = p.pb;
    }
  } else if (typ->form == FormStructured && typ->comp != CompositionRecord) {
    // Elements enter by their private print, which covers a record's size and hidden pointers. A
    // private change in the element type thus becomes a public change of the array.
    FPrintStr(btyp);
    HXM::FPrint(p.pb, btyp->pvfp);
    p.pv = p.pb;
  } else if (typ->form == FormStructured) {
    if (btyp != nullptr) {
      FPrintStr(btyp);
      HXM::FPrint(p.pb, btyp->pbfp);
      HXM::FPrint(p.pv, btyp->pvfp);
    }
    HXM::FPrint(p.pv, typ->size);
    HXM::FPrint(p.pv, typ->align);
    HXM::FPrint(p.pv, typ->n);
    nofhdfld = 0;
    p.Flds(typ->link);
    if (nofhdfld > HiddenPointerLimit)
      HXM::Mark(225, typ->txtpos);
    p.TProcs(typ->link);
    // Folding pb into pv lets a public change show in the private print as well. An unnamed record
    // then uses pv for both, so its layout counts as public.
    HXM::FPrint(p.pv, p.pb);
    if (!Named(typ))
      p.pb = p.pv;
  }
  typ->pbfp = p.pb;
  typ->pvfp = p.pv;
}

void FPrintObj(Object obj) {
  if (obj->fpdone)
    return;
  obj->fpdone = true;
  LONGINT f = 0;
  HXM::FPrint(f, obj->mode);
  switch (obj->mode) {
  case ModeConstant: {
    const SHORTINT form = obj->typ->form;
    HXM::FPrint(f, form);
    switch (form) {
    case FormBoolean:
    case FormChar:
    case FormShortInt:
    case FormInteger:
    case FormLongInt:
    case FormInt8:
    case FormInt16:
    case FormInt32:
    case FormInt64:
      HXM::FPrint(f, obj->conval->intval);
      break;
    case FormReal:
      HXM::FPrintReal(f, static_cast<float>(obj->conval->realval));
      break;
    case FormLongReal:
      HXM::FPrintLReal(f, obj->conval->realval);
      break;
    case FormSet:
      HXM::FPrintSet(f, obj->conval->setval);
      break;
    case FormString:
      FPrintName(f, obj->conval->ext->data());
      break;
    case FormNil:
      break;
    default:
      err(127);
    }
    break;
  }
  case ModeVariable:
    // Visibility enters, so turning a read-only variable into a writable one changes the print.
    HXM::FPrint(f, obj->vis);
    FPrintStr(obj->typ);
    HXM::FPrint(f, obj->typ->pbfp);
    break;
  case ModeGlobalProcedure:
  case ModeInterruptProcedure:
    FPrintSign(f, obj->typ, obj->link);
    break;
  case ModeCodeProcedure: {
    FPrintSign(f, obj->typ, obj->link);
    // The code bytes enter too, so editing them changes the print under the same signature.
    const HXS::String &code = *obj->conval->ext;
    HXM::FPrint(f, code[0]);
    for (int i = 1; i <= code[0]; ++i)
      HXM::FPrint(f, code[i]);
    break;
  }
  case ModeType:
    FPrintStr(obj->typ);
    HXM::FPrint(f, obj->typ->pbfp);
    break;
  default:
    break;
  }
  obj->fprint = f;
}

void FPrintErr(Object obj, INTEGER errno_) {
  std::string name;
  // An imported object carries its negated module number: -2 selects GlbMod[2] and prefixes that
  // module's name, while 0 leaves the name bare.
  if (obj->mnolev != 0) {
    name = reinterpret_cast<const char *>(GlbMod[-obj->mnolev]->name.data());
    name += '.';
  }
  name += reinterpret_cast<const char *>(obj->name.data());
  HXM::objname = name.substr(0, 63);
  if (errno_ == SymErrInconsistent) {
    if (HXM::noerr)
      err(SymErrInconsistent);
  } else if (errno_ == SymErrNew) {
    // Only the first addition is reported, and none if extsf is set or symNew already holds. The
    // flag is set regardless, because Export derives its result from it.
    if (!symNew && !symExtended && !extsf)
      err(SymErrNew);
    symExtended = true;
  } else {
    if (!symNew && !newsf)
      err(errno_);
    symNew = true;
  }
}

} // namespace HXT
