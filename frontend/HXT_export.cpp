// HXT: the symbol-file writer. Compares the module's interface with its previous symbol file
// and writes the new one.
#include "HXT.h"

namespace HXT {

namespace {

// Writes a module's symbol file as a stream of tags, numbers and zero-terminated names. Export
// reads the previous file, opens the new one, resets expCtxt and hands the module's scope to
// OutObj, which relies on OutStr for types and OutSign for signatures. Modules and structures are
// spelled out at first use and later cited by a negated number, so the order of writing fixes the
// numbering. Changes reported on the way set symNew and symExtended, which Export evaluates after
// the walk.
void OutName(const CHAR *name) {
  int i = 0;
  CHAR ch;
  do {
    ch = name[i];
    HXM::SymWCh(ch);
    ++i;
  } while (ch != 0);
}

// The own module is preset to 0, so it is cited as 0 and not spelled out here. The first other
// module met gets number 1 and its name; later mentions write -1.
void OutMod(SHORTINT mno) {
  if (expCtxt.locmno[mno] < 0) {
    HXM::SymWInt(TagModule);
    expCtxt.locmno[mno] = expCtxt.nofm;
    ++expCtxt.nofm;
    OutName(GlbMod[mno]->name.data());
  } else {
    HXM::SymWInt(-expCtxt.locmno[mno]);
  }
}

void OutStr(Struct typ);

void OutSign(Struct result, Object par) {
  OutStr(result);
  for (; par != nullptr; par = par->link) {
    HXM::SymWInt(par->mode == ModeVariable ? TagValueParameter : TagReferenceParameter);
    OutStr(par->typ);
    HXM::SymWInt(par->adr);
    OutName(par->name.data());
  }
  HXM::SymWInt(TagEnd);
}

void OutFlds(Object fld) {
  WalkFields(
      fld,
      [](Object f) {
        HXM::SymWInt(f->vis == VisReadOnly ? TagReadOnlyField : TagField);
        OutStr(f->typ);
        OutName(f->name.data());
        HXM::SymWInt(f->adr);
      },
      [](LONGINT adr) {
        HXM::SymWInt(TagHiddenPointer);
        HXM::SymWInt(adr);
      });
}

// In-order walk of the tree rooted at the record's link, which holds fields and methods together;
// fields are passed over. If the base has n = 3, methods numbered 0 to 2 redefine inherited ones,
// and leaving one of them unexported gives error 109.
void OutTProcs(Struct typ, Object obj) {
  if (obj == nullptr)
    return;
  OutTProcs(typ, obj->left);
  if (obj->mode == ModeMethod) {
    if (typ->BaseTyp != nullptr && MethodNumber(obj) < typ->BaseTyp->n &&
        obj->vis == VisNotExported)
      HXM::Mark(109, typ->txtpos);
    if (obj->vis != VisNotExported) {
      HXM::SymWInt(TagMethod);
      OutSign(obj->typ, obj->link);
      OutName(obj->name.data());
      HXM::SymWInt(MethodNumber(obj));
    }
  }
  OutTProcs(typ, obj->right);
}

void OutStr(Struct typ) {
  if (typ->ref < expCtxt.ref) {
    HXM::SymWInt(-typ->ref);
    return;
  }
  HXM::SymWInt(TagStructure);
  // The number is assigned before any component is written, so that recursive types end. If record
  // R is number 20 and has an exported field of an unnamed pointer type to R, the pointer becomes
  // 21 and its base is written as -20.
  typ->ref = expCtxt.ref;
  ++expCtxt.ref;
  if (expCtxt.ref > 254)
    err(228);
  OutMod(typ->mno);
  if (Named(typ)) {
    const Object obj = typ->strobj;
    OutName(obj->name.data());
    switch (obj->history) {
    case HistoryPrivateChanged:
      FPrintErr(obj, SymErrPrivateChanged);
      break;
    case HistoryInconsistent:
      FPrintErr(obj, SymErrInconsistent);
      break;
    case HistoryPublicChanged:
      FPrintErr(obj, SymErrPublicChanged);
      break;
    default:
      break;
    }
  } else {
    HXM::SymWCh(0);
  }
  if (typ->sysflag != 0) {
    HXM::SymWInt(TagSystemFlag);
    HXM::SymWInt(typ->sysflag);
  }
  if (typ->form == FormProcedure) {
    HXM::SymWInt(TagProcedureType);
    OutSign(typ->BaseTyp, typ->link);
  } else if (typ->form == FormPointer) {
    HXM::SymWInt(TagPointer);
    OutStr(typ->BaseTyp);
  } else if (typ->comp == CompositionOpenArray) {
    HXM::SymWInt(TagOpenArray);
    OutStr(typ->BaseTyp);
  } else if (typ->comp == CompositionFixedArray) {
    HXM::SymWInt(TagArray);
    OutStr(typ->BaseTyp);
    HXM::SymWInt(typ->n);
  } else if (typ->comp == CompositionRecord) {
    HXM::SymWInt(TagRecord);
    // OutStr dereferences its argument, so notyp stands in for a missing base.
    OutStr(typ->BaseTyp != nullptr ? typ->BaseTyp : notyp);
    HXM::SymWInt(typ->size);
    HXM::SymWInt(typ->align);
    HXM::SymWInt(typ->n);
    // Reset only after the base is written, since that may have counted pointers of its own.
    // Records nested in exported fields do not disturb the count, because WalkFields restores it.
    nofhdfld = 0;
    OutFlds(typ->link);
    if (nofhdfld > HiddenPointerLimit)
      HXM::Mark(223, typ->txtpos);
    OutTProcs(typ, typ->link);
    HXM::SymWInt(TagEnd);
  }
}

void OutConstant(Object obj) {
  const SHORTINT form = obj->typ->form;
  const Const c = obj->conval;
  // The form number doubles as the object's tag. This works because the forms with a value
  // encoding all lie below TagModule, 16.
  HXM::SymWInt(form);
  switch (form) {
  case FormBoolean:
  case FormChar:
    HXM::SymWCh(static_cast<CHAR>(c->intval));
    break;
  case FormShortInt:
  case FormInteger:
  case FormLongInt:
    HXM::SymWInt(c->intval);
    break;
  case FormReal:
    HXM::SymWReal(static_cast<float>(c->realval));
    break;
  case FormLongReal:
    HXM::SymWLReal(c->realval);
    break;
  case FormSet:
    HXM::SymWSet(c->setval);
    break;
  case FormString:
    OutName(c->ext->data());
    break;
  case FormNil:
    break;
  default:
    // No value encoding; forms 16 to 19 would read back as variables or a type.
    err(127);
  }
}

bool Exportable(SHORTINT mode) {
  switch (mode) {
  case ModeVariable:
  case ModeConstant:
  case ModeType:
  case ModeLocalProcedure:
  case ModeGlobalProcedure:
  case ModeCodeProcedure:
  case ModeInterruptProcedure:
    return true;
  default:
    return false;
  }
}

void OutObj(Object obj) {
  if (obj == nullptr)
    return;
  OutObj(obj->left);
  if (Exportable(obj->mode)) {
    if (obj->history == HistoryRemoved) {
      FPrintErr(obj, SymErrRemoved);
    } else if (obj->vis != VisNotExported) {
      switch (obj->history) {
      case HistoryNew:
        FPrintErr(obj, SymErrNew);
        break;
      case HistoryPublicChanged:
        FPrintErr(obj, SymErrPublicChanged);
        break;
      case HistoryPrivateChanged:
        FPrintErr(obj, SymErrPrivateChanged);
        break;
      default:
        break;
      }
      switch (obj->mode) {
      case ModeVariable:
        HXM::SymWInt(obj->vis == VisReadOnly ? TagReadOnlyVariable : TagVariable);
        OutStr(obj->typ);
        OutName(obj->name.data());
        // Must follow OutStr, which assigns ref. Folding in the numbers of unnamed types lets
        // Export notice that the numbering has shifted against the previous file.
        if (!Named(obj->typ))
          HXM::FPrint(expCtxt.reffp, obj->typ->ref);
        break;
      case ModeConstant:
        OutConstant(obj);
        OutName(obj->name.data());
        break;
      case ModeType:
        // The object that the structure points back to defines the type, and OutStr writes its
        // name. An alias has to add its own name after the structure.
        if (obj->typ->strobj == obj) {
          HXM::SymWInt(TagType);
          OutStr(obj->typ);
        } else {
          HXM::SymWInt(TagTypeAlias);
          OutStr(obj->typ);
          OutName(obj->name.data());
        }
        break;
      case ModeGlobalProcedure:
      case ModeInterruptProcedure:
        HXM::SymWInt(obj->mode == ModeGlobalProcedure ? TagProcedure : TagInterruptProcedure);
        OutSign(obj->typ, obj->link);
        OutName(obj->name.data());
        break;
      case ModeCodeProcedure: {
        HXM::SymWInt(TagCodeProcedure);
        OutSign(obj->typ, obj->link);
        const HXS::String &code = *obj->conval->ext;
        HXM::SymWInt(code[0]);
        for (int i = 1; i <= code[0]; ++i)
          HXM::SymWCh(code[i]);
        OutName(obj->name.data());
        break;
      }
      default:
        break;
      }
    }
  }
  OutObj(obj->right);
}

} // namespace

void Export(bool &ext, bool &new_) {
  ext = false;
  new_ = false;
  symExtended = false;
  symNew = false;
  const SHORTINT nofGmodSaved = nofGmod;
  HXS::Name self;
  HXS::Copy(self, "@self");
  bool done;
  Import(self, SelfName, done);
  nofGmod = nofGmodSaved;
  if (!HXM::noerr)
    return;
  HXM::NewSym(reinterpret_cast<const char *>(SelfName.data()));
  if (!HXM::noerr)
    return;
  HXM::SymWInt(TagModule);
  OutName(SelfName.data());
  expCtxt.reffp = 0;
  expCtxt.ref = FirstFileStructure;
  expCtxt.nofm = 1;
  // Slot 0 is the own module, whose name was just written; -1 marks a module OutMod has yet to
  // spell out.
  expCtxt.locmno[0] = 0;
  for (int i = 1; i < MaxFileModules; ++i)
    expCtxt.locmno[i] = -1;
  OutObj(GlbMod[0]->right);
  // Meaningful only after OutObj has set the flags. Without a previous file, ext is false and new_
  // is true whatever the walk found.
  ext = sfpresent && symExtended;
  new_ = !sfpresent || symNew;
  if (HXM::forceNewSym)
    new_ = true;
  // Shifted numbers of unnamed types require a new file even if no single object changed; this is
  // error 155 unless extsf is set.
  if (HXM::noerr && sfpresent && impCtxt.reffp != expCtxt.reffp) {
    new_ = true;
    if (!extsf)
      err(155);
  }
  // Errors raised during the walk do not stop it, so the file is discarded here.
  if (!HXM::noerr)
    HXM::DeleteNewSym();
}

} // namespace HXT
