// C declarators, base parts and typedefs in dependency order, with the cycles C cannot declare.
#include "back_harness.h"

namespace {

using harness::N;

class Declarators : public harness::Module {
protected:
  // Structures declared in the source have a text position.
  Declarators() { HXM::errpos = 1; }

  // A local of type typ at level 1, declared as the body declares it.
  static std::string Declaration(const char *name, HXT::Struct typ) {
    HXT::OpenScope(1, nullptr);
    HXT::Object obj = Declare(name, HXT::ModeVariable, typ);
    HXT::CloseScope();
    return Emit(1, [obj] {
      HXC::DeclareBase(obj);
      HXM::Write(' ');
      HXC::DeclareObj(obj, false);
    });
  }

  static HXT::Struct Procedure(HXT::Struct result, HXT::Struct par) {
    HXT::Struct p = HXT::NewStr(HXT::FormProcedure, HXT::CompositionBasic);
    p->BaseTyp = result;
    HXT::OpenScope(1, nullptr);
    p->link = Declare("x", HXT::ModeVariable, par);
    HXT::CloseScope();
    return p;
  }

  static std::string TypeDefs() {
    return Emit(1, [] { HXC::TypeDefs(HXT::topScope->right); });
  }
};

TEST_F(Declarators, Forms) {
  HXT::Struct t = Named("T", Record({}));
  t->strobj->linkadr = HXC::typeEmittedBody;
  EXPECT_EQ(Declaration("a", Array(10, Pointer(t))), "T_T *a[10]");
  EXPECT_EQ(Declaration("p", Pointer(Array(10, HXT::chartyp))), "CHAR (*p)[10]");
  EXPECT_EQ(Declaration("m", Array(2, Array(3, HXT::inttyp))), "INTEGER m[2][3]");
  EXPECT_EQ(Declaration("v", Procedure(HXT::booltyp, HXT::inttyp)), "BOOLEAN (*v)(INTEGER)");
  EXPECT_EQ(Declaration("w", Procedure(HXT::notyp, HXT::chartyp)), "void (*w)(CHAR)");
  EXPECT_EQ(Declaration("q", Pointer(OpenArray(OpenArray(HXT::chartyp)))),
            "struct {\n\tLONGINT len[2];\n\tCHAR data[1];\n} *q");
  // The struct holds the fixed dimensions below the open one: the declarator ends at the star.
  EXPECT_EQ(Declaration("r", Pointer(OpenArray(Array(3, HXT::chartyp)))),
            "struct {\n\tLONGINT len[1];\n\tCHAR data[1][3];\n} *r");
}

TEST_F(Declarators, ProcedureTypesInKAndR) {
  HXM::opt &= ~(1u << HXM::OptAnsiC);
  EXPECT_EQ(Declaration("v", Procedure(HXT::booltyp, HXT::inttyp)), "BOOLEAN (*v)()");
  HXM::opt |= 1u << HXM::OptAnsiC;
}

TEST_F(Declarators, RecordTypedefs) {
  HXT::Struct b = Named("B", Record({{"i", HXT::inttyp}}), HXT::VisExported);
  Named("R", Record({{"c", HXT::chartyp}}, b), HXT::VisExported);
  HXV::AdrAndSize(HXT::topScope);
  EXPECT_EQ(TypeDefs(), "typedef\n\tstruct T_B {\n\t\tINTEGER i;\n\t} T_B;\n\n"
                        "typedef\n\tstruct T_R { /* T_B */\n\t\tINTEGER i;\n\t\tCHAR c;\n"
                        "\t} T_R;\n\n");
  EXPECT_TRUE(HXM::noerr);
}

TEST_F(Declarators, RecordsReferringToEachOtherThroughPointers) {
  HXT::Struct r1 = Record({{"p", nullptr}});
  HXT::Struct r2 = Record({{"p", nullptr}});
  HXT::Struct p1 = Named("P1", Pointer(r1));
  HXT::Struct p2 = Named("P2", Pointer(r2));
  Named("R1", r1);
  Named("R2", r2);
  r1->link->typ = p2;
  r2->link->typ = p1;
  HXV::AdrAndSize(HXT::topScope);
  EXPECT_EQ(TypeDefs(), "typedef\n\tstruct T_R1 *T_P1;\n\n"
                        "typedef\n\tstruct T_R2 *T_P2;\n\n"
                        "typedef\n\tstruct T_R1 {\n\t\tT_P2 p;\n\t} T_R1;\n\n"
                        "typedef\n\tstruct T_R2 {\n\t\tT_P1 p;\n\t} T_R2;\n\n");
  EXPECT_TRUE(HXM::noerr);
}

TEST_F(Declarators, CyclesThatCCannotDeclareAreRefused) {
  // R = RECORD r: R END, and P = POINTER TO ARRAY 10 OF P: each is reported once, and the
  // writer ends. The allocation pass would not end on R, which the parser refuses.
  HXT::Struct r = Named("R", Record({{"r", nullptr}}));
  r->link->typ = r;
  r->txtpos = 10;
  HXT::Struct p = Named("P", Pointer(nullptr));
  p->BaseTyp = Array(10, p);
  p->txtpos = 20;
  HXT::Struct q = Named("Q", Pointer(nullptr));
  HXT::Struct s = Named("S", Record({{"q", q}}));
  q->BaseTyp = Array(10, s);
  harness::Stdout quiet;
  TypeDefs();
  EXPECT_FALSE(HXM::noerr);
}

} // namespace
