// C names of objects and the keyword table, the pattern writer and the statement layout.
#include "back_harness.h"

namespace {

using harness::N;

// Checks how HXC::Ident spells the C name of an object, and with it the keyword lookup, the
// pattern writer Str1 and the block and statement layout. Objects are declared or built by hand,
// and Name returns the text written for one of them to T.c. The spelling depends on the object's
// mode, its level and its module, so each test sets up just those properties.
class Ident : public harness::Module {
protected:
  static std::string Name(HXT::Object obj) {
    return Emit(1, [obj] { HXC::Ident(obj); });
  }

  // A local variable of a procedure at level 1.
  static HXT::Object Local(const char *name) {
    // The scope's level is what makes the object local; at module level the name would get the T_
    // prefix instead. The object stays usable after its scope is closed.
    HXT::OpenScope(1, nullptr);
    HXT::Object obj = Declare(name, HXT::ModeVariable, HXT::inttyp);
    HXT::CloseScope();
    return obj;
  }
};

TEST_F(Ident, LocalNamesLikeKeywordsGetAnUnderscore) {
  // The match is exact and case-sensitive: a longer name such as continuex, or a capitalised one
  // such as Int, stays as it is.
  const std::pair<const char *, const char *> cases[] = {
      {"do", "do_"},
      {"int", "int_"},
      {"export", "export_"},
      {"fortran", "fortran_"},
      {"asm", "asm_"},
      {"continue", "continue_"},
      {"inline", "inline_"},
      {"restrict", "restrict_"},
      {"bool", "bool_"},
      {"true", "true_"},
      {"false", "false_"},
      {"typeof", "typeof_"},
      {"alignas", "alignas_"},
      {"nullptr", "nullptr_"},
      {"constexpr", "constexpr_"},
      {"thread_local", "thread_local_"},
      {"_Bool", "_Bool_"},
      {"integer", "integer"},
      {"continuex", "continuex"},
      {"Int", "Int"},
      {"x", "x"},
      {"Inline", "Inline"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Name(Local(c.first)), c.second) << c.first;
}

TEST_F(Ident, FieldsAndParametersFollowTheKeywordRule) {
  // Record enters its fields in a scope of level 0, yet they get no module prefix.
  HXT::Struct rec = Record({{"bool", HXT::booltyp}, {"volatile", HXT::inttyp}});
  EXPECT_EQ(Name(rec->link), "bool_");
  EXPECT_EQ(Name(rec->link->link), "volatile_");
  HXT::OpenScope(1, nullptr);
  HXT::Object par = Declare("static", HXT::ModeReferenceParam, HXT::inttyp);
  HXT::CloseScope();
  EXPECT_EQ(Name(par), "static_");
}

TEST_F(Ident, ModuleLevelNamesArePrefixed) {
  // With the prefix the name can no longer clash with the C keyword, so no underscore follows.
  EXPECT_EQ(Name(Declare("int", HXT::ModeVariable, HXT::inttyp)), "T_int");
  EXPECT_EQ(Name(Declare("P", HXT::ModeGlobalProcedure, HXT::notyp)), "T_P");
  HXT::Struct rec = Named("R", Record({}));
  HXT::Object recv = HXT::NewObj();
  recv->typ = rec;
  HXT::Object method = HXT::NewObj();
  method->mode = HXT::ModeMethod;
  method->name = N("m");
  // The link of a method leads to its receiver, whose record type supplies the R in T_R_m.
  method->link = recv;
  EXPECT_EQ(Name(method), "T_R_m");
}

TEST_F(Ident, PredeclaredTypes) {
  EXPECT_EQ(Name(HXT::sysptrtyp->strobj), "SYSTEM_PTR");
  EXPECT_EQ(Name(HXT::bytetyp->strobj), "SYSTEM_BYTE");
  EXPECT_EQ(Name(HXT::inttyp->strobj), "INTEGER");
  EXPECT_EQ(Name(HXT::lrltyp->strobj), "LONGREAL");
  if (!version::classic) {
    EXPECT_EQ(Name(HXT::int64typ->strobj), "SYSTEM_INT64");
  }
}

TEST_F(Ident, ImportedNamesMarkTheirModuleOnlyInTheHeader) {
  HXT::Object mod = HXT::NewObj();
  mod->mode = HXT::ModeScopeHead;
  mod->name = N("Files0");
  HXT::GlbMod[1] = mod;
  HXT::nofGmod = 2;
  HXT::Object imported = HXT::NewObj();
  imported->mode = HXT::ModeVariable;
  // A negative level refers to an imported module: -1 selects GlbMod[1], the entry filled in
  // above.
  imported->mnolev = -1;
  imported->name = N("File");
  EXPECT_EQ(Name(imported), "Files0_File");
  EXPECT_EQ(mod->vis, HXT::VisNotExported);
  // Channel 0 is the header. Writing the same name there sets the module's mark, which the write
  // to T.c before it left alone; the text itself is not needed.
  Emit(0, [imported] { HXC::Ident(imported); });
  EXPECT_EQ(mod->vis, HXT::VisExported);
}

TEST_F(Ident, KeywordHash) {
  EXPECT_EQ(HXC::PerfectHash(N("int").data()), 26);
  EXPECT_EQ(HXC::PerfectHash(N("").data()), 0);
  EXPECT_LT(HXC::PerfectHash(N("zzzzzzzzzz").data()), 105);
  // Every keyword is found, even where two share a hash value.
  for (const char *kw : HXC::keytab)
    EXPECT_TRUE(HXC::IsKeyword(N(kw).data())) << kw;
}

TEST_F(Ident, PatternsAndBlocks) {
  EXPECT_EQ(Emit(1, [] { HXC::Str1("__HALT(#)", -1); }), "__HALT(-1)");
  // Every # in the pattern is replaced by the same number.
  EXPECT_EQ(Emit(1, [] { HXC::Str1("a#b#", 12); }), "a12b12");
  EXPECT_EQ(Emit(1, [] { HXC::Str1("plain", 3); }), "plain");
  // BegBlk writes its brace without indentation, BegStat indents to the current depth of two, and
  // EndBlk steps back one level before its brace. EndBlk0 leaves out the newline that EndBlk adds.
  EXPECT_EQ(Emit(1,
                 [] {
                   HXC::BegBlk();
                   HXC::BegBlk();
                   HXC::BegStat();
                   HXM::WriteString("x");
                   HXC::EndStat();
                   HXC::EndBlk();
                   HXC::EndBlk0();
                 }),
            "{\n{\n\t\tx;\n\t}\n}");
  // Each block opened has been closed, so the indentation is back at zero.
  EXPECT_EQ(HXC::indentLevel, 0);
}

} // namespace
