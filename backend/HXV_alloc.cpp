// HXV: the allocation pass: sizes and alignments on the target, field offsets, method numbers,
// unique names of local objects and scopes, scope links and leaf flags.
#include "HXV.h"

#include <algorithm>

#include "HXC.h"

namespace HXV {

INTEGER stamp;
LONGINT recno;
INTEGER nofExitLabels;
bool assert, inxchk, mainprog, ansi;

// Must run before AdrAndSize, whose Stamp and RecordSize count on from these values.
void Init() {
  stamp = 0;
  recno = 0;
  nofExitLabels = 0;
  assert = HXM::In(HXM::opt, HXM::OptAssertCheck);
  inxchk = HXM::In(HXM::opt, HXM::OptIndexCheck);
  mainprog = HXM::In(HXM::opt, HXM::OptMainProgram);
  ansi = HXM::In(HXM::opt, HXM::OptAnsiC);
}

// The smallest power of two not below size, capped at max: with max 8, size 3 gives 4 and size 5
// gives 8.
LONGINT NaturalAlignment(LONGINT size, LONGINT max) {
  if (size >= max) {
    return max;
  }
  LONGINT i = 1;
  while (i < size) {
    i += i;
  }
  return i;
}

namespace {

// Sizes are computed in 64 bits: one beyond the target's LONGINT is error 242, and the type then
// gets size 1, so that nothing goes on with a size that wrapped.
bool TooLarge(long long size) {
  if (size <= HXM::MaxLInt) {
    return false;
  }
  HXM::err(242);
  return true;
}

// Rounds adr up to a multiple of base, 5 to 8 for base 4; a base other than these four leaves adr
// as it is.
long long Aligned(long long adr, LONGINT base) {
  if (base == 2 || base == 4 || base == 8 || base == 16) {
    return (adr + base - 1) / base * base;
  }
  return adr;
}

void RecordSize(Struct typ) {
  Struct btyp = typ->BaseTyp;
  long long offset;
  LONGINT a;
  if (btyp == nullptr) {
    offset = 0;
    a = HXM::RecAlign;
  } else {
    TypSize(btyp);
    // The fields of an extension start inside the base record's trailing padding, whose length
    // RecordSize keeps in sysflag above the low 8 bits. A base with 5 bytes of fields and size 8
    // stores 3 * 256, so the extension goes on at 8 - 3 = 5.
    offset = btyp->size - btyp->sysflag / 256;
    a = btyp->align;
  }
  for (Object fld = typ->link; fld != nullptr && fld->mode == HXT::ModeField; fld = fld->link) {
    TypSize(fld->typ);
    const LONGINT fa = HXC::Base(fld->typ);
    offset = Aligned(offset, fa);
    if (TooLarge(offset + fld->typ->size)) {
      typ->size = 1;
      typ->align = 1;
      return;
    }
    fld->adr = static_cast<LONGINT>(offset);
    offset += fld->typ->size;
    a = std::max(a, fa);
  }
  // Taken before an empty record is given its one byte, so that byte counts as padding and an
  // extension still starts at offset 0.
  const long long off0 = offset;
  if (offset == 0) {
    offset = 1;
  }
  // With RecSize 0 the alignment follows from the record's size and replaces the one gathered from
  // the fields.
  if (HXM::RecSize == 0) {
    a = NaturalAlignment(static_cast<LONGINT>(offset), HXM::RecAlign);
  }
  offset = Aligned(offset, a);
  if (TooLarge(offset)) {
    typ->size = 1;
    typ->align = 1;
    return;
  }
  // The upper half of align numbers a nameless record for Andent; the lower half stays the
  // alignment.
  if (typ->strobj == nullptr && typ->align % 0x10000 == 0) {
    ++recno;
    a += recno * 0x10000;
  }
  typ->size = static_cast<LONGINT>(offset);
  typ->align = a;
  typ->sysflag = static_cast<INTEGER>((typ->sysflag & 0xFF) + (offset - off0) * 256);
}

} // namespace

void TypSize(Struct typ) {
  if (typ == HXT::undftyp) {
    HXM::err(58);
    return;
  }
  // A size of -1 means not computed yet, so each later call returns here.
  if (typ->size != -1) {
    return;
  }
  if (typ->comp == HXT::CompositionRecord) {
    RecordSize(typ);
  } else if (typ->comp == HXT::CompositionFixedArray) {
    TypSize(typ->BaseTyp);
    const long long size = static_cast<long long>(typ->n) * typ->BaseTyp->size;
    typ->size = TooLarge(size) ? 1 : static_cast<LONGINT>(size);
  } else if (typ->form == HXT::FormPointer) {
    // Set before the base type is visited, so that a record with a field of this same pointer type
    // does not recurse forever.
    typ->size = HXM::PointerSize;
    if (typ->BaseTyp == HXT::undftyp) {
      HXM::Mark(128, typ->n);
    } else {
      TypSize(typ->BaseTyp);
    }
  } else if (typ->form == HXT::FormProcedure) {
    typ->size = HXM::ProcSize;
  } else if (typ->comp == HXT::CompositionOpenArray) {
    TypSize(typ->BaseTyp);
    // 8 bytes for one open dimension and 4 for each further one: 12 for two, 16 for three.
    typ->size = typ->BaseTyp->comp == HXT::CompositionOpenArray ? typ->BaseTyp->size + 4 : 8;
  }
}

namespace {

// Anonymous records are named after a module with "__" and their number; a stamped name whose
// stem is a module's name gets one more "_", so that it can never read like one of them.
bool IsModuleName(const HXS::Name &s) {
  for (int i = 0; i < HXT::nofGmod; ++i) {
    if (HXT::GlbMod[i] != nullptr && HXS::StrCmp(s.data(), HXT::GlbMod[i]->name.data()) == 0) {
      return true;
    }
  }
  return false;
}

} // namespace

// Makes a name unique by its number: buffer becomes buffer__12 when stamp reaches 12. Long stems
// are cut to 25 characters, and the number still keeps them apart.
void Stamp(HXS::Name &s) {
  ++stamp;
  std::size_t i = 0;
  while (s[i] != 0) {
    ++i;
  }
  if (i > 25) {
    i = 25;
    s[i] = 0;
  }
  if (IsModuleName(s)) {
    s[i++] = '_';
  }
  s[i++] = '_';
  s[i++] = '_';
  const std::string digits = std::to_string(stamp);
  for (char c : digits) {
    s[i++] = static_cast<HXM::CHAR>(c);
  }
  s[i] = 0;
}

namespace {

// Gives a method its number, kept in the upper half of adr. A redefinition takes over the number
// of the inherited method, and error 119 is reported if it is not marked as one; a new method
// takes the next free number, rec->n. Errors are placed at the method's scope, after which errpos
// is restored.
void GetTProcNum(Object m) {
  const LONGINT errpos = HXM::errpos;
  HXM::errpos = m->scope->adr;
  Struct rec = m->link->typ;
  if (rec->form == HXT::FormPointer) {
    rec = rec->BaseTyp;
  }
  Object namesake = nullptr;
  if (rec->BaseTyp != nullptr) {
    HXT::FindField(m->name, rec->BaseTyp, namesake);
  }
  if (namesake != nullptr) {
    m->adr = namesake->adr / 0x10000 * 0x10000;
    if (!HXM::In(m->conval->setval, HXT::ProcRedefinition)) {
      HXM::err(119);
    }
  } else {
    m->adr += rec->n * 0x10000;
    ++rec->n;
  }
  HXM::errpos = errpos;
}

void Traverse(Object obj, Object outer, bool exported);

void TraverseRecord(Struct rec) {
  if (rec->allocated) {
    return;
  }
  // The base must be numbered completely first, because the extension's own methods count on from
  // the base's n.
  if (rec->BaseTyp != nullptr) {
    TraverseRecord(rec->BaseTyp);
    rec->n = rec->BaseTyp->n;
  }
  rec->allocated = true;
  Traverse(rec->link, rec->strobj, false);
}

bool IsProcedure(SHORTINT mode) {
  return mode == HXT::ModeLocalProcedure || mode == HXT::ModeGlobalProcedure ||
         mode == HXT::ModeCodeProcedure || mode == HXT::ModeInterruptProcedure ||
         mode == HXT::ModeMethod;
}

void Traverse(Object obj, Object outer, bool exported) {
  if (obj == nullptr) {
    return;
  }
  Traverse(obj->left, outer, exported);
  // An @ cannot stand in a C name. Once replaced, the name is not stamped again in the second
  // pass.
  if (obj->name[0] == '@') {
    obj->name[0] = '_';
    Stamp(obj->name);
  }
  obj->linkadr = 0;
  const SHORTINT mode = obj->mode;
  // Each type is handled in the pass that matches its visibility.
  if (mode == HXT::ModeType && (obj->vis != HXT::VisNotExported) == exported) {
    TypSize(obj->typ);
    Struct typ = obj->typ;
    if (typ->form == HXT::FormPointer) {
      typ = typ->BaseTyp;
    }
    if (typ->comp == HXT::CompositionRecord) {
      TraverseRecord(typ);
    }
  } else if (mode == HXT::ModeMethod) {
    GetTProcNum(obj);
  } else if (mode == HXT::ModeVariable) {
    TypSize(obj->typ);
  }
  // Stamping and scope links belong to the second pass alone, so that local names are stamped
  // once.
  if (!exported) {
    if ((mode == HXT::ModeType || mode == HXT::ModeLocalProcedure) && obj->mnolev > 0) {
      Stamp(obj->name);
    }
    if (mode == HXT::ModeVariable || mode == HXT::ModeReferenceParam || mode == HXT::ModeType) {
      obj->scope = outer;
    } else if (IsProcedure(mode)) {
      if (obj->conval->setval == 0) {
        HXM::err(129);
      }
      Object scope = obj->scope;
      // Assumed until the walk through the scope below meets a nested procedure, which clears it;
      // it must therefore be set before that walk.
      scope->leaf = true;
      scope->name = obj->name;
      Stamp(scope->name);
      if (mode == HXT::ModeCodeProcedure) {
        obj->adr = 1;
      }
      if (scope->mnolev > 1) {
        outer->leaf = false;
      }
      Traverse(scope->right, scope, false);
    }
  }
  Traverse(obj->right, outer, exported);
}

} // namespace

void AdrAndSize(Object topScope) {
  HXM::errpos = topScope->adr;
  topScope->leaf = true;
  Traverse(topScope->right, topScope, true);
  Traverse(topScope->right, topScope, false);
  // This mark makes HXC::Undefined return false, so no typedef is written for the predeclared
  // types.
  for (Struct typ : {HXT::chartyp, HXT::settyp, HXT::realtyp, HXT::inttyp, HXT::linttyp,
                     HXT::lrltyp, HXT::sinttyp, HXT::booltyp, HXT::bytetyp}) {
    typ->strobj->linkadr = HXC::typeBuiltIn;
  }
  if (!version::classic) {
    for (Struct typ : {HXT::int8typ, HXT::int16typ, HXT::int32typ, HXT::int64typ}) {
      typ->strobj->linkadr = HXC::typeBuiltIn;
    }
  }
  HXT::sysptrtyp->strobj->linkadr = HXC::typeBuiltIn;
}

} // namespace HXV
