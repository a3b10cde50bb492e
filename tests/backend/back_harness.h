// Helpers of the back-end tests: the built-in target description, a module scope built by hand
// as the parser would leave it, and the C text that the writers put into the output files.
#pragma once

#include "HXC.h"
#include "HXM.h"
#include "HXT.h"
#include "HXV.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

namespace harness {

using scratch::Stdout;

// The built-in target description and the sizes of the predeclared types, as the driver sets
// them, once per test program.
inline void Target() {
  static bool done = false;
  if (done)
    return;
  done = true;
  HXM::notColorOutput = true;
  {
    Stdout quiet;
    HXM::GetProperties();
  }
  HXT::SetPredeclaredSizes();
  HXT::typSize = HXV::TypSize;
}

inline HXS::Name N(const char *s) {
  HXS::Name n{};
  HXS::Copy(n, s);
  return n;
}

// A scratch working directory and the open scope of module T, with the back end reset for it.
class Module : public ::testing::Test {
protected:
  Module() {
    Target();
    HXM::opt = HXM::DefaultOptions;
    HXM::noerr = true;
    HXM::errpos = 0;
    HXM::level = 0;
    HXV::Init();
    HXT::Init(N("T"), HXM::opt);
    HXM::modName = "T";
    HXV::AdrAndSize(HXT::topScope); // the predeclared types become built-in ones
  }
  ~Module() override { HXT::Close(); }

  // The text that write puts into the output channel; HXC::Init has run for it.
  static std::string Emit(HXM::INTEGER channel, const std::function<void()> &write) {
    HXM::noerr = true;
    HXM::OpenFiles("T");
    HXC::Init();
    HXM::currFile = channel;
    write();
    {
      Stdout quiet;
      HXM::CloseFiles();
    }
    return scratch::Get(channel == 1 ? "T.c" : "T.h");
  }

  // An object entered into the current scope.
  static HXT::Object Declare(const char *name, HXT::SHORTINT mode, HXT::Struct typ,
                             HXT::SHORTINT vis = HXT::VisNotExported) {
    HXT::Object obj;
    HXT::Insert(N(name), obj);
    obj->mode = mode;
    obj->typ = typ;
    obj->vis = vis;
    return obj;
  }

  // A record of the given fields in declaration order, extending base when it is given.
  static HXT::Struct Record(std::initializer_list<std::pair<const char *, HXT::Struct>> fields,
                            HXT::Struct base = nullptr,
                            std::initializer_list<const char *> exported = {}) {
    HXT::Struct rec = HXT::NewStr(HXT::FormStructured, HXT::CompositionRecord);
    rec->BaseTyp = base;
    if (base != nullptr)
      rec->extlev = static_cast<HXT::SHORTINT>(base->extlev + 1);
    HXT::OpenScope(0, nullptr);
    HXT::Object last = nullptr;
    for (const auto &f : fields) {
      HXT::SHORTINT vis = HXT::VisNotExported;
      for (const char *e : exported)
        if (std::string(e) == f.first)
          vis = HXT::VisExported;
      HXT::Object fld = Declare(f.first, HXT::ModeField, f.second, vis);
      if (last == nullptr)
        rec->link = fld;
      else
        last->link = fld;
      last = fld;
    }
    HXT::CloseScope();
    return rec;
  }

  // A type object named name for typ, in the current scope.
  static HXT::Struct Named(const char *name, HXT::Struct typ,
                           HXT::SHORTINT vis = HXT::VisNotExported) {
    typ->strobj = Declare(name, HXT::ModeType, typ, vis);
    return typ;
  }

  static HXT::Struct Array(HXM::LONGINT n, HXT::Struct elem) {
    HXT::Struct a = HXT::NewStr(HXT::FormStructured, HXT::CompositionFixedArray);
    a->n = n;
    a->BaseTyp = elem;
    return a;
  }

  static HXT::Struct OpenArray(HXT::Struct elem) {
    HXT::Struct a = HXT::NewStr(HXT::FormStructured, HXT::CompositionOpenArray);
    a->BaseTyp = elem;
    a->n = elem->comp == HXT::CompositionOpenArray ? elem->n + 1 : 0;
    return a;
  }

  static HXT::Struct Pointer(HXT::Struct base) {
    HXT::Struct p = HXT::NewStr(HXT::FormPointer, HXT::CompositionBasic);
    p->BaseTyp = base;
    return p;
  }

private:
  scratch::Dir dir_;
};

} // namespace harness
