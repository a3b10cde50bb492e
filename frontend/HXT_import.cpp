// HXT: the symbol-file reader. Enters imported modules into the symbol table and checks that
// the files agree on the types they share; the self import marks the history of the module's
// own objects against its previous symbol file.
#include "HXT.h"

#include <algorithm>
#include <string>

namespace HXT {

namespace {

// Turns one symbol file, read front to back, into objects and structures in the trees of the
// modules listed in GlbMod. Import prepares impCtxt, resolves the file's own module with InMod and
// calls InObj for one object after another. InObj reads types through InStruct, which comes back
// to itself for nested types, partly by way of InRecord and InSign. Fingerprints are compared once
// the outermost structure is complete. Malformed input sets stop, and the loops and early returns
// test it to unwind.
bool stop; // the rest of the file is not read

// A structure of the file may lead back to itself only through a pointer base or a signature:
// indirection counts those entered, open[r] is its value when structure r was begun (-1 once
// r is complete), so a reference to r at the same count is a structure that contains itself.
int indirection;
int open[255];

// Error 151 is reported once per file, because stop silences later calls until Import clears it.
// The call returns normally, so a caller has to test stop itself before it relies on what was
// read.
void Bad() {
  if (!stop)
    err(151);
  stop = true;
}

LONGINT Num() { return HXM::SymRInt(); }

// Reading past the end inside an object makes the file malformed.
bool AtEnd() {
  if (HXM::eofSF())
    Bad();
  // Returning stop rather than the end-of-file test alone lets a loop also end on an earlier
  // error.
  return stop;
}

// Enters obj in a binary tree ordered by name. When the name is taken, obj stays out of the tree
// and old returns the object that holds it; otherwise old is null.
void InsertImport(Object obj, Object &root, Object &old) {
  old = nullptr;
  if (root == nullptr) {
    root = obj;
    return;
  }
  Object ob0 = root;
  for (;;) {
    const int c = HXS::StrCmp(obj->name.data(), ob0->name.data());
    if (c == 0) {
      old = ob0;
      return;
    }
    // A reference to the child slot, so that assigning obj to next links it into its parent.
    Object &next = c < 0 ? ob0->left : ob0->right;
    if (next == nullptr) {
      obj->left = obj->right = nullptr;
      next = obj;
      return;
    }
    ob0 = next;
  }
}

template <std::size_t N> void InName(std::array<CHAR, N> &name, std::size_t limit) {
  std::size_t i = 0;
  CHAR ch;
  for (;;) {
    HXM::SymRCh(ch);
    if (ch == 0)
      break;
    // The closing zero may land in name[limit], so the array needs limit + 1 places. With limit 3,
    // "abc" is accepted, while the d of "abcd" is malformed and leaves "abc".
    if (i == limit) {
      Bad();
      break;
    }
    name[i] = ch;
    ++i;
  }
  name[i] = 0;
}

void InName(HXS::Name &name) { InName(name, HXS::NameLen - 1); }

void InMod(SHORTINT &mno, bool &found) {
  found = false;
  mno = 0;
  const LONGINT m = Num();
  // There are three encodings: 0 is the first module of the file, TagModule is followed by a name,
  // and a negative number repeats a module named earlier. With nofm at 3, -1 and -2 are valid and
  // -3 is not.
  if (m == 0 && impCtxt.nofm > 0) {
    mno = impCtxt.glbmno[0];
  } else if (m == TagModule) {
    HXS::Name name;
    InName(name);
    if (stop)
      return;
    // Error 154 does not set stop, so the file is still read to its end.
    if (HXS::StrCmp(name.data(), SelfName.data()) == 0 && !impCtxt.self)
      err(154);
    int i = 0;
    while (i < nofGmod && HXS::StrCmp(name.data(), GlbMod[i]->name.data()) != 0)
      ++i;
    if (i == nofGmod) {
      if (nofGmod >= MaxFileModules) {
        err(227);
        // Set directly and not through Bad, so that error 151 does not follow 227.
        stop = true;
        return;
      }
      Object head = NewObj();
      head->mode = ModeScopeHead;
      head->name = name;
      // The index in GlbMod is stored negated, as it is in the mnolev of the objects read from a
      // file.
      head->mnolev = static_cast<SHORTINT>(-nofGmod);
      GlbMod[nofGmod] = head;
      ++nofGmod;
    }
    if (impCtxt.nofm >= MaxFileModules) {
      Bad();
      return;
    }
    mno = static_cast<SHORTINT>(i);
    impCtxt.glbmno[impCtxt.nofm] = mno;
    ++impCtxt.nofm;
  } else if (m < 0 && m > -impCtxt.nofm) {
    mno = impCtxt.glbmno[-m];
  } else {
    Bad();
    return;
  }
  found = true;
}

void InConstant(LONGINT form, Const conval) {
  switch (form) {
  case FormByte:
  case FormBoolean:
  case FormChar: {
    CHAR ch;
    HXM::SymRCh(ch);
    conval->intval = ch;
    break;
  }
  case FormShortInt:
  case FormInteger:
  case FormLongInt:
    conval->intval = Num();
    break;
  case FormInt8:
  case FormInt16:
  case FormInt32:
  case FormInt64:
    if (version::classic)
      Bad();
    else
      conval->intval = Num();
    break;
  case FormReal: {
    float r;
    HXM::SymRReal(r);
    conval->realval = r;
    conval->intval = -1;
    break;
  }
  case FormLongReal:
    HXM::SymRLReal(conval->realval);
    conval->intval = -1;
    break;
  case FormSet:
    HXM::SymRSet(conval->setval);
    break;
  case FormString: {
    conval->ext = NewExt();
    InName(*conval->ext, HXS::StringLen - 1);
    LONGINT len = 0;
    while ((*conval->ext)[len] != 0)
      ++len;
    // The length counts the closing zero: "abc" gives 4.
    conval->intval2 = len + 1;
    conval->intval = -1;
    break;
  }
  case FormNil:
    conval->intval = 0;
    break;
  default:
    Bad();
  }
}

void InStruct(Struct &typ);

void InSign(SHORTINT mno, Struct &result, Object &par) {
  // The result and parameter types are read one level further in, so they may name a structure
  // that is still being read outside the signature.
  ++indirection;
  InStruct(result);
  par = nullptr;
  Object last = nullptr;
  while (!stop) {
    const LONGINT tag = Num();
    // AtEnd is asked before the tag is compared, so a list cut off by the end of the file is
    // malformed even if the value read equals TagEnd.
    if (AtEnd() || tag == TagEnd)
      break;
    Object p = NewObj();
    p->mnolev = static_cast<SHORTINT>(-mno);
    if (last == nullptr)
      par = p;
    else
      last->link = p;
    last = p;
    p->mode = tag == TagValueParameter ? ModeVariable : ModeReferenceParam;
    InStruct(p->typ);
    p->adr = Num();
    InName(p->name);
  }
  --indirection;
}

Object InFld() {
  Object fld = NewObj();
  fld->mode = ModeField;
  const LONGINT tag = impCtxt.nextTag; // a record read as the field's type moves nextTag on
  if (tag == TagField || tag == TagReadOnlyField) {
    InStruct(fld->typ);
    InName(fld->name);
    fld->vis = tag == TagField ? VisExported : VisReadOnly;
  } else {
    // For a hidden field the file holds no name and no type, just the number that goes to adr.
    HXS::Copy(fld->name, tag == TagHiddenPointer ? "@ptr" : "@proc");
    fld->typ = undftyp;
    fld->vis = VisNotExported;
  }
  fld->adr = Num();
  return fld;
}

Object InTProc(SHORTINT mno) {
  Object obj = NewObj();
  obj->mode = ModeMethod;
  obj->mnolev = static_cast<SHORTINT>(-mno);
  obj->conval = NewConst();
  obj->conval->intval = -1;
  if (impCtxt.nextTag == TagMethod) {
    InSign(mno, obj->typ, obj->link);
    obj->vis = VisExported;
    InName(obj->name);
  } else if (impCtxt.nextTag == TagHiddenMethod) {
    HXS::Copy(obj->name, "@tproc");
    // A hidden method gets an empty first parameter. Its @ name exempts it from the tests in
    // Overrides and ReceiverOf.
    obj->link = NewObj();
    obj->typ = notyp;
  } else {
    Bad();
  }
  const LONGINT num = Num();
  if (num < 0 || num > 0x7FFF)
    Bad();
  // The method number sits in the upper half of adr: 3 is stored as 0x30000, and Overrides divides
  // by 0x10000 to get 3 back. The limit of 0x7FFF keeps the sign bit clear.
  obj->adr = static_cast<LONGINT>(static_cast<uint32_t>(num) << 16);
  return obj;
}

LONGINT PrivateFPrint(Struct typ) {
  if (typ == nullptr)
    return 0;
  FPrintStr(typ);
  return typ->pvfp;
}

// Compares structure s of the file, now complete, with what is already known of its type.
void Compare(int s) {
  const Struct t = impCtxt.ref[s];
  FPrintStr(t);
  const Object obj = t->strobj;
  if (obj->name[0] != 0)
    FPrintObj(obj);
  const Object old = impCtxt.old[s];
  // Either the structure is anonymous or its name was not in the table. In the self import a name
  // that is not there is a type the module no longer declares.
  if (old == nullptr) {
    obj->history = impCtxt.self ? HistoryRemoved : HistorySame;
    return;
  }
  // The object already in the table takes the place of the file's object, which InStruct had put
  // here. The fingerprint of the latter has been taken by now.
  t->strobj = old;
  if (!impCtxt.self) {
    // A different private part means another record size or other pointer offsets: the
    // structure just refilled from this file does not describe the one already imported.
    if (impCtxt.pvfp[s] != t->pvfp)
      old->history = HistoryInconsistent;
    if (impCtxt.pvfp[s] != t->pvfp || old->fprint != obj->fprint)
      FPrintErr(old, SymErrInconsistent);
  } else if (old->mnolev < 0) {
    // For a type of another module, an inconsistency found earlier is kept and not reduced to a
    // mere change.
    if (old->history != HistoryInconsistent) {
      if (old->fprint != obj->fprint)
        old->history = HistoryPublicChanged;
      else if (impCtxt.pvfp[s] != t->pvfp)
        old->history = HistoryPrivateChanged;
    }
  } else if (old->fprint != obj->fprint) {
    old->history = HistoryPublicChanged;
  } else if (impCtxt.pvfp[s] != t->pvfp) {
    old->history = HistoryPrivateChanged;
  } else if (old->vis == VisNotExported) {
    old->history = HistorySame;
  } else {
    // This is provisional: InObj turns it into HistorySame when the file lists the type as an
    // exported object. It stays if the old file merely used the type inside something else.
    old->history = HistoryNew;
  }
}

bool SameParams(Object a, Object b, int depth);

// Types of formal parameters that match as the parser matches a redefined method's: the same,
// open arrays of matching elements, or procedure types of matching signatures (compared so
// deep only, since a procedure type may have itself as a parameter).
bool SameType(Struct a, Struct b, int depth) {
  // Open arrays are peeled off in pairs, so both types need the same number of open dimensions to
  // arrive at the same element type.
  while (a != b && a != nullptr && b != nullptr && a->comp == CompositionOpenArray &&
         b->comp == CompositionOpenArray) {
    a = a->BaseTyp;
    b = b->BaseTyp;
  }
  if (a == b)
    return true;
  if (a == nullptr || b == nullptr || a->form != FormProcedure || b->form != FormProcedure)
    return false;
  // At depth 0 two procedure types count as matching, which ends the comparison of a type that has
  // itself as a parameter.
  return depth == 0 ||
         (SameType(a->BaseTyp, b->BaseTyp, depth - 1) && SameParams(a->link, b->link, depth - 1));
}

bool SameParams(Object a, Object b, int depth) {
  for (; a != nullptr && b != nullptr; a = a->link, b = b->link) {
    if (a->mode != b->mode || !SameType(a->typ, b->typ, depth))
      return false;
  }
  // At least one list has ended here, so the two are equal exactly when both are null, that is,
  // when the lists have the same length.
  return a == b;
}

// A named method whose number is one of the base's methods redefines the method of the base
// with that number: same name, result type and parameters after the receiver.
bool Overrides(Object m, Struct base) {
  const LONGINT mno = m->adr / 0x10000;
  // True here means that there is nothing to check. With base->n at 3, numbers 0 to 2 redefine a
  // method of the base and 3 is a new one.
  if (base == nullptr || m->name[0] == '@' || mno >= base->n)
    return true;
  Object p;
  FindField(m->name, base, p);
  // The name has to be found under the same number. link->link skips the receivers, whose types
  // differ between a record and its base.
  return p != nullptr && p->mode == ModeMethod && p->adr / 0x10000 == mno && m->link != nullptr &&
         p->link != nullptr && SameType(m->typ, p->typ, 8) &&
         SameParams(m->link->link, p->link->link, 8);
}

// An exported method's receiver is the record or a pointer to it.
bool ReceiverOf(Object m, Struct rec) {
  if (m->name[0] == '@')
    return true;
  const Object r = m->link;
  return r != nullptr && (r->typ == rec || (r->typ->form == FormPointer && r->typ->BaseTyp == rec));
}

// The undefined, string and NIL structures are the types of no declared object: a file names
// them only as the form of a constant.
bool Undeclarable(LONGINT r) { return r == FormUndefined || r == FormString || r == FormNil; }

bool IsRecord(Struct t) { return t->form == FormStructured && t->comp == CompositionRecord; }

void InRecord(Struct typ, SHORTINT mno) {
  Struct base;
  InStruct(base);
  if (base == notyp) {
    base = nullptr;
  } else {
    // The base must be a record that does not lead back to this one.
    Struct b = base;
    while (b != nullptr && b != typ && IsRecord(b))
      b = b->BaseTyp;
    // A proper chain ends in null. Stopping at typ means a cycle, stopping elsewhere means a base
    // that is no record.
    if (b != nullptr)
      Bad();
  }
  if (stop)
    return;
  // The form is set before the fields are read, so that a pointer field leading back to this
  // record passes InStruct's test of what a pointer may be bound to.
  typ->form = FormStructured;
  typ->comp = CompositionRecord;
  typ->BaseTyp = base;
  int level = base != nullptr ? base->extlev + 1 : 0;
  // Too deep an extension is reported and capped, and the rest of the record is still read.
  if (level > MaxExtensionLevel) {
    err(233);
    level = MaxExtensionLevel;
  }
  typ->extlev = static_cast<SHORTINT>(level);
  typ->size = Num();
  typ->align = Num();
  typ->n = Num();
  if (typ->size < -1) // -1: not sized yet
    Bad();
  impCtxt.nextTag = Num();
  Object last = nullptr;
  // Fields come before methods. nextTag already holds the tag of the next entry, so a tag outside
  // the field range is left for the method loop.
  while (!AtEnd() && impCtxt.nextTag >= TagField && impCtxt.nextTag <= TagHiddenProcedureField) {
    Object fld = InFld();
    fld->mnolev = static_cast<SHORTINT>(-mno);
    if (last != nullptr)
      last->link = fld;
    last = fld;
    Object old;
    // typ->link is both the root of the name tree and the head of the link chain. A second "@ptr"
    // finds its name taken and stays out of the tree, but the chain still holds it.
    InsertImport(fld, typ->link, old);
    impCtxt.nextTag = Num();
  }
  while (!AtEnd() && impCtxt.nextTag != TagEnd) {
    Object m = InTProc(mno);
    Object old;
    InsertImport(m, typ->link, old);
    if (!Overrides(m, base) || !ReceiverOf(m, typ))
      Bad();
    impCtxt.nextTag = Num();
  }
  if (base != nullptr && typ->n < base->n)
    Bad();
}

void InStruct(Struct &typ) {
  const LONGINT t = Num();
  if (stop) {
    typ = undftyp;
    return;
  }
  if (t != TagStructure) {
    // A reference is a negated structure number: with nofr at 40, 0 down to -39 are in range.
    const bool inRange = t <= 0 && t > -impCtxt.nofr;
    const LONGINT r = inRange ? -t : 0;
    const bool known =
        inRange && (r < FirstFileStructure ? impCtxt.ref[r] != nullptr && !Undeclarable(r)
                                           : open[r] != indirection);
    if (known) {
      typ = impCtxt.ref[r];
    } else {
      Bad();
      typ = undftyp;
    }
    return;
  }
  typ = undftyp;
  const int r = impCtxt.nofr;
  if (r > 254) {
    Bad();
    return;
  }
  // The number is taken before the contents are read, so an outer structure has a lower number
  // than those inside it.
  ++impCtxt.nofr;
  open[r] = indirection;
  impCtxt.minr = std::min<INTEGER>(impCtxt.minr, static_cast<INTEGER>(r));
  SHORTINT mno;
  bool found;
  InMod(mno, found);
  if (!found)
    return;
  HXS::Name name;
  InName(name);
  if (stop)
    return;
  Object obj = NewObj();
  Object old = nullptr;
  if (name[0] != 0) {
    obj->name = name;
    InsertImport(obj, GlbMod[mno]->right, old);
    if (old != nullptr) {
      // The known object is fingerprinted now, because its structure may be refilled below and
      // Compare needs the values from before.
      FPrintObj(old);
      impCtxt.pvfp[r] = PrivateFPrint(old->typ);
    }
    if (!impCtxt.self && old != nullptr && old->mode == ModeType && old->typ->strobj == old) {
      // a type is described once per file: a second description would refill the first
      for (int s = FirstFileStructure; s < r; ++s) {
        if (impCtxt.ref[s] == old->typ) {
          Bad();
          return;
        }
      }
      // The structure imported earlier is refilled in place, so types that already refer to it
      // stay valid. Its done flags are cleared because its fingerprints no longer describe it.
      typ = old->typ;
      typ->link = nullptr;
      typ->sysflag = 0;
      typ->fpdone = false;
      typ->idfpdone = false;
    } else {
      // The self import comes here even when old exists, so the module's own type stays untouched
      // for the comparison.
      typ = NewStr(FormUndefined, CompositionBasic);
    }
  } else {
    if (!impCtxt.self) {
      HXS::Copy(obj->name, "@");
      Object dummy;
      InsertImport(obj, GlbMod[mno]->right, dummy);
      // With the name blanked after the insertion, the next anonymous structure, entered as "@"
      // again, does not collide with this one.
      obj->name[0] = 0;
    }
    typ = NewStr(FormUndefined, CompositionBasic);
  }
  // Entered before the contents are read, so that a pointer or signature inside can refer back to
  // it.
  impCtxt.ref[r] = typ;
  impCtxt.old[r] = old;
  typ->ref = static_cast<INTEGER>(r + 255);
  typ->mno = mno;
  typ->allocated = true;
  typ->strobj = obj;
  obj->mode = ModeType;
  obj->typ = typ;
  obj->mnolev = static_cast<SHORTINT>(-mno);
  obj->vis = VisNotExported;
  LONGINT tag = Num();
  if (tag == TagSystemFlag) {
    typ->sysflag = static_cast<INTEGER>(Num());
    tag = Num();
  }
  switch (tag) {
  case TagPointer:
    typ->form = FormPointer;
    typ->comp = CompositionBasic;
    typ->size = HXM::PointerSize;
    typ->n = 0;
    ++indirection;
    InStruct(typ->BaseTyp);
    --indirection;
    if (typ->BaseTyp->form != FormStructured || typ->BaseTyp->comp == CompositionBasic)
      Bad(); // a pointer is bound to a record or an array
    break;
  case TagArray:
    typ->form = FormStructured;
    typ->comp = CompositionFixedArray;
    InStruct(typ->BaseTyp);
    typ->n = Num();
    if (typ->n < 0)
      Bad();
    // After an error the element type may be undefined or half read, so no size is computed.
    if (!stop)
      typSize(typ);
    break;
  case TagOpenArray:
    typ->form = FormStructured;
    typ->comp = CompositionOpenArray;
    InStruct(typ->BaseTyp);
    // n counts the open dimensions below this one: an open array of open arrays of characters has
    // n = 1, its element type n = 0.
    typ->n = typ->BaseTyp->form == FormStructured && typ->BaseTyp->comp == CompositionOpenArray
                 ? typ->BaseTyp->n + 1
                 : 0;
    if (!stop)
      typSize(typ);
    break;
  case TagRecord:
    InRecord(typ, mno);
    break;
  case TagProcedureType:
    typ->form = FormProcedure;
    typ->comp = CompositionBasic;
    typ->size = HXM::ProcSize;
    InSign(mno, typ->BaseTyp, typ->link);
    break;
  default:
    Bad();
  }
  open[r] = -1;
  // Structures may refer to each other, so none is compared until the outermost is filled. If 40
  // contains 41 and 42, the ends of 41 and 42 do nothing here and the end of 40 compares all
  // three.
  if (!stop && r == impCtxt.minr) {
    for (int s = r; s < impCtxt.nofr; ++s)
      Compare(s);
    impCtxt.minr = 255;
  }
}

void InObj(SHORTINT mno) {
  const LONGINT tag = impCtxt.nextTag;
  Object obj;
  if (tag == TagType) {
    Struct typ;
    InStruct(typ);
    if (stop)
      return;
    // In Compare the object known before may have become strobj, so this is not necessarily the
    // one InStruct created.
    obj = typ->strobj;
    if (!impCtxt.self)
      obj->vis = VisExported;
  } else {
    obj = NewObj();
    obj->mnolev = static_cast<SHORTINT>(-mno);
    obj->vis = VisExported;
    // The tag of a constant is its form, which also selects the predeclared type in ref.
    if (tag >= 0 && tag <= 13) {
      obj->mode = ModeConstant;
      obj->typ = impCtxt.ref[tag];
      obj->conval = NewConst();
      InConstant(tag, obj->conval);
    } else if (tag == TagTypeAlias) {
      obj->mode = ModeType;
      InStruct(obj->typ);
    } else if (tag >= 14 && tag <= 30) {
      obj->mode = ModeVariable;
      if (tag == TagReadOnlyVariable)
        obj->vis = VisReadOnly;
      InStruct(obj->typ);
    } else if (tag >= TagProcedure && tag <= TagCodeProcedure) {
      obj->conval = NewConst();
      obj->conval->intval = -1;
      InSign(mno, obj->typ, obj->link);
      obj->mode = tag == TagProcedure            ? ModeGlobalProcedure
                  : tag == TagInterruptProcedure ? ModeInterruptProcedure
                                                 : ModeCodeProcedure;
      if (tag == TagCodeProcedure) {
        const LONGINT s = Num();
        if (s < 0 || s > 255) {
          Bad();
        } else {
          obj->conval->ext = NewExt();
          HXS::String &code = *obj->conval->ext;
          // The length goes into the first place and the code after it: s = 3 fills code[0] to
          // code[3].
          code[0] = static_cast<CHAR>(s);
          for (LONGINT i = 1; i <= s; ++i)
            HXM::SymRCh(code[i]);
        }
      }
    } else {
      Bad();
    }
    if (stop)
      return;
    InName(obj->name);
    if (AtEnd())
      return;
  }
  FPrintObj(obj);
  // A variable of unnamed type adds the file's number of that type to reffp; subtracting 255
  // undoes the offset added in InStruct.
  if (obj->mode == ModeVariable && !Named(obj->typ))
    HXM::FPrint(impCtxt.reffp, obj->typ->ref - 255);
  if (tag == TagType) {
    if (impCtxt.self) {
      if (obj->vis == VisNotExported)
        obj->history = HistoryRemoved;
      else if (obj->history == HistoryNew)
        obj->history = HistorySame;
    }
    return;
  }
  Object old;
  // Outside the self import, a name already in the table keeps its old object and this one is
  // dropped.
  InsertImport(obj, GlbMod[mno]->right, old);
  if (!impCtxt.self)
    return;
  if (old == nullptr) {
    obj->history = HistoryRemoved;
  } else if (old->vis == VisNotExported) {
    // The module still declares the name but does not export it, which counts as removed from its
    // interface.
    old->history = HistoryRemoved;
  } else {
    FPrintObj(old);
    if (old->fprint != obj->fprint)
      old->history = HistoryPublicChanged;
    else if (PrivateFPrint(old->typ) != PrivateFPrint(obj->typ))
      old->history = HistoryPrivateChanged;
    else
      old->history = HistorySame;
  }
}

void EnterAlias(const HXS::Name &aliasName, Object &alias) {
  Insert(aliasName, alias);
  alias->mode = ModeModule;
  alias->typ = notyp;
}

} // namespace

void Import(const HXS::Name &aliasName, const HXS::Name &name, bool &done) {
  Object alias;
  // SYSTEM has no symbol file. Its objects come from syslink, and done is left as the caller set
  // it.
  if (HXS::StrCmp(name.data(), "SYSTEM") == 0) {
    SYSimported = true;
    EnterAlias(aliasName, alias);
    alias->mnolev = 0;
    alias->scope = syslink;
    return;
  }
  impCtxt.nofr = FirstFileStructure;
  impCtxt.minr = 255;
  impCtxt.nofm = 0;
  impCtxt.reffp = 0;
  impCtxt.self = HXS::StrCmp(aliasName.data(), "@self") == 0;
  HXM::OldSym(reinterpret_cast<const char *>(name.data()), done);
  if (!done) {
    // For the self import, finding no previous file is no error; the flags record that a new one
    // is due.
    if (impCtxt.self) {
      newsf = true;
      extsf = true;
      sfpresent = false;
    } else {
      err(152);
    }
    return;
  }
  stop = false;
  indirection = 0;
  std::fill(std::begin(open), std::end(open), -1);
  SHORTINT mno;
  bool found;
  InMod(mno, found);
  if (found && HXS::StrCmp(GlbMod[mno]->name.data(), name.data()) != 0)
    Bad(); // the file describes another module
  while (!stop) {
    impCtxt.nextTag = Num();
    // The end of the file is regular here, between two objects; inside one, AtEnd treats it as
    // malformed.
    if (HXM::eofSF())
      break;
    InObj(mno);
  }
  EnterAlias(aliasName, alias);
  if (found) {
    alias->mnolev = static_cast<SHORTINT>(-mno);
    // Taken after the loop, because the root of the tree is null until the first object is
    // inserted.
    alias->scope = GlbMod[mno]->right;
    GlbMod[mno]->link = alias;
  }
  HXM::CloseOldSym();
}

} // namespace HXT
