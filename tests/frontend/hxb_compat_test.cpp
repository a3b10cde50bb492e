// Assignment compatibility, the widening of constants, the assignment node shapes, and
// procedures as values of procedure types.
#include "hxp_harness.h"

namespace {

using namespace hxp;

struct Case {
  const char *stats;
  std::vector<int> errors;
};

class Compat : public Parser {
protected:
  void SetUp() override {
    // Skipping here keeps the test body from running, so tests that use none of these types are
    // skipped as well.
    if (version::classic)
      GTEST_SKIP() << "the cases use the SYSTEM integer types of the full variant";
  }

  void Check(const std::vector<Case> &cases) {
    for (const Case &c : cases) {
      // Stats must come first, because Numbers and text report on the latest parse.
      Stats(decls, c.stats);
      EXPECT_EQ(Numbers(), c.errors) << c.stats << "\n" << text;
    }
  }

  std::string Tree(const char *stats) { return DumpAll(Stats(decls, stats)); }

  // Some types are alike but distinct on purpose: a4 and a5, and Pv and Pv2, have the same
  // structure without being the same type.
  const std::string decls =
      "TYPE R = RECORD END; R1 = RECORD (R) END; P = POINTER TO R; P1 = POINTER TO R1; "
      "Pv = PROCEDURE (x: INTEGER): INTEGER; Pv2 = PROCEDURE (x: INTEGER): INTEGER; "
      "VAR i: INTEGER; s: SHORTINT; l: LONGINT; x: REAL; y: LONGREAL; ch: CHAR; b: BOOLEAN; "
      "set: SET; by: SYSTEM.BYTE; pr: SYSTEM.PTR; p: P; p1: P1; r: R; r1: R1; "
      "i8: SYSTEM.INT8; i16: SYSTEM.INT16; i32: SYSTEM.INT32; i64: SYSTEM.INT64; "
      "a4: ARRAY 4 OF CHAR; a5: ARRAY 4 OF CHAR; ia: ARRAY 4 OF INTEGER; "
      "ap: POINTER TO RECORD END; pv: Pv; pv2: Pv2; "
      "pk: PROCEDURE(q: PROCEDURE(a: ARRAY OF CHAR)); "
      "PROCEDURE G(x: INTEGER): INTEGER; BEGIN RETURN x END G; "
      "PROCEDURE G2(x: INTEGER): LONGINT; BEGIN RETURN x END G2; "
      "PROCEDURE G3(VAR x: INTEGER): INTEGER; BEGIN RETURN x END G3; "
      "PROCEDURE G4(x, y: INTEGER): INTEGER; BEGIN RETURN x END G4; "
      "PROCEDURE -Code(x: INTEGER): INTEGER 1, 2; "
      "PROCEDURE K(q: PROCEDURE(a: ARRAY OF CHAR)); END K; "
      "PROCEDURE K2(q: PROCEDURE(VAR a: ARRAY OF CHAR)); END K2; "
      "PROCEDURE K3(q: PROCEDURE(a: ARRAY OF CHAR): INTEGER); END K3; ";
};

TEST_F(Compat, BasicTypes) {
  // Numbers widen from SHORTINT up to LONGREAL but never narrow. INTEGER does not take an INT16,
  // while LONGINT takes the three smaller SYSTEM integers and refuses INT64 at its usual size.
  Check({
      {"i := s; l := i; l := s; x := l; y := x; y := i", {}},
      {"s := i", {113}},
      {"i := l", {113}},
      {"x := y", {113}},
      {"ch := s", {113}},
      {"b := i", {113}},
      {"set := i", {113}},
      {"by := ch; by := s; by := by", {}},
      {"by := i", {113}},
      {"i := INTEGER", {126}},
      {"i := G", {126}},
      {"i := i16", {113}},
      {"l := i8; l := i16; l := i32", {}},
      {"l := i64", {113}},
  });
}

TEST_F(Compat, LongintTakesInt64WhenItHasEightBytes) {
  const HXM::INTEGER saved = HXM::LIntSize;
  HXM::LIntSize = 8;
  Stats(decls, "l := i64");
  // The size is global, so it is put back before the result is checked.
  HXM::LIntSize = saved;
  EXPECT_EQ(Numbers(), std::vector<int>{});
}

TEST_F(Compat, SystemIntegersTakeOnlyIntegersCharactersAndBooleansThatFit) {
  // The source may not be larger than the target: i has 2 bytes, so it fits i16 but gives 113 for
  // i8. CHAR, BOOLEAN and BYTE values fit even the smallest target.
  Check({
      {"i8 := b; i8 := ch; i8 := s; i8 := by; i8 := i8", {}},
      {"i16 := s; i16 := i; i16 := i8; i16 := ch", {}},
      {"i32 := l; i32 := i16; i64 := l; i64 := i32; i64 := i64", {}},
      {"i8 := i", {113}},
      {"i16 := i32", {113}},
      {"i32 := i64", {113}},
      {"i32 := x", {113}},
      {"i64 := y", {113}},
      {"i32 := set", {113}},
      {"i32 := p", {113}},
      {"i32 := NIL", {113}},
      {"i32 := \"ab\"", {113}},
      {"i64 := r", {113}},
      {"i32 := G", {126}},
  });
}

TEST_F(Compat, TraceWithOptionV) {
  HXM::Verbose = true;
  Stats(decls, "i8 := i");
  // Verbose is global too and must not stay on for later tests.
  HXM::Verbose = false;
  EXPECT_EQ(Numbers(), std::vector<int>{113});
  EXPECT_NE(text.find("\nPROCEDURE CheckAssign\ny.form = 5\nf = 16\ng = 5\nynode.typ.syze = 2\n"
                      "f of int8\n"),
            std::string::npos)
      << text;
}

TEST_F(Compat, PointersRecordsAndArrays) {
  // A string needs room for its closing zero: "abc" fills the 4 elements, while "abcd" would need
  // 5 and gives 114. Two array variables of equal shape but separate types give 113.
  Check({
      {"pr := p; pr := p1; p := p1; p := NIL; p := p", {}},
      {"p1 := p", {113}},
      {"p := pr", {113}},
      {"r := r1; r := r", {}},
      {"r1 := r", {113}},
      {"a4 := \"abc\"; a4 := \"a\"; a4 := \"\"", {}},
      {"a4 := \"abcd\"", {114}},
      {"a4 := a5", {113}},
      {"ia := \"ab\"", {113}},
  });
}

TEST_F(Compat, ProcedureValues) {
  // A procedure is compared with the type by structure, so G fits both Pv and Pv2, but two
  // variables must share one type. A different result gives 117, a different parameter kind 115
  // and a different parameter count 116; this also holds inside the parameter list of K2 and K3.
  Check({
      {"pv := G; pv2 := G; pv := NIL; pv := pv", {}},
      {"pv := pv2", {113}},
      {"pv := G2", {117}},
      {"pv := G3", {115}},
      {"pv := G4", {116}},
      {"pv := Code", {113}},
      {"pk := K", {}},
      {"pk := K2", {115}},
      {"pk := K3", {117}},
  });
  Stats(decls, "pv := G");
  // Use as a value must leave the declared mode of G alone.
  EXPECT_EQ(Obj("G")->mode, HXT::ModeGlobalProcedure);
}

TEST_F(Compat, NestedProcedureAsValueIsError73) {
  // Q is local to P, and a local procedure cannot be a value.
  EXPECT_EQ(Errors("MODULE M; TYPE Pv = PROCEDURE; VAR v: Pv; "
                   "PROCEDURE P; PROCEDURE Q; END Q; BEGIN v := Q END P; END M."),
            std::vector<int>{73});
}

TEST_F(Compat, ConstantsAreWidened) {
  // The constant itself takes the target's type, so no conversion node appears in the tree.
  EXPECT_EQ(Tree("x := 3"), "(:= x 3:REAL)");
  EXPECT_EQ(Tree("l := 5"), "(:= l 5:LONGINT)");
  EXPECT_EQ(Tree("y := 1.5"), "(:= y 1.5:LONGREAL)");
  EXPECT_EQ(Tree("i8 := 5"), "(:= i8 5:SHORTINT)"); // SYSTEM integer targets are not widened
}

TEST_F(Compat, AssignmentShapes) {
  // An empty string and 0X both become a single store of zero into element 0, but "a" is still
  // assigned as a string.
  EXPECT_EQ(Tree("a4 := \"\""), "(:= a4[0:SHORTINT] 0:CHAR)");
  EXPECT_EQ(Tree("a4 := 0X"), "(:= a4[0:SHORTINT] 0:CHAR)");
  EXPECT_EQ(Tree("a4 := \"a\""), "(:= a4 \"a\")");
  // Behind a pointer there may be an extension of the static type, so the target is wrapped in EQ
  // with the expected record type. A record variable such as r has a fixed type and needs no such
  // node, and neither does the unnamed record of ap.
  EXPECT_EQ(Tree("p^ := p1^"), "(:= (EQ p^):R p1^)");
  EXPECT_EQ(Tree("p(P1)^ := r1"), "(:= (EQ p^):R1 r1)");
  EXPECT_EQ(Tree("ap^ := ap^"), "(:= ap^ ap^)");
  EXPECT_EQ(Tree("r := r1"), "(:= r r1)");
  Stats(decls, "G := 1");
  EXPECT_EQ(Numbers(), std::vector<int>{56});
}

} // namespace
