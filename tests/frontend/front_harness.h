// Helpers of the scanner and symbol-table tests: the target description, a scratch directory
// holding a source opened by HXM::Init, and the diagnostics that HXM prints, read back.
#pragma once

#include "Args.h"
#include "HXM.h"
#include "HXT.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace harness {

// A reported error (n >= 0) or warning (n < 0); obj is the name of errors 249 to 253.
struct Diag {
  int n;
  long pos;
  std::string obj;
  bool operator==(const Diag &d) const { return n == d.n && pos == d.pos && obj == d.obj; }
};

inline std::ostream &operator<<(std::ostream &os, const Diag &d) {
  return os << "{" << d.n << " at " << d.pos << (d.obj.empty() ? "" : " " + d.obj) << "}";
}

// Stands in for the back end's size computation while the front end is tested alone.
inline void TypSize(HXT::Struct typ) {
  if (typ->size != -1)
    return;
  if (typ->form == HXT::FormPointer) {
    typ->size = typ->align = HXM::PointerSize;
  } else if (typ->form == HXT::FormProcedure) {
    typ->size = typ->align = HXM::ProcSize;
  } else if (typ->comp == HXT::CompositionFixedArray) {
    TypSize(typ->BaseTyp);
    typ->size = typ->n * typ->BaseTyp->size;
    typ->align = typ->BaseTyp->align;
  } else if (typ->comp == HXT::CompositionOpenArray) {
    TypSize(typ->BaseTyp);
    typ->size = HXM::PointerSize;
    typ->align = HXM::PointerAlign;
  }
}

// The built-in target description and the sizes of the predeclared types, as the driver sets
// them, once per test program.
inline void Target() {
  static bool done = false;
  if (done)
    return;
  done = true;
  HXM::notColorOutput = true;
  HXM::GetProperties();
  HXT::SetPredeclaredSizes();
  HXT::typSize = TypSize;
}

using scratch::Stdout;

// The diagnostics in a text that HXM printed without colours, in offset form.
inline std::vector<Diag> Diags(const std::string &text) {
  std::vector<Diag> ds;
  static const std::regex numbered("pos *(-?[0-9]+)  (err|warning) ([0-9]+)");
  static const std::regex named("\n  ([^ \n]+) is (not consistently imported|no longer visible|"
                                "redefined \\(private part only\\)|redefined|new),");
  for (std::sregex_iterator i(text.begin(), text.end(), numbered), e; i != e; ++i) {
    const int n = std::stoi((*i)[3]);
    ds.push_back({(*i)[2] == "err" ? n : -n, std::stol((*i)[1]), ""});
  }
  for (std::sregex_iterator i(text.begin(), text.end(), named), e; i != e; ++i) {
    const std::string what = (*i)[2];
    const int n = what == "not consistently imported" ? 249
                  : what == "no longer visible"       ? 250
                  : what[0] == 'r' && what.size() > 9 ? 251
                  : what == "redefined"               ? 252
                                                      : 253;
    ds.push_back({n, -1, (*i)[1]});
  }
  return ds;
}

// A fresh scratch directory as the working directory, where symbol files are written and found,
// and the source file T.Mod in it, opened as the first file argument.
class Scratch : public ::testing::Test {
protected:
  Scratch() { Target(); }

  // Opens text as the source, which resets the error state of HXM.
  void Open(const std::string &text) {
    scratch::Put("T.Mod", text);
    Args::Init(2, argv_);
    HXM::S = 1;
    HXM::stop = false;
    HXM::useLineNo = false;
    bool done;
    std::string mname;
    Stdout out;
    HXM::Init(done, mname);
    ASSERT_TRUE(done);
  }

  static std::string Bytes(const std::string &name) { return scratch::Get(name); }

private:
  scratch::Dir dir_;
  char arg0_[6] = "brenz", arg1_[6] = "T.Mod";
  char *argv_[3] = {arg0_, arg1_, nullptr};
};

// --- building a module's symbol table by hand, as the parser and allocation pass would ---

inline HXS::Name N(const char *s) {
  HXS::Name n{};
  HXS::Copy(n, s);
  return n;
}

// The object named name in the open scopes, or in the module that alias names.
inline HXT::Object Lookup(const char *name, HXT::Object alias = nullptr) {
  HXS::Copy(HXS::name, name);
  HXT::Object obj;
  if (alias == nullptr)
    HXT::Find(obj);
  else
    HXT::FindImport(alias, obj);
  return obj;
}

inline HXT::Object Declare(const char *name, HXT::SHORTINT mode, HXT::Struct typ,
                           HXT::SHORTINT vis = HXT::VisExported) {
  HXT::Object obj;
  HXT::Insert(name, obj);
  obj->mode = mode;
  obj->typ = typ;
  obj->vis = vis;
  return obj;
}

// A type name; it names typ unless typ is named already.
inline HXT::Object TypeName(const char *name, HXT::Struct typ,
                            HXT::SHORTINT vis = HXT::VisExported) {
  HXT::Object obj = Declare(name, HXT::ModeType, typ, vis);
  if (typ->strobj == nullptr)
    typ->strobj = obj;
  return obj;
}

inline HXT::Object Constant(const char *name, HXT::Struct typ, HXT::LONGINT intval) {
  HXT::Object obj = Declare(name, HXT::ModeConstant, typ);
  obj->conval = HXT::NewConst();
  obj->conval->intval = intval;
  return obj;
}

inline HXT::Struct Record(HXT::Struct base = nullptr) {
  HXT::Struct r = HXT::NewStr(HXT::FormStructured, HXT::CompositionRecord);
  r->BaseTyp = base;
  r->extlev = base != nullptr ? base->extlev + 1 : 0;
  r->size = base != nullptr ? base->size : 0;
  r->n = base != nullptr ? base->n : 0;
  r->align = 4;
  return r;
}

inline HXT::Struct Pointer(HXT::Struct base) {
  HXT::Struct p = HXT::NewStr(HXT::FormPointer, HXT::CompositionBasic);
  p->BaseTyp = base;
  TypSize(p);
  return p;
}

inline HXT::Struct Array(HXT::LONGINT n, HXT::Struct elem) {
  HXT::Struct a = HXT::NewStr(HXT::FormStructured, HXT::CompositionFixedArray);
  a->n = n;
  a->BaseTyp = elem;
  TypSize(a);
  return a;
}

// Enters name into the tree of the scope whose root is root.
inline HXT::Object InsertInto(HXT::Object &root, HXT::SHORTINT level, const char *name) {
  HXT::OpenScope(level, nullptr);
  HXT::topScope->right = root;
  HXT::Object obj;
  HXT::Insert(name, obj);
  root = HXT::topScope->right;
  HXT::CloseScope();
  return obj;
}

// A field at the end of the record, which grows by the field's size.
inline HXT::Object Field(HXT::Struct rec, const char *name, HXT::Struct typ,
                         HXT::SHORTINT vis = HXT::VisExported) {
  HXT::Object first = rec->link;
  HXT::Object fld = InsertInto(rec->link, 0, name);
  fld->mode = HXT::ModeField;
  fld->typ = typ;
  fld->vis = vis;
  fld->adr = rec->size;
  rec->size += typ->size;
  if (first != nullptr) {
    HXT::Object last = first;
    while (last->link != nullptr)
      last = last->link;
    last->link = fld;
  }
  return fld;
}

// Appends a parameter to the list that starts at first.
inline HXT::Object Param(HXT::Object &first, const char *name, HXT::SHORTINT mode,
                         HXT::Struct typ) {
  HXT::Object p = HXT::NewObj();
  HXS::Copy(p->name, name);
  p->mode = mode;
  p->typ = typ;
  if (first == nullptr) {
    first = p;
  } else {
    HXT::Object last = first;
    while (last->link != nullptr)
      last = last->link;
    last->link = p;
  }
  return p;
}

inline HXT::Object Procedure(const char *name, HXT::Struct result,
                             HXT::SHORTINT mode = HXT::ModeGlobalProcedure) {
  HXT::Object p = Declare(name, mode, result);
  p->conval = HXT::NewConst();
  p->conval->setval = 1u << HXT::ProcHasBody;
  return p;
}

// A method number k of rec with the given receiver.
inline HXT::Object Method(HXT::Struct rec, const char *name, HXT::LONGINT k, HXT::Struct receiver,
                          HXT::SHORTINT vis = HXT::VisExported) {
  HXT::Object m = InsertInto(rec->link, 0, name);
  m->mode = HXT::ModeMethod;
  m->vis = vis;
  m->typ = HXT::notyp;
  m->adr = k * 0x10000;
  m->conval = HXT::NewConst();
  m->conval->setval = 1u << HXT::ProcHasBody;
  Param(m->link, "self", HXT::ModeVariable, receiver);
  if (k >= rec->n)
    rec->n = k + 1;
  return m;
}

// A module translated by hand: Begin opens the source and the module scope, End exports the
// interface as the driver does and closes the module.
class Modules : public Scratch {
protected:
  struct Outcome {
    bool ext, new_;
    std::vector<Diag> diags;
  };

  void Begin(const std::string &name, HXM::SET opt = 0) {
    Open("MODULE " + name + "; END " + name + ".");
    HXT::Init(N(name.c_str()), opt);
  }

  std::vector<Diag> Import(const char *alias, const char *name) {
    Stdout out;
    bool done;
    HXT::Import(N(alias), N(name), done);
    return Diags(out.Text());
  }

  Outcome End() {
    Outcome o{false, false, {}};
    {
      Stdout out;
      HXT::Export(o.ext, o.new_);
      if (HXM::noerr && (o.ext || o.new_))
        HXM::RegisterNewSym();
      o.diags = Diags(out.Text());
    }
    HXM::ReleaseSymFiles();
    HXT::Close();
    return o;
  }

  // Ends a module whose interface is only read back by others.
  void Abandon() {
    HXM::ReleaseSymFiles();
    HXT::Close();
  }
};

} // namespace harness
