// HXC: the frames of the generated header and body: first line, guard, include lines, the order
// of their sections, the pointer enumerator and the module body function or main.
#include "HXC.h"

#include <set>

#include "version.h"

namespace HXC {

namespace {

// Set by GenEnumPtrs and read by EnterBody, which registers either EnumPtrs or 0. GenEnumPtrs
// therefore has to run before EnterBody in the same module.
bool GlbPtrs;

// Writes the opening comment line with one letter for each option set in glbopt: with bits 0 and 2
// set the letters are "xr". The bound subtracts 1 because sizeof also counts the closing zero of
// the array.
void GenHeaderMsg() {
  static const char letters[] = "xvrtspkaiemlPScMfFV";
  HXM::WriteString("/*");
  HXM::WriteString(" brenz ");
  HXM::WriteString(" ");
  HXM::WriteString(std::string(version::version) + " " + version::date);
  HXM::WriteString(" ");
  for (int i = 0; i <= HXM::MaxSet && i < static_cast<int>(sizeof(letters)) - 1; ++i) {
    if (HXM::In(HXM::glbopt, i)) {
      HXM::Write(static_cast<CHAR>(letters[i]));
    }
  }
  HXM::WriteString(" */");
  HXM::WriteLn();
}

void Include(const std::string &name) {
  HXM::WriteString("#include \"");
  HXM::WriteString(name);
  HXM::WriteString(".h\"");
  HXM::WriteLn();
}

// An imported module has a negative mnolev, and its negation is the index into GlbMod.
bool IsImport(Object obj) { return obj->mode == HXT::ModeModule && obj->mnolev != 0; }

// The imports in alias-name order, then the other modules whose symbol files were read: the
// C names of those reach this module through types and objects of its imports.
void IncludeImports(Object obj, INTEGER vis) {
  // Names already written by the first pass, so that the second pass over GlbMod includes a module
  // only if it is not there yet.
  std::set<std::string> included;
  InOrder(obj, [vis, &included](Object alias) {
    if (IsImport(alias)) {
      Object mod = HXT::GlbMod[-alias->mnolev];
      // For the header, the threshold of 1 relies on the marks Ident leaves in mod->vis when it
      // writes a foreign name into file 0.
      if (mod->vis >= vis) {
        const std::string name = Str(mod->name.data());
        Include(name);
        included.insert(name);
      }
    }
  });
  for (int i = 1; i < HXT::nofGmod; ++i) {
    Object mod = HXT::GlbMod[i];
    if (mod != nullptr && mod->vis >= vis) {
      const std::string name = Str(mod->name.data());
      if (included.insert(name).second) {
        Include(name);
      }
    }
  }
}

// Writes one __IMPORT statement per imported module. The name is taken from GlbMod, since the
// object in the scope is found under its alias.
void InitImports(Object obj) {
  InOrder(obj, [](Object alias) {
    if (IsImport(alias)) {
      BegStat();
      HXM::WriteString("__IMPORT(");
      Name(HXT::GlbMod[-alias->mnolev]->name);
      HXM::Write(')');
      EndStat();
    }
  });
}

// Registers as commands the global procedures that are exported, not removed, and have neither
// parameters nor a result.
void RegCmds(Object obj) {
  InOrder(obj, [](Object p) {
    if (p->mode == HXT::ModeGlobalProcedure && p->vis != HXT::VisNotExported &&
        p->history != HXT::HistoryRemoved && p->link == nullptr && p->typ == HXT::notyp) {
      BegStat();
      HXM::WriteString("__REGCMD(\"");
      Name(p->name);
      HXM::WriteString("\", ");
      Ident(p);
      HXM::Write(')');
      EndStat();
    }
  });
}

// Declares the tag variables for the leading run of type descriptor nodes and stops at the first
// node of another class. In the header, records with a ref above 254 are left out; in the body
// they are still declared.
void GenDynTypes(Node n, INTEGER vis) {
  for (; n != nullptr && n->class_ == HXT::NodeTypeDescriptor; n = n->link) {
    Struct rec = n->typ;
    if (vis == 1) {
      if (rec->ref > 254) {
        continue;
      }
      BegStat();
      HXM::WriteString("import ");
    } else {
      BegStat();
      // A record declared inside a procedure gets a static tag; an anonymous record has no strobj
      // and counts as global.
      const bool local = rec->strobj != nullptr && rec->strobj->mnolev > 0;
      HXM::WriteString(local ? "static " : "export ");
    }
    HXM::WriteString("LONGINT *");
    Andent(rec);
    HXM::WriteString("__typ");
    EndStat();
  }
}

} // namespace

void GenHdr(Node n) {
  // Must be set before any name is written: Ident marks the modules to include, and Hidden
  // suppresses unexported fields, depending on the current file.
  HXM::currFile = 0;
  Object scope = HXT::topScope;
  // Types come first because the variables and prototypes written below refer to their C names.
  DefAnonRecs(n);
  TypeDefs(scope->right);
  HXM::WriteLn();
  IdentList(scope->scope, declHeader);
  HXM::WriteLn();
  GenDynTypes(n, 1);
  HXM::WriteLn();
  ProcPredefs(scope->right, 1);
  HXM::WriteString("import void *");
  HXM::WriteString(HXM::modName);
  HXM::WriteString(BodyNameExt);
  HXM::Write(';');
  HXM::WriteLn();
  HXM::WriteLn();
  CProcDefs(scope->right, 1);
  HXM::WriteLn();
  // Closes the #ifndef that GenHdrIncludes writes into file 2, so that text has to stand in front
  // of this one in the finished header.
  HXM::WriteString("#endif");
  HXM::WriteLn();
}

// Writes the top of the header to a file of its own. It has to run after GenHdr, because only then
// has Ident marked the modules whose names the header uses.
void GenHdrIncludes() {
  HXM::currFile = 2;
  GenHeaderMsg();
  HXM::WriteLn();
  HXM::WriteString("#ifndef ");
  HXM::WriteString(HXM::modName);
  HXM::WriteString("__h");
  HXM::WriteLn();
  HXM::WriteString("#define ");
  HXM::WriteString(HXM::modName);
  HXM::WriteString("__h");
  HXM::WriteLn();
  HXM::WriteLn();
  Include("SYSTEM");
  IncludeImports(HXT::topScope->right, 1);
  HXM::WriteLn();
}

// Writes the declarations part of the body in the same order as GenHdr, but with visibility
// threshold 0, which also brings in the private objects.
void GenBdy(Node n) {
  HXM::currFile = 1;
  Object scope = HXT::topScope;
  GenHeaderMsg();
  Include("SYSTEM");
  IncludeImports(scope->right, 0);
  HXM::WriteLn();
  DefAnonRecs(n);
  TypeDefs(scope->right);
  HXM::WriteLn();
  IdentList(scope->scope, declBody);
  HXM::WriteLn();
  GenDynTypes(n, 0);
  HXM::WriteLn();
  ProcPredefs(scope->right, 0);
  HXM::WriteLn();
  CProcDefs(scope->right, 0);
  HXM::WriteLn();
}

// Writes a static function that hands the global variables containing pointers to the callback P.
// Its head is written at the first such variable, so a module without global pointers gets no
// function and GlbPtrs stays false.
void GenEnumPtrs(Object var) {
  GlbPtrs = false;
  for (; var != nullptr; var = var->link) {
    Struct typ = var->typ;
    if (NofPtrs(typ) == 0) {
      continue;
    }
    if (!GlbPtrs) {
      GlbPtrs = true;
      HXM::WriteString("static ");
      if (ansi) {
        HXM::WriteString("void EnumPtrs(void (*P)(void*))");
      } else {
        HXM::WriteString("void EnumPtrs(P)");
        HXM::WriteLn();
        HXM::WriteString("\tvoid (*P)();");
      }
      HXM::WriteLn();
      BegBlk();
    }
    BegStat();
    if (typ->form == HXT::FormPointer) {
      HXM::WriteString("P(");
      Ident(var);
      HXM::Write(')');
    } else if (typ->comp == HXT::CompositionRecord) {
      // A record needs the address operator, whereas the arrays below are passed by name and decay
      // to a pointer.
      HXM::WriteString("__ENUMR(&");
      Ident(var);
      HXM::WriteString(", ");
      Andent(typ);
      HXM::WriteString("__typ, ");
      HXM::WriteInt(typ->size);
      HXM::WriteString(", 1, P)");
    } else {
      LONGINT k = 1;
      // Nested fixed arrays are flattened into one run of elements: dimensions of 3 and 4 over a
      // pointer type give k = 12 and a single __ENUMP call.
      Struct elem = typ;
      for (; elem->comp == HXT::CompositionFixedArray; elem = elem->BaseTyp) {
        k *= elem->n;
      }
      if (elem->form == HXT::FormPointer) {
        HXM::WriteString("__ENUMP(");
        Ident(var);
        HXM::WriteString(", ");
        HXM::WriteInt(k);
        HXM::WriteString(", P)");
      } else {
        HXM::WriteString("__ENUMR(");
        Ident(var);
        HXM::WriteString(", ");
        Andent(elem);
        HXM::WriteString("__typ, ");
        HXM::WriteInt(elem->size);
        HXM::WriteString(", ");
        HXM::WriteInt(k);
        HXM::WriteString(", P)");
      }
    }
    EndStat();
  }
  if (GlbPtrs) {
    EndBlk();
    HXM::WriteLn();
  }
}

// main is declared with its int result, which the compilers of today no longer assume.
void EnterBody() {
  HXM::WriteLn();
  HXM::WriteString("export ");
  if (!mainprog) {
    HXM::WriteString("void *");
    HXM::WriteString(HXM::modName);
    HXM::WriteString(BodyNameExt);
  } else if (ansi) {
    HXM::WriteString("int main(int argc, char **argv)");
  } else {
    HXM::WriteString("int main(argc, argv)");
    HXM::WriteLn();
    HXM::WriteString("\tint argc; char **argv;");
  }
  HXM::WriteLn();
  BegBlk();
  BegStat();
  // The order of the statements matters at run time: the set-up macro first, then the imports,
  // then the registration of this module, and last its commands.
  HXM::WriteString(mainprog ? "__INIT(argc, argv)" : "__DEFMOD");
  EndStat();
  InitImports(HXT::topScope->right);
  BegStat();
  HXM::WriteString(mainprog ? "__REGMAIN(\"" : "__REGMOD(\"");
  HXM::WriteString(HXM::modName);
  HXM::WriteString(GlbPtrs ? "\", EnumPtrs)" : "\", 0)");
  EndStat();
  if (HXM::modName != "SYSTEM") {
    RegCmds(HXT::topScope->right);
  }
}

// Closes the block opened by EnterBody; the statements of the module body belong between the two
// calls.
void ExitBody() {
  BegStat();
  HXM::WriteString(mainprog ? "__FINI" : "__ENDMOD");
  EndStat();
  EndBlk();
}

} // namespace HXC
