// HXC: type descriptors in the generated C: the count and the offsets of traced pointers, the
// static descriptor of a record and the statements that complete it and fill its method slots.
#include "HXC.h"

namespace HXC {

namespace {

bool IsField(Object obj) { return obj != nullptr && obj->mode == HXT::ModeField; }

bool IsHiddenPointer(Object fld) { return HXS::StrCmp(fld->name.data(), "@ptr") == 0; }

bool IsTracedPointer(Struct typ) { return typ->form == HXT::FormPointer && typ->sysflag == 0; }

bool IsTracedRecord(Struct typ) {
  return typ->comp == HXT::CompositionRecord && (typ->sysflag & 0xFF) == 0;
}

// The number of elements of nested fixed arrays, and the element type below them.
LONGINT Elements(Struct typ, Struct &elem) {
  LONGINT n = 1;
  for (elem = typ; elem->comp == HXT::CompositionFixedArray; elem = elem->BaseTyp) {
    n *= elem->n;
  }
  return n;
}

void PutOffset(LONGINT adr, LONGINT &cnt) {
  HXM::WriteInt(adr);
  HXM::WriteString(", ");
  ++cnt;
  if (cnt % 16 == 0) {
    HXM::WriteLn();
    HXM::Write('\t');
  }
}

void PutPtrOffsets(Struct typ, LONGINT adr, LONGINT &cnt) {
  if (IsTracedPointer(typ)) {
    PutOffset(adr, cnt);
  } else if (IsTracedRecord(typ)) {
    if (typ->BaseTyp != nullptr) {
      PutPtrOffsets(typ->BaseTyp, adr, cnt);
    }
    for (Object fld = typ->link; IsField(fld); fld = fld->link) {
      if (IsHiddenPointer(fld)) {
        PutOffset(adr + fld->adr, cnt);
      } else {
        PutPtrOffsets(fld->typ, adr + fld->adr, cnt);
      }
    }
  } else if (typ->comp == HXT::CompositionFixedArray) {
    Struct elem;
    const LONGINT n = Elements(typ, elem);
    if (NofPtrs(elem) > 0) {
      for (LONGINT i = 0; i < n; ++i) {
        PutPtrOffsets(elem, adr + i * elem->size, cnt);
      }
    }
  }
}

void InitTProcs(Struct rec, Object obj) {
  if (obj == nullptr) {
    return;
  }
  InitTProcs(rec, obj->left);
  if (obj->mode == HXT::ModeMethod) {
    BegStat();
    HXM::WriteString("__INITBP(");
    Andent(rec);
    HXM::WriteString(", ");
    Ident(obj);
    HXM::WriteString(", ");
    HXM::WriteInt(obj->adr / 0x10000);
    HXM::Write(')');
    EndStat();
  }
  InitTProcs(rec, obj->right);
}

} // namespace

LONGINT NofPtrs(Struct typ) {
  if (IsTracedPointer(typ)) {
    return 1;
  }
  if (IsTracedRecord(typ)) {
    LONGINT n = typ->BaseTyp != nullptr ? NofPtrs(typ->BaseTyp) : 0;
    for (Object fld = typ->link; IsField(fld); fld = fld->link) {
      n += IsHiddenPointer(fld) ? 1 : NofPtrs(fld->typ);
    }
    return n;
  }
  if (typ->comp == HXT::CompositionFixedArray) {
    Struct elem;
    const LONGINT n = Elements(typ, elem);
    return n * NofPtrs(elem);
  }
  return 0;
}

// The descriptor's name field holds 24 characters: longer names are cut to 23 and the 0X.
void TDescDecl(Struct typ) {
  BegStat();
  HXM::WriteString("__TDESC(");
  Andent(typ);
  HXM::WriteString(", ");
  HXM::WriteInt(typ->n + 1);
  HXM::WriteString(", ");
  HXM::WriteInt(NofPtrs(typ));
  HXM::WriteString(") = {__TDFLDS(\"");
  if (typ->strobj != nullptr) {
    HXM::WriteString(Str(typ->strobj->name.data()).substr(0, 23));
  }
  HXM::WriteString("\", ");
  HXM::WriteInt(typ->size);
  HXM::WriteString("), {");
  LONGINT cnt = 0;
  PutPtrOffsets(typ, 0, cnt);
  HXM::WriteInt(-(cnt + 1) * HXM::LIntSize);
  HXM::WriteString("}}");
  EndStat();
}

// A record without a type name may have methods too, bound through a named pointer to it.
void InitTDesc(Struct typ) {
  BegStat();
  HXM::WriteString("__INITYP(");
  Andent(typ);
  HXM::WriteString(", ");
  Andent(typ->BaseTyp != nullptr ? typ->BaseTyp : typ);
  HXM::WriteString(", ");
  HXM::WriteInt(typ->extlev);
  HXM::Write(')');
  EndStat();
  InitTProcs(typ, typ->link);
}

} // namespace HXC
