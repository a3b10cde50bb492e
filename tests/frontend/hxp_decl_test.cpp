// The parser's declarations and types: the recursion ban, arrays, records and their system
// flags and extension levels, pointers and forward bases, and formal parameters.
#include "hxp_harness.h"

namespace {

using namespace hxp;

// The text is borrowed, not owned, so a string built at run time must outlive the Check call that
// receives its c_str().
struct Case {
  const char *decls;
  std::vector<int> errors; // the diagnostics shown
};

// Check compares complete error lists, so a single number in a row also requires that the parser
// recover without follow-up errors. After it returns, Obj can look into the module parsed last.
class Declarations : public Parser {
protected:
  void Check(const std::vector<Case> &cases) {
    for (const Case &c : cases)
      EXPECT_EQ(Errors(std::string("MODULE M; IMPORT SYSTEM; ") + c.decls + " END M."), c.errors)
          << c.decls << text;
  }

  Struct TypeOf(const char *decls, const char *name) {
    Parse(std::string("MODULE M; ") + decls + " END M.");
    // GoogleTest's fatal checks work only in functions returning void, so this one merely records
    // the failure and the lookup below still runs.
    EXPECT_TRUE(HXM::noerr) << text;
    return Obj(name)->typ;
  }
};

// A type may not contain itself as a base, field or element, however deep, since its size would
// have no end. A pointer or a procedure type breaks the cycle. Other uses of a name declared later
// are simply undeclared, which gives 0.
TEST_F(Declarations, RecursionBan) {
  Check({
      {"TYPE T = T;", {58}},
      {"TYPE T = RECORD (T) END;", {58}},
      {"TYPE T = RECORD f: T END;", {58}},
      {"TYPE T = RECORD f: RECORD g: ARRAY 3 OF T END END;", {58}},
      {"TYPE T = ARRAY 4 OF T;", {58}},
      {"TYPE T = POINTER TO RECORD next: T END;", {}},
      {"TYPE T = PROCEDURE (t: T);", {}},
      {"TYPE T = RECORD p: POINTER TO ARRAY 3 OF T END;", {}},
      {"TYPE U = V; V = INTEGER;", {0}},
  });
}

// Open arrays are refused with 88 as variables, fields or elements of a fixed array. Empty
// declarations between semicolons in a record are accepted, and an extension may not redeclare a
// field of its base. Export marks inside a procedure give 47.
TEST_F(Declarations, TypeErrors) {
  Check({
      {"TYPE T = 5;", {12}},
      {"TYPE T = ) INTEGER;", {12}},
      {"TYPE T = INTEGER INTEGER;", {15}},
      {"VAR i: INTEGER; TYPE T = i;", {52}},
      {"TYPE T = ARRAY 3 CHAR;", {35}},
      {"TYPE T = ARRAY 'a' OF CHAR;", {51}},
      {"TYPE T = ARRAY 0 OF CHAR;", {63}},
      {"TYPE T = ARRAY -1 OF CHAR;", {63}},
      {"TYPE T = ARRAY 4 OF ARRAY OF CHAR;", {88}},
      {"VAR a: ARRAY OF CHAR;", {88}},
      {"TYPE R = RECORD f: ARRAY OF CHAR END;", {88}},
      {"VAR i: INTEGER; TYPE T = ARRAY i OF CHAR;", {50}},
      {"TYPE T = POINTER TO INTEGER;", {57}},
      {"TYPE R = RECORD END; T = POINTER R;", {28}},
      {"TYPE R = RECORD END; T = POINTER TO POINTER TO R;", {57}},
      {"CONST c = 1; TYPE T = POINTER TO c;", {52}},
      {"TYPE R = RECORD (INTEGER) END;", {52}},
      {"TYPE R = RECORD () END;", {38}},
      {"TYPE R = RECORD f END;", {20}},
      {"TYPE R = RECORD f INTEGER END;", {19}},
      {"TYPE R = RECORD f g: INTEGER END;", {19}},
      {"TYPE R = RECORD f, g: INTEGER h: INTEGER END;", {15}},
      {"TYPE R = RECORD f: INTEGER; ; g: INTEGER; END;", {}},
      {"TYPE R = RECORD f: INTEGER", {15}},
      {"TYPE R = RECORD f: INTEGER | END;", {41}},
      {"TYPE R = RECORD f: INTEGER END; S = RECORD (R) f: CHAR END;", {1}},
      {"TYPE R = RECORD f, f: INTEGER END;", {1}},
      {"PROCEDURE P; VAR x*: INTEGER; END P;", {47}},
      {"PROCEDURE P; TYPE T- = INTEGER; END P;", {47}},
  });
}

TEST_F(Declarations, Arrays) {
  const Struct a = TypeOf("TYPE A = ARRAY 2, 3 OF CHAR;", "A");
  EXPECT_EQ(a->comp, HXT::CompositionFixedArray);
  // Several lengths nest from the outside in: the outer array has 2 elements, each an array of 3
  // characters.
  EXPECT_EQ(a->n, 2);
  EXPECT_EQ(a->BaseTyp->n, 3);
  EXPECT_EQ(a->BaseTyp->BaseTyp, HXT::chartyp);
  const Struct o = TypeOf("TYPE O = ARRAY OF ARRAY OF CHAR;", "O");
  EXPECT_EQ(o->comp, HXT::CompositionOpenArray);
  // For an open array n is not a length but the number of open dimensions below it: 1 for the
  // outer and 0 for the inner one.
  EXPECT_EQ(o->n, 1);
  EXPECT_EQ(o->BaseTyp->n, 0);
  Parse("MODULE M; VAR a: ARRAY 0 OF CHAR; END M.");
  // A length of 0 is reported and then replaced by 1, so the type remains usable.
  EXPECT_EQ(Obj("a")->typ->n, 1);
}

TEST_F(Declarations, SystemFlags) {
  Check({
      {"TYPE R = RECORD [1] END; A = ARRAY [1] 4 OF CHAR; P = POINTER [1] TO R;", {}},
      {"TYPE R = RECORD [2] END;", {220}},
      {"TYPE R = RECORD [1.5] END;", {51}},
      {"TYPE R = RECORD [1 END;", {23}},
  });
  // Z writes the flag 0 explicitly, which differs from S writing none: only the latter takes over
  // the 1 of R.
  const char *decls = "TYPE R = RECORD [1] END; S = RECORD (R) END; Z = RECORD [0] (R) END; "
                      "N = RECORD END; E = RECORD (N) END; A = ARRAY 4 OF CHAR;";
  Parse(std::string("MODULE M; ") + decls + " END M.");
  EXPECT_EQ(Obj("R")->typ->sysflag, 1);
  EXPECT_EQ(Obj("S")->typ->sysflag, 1); // inherited
  EXPECT_EQ(Obj("Z")->typ->sysflag, 0); // overridden
  // Without a flag and without a base a record has no flag at all.
  EXPECT_EQ(Obj("N")->typ->sysflag, 0);
  EXPECT_EQ(Obj("E")->typ->sysflag, 0);
  EXPECT_EQ(Obj("A")->typ->sysflag, 0);
}

// R0 is at level 0, so fifteen extensions lead to R15 at level 15, and one more is refused with
// 233.
TEST_F(Declarations, ExtensionLevelAtMostFifteen) {
  std::string decls = "TYPE R0 = RECORD END;";
  for (int k = 1; k <= 15; ++k)
    decls += " R" + std::to_string(k) + " = RECORD (R" + std::to_string(k - 1) + ") END;";
  Check({{decls.c_str(), {}}});
  // This must come before the next Check, which parses another module.
  EXPECT_EQ(Obj("R15")->typ->extlev, 15);
  const std::string deeper = decls + " R16 = RECORD (R15) END;";
  Check({{deeper.c_str(), {233}}});
}

// Only a pointer type declared directly under its own name may refer to a base that follows;
// inside a variable or a field the name counts as undeclared. A forward base never declared, or
// one that is neither record nor array, gives 128.
TEST_F(Declarations, ForwardPointers) {
  Check({
      {"TYPE P = POINTER TO Later; Later = RECORD END;", {}},
      {"TYPE P = POINTER TO Later; Later = ARRAY 3 OF CHAR;", {}},
      {"VAR p: POINTER TO Undeclared;", {0}},
      {"TYPE P = POINTER TO Q;", {128}},
      {"TYPE P = POINTER TO Q; Q = INTEGER;", {128}},
      {"TYPE R = RECORD p: POINTER TO Later END; Later = RECORD END;", {0}},
  });
  Parse("MODULE M; TYPE P = POINTER TO Later; Later = RECORD END; END M.");
  // The pointer must hold the very same type node as the declaration, not an equal one.
  EXPECT_EQ(Obj("P")->typ->BaseTyp, Obj("Later")->typ);
  // Once the base is found, the object left in the pointer's link has an empty name.
  EXPECT_EQ(Obj("P")->typ->link->name[0], 0);
  std::string many = "TYPE";
  // P0 to P63 make 64 pointers waiting for Q at once, which is still accepted.
  for (int k = 0; k < 64; ++k)
    many += " P" + std::to_string(k) + " = POINTER TO Q;";
  many += " Q = RECORD END;";
  Check({{many.c_str(), {}}});
  // The last 16 characters are the text " Q = RECORD END;". They are cut off so that a 65th
  // pointer can be put in before Q is declared; a change to that text must change the 16 too.
  const std::string tooMany =
      many.substr(0, many.size() - 16) + " P64 = POINTER TO Q; " + " Q = RECORD END;";
  const std::vector<int> errors = Errors("MODULE M; " + tooMany + " END M.");
  ASSERT_FALSE(errors.empty()) << text;
  // Only the first error is fixed here, since others may follow it, so Errors is called directly
  // instead of Check.
  EXPECT_EQ(errors[0], 224);
}

TEST_F(Declarations, FormalParameters) {
  Check({
      {"PROCEDURE P(a VAR b: INTEGER); END P;", {19}},
      {"PROCEDURE P(a: INTEGER; VAR b: CHAR c: INTEGER); END P;", {15}},
      {"PROCEDURE P(a, : INTEGER); END P;", {38}},
      {"PROCEDURE P(a; b: INTEGER); END P;", {20}},
      {"PROCEDURE P(a: INTEGER END P;", {22}},
      {"TYPE R = RECORD END; PROCEDURE P(): R; END P;", {54}},
      {"PROCEDURE P(): ARRAY 3 OF CHAR; END P;", {38}},
      {"VAR i: INTEGER; PROCEDURE P(): i; END P;", {52}},
      {"PROCEDURE P(VAR a: ARRAY OF CHAR; b: ARRAY OF ARRAY OF INTEGER); END P;", {}},
  });
  // After the missing separator both names still become parameters of type INTEGER. The stray VAR
  // has no effect: b is an ordinary value parameter like a.
  Parse("MODULE M; PROCEDURE P(a VAR b: INTEGER); END P; END M.");
  const Object a = Obj("P")->link;
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->link, nullptr);
  EXPECT_EQ(a->mode, HXT::ModeVariable);
  EXPECT_EQ(a->link->mode, HXT::ModeVariable);
  EXPECT_EQ(a->typ, HXT::inttyp);
  EXPECT_EQ(a->link->typ, HXT::inttyp);
  Parse("MODULE M; TYPE F = PROCEDURE (VAR x: CHAR): INTEGER; G = PROCEDURE; END M.");
  const Struct f = Obj("F")->typ;
  EXPECT_EQ(f->form, HXT::FormProcedure);
  // A procedure type keeps its result type in BaseTyp and its parameters in link; without a result
  // BaseTyp is notyp, as G shows.
  EXPECT_EQ(f->BaseTyp, HXT::inttyp);
  EXPECT_EQ(f->link->mode, HXT::ModeReferenceParam);
  EXPECT_EQ(Obj("G")->typ->BaseTyp, HXT::notyp);
  EXPECT_EQ(Obj("G")->typ->link, nullptr);
}

TEST_F(Declarations, RecordFieldsInOrder) {
  const Struct r =
      TypeOf("TYPE B = RECORD a: INTEGER END; R = RECORD (B) m*, c-: CHAR; b: SET END;", "R");
  // The chain holds only the fields R itself declares, in source order, so it starts at m and not
  // at the inherited a.
  Object f = r->link;
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Name(f->name), "m");
  EXPECT_EQ(f->vis, HXT::VisExported);
  EXPECT_EQ(Name(f->link->name), "c");
  EXPECT_EQ(f->link->vis, HXT::VisReadOnly);
  EXPECT_EQ(Name(f->link->link->name), "b");
  EXPECT_EQ(f->link->link->typ, HXT::settyp);
  EXPECT_EQ(f->link->typ, HXT::chartyp);
  EXPECT_EQ(r->extlev, 1);
  Object found;
  HXT::FindField(harness::N("a"), r, found);
  // The inherited field is absent from the chain above, so finding it shows that the search goes
  // on into the base type.
  EXPECT_NE(found, nullptr);
}

} // namespace
