// HXC: alignment on the target, and the fields of a record written as C members whose offsets
// and size are those of the allocation pass, with padding where fields are hidden.
#include "HXC.h"

#include <algorithm>

namespace HXC {

// Rounds adr up to a multiple of base: 13 with base 8 gives 20 / 8 * 8 = 16. With any base other
// than 2, 4, 8 or 16 the address stays as it is.
void Align(LONGINT &adr, LONGINT base) {
  if (base == 2 || base == 4 || base == 8 || base == 16) {
    adr = (adr + base - 1) / base * base;
  }
}

LONGINT Base(Struct typ) {
  switch (typ->form) {
  case HXT::FormByte:
    return 1;
  case HXT::FormBoolean:
    return HXM::BoolAlign;
  case HXT::FormChar:
    return HXM::CharAlign;
  case HXT::FormShortInt:
    return HXM::SIntAlign;
  case HXT::FormInteger:
    return HXM::IntAlign;
  case HXT::FormLongInt:
    return HXM::LIntAlign;
  case HXT::FormReal:
    return HXM::RealAlign;
  case HXT::FormLongReal:
    return HXM::LRealAlign;
  case HXT::FormSet:
    return HXM::SetAlign;
  case HXT::FormPointer:
    return HXM::PointerAlign;
  case HXT::FormProcedure:
    return HXM::ProcAlign;
  case HXT::FormInt8:
    return HXM::Int8Align;
  case HXT::FormInt16:
    return HXM::Int16Align;
  case HXT::FormInt32:
    return HXM::Int32Align;
  case HXT::FormInt64:
    return HXM::Int64Align;
  case HXT::FormStructured:
    if (typ->comp == HXT::CompositionRecord) {
      // Only the low 16 bits of align hold the alignment, hence the same reduction in FieldList.
      return typ->align % 0x10000;
    }
    // An array is aligned like its element, found by recursion through nested arrays.
    return Base(typ->BaseTyp);
  default: // the undefined structure, strings, NIL and no type: only after an error
    return 1;
  }
}

namespace {

// An unexported field is hidden in the header, and in the body too if the record comes from
// another module; its space then becomes padding.
bool Hidden(Struct typ, Object fld) {
  return fld->vis == HXT::VisNotExported &&
         (HXM::currFile == 0 || (HXM::currFile == 1 && typ->mno != 0));
}

bool IsField(Object obj) { return obj != nullptr && obj->mode == HXT::ModeField; }

} // namespace

// Fills hidden space and, if no member so far forces the record's alignment, uses an integer or
// real member to do so. With off 1, align 4, gap 11 and a 4-byte INTEGER, C itself skips 3 bytes,
// the INTEGER takes 4 and a char array the last 4, ending at 12.
void FillGap(LONGINT gap, LONGINT off, LONGINT align, LONGINT &n, LONGINT &curAlign) {
  LONGINT p = off;
  Align(p, align);
  if (curAlign < align && (off - p) + gap >= align) {
    const char *member = nullptr;
    if (HXM::IntSize == align) {
      member = "INTEGER";
    } else if (HXM::LIntSize == align) {
      member = "LONGINT";
    } else if (HXM::LRealSize == align) {
      member = "LONGREAL";
    }
    if (member != nullptr) { // no C type has such an alignment: the char array must do
      BegStat();
      HXM::WriteString(member);
      Str1(" _prvt#", n);
      EndStat();
      ++n;
      gap = gap + (off - p) - align;
      curAlign = align;
    }
  }
  if (gap > 0) {
    BegStat();
    Str1("char _prvt#", n);
    Str1("[#]", gap);
    EndStat();
    ++n;
  }
}

// The base type's fields come first, and off, n and curAlign run on from them, so padding names
// stay unique. Only the outermost call passes last and pads the tail.
void FieldList(Struct typ, bool last, LONGINT &off, LONGINT &n, LONGINT &curAlign) {
  const LONGINT a = typ->align % 0x10000;
  if (typ->BaseTyp != nullptr) {
    FieldList(typ->BaseTyp, false, off, n, curAlign);
  } else {
    off = 0;
    n = 0;
    curAlign = 1;
  }
  Object fld = typ->link;
  while (IsField(fld)) {
    if (Hidden(typ, fld)) {
      while (IsField(fld) && Hidden(typ, fld)) {
        fld = fld->link;
      }
      continue;
    }
    LONGINT p = off;
    const LONGINT fa = Base(fld->typ);
    Align(p, fa);
    // Counts only the bytes C would not insert by itself: off 1 and a 4-aligned field at 8 give p
    // = 4 and gap 4.
    const LONGINT gap = fld->adr - p;
    curAlign = std::max(curAlign, fa);
    if (gap > 0) {
      FillGap(gap, off, a, n, curAlign);
    }
    BegStat();
    DeclareBase(fld);
    HXM::Write(' ');
    DeclareObj(fld, false);
    off = fld->adr + fld->typ->size;
    Struct base = fld->typ;
    fld = fld->link;
    // Fields share a declaration only when they adjoin, since a gap between them would need a
    // padding member.
    while (IsField(fld) && fld->typ == base && fld->adr == off &&
           (HXM::currFile == 1 || fld->vis != HXT::VisNotExported || base->strobj == nullptr)) {
      HXM::WriteString(", ");
      DeclareObj(fld, false);
      off = fld->adr + fld->typ->size;
      fld = fld->link;
    }
    EndStat();
  }
  if (last) {
    const LONGINT end = typ->size - typ->sysflag / 256;
    // C requires a struct to have a member, so an empty record gets one byte.
    const LONGINT gap = end == 0 ? 1 : end - off;
    if (gap > 0) {
      FillGap(gap, off, a, n, curAlign);
    }
  }
}

} // namespace HXC
