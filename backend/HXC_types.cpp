// HXC: Oberon types as C: base parts and declarators, typedefs in dependency order, structs of
// anonymous records, prototypes and dispatch macros of type-bound procedures, code procedures.
#include "HXC.h"

namespace HXC {

namespace {

bool IsArray(Struct typ) {
  return typ->comp == HXT::CompositionFixedArray || typ->comp == HXT::CompositionOpenArray;
}

bool IsOpenArray(Struct typ) { return typ->comp == HXT::CompositionOpenArray; }

bool IsRecord(Struct typ) { return typ->comp == HXT::CompositionRecord; }

// Such a parameter is followed by a hidden argument, the type tag, spelled name__typ in
// DeclareParams.
bool IsVarRecord(Object par) { return par->mode == HXT::ModeReferenceParam && IsRecord(par->typ); }

} // namespace

// Writes the part of a C declarator that stands before the name, innermost layer first; DeclareObj
// writes the name and the suffixes. openClause tells the caller that the outermost layer is a
// fixed array, so a star written next must be put in parentheses, or C would read an array of
// pointers instead of a pointer to an array.
void Stars(Struct typ, bool &openClause) {
  openClause = false;
  if (HXT::Named(typ) || IsRecord(typ)) {
    return;
  }
  if (IsArray(typ)) {
    Stars(typ->BaseTyp, openClause);
    openClause = typ->comp == HXT::CompositionFixedArray;
  } else if (typ->form == HXT::FormProcedure) {
    // DeclareObj writes the matching parenthesis after the name.
    HXM::WriteString("(*");
  } else {
    int count = 0;
    Struct t = typ;
    while (t->strobj == nullptr && t->form == HXT::FormPointer) {
      ++count;
      t = t->BaseTyp;
    }
    if (count == 0) { // a predeclared structure without a name: nothing precedes the name
      return;
    }
    // A pointer to an open array points to the struct that DeclareBase writes, so the element type
    // adds no stars here.
    if (!IsOpenArray(t)) {
      Stars(t, openClause);
    }
    if (openClause) {
      HXM::Write('(');
      openClause = false;
    }
    for (int i = 0; i < count; ++i) {
      HXM::Write('*');
    }
  }
}

// Writes stars, name and suffixes for dcl, after DeclareBase has written the base part. ARRAY 4 OF
// POINTER TO ARRAY 3 OF T named a becomes (*a[4])[3]: Stars gives "(*", then the loop adds [4],
// closes the parenthesis at the inner array and adds [3]. An empty name yields a declarator
// without one.
void DeclareObj(Object dcl, bool scopeDef) {
  Struct typ = dcl->typ;
  // One more level of pointer is needed for reference parameters, open arrays and scopeDef. A
  // fixed array as a reference parameter gets none, because C passes an array as a pointer anyway.
  const bool varPar =
      (dcl->mode == HXT::ModeReferenceParam && typ->comp != HXT::CompositionFixedArray) ||
      IsOpenArray(typ) || scopeDef;
  bool openClause;
  Stars(typ, openClause);
  if (varPar) {
    if (openClause) {
      HXM::Write('(');
    }
    HXM::Write('*');
  }
  if (dcl->name[0] != 0) {
    Ident(dcl);
  }
  if (varPar && openClause) {
    HXM::Write(')');
  }
  openClause = false;
  for (;;) {
    if (HXT::Named(typ) || typ->form == HXT::FormVoid || IsRecord(typ)) {
      break;
    }
    if (typ->form == HXT::FormPointer) {
      if (IsOpenArray(typ->BaseTyp)) { // the struct of lengths and data holds the rest
        break;
      }
      // The parenthesis stays pending over a run of pointers and is closed once, at the next array
      // or procedure suffix.
      openClause = true;
    } else if (typ->form == HXT::FormProcedure || IsArray(typ)) {
      if (openClause) {
        HXM::Write(')');
        openClause = false;
      }
      if (typ->form == HXT::FormProcedure) {
        HXM::Write(')');
        if (ansi) {
          AnsiParamList(typ->link, false);
        } else {
          HXM::WriteString("()");
        }
        break;
      }
      if (typ->comp == HXT::CompositionFixedArray) {
        HXM::Write('[');
        HXM::WriteInt(typ->n);
        HXM::Write(']');
      }
    } else {
      break;
    }
    typ = typ->BaseTyp;
  }
}

// An anonymous record is named after the module that declares it, which need not be this one.
void Andent(Struct typ) {
  // RecordSize puts the number of a nameless record in the upper half of align, and that number
  // decides even if strobj is set. With align 0x30004 the name is the module's name followed by
  // __3.
  if (typ->strobj == nullptr || typ->align > 0xFFFF) {
    if (typ->mno == 0) {
      HXM::WriteString(HXM::modName);
    } else {
      Object mod = HXT::GlbMod[typ->mno];
      Name(mod->name);
      if (HXM::currFile == 0) {
        mod->vis = HXT::VisExported;
      }
    }
    Str1("__#", typ->align / 0x10000);
  } else {
    Ident(typ->strobj);
  }
}

// Tells whether the output file being written still lacks a typedef for obj. DefineType stores
// currFile + 3 in linkadr, so a type defined in one file counts as undefined again in the next.
// Imported objects, with a negative mnolev, count as defined if they have a name.
bool Undefined(Object obj) {
  return obj->name[0] == 0 ||
         (obj->mnolev >= 0 && obj->linkadr != HXM::currFile + 3 && obj->linkadr != typeBuiltIn);
}

namespace {

// A type that the base part looks through, to the type it is made of: one without a name of its
// own here, which is no record, no pointer to an open array and no basic type.
bool Transparent(Struct typ) {
  const bool basic = typ->comp == HXT::CompositionBasic && typ->form != HXT::FormPointer &&
                     typ->form != HXT::FormProcedure;
  return (typ->strobj == nullptr || IsOpenArray(typ) || Undefined(typ->strobj)) && !IsRecord(typ) &&
         !basic && !(typ->form == HXT::FormPointer && IsOpenArray(typ->BaseTyp));
}

} // namespace

// Writes the type specifier in front of the declarator. It walks down through the layers that
// DeclareObj expresses as stars and suffixes; prev keeps the last layer passed, to tell whether
// the record was reached through a pointer.
void DeclareBase(Object dcl) {
  Struct typ = dcl->typ;
  Struct prev = typ;
  while (Transparent(typ)) {
    prev = typ;
    typ = typ->BaseTyp;
  }
  Object obj = typ->strobj;
  if (typ->form == HXT::FormVoid) {
    HXM::WriteString("void");
  } else if (obj != nullptr && !Undefined(obj)) {
    Ident(obj);
  } else if (IsRecord(typ)) {
    HXM::WriteString("struct ");
    Andent(typ);
    // The body is written only for a named record that is being defined, or for the nameless
    // object of DefAnonRecs. Behind a pointer, or for a variable of an anonymous record type, the
    // struct tag is enough, and a second body would redefine the struct.
    if (prev->form != HXT::FormPointer && (obj != nullptr || dcl->name[0] == 0)) {
      Struct base = typ->BaseTyp;
      if (base == nullptr || base->strobj->vis == HXT::VisNotExported) {
        HXM::Write(' ');
        BegBlk();
      } else {
        // The brace is written by hand to fit the base type's name on its line, so the indentation
        // that EndBlk0 takes back must be added by hand too.
        HXM::WriteString(" { /* ");
        Ident(base->strobj);
        HXM::WriteString(" */");
        HXM::WriteLn();
        Indent(1);
      }
      LONGINT off, n, curAlign;
      FieldList(typ, true, off, n, curAlign);
      EndBlk0();
    }
  } else { // a pointer to an open array: the lengths, then the elements
    // Counts the open dimensions: POINTER TO ARRAY OF ARRAY OF T gives LONGINT len[2], followed by
    // data[1] with elements of type T.
    LONGINT d = 1;
    Struct elem = typ->BaseTyp->BaseTyp;
    while (IsOpenArray(elem)) {
      ++d;
      elem = elem->BaseTyp;
    }
    HXM::WriteString("struct ");
    BegBlk();
    BegStat();
    Str1("LONGINT len[#]", d);
    EndStat();
    BegStat();
    // A made-up field of type ARRAY 1 OF elem lets DeclareBase and DeclareObj write any element
    // type. The recursion is sound because elem is no longer an open array.
    Object data = HXT::NewObj();
    data->mode = HXT::ModeField;
    HXS::Copy(data->name, "data");
    data->typ = HXT::NewStr(HXT::FormStructured, HXT::CompositionFixedArray);
    data->typ->n = 1;
    data->typ->BaseTyp = elem;
    DeclareBase(data);
    HXM::Write(' ');
    DeclareObj(data, false);
    EndStat();
    EndBlk0();
  }
}

// Writes the hidden lengths of an open array, for three dimensions a__len, a__len1, a__len2. The
// type of the first length is left to the caller; ansiDefine adds LONGINT to the later ones only.
void LenList(Object par, bool ansiDefine, bool showParamName) {
  if (showParamName) {
    Ident(par);
    HXM::WriteString("__len");
  }
  LONGINT d = 1;
  for (Struct typ = par->typ->BaseTyp; IsOpenArray(typ); typ = typ->BaseTyp) {
    HXM::WriteString(ansiDefine ? ", LONGINT " : ", ");
    if (showParamName) {
      Ident(par);
      HXM::WriteString("__len");
      HXM::WriteInt(d);
    }
    ++d;
  }
}

// Macro parameters are spelled plainly throughout (code texts use the Oberon names), the K&R
// identifier list with the C names that the declarations of the parameters use.
void DeclareParams(Object par, bool macro) {
  HXM::Write('(');
  for (; par != nullptr; par = par->link) {
    if (macro) {
      Name(par->name);
    } else {
      if (par->mode == HXT::ModeVariable && par->typ->form == HXT::FormReal) {
        HXM::Write('_');
      }
      Ident(par);
    }
    // Lengths or type tag directly follow their parameter, the same order in which HiddenArguments
    // writes them at a call; change both together.
    if (IsOpenArray(par->typ)) {
      HXM::WriteString(", ");
      LenList(par, false, true);
    } else if (IsVarRecord(par)) {
      HXM::WriteString(", ");
      if (macro) {
        Name(par->name);
      } else {
        Ident(par);
      }
      HXM::WriteString("__typ");
    }
    if (par->link != nullptr) {
      HXM::WriteString(", ");
    }
  }
  HXM::Write(')');
}

void DefineTProcTypes(Object obj) {
  if (obj->typ != HXT::notyp) {
    DefineType(obj->typ);
  }
  if (ansi) {
    for (Object par = obj->link; par != nullptr; par = par->link) {
      DefineType(par->typ);
    }
  }
}

// Any typedefs must be written before the prototype's first word, since they go to the same
// output. empty is only ever cleared here, so the caller sets it to true first.
void DeclareTProcs(Object obj, bool &empty) {
  InOrder(obj, [&empty](Object m) {
    if (m->mode != HXT::ModeMethod) {
      return;
    }
    if (m->typ != HXT::notyp) {
      DefineType(m->typ);
    }
    if (HXM::currFile == 0) {
      if (m->vis != HXT::VisNotExported) {
        DefineTProcTypes(m);
        HXM::WriteString("import ");
        ProcHeader(m, false);
        empty = false;
      }
    } else {
      DefineTProcTypes(m);
      HXM::WriteString(m->vis == HXT::VisNotExported ? "static " : "export ");
      ProcHeader(m, false);
      empty = false;
    }
  });
}

// Finds the method that introduced obj's number, climbing while the base record already has that
// many methods. If the base has n = 2, number 1 leads up to the base, while number 2 stays with
// the extension.
Object BaseTProc(Object obj) {
  Struct typ = obj->link->typ;
  if (typ->form == HXT::FormPointer) {
    typ = typ->BaseTyp;
  }
  const LONGINT mno = obj->adr / 0x10000;
  while (typ->BaseTyp != nullptr && mno < typ->BaseTyp->n) {
    typ = typ->BaseTyp;
  }
  Object res = nullptr;
  HXT::FindField(obj->name, typ, res);
  return res;
}

void DefineTProcMacros(Object obj) {
  InOrder(obj, [](Object p) {
    // Redefinitions share the number of the method that introduced them, so one dispatch macro,
    // made for that one, serves them all.
    if (p->mode != HXT::ModeMethod || BaseTProc(p) != p ||
        (HXM::currFile == 0 && p->vis == HXT::VisNotExported)) {
      return;
    }
    Object r = p->link;
    HXM::WriteString("#define __");
    Ident(p);
    DeclareParams(r, true);
    HXM::WriteString(" __SEND(");
    // A pointer receiver finds its tag through the record it points to; a record receiver relies
    // on the __typ parameter that DeclareParams has added to the macro.
    if (r->typ->form == HXT::FormPointer) {
      HXM::WriteString("__TYPEOF(");
      Name(r->name);
      HXM::Write(')');
    } else {
      Name(r->name);
      HXM::WriteString("__typ");
    }
    HXM::WriteString(", ");
    HXM::WriteInt(p->adr / 0x10000);
    HXM::WriteString(", ");
    if (p->typ == HXT::notyp) {
      HXM::WriteString("void");
    } else {
      Ident(p->typ->strobj);
    }
    HXM::WriteString("(*)");
    if (ansi) {
      AnsiParamList(r, false);
    } else {
      HXM::WriteString("()");
    }
    HXM::WriteString(", ");
    DeclareParams(r, true);
    HXM::Write(')');
    HXM::WriteLn();
  });
}

namespace {

void TProcDecls(Struct rec) {
  bool empty = true;
  DeclareTProcs(rec->link, empty);
  DefineTProcMacros(rec->link);
  if (!empty) {
    HXM::WriteLn();
  }
}

void Dependencies(Struct str) {
  if (IsRecord(str)) {
    if (str->BaseTyp != nullptr) {
      DefineType(str->BaseTyp);
    }
    // File 0 leaves out the types of fields that are not exported.
    for (Object fld = str->link; fld != nullptr && fld->mode == HXT::ModeField; fld = fld->link) {
      if (HXM::currFile != 0 || fld->vis != HXT::VisNotExported) {
        DefineType(fld->typ);
      }
    }
  } else if (str->form == HXT::FormPointer) {
    if (!IsRecord(str->BaseTyp)) {
      DefineType(str->BaseTyp);
    }
  } else if (IsArray(str)) {
    DefineType(str->BaseTyp);
  } else if (str->form == HXT::FormProcedure) {
    if (str->BaseTyp != HXT::notyp) {
      DefineType(str->BaseTyp);
    }
    for (Object par = str->link; par != nullptr; par = par->link) {
      DefineType(par->typ);
    }
  }
}

} // namespace

// A type met again while its typedef is in progress closes a cycle that C cannot declare: a
// pointer to a record never gets here, because the struct tag breaks its cycles.
void DefineType(Struct str) {
  if (HXM::currFile == 0 && str->ref >= HXT::ReferenceUnassigned) {
    return;
  }
  Object obj = HXT::Named(str) ? str->strobj : nullptr;
  if (obj == nullptr || Undefined(obj)) {
    if (obj != nullptr) {
      if (obj->linkadr == typeInProgress) {
        HXM::Mark(244, str->txtpos);
        // No longer in progress, the type now counts as defined: the cycle is reported once, and
        // the outer call, back from Dependencies, writes no typedef.
        obj->linkadr = typeBuiltIn;
        return;
      }
      obj->linkadr = typeInProgress;
    }
    Dependencies(str);
  }
  if (obj != nullptr && Undefined(obj)) {
    HXM::WriteString("typedef");
    HXM::WriteLn();
    HXM::Write('\t');
    Indent(1);
    obj->linkadr = typeInProgress;
    DeclareBase(obj);
    HXM::Write(' ');
    // With its name hidden, the type is spelled out by its structure; otherwise Stars and
    // DeclareObj would stop at the name and lose the stars and suffixes. It must be restored
    // before anything else looks at the type.
    str->strobj = nullptr;
    DeclareObj(obj, false);
    str->strobj = obj;
    obj->linkadr = HXM::currFile + 3;
    EndStat();
    Indent(-1);
    HXM::WriteLn();
    if (IsRecord(str)) {
      TProcDecls(str);
    }
  }
}

// x is a counted string: element 0 holds the length and the text starts at 1. A text shorter than
// y is no match.
bool Prefixed(ConstExt x, const char *y) {
  const LONGINT len = (*x)[0];
  LONGINT i = 0;
  while (y[i] != 0 && i < len && (*x)[i + 1] == static_cast<CHAR>(y[i])) {
    ++i;
  }
  return y[i] == 0;
}

void CProcDefs(Object obj, INTEGER vis) {
  InOrder(obj, [vis](Object p) {
    // Traverse sets adr to 1 for the code procedures it visits; those with another value are
    // passed over.
    if (p->mode != HXT::ModeCodeProcedure || p->vis < vis || p->adr != 1) {
      return;
    }
    ConstExt code = p->conval->ext;
    // A text that begins with one of these is copied as a complete line of C; any other becomes
    // the body of a macro with the procedure's parameters.
    if (!Prefixed(code, "#") && !Prefixed(code, "extern ") && !Prefixed(code, "import ")) {
      HXM::WriteString("#define ");
      Ident(p);
      DeclareParams(p->link, true);
      HXM::Write('\t');
    }
    for (LONGINT i = 1; i <= (*code)[0]; ++i) {
      HXM::Write((*code)[i]);
    }
    HXM::WriteLn();
  });
}

// Tree order is good enough here, because DefineType writes what a type depends on first and skips
// what is already defined.
void TypeDefs(Object obj) {
  InOrder(obj, [](Object t) {
    if (t->mode == HXT::ModeType && t->typ->txtpos > 0) {
      DefineType(t->typ);
    }
  });
}

// Records with methods but without a type name (a named pointer to RECORD ... END) also get
// their prototypes and dispatch macros here.
void DefAnonRecs(Node n) {
  for (; n != nullptr && n->class_ == HXT::NodeTypeDescriptor; n = n->link) {
    Struct rec = n->typ;
    if (HXT::Named(rec) || (HXM::currFile != 1 && rec->ref >= HXT::ReferenceUnassigned)) {
      continue;
    }
    DefineType(rec);
    // The empty name makes DeclareBase write the struct with its body, and no declarator follows.
    Object obj = HXT::NewObj();
    obj->typ = rec;
    DeclareBase(obj);
    EndStat();
    HXM::WriteLn();
    TProcDecls(rec);
  }
}

} // namespace HXC
