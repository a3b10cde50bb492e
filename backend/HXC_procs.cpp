// HXC: a procedure body as a C function: its header, locals, parameter copies, the link record
// through which nested procedures reach its variables, its exits, and variable access.
#include "HXC.h"

namespace HXC {

namespace {

bool IsArray(Struct typ) {
  return typ->comp == HXT::CompositionFixedArray || typ->comp == HXT::CompositionOpenArray;
}

// The C name of the type of a copied value array; an anonymous one has none.
void ArrayTypeName(Struct typ) {
  // The copying code has to name the type in C, so an anonymous array type is reported as error
  // 200 at its place in the source.
  if (!HXT::Named(typ)) {
    HXM::Mark(200, typ->txtpos);
  } else {
    Ident(typ->strobj);
  }
}

// The scope's name serves as the struct tag and, with "_s" added, as the pointer to the current
// link record; CompleteIdent builds the same pointer name.
void ScopeName(Object proc) { Name(proc->scope->name); }

// A pointer the procedure holds in a C variable of its own (a VAR parameter, a value parameter
// of a traced pointer type or of an array type used in place, a local of a traced pointer type)
// from which it forms addresses at run-time offsets or which it passes on, while the collector
// may run.
bool Kept(Object var, bool param) {
  if (kept.count(var) == 0) {
    return false;
  }
  if (var->mode == HXT::ModeReferenceParam) {
    return true;
  }
  if (var->mode != HXT::ModeVariable) {
    return false;
  }
  if (IsArray(var->typ)) {
    return param && var->typ->sysflag != 0;
  }
  return var->typ->form == HXT::FormPointer && NofPtrs(var->typ) > 0;
}

// A record or array with traced pointers held in the procedure's own storage: a local, a record
// value parameter, or the copy of an array value parameter.
bool Rooted(Object var, bool param) {
  Struct typ = var->typ;
  if (var->mode != HXT::ModeVariable || typ->form == HXT::FormPointer) {
    return false;
  }
  if (param && IsArray(typ)) {
    Struct elem = typ;
    for (; IsArray(elem); elem = elem->BaseTyp) {
    }
    return typ->sysflag == 0 && NofPtrs(elem) > 0;
  }
  return NofPtrs(typ) > 0;
}

// __KEEP(x) for the address of the storage of each rooted variable; arrays copied on entry are
// reached through their parameter.
void Roots(Object var, bool param) {
  for (; collects && var != nullptr && var->mode != HXT::ModeMethod; var = var->link) {
    if (Rooted(var, param)) {
      BegStat();
      HXM::WriteString("__KEEP(");
      if (!(param && IsArray(var->typ))) {
        HXM::Write('&');
      }
      Ident(var);
      HXM::Write(')');
      EndStat();
    }
  }
}

// Visits the kept pointers of proc: its parameters, then its locals.
template <typename Visit> void EachKept(Object proc, Visit visit) {
  for (Object par = proc->link; par != nullptr; par = par->link) {
    if (Kept(par, true)) {
      visit(par);
    }
  }
  for (Object var = proc->scope->scope; var != nullptr && var->mode != HXT::ModeMethod;
       var = var->link) {
    if (Kept(var, false)) {
      visit(var);
    }
  }
}

void Keep(Object var) {
  HXM::WriteString("__KEEP(");
  Ident(var);
  HXM::Write(')');
  EndStat();
}

} // namespace

// A scope that is not a leaf needs a link record; DefineInter, EnterProc and ExitProc must agree
// on this.
bool HasLinkRecord(Object proc) { return !proc->scope->leaf; }

bool KeepsPointers(Object proc) {
  bool any = false;
  EachKept(proc, [&any](Object) { any = true; });
  return any;
}

bool KeepPointers(Object proc, bool indent) {
  bool written = false;
  EachKept(proc, [&indent, &written](Object var) {
    if (indent) {
      BegStat();
    }
    indent = true;
    written = true;
    Keep(var);
  });
  return written;
}

// For a procedure P, writes "static struct P { ... struct P *lnk; } *P_s;" and then the prototypes
// of its nested procedures. It has to precede the C function of P, which declares a variable of
// this struct type.
void DefineInter(Object proc) {
  HXM::WriteString("static struct ");
  ScopeName(proc);
  HXM::Write(' ');
  BegBlk();
  IdentList(proc->link, declScopeRecord);
  IdentList(proc->scope->scope, declScopeRecord);
  BegStat();
  // Holds the record that was current on entry, so that a recursive call can put it back on exit.
  HXM::WriteString("struct ");
  ScopeName(proc);
  HXM::WriteString(" *lnk");
  EndStat();
  EndBlk0();
  HXM::WriteString(" *");
  ScopeName(proc);
  HXM::WriteString("_s");
  EndStat();
  HXM::WriteLn();
  ProcPredefs(proc->scope->right, 0);
  HXM::WriteLn();
}

// A procedure marked read-only is treated as exported throughout, as its prototype is.
void EnterProc(Object proc) {
  if (proc->vis == HXT::VisNotExported) {
    HXM::WriteString("static ");
  }
  ProcHeader(proc, true);
  BegBlk();
  IdentList(proc->scope->scope, declBody);
  const bool link = HasLinkRecord(proc);
  if (link) {
    BegStat();
    HXM::WriteString("struct ");
    ScopeName(proc);
    HXM::WriteString(" _s");
    EndStat();
  }
  for (Object par = proc->link; par != nullptr; par = par->link) {
    if (par->mode == HXT::ModeVariable && par->typ->comp == HXT::CompositionFixedArray) {
      BegStat();
      ArrayTypeName(par->typ);
      HXM::Write(' ');
      Ident(par);
      HXM::WriteString("__copy");
      EndStat();
    }
  }
  if (!ansi) {
    for (Object par = proc->link; par != nullptr; par = par->link) {
      if (par->mode == HXT::ModeVariable && par->typ->form == HXT::FormReal) {
        BegStat();
        Ident(par->typ->strobj);
        HXM::Write(' ');
        Ident(par);
        HXM::WriteString(" = _");
        Ident(par);
        EndStat();
      }
    }
  }
  for (Object par = proc->link; par != nullptr; par = par->link) {
    if (par->mode != HXT::ModeVariable || !IsArray(par->typ) || par->typ->sysflag != 0) {
      continue;
    }
    BegStat();
    if (par->typ->comp == HXT::CompositionFixedArray) {
      HXM::WriteString("__DUPARR(");
      Ident(par);
      HXM::WriteString(", ");
      ArrayTypeName(par->typ);
    } else {
      HXM::WriteString("__DUP(");
      Ident(par);
      HXM::WriteString(", ");
      Ident(par);
      HXM::WriteString("__len");
      LONGINT d = 1;
      Struct elem = par->typ->BaseTyp;
      for (; elem->comp == HXT::CompositionOpenArray; elem = elem->BaseTyp) {
        HXM::WriteString(" * ");
        Ident(par);
        HXM::WriteString("__len");
        HXM::WriteInt(d);
        ++d;
      }
      HXM::WriteString(", ");
      ArrayTypeName(elem);
    }
    HXM::Write(')');
    EndStat();
  }
  Roots(proc->link, true);
  Roots(proc->scope->scope, false);
  if (!link) {
    return;
  }
  for (Object par = proc->link; par != nullptr; par = par->link) {
    if (par->leaf) {
      continue;
    }
    BegStat();
    HXM::WriteString("_s.");
    Ident(par);
    HXM::WriteString(" = ");
    if (IsArray(par->typ)) {
      HXM::WriteString("(void*)");
    } else if (par->mode == HXT::ModeVariable) {
      HXM::Write('&');
    }
    Ident(par);
    if (par->typ->comp == HXT::CompositionOpenArray) {
      LONGINT d = 0;
      for (Struct typ = par->typ; typ->comp == HXT::CompositionOpenArray; typ = typ->BaseTyp) {
        HXM::WriteString("; _s.");
        Ident(par);
        HXM::WriteString("__len");
        if (d > 0) {
          HXM::WriteInt(d);
        }
        HXM::WriteString(" = ");
        Ident(par);
        HXM::WriteString("__len");
        if (d > 0) {
          HXM::WriteInt(d);
        }
        ++d;
      }
    } else if (par->mode == HXT::ModeReferenceParam && par->typ->comp == HXT::CompositionRecord) {
      HXM::WriteString("; _s.");
      Ident(par);
      HXM::WriteString("__typ = ");
      Ident(par);
      HXM::WriteString("__typ");
    }
    EndStat();
  }
  for (Object var = proc->scope->scope; var != nullptr; var = var->link) {
    if (var->leaf) {
      continue;
    }
    BegStat();
    HXM::WriteString("_s.");
    Ident(var);
    HXM::WriteString(" = ");
    HXM::WriteString(var->typ->comp == HXT::CompositionFixedArray ? "(void*)" : "&");
    Ident(var);
    EndStat();
  }
  BegStat();
  HXM::WriteString("_s.lnk = ");
  ScopeName(proc);
  HXM::WriteString("_s");
  EndStat();
  BegStat();
  ScopeName(proc);
  HXM::WriteString("_s = &_s");
  EndStat();
}

void ExitProc(Object proc, bool eoBlock, bool implicitRet) {
  bool indent = eoBlock;
  bool written = false;
  auto Line = [&indent, &written]() {
    if (indent) {
      BegStat();
    }
    indent = true;
    written = true;
  };
  if (implicitRet && proc->typ != HXT::notyp) {
    KeepPointers(proc, true);
    HXM::WriteString("\t__RETCHK;");
    HXM::WriteLn();
  } else if (!eoBlock || implicitRet) {
    if (HasLinkRecord(proc)) {
      Line();
      ScopeName(proc);
      HXM::WriteString("_s = _s.lnk");
      EndStat();
    }
    for (Object par = proc->link; par != nullptr; par = par->link) {
      if (par->mode == HXT::ModeVariable && par->typ->comp == HXT::CompositionOpenArray &&
          par->typ->sysflag == 0) {
        Line();
        HXM::WriteString("__DEL(");
        Ident(par);
        HXM::Write(')');
        EndStat();
      }
    }
    EachKept(proc, [&Line](Object var) {
      Line();
      Keep(var);
    });
  }
  if (eoBlock) {
    EndBlk();
    HXM::WriteLn();
  } else if (written) {
    BegStat();
  }
}

// A VAR parameter of fixed-array type holds the address of the first element, while its field
// in the link record points to the whole array, so there it is dereferenced like a variable.
// Inside a WITH branch (adr 1) a guarded variable is written with the guard's type.
void CompleteIdent(Object obj) {
  if (obj->adr == 1 && (obj->mode == HXT::ModeVariable || obj->mode == HXT::ModeReferenceParam)) {
    if (obj->typ->comp == HXT::CompositionRecord) {
      Ident(obj);
      HXM::WriteString("__");
    } else {
      // A guarded pointer p with guard type T is written "((T)p)"; the outer parentheses keep the
      // cast together when a selector follows.
      HXM::WriteString("((");
      Ident(obj->guardTyp->strobj);
      HXM::Write(')');
      Ident(obj);
      HXM::Write(')');
    }
  } else if (obj->mnolev > 0 && obj->mnolev != HXM::level) {
    // Fields of the link record hold addresses, so variable i of an enclosing P becomes "*P_s->i".
    // Open arrays stay pointers, and so do other VAR parameters, which are written without a star
    // in their own procedure too.
    if ((obj->mode != HXT::ModeReferenceParam || obj->typ->comp == HXT::CompositionFixedArray) &&
        obj->typ->comp != HXT::CompositionOpenArray) {
      HXM::Write('*');
    }
    Name(obj->scope->name);
    HXM::WriteString("_s->");
    Ident(obj);
  } else {
    Ident(obj);
  }
}

} // namespace HXC
