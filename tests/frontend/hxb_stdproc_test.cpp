// The standard procedures and functions and those of SYSTEM: argument checks, folding, and
// the node shapes that the back end translates.
#include "hxp_harness.h"

namespace {

using namespace hxp;

// An empty tree string is not the same as a null one: it demands that the dump be empty, as for
// ASSERT(TRUE), which leaves no statement.
struct Case {
  const char *text;
  const char *tree; // nullptr: a repaired tree, not examined
  std::vector<int> errors;
};

// Functions and Procedures differ only in how Check parses the text and dumps the result. The
// error lists and repaired trees are part of what is tested, so a change in recovery shows up here
// as well.
class StandardProcedures : public Parser {
protected:
  void SetUp() override {
    if (version::classic)
      GTEST_SKIP() << "the cases use the SYSTEM integer types of the full variant";
  }

  // Function calls are parsed as expressions, proper procedures as statements.
  void Functions(const std::vector<Case> &cases) { Check(cases, true); }
  void Procedures(const std::vector<Case> &cases) { Check(cases, false); }

  // q points to an array with two open dimensions and so needs two lengths in NEW, while r points
  // to a record and takes none; a35 gives LEN two fixed dimensions.
  const std::string decls =
      "VAR s: SHORTINT; i, j: INTEGER; l, l2: LONGINT; ch: CHAR; b: BOOLEAN; set: SET; "
      "x: REAL; y: LONGREAL; a, a2: ARRAY 10 OF CHAR; a35: ARRAY 3, 5 OF CHAR; "
      "q: POINTER TO ARRAY OF ARRAY OF CHAR; r: POINTER TO RECORD END; "
      "i8: SYSTEM.INT8; i16: SYSTEM.INT16; i32: SYSTEM.INT32; i64: SYSTEM.INT64;";

private:
  void Check(const std::vector<Case> &cases, bool functions) {
    for (const Case &c : cases) {
      const Node x = functions ? Expr(decls, c.text) : Stats(decls, c.text);
      // The guard has to stay: comparing a std::string with a null character pointer is undefined.
      if (c.tree != nullptr) {
        EXPECT_EQ(functions ? Dump(x) : DumpAll(x), c.tree) << c.text;
      }
      // The errors are compared even where the tree is not. Here c.text is the source of the case
      // and the bare text is the fixture's own output, printed to explain a failure.
      EXPECT_EQ(Numbers(), c.errors) << c.text << "\n" << text;
    }
  }
};

// HALT refuses 256 and -1 with 218 and a variable with 69. A constant condition is decided at
// once: TRUE leaves nothing, FALSE becomes a bare trap with error 99, using number 0 if none was
// given. If the number is bad, what remains is the condition already negated.
TEST_F(StandardProcedures, HaltAndAssert) {
  Procedures({
      {"HALT(3)", "(TRAP 3:SHORTINT)", {}},
      {"HALT(256)", nullptr, {218}},
      {"HALT(-1)", nullptr, {218}},
      {"HALT(i)", nullptr, {69}},
      {"ASSERT(TRUE)", "", {}},
      {"ASSERT(FALSE)", "(TRAP 0:SHORTINT)", {99}},
      {"ASSERT(FALSE, 7)", "(TRAP 7:SHORTINT)", {99}},
      {"ASSERT(b, 300)", "(~ b):BOOLEAN", {218}},
      {"ASSERT(b, i)", "(~ b):BOOLEAN", {69}},
      {"ASSERT(5)", "", {120}},
      {"ASSERT()", "ASSERT", {65}},
  });
}

TEST_F(StandardProcedures, AssertShape) {
  const Node x = Stats(decls, "ASSERT(i > 0, 7)");
  // The fatal form of the check stops the test before the children of a node of another class are
  // followed.
  ASSERT_EQ(x->class_, HXT::NodeIf);
  EXPECT_EQ(x->subcl, HXT::IfAssert);
  // An assertion has no ELSE part.
  EXPECT_EQ(x->right, nullptr);
  const Node branch = x->left;
  EXPECT_EQ(branch->class_, HXT::NodeIfBranch);
  EXPECT_EQ(branch->link, nullptr);
  // The condition is stored negated, so the branch with the trap is taken when i > 0 does not
  // hold.
  EXPECT_EQ(Dump(branch->left), "(~ (> i 0:INTEGER):BOOLEAN):BOOLEAN");
  const Node trap = branch->right;
  EXPECT_EQ(trap->class_, HXT::NodeTrap);
  // An explicit number hangs on both sides of the trap node, as one shared node.
  EXPECT_EQ(trap->left, trap->right);
  EXPECT_EQ(trap->right->conval->intval, 7);
  EXPECT_NE(trap->conval, nullptr);
  const Node one = Stats(decls, "ASSERT(b)");
  // Without a number the left side is empty and only the right side carries the default 0, so the
  // left side tells whether a number was written.
  EXPECT_EQ(one->left->right->left, nullptr);
  EXPECT_EQ(one->left->right->right->conval->intval, 0);
}

// The count of lengths must match the open dimensions: too few give 65, any for a record give 64,
// and a constant length of 0 gives 63. The dump shows only the first length.
TEST_F(StandardProcedures, New) {
  Procedures({
      {"NEW(r)", "(NEW r NIL)", {}},
      {"NEW(q, 3, 4)", "(NEW q 3:SHORTINT)", {}},
      {"NEW(q)", "(NEW q NIL)", {65}},
      {"NEW(q, 3)", "(NEW q 3:SHORTINT)", {65}},
      {"NEW(q, 0, 4)", "(NEW q 0:SHORTINT)", {63}},
      {"NEW(q, 3, x)", "(NEW q 3:SHORTINT)", {111}},
      {"NEW(r, 10)", "(NEW r NIL)", {64}},
      {"NEW(i)", "(NEW i NIL)", {111}},
      {"NEW(5)", "(NEW 5:SHORTINT NIL)", {112}},
      {"SYSTEM.NEW(r, 16)", "(SYSNEW r 16:SHORTINT)", {}},
      {"SYSTEM.NEW(i, 16)", "(SYSNEW i 16:SHORTINT)", {111}},
      {"SYSTEM.NEW(r)", "r", {65}},
  });
  const Node x = Stats(decls, "NEW(q, 3, i)");
  // The second length is chained to the first through link, where the dump does not reach.
  EXPECT_EQ(Dump(x->right->link), "i");
  EXPECT_EQ(x->typ, HXT::notyp);
}

// With one argument the step is a constant 1 of the variable's own type. A constant step is
// converted to that type, so 300 for a SHORTINT reports 203 and becomes 1, but a variable step
// must already match: INC(l, i) is refused although INTEGER is the narrower type.
TEST_F(StandardProcedures, IncDecInclExcl) {
  Procedures({
      {"INC(i)", "(INC i 1:INTEGER)", {}},
      {"DEC(i8)", "(DEC i8 1:INT8)", {}},
      {"INC(i, 2)", "(INC i 2:INTEGER)", {}},
      {"INC(l, i)", "(INC l i)", {111}},
      {"INC(s, 300)", "(INC s 1:SHORTINT)", {203}},
      {"INC(s, j)", "(INC s j)", {111}},
      {"INC(i8, 300)", "(INC i8 1:INT8)", {203}},
      {"INC(ch)", "(INC ch 1:CHAR)", {111}},
      {"INC(5)", "(INC 5:SHORTINT 1:SHORTINT)", {112}},
      {"INC()", "INC", {65}},
      {"INCL(set, 3)", "(INCL set 3:SHORTINT)", {}},
      {"EXCL(set, i)", "(EXCL set i)", {}},
      {"INCL(set, 40)", "(INCL set 40:SHORTINT)", {202}},
      {"INCL(i, 3)", "(INCL i 3:SHORTINT)", {111}},
      {"INCL(set)", "set", {65}},
  });
}

// The destination is the left operand, which reverses the written order for COPY, GET and MOVE,
// while PUT keeps address then value. A constant address is converted to LONGINT, as in GET(100,
// i); an INTEGER variable as address is refused with 111.
TEST_F(StandardProcedures, CopyGetPutMove) {
  Procedures({
      {"COPY(a, a2)", "(COPY a2 a)", {}},
      {"COPY(\"x\", a2)", "(COPY a2 \"x\")", {}},
      {"COPY(a, 5)", "(COPY 5:SHORTINT a)", {112}},
      {"COPY(a, i)", "(COPY i a)", {111}},
      {"COPY(i, a)", "(COPY a i)", {111}},
      {"SYSTEM.GET(100, i)", "(GET i 100:LONGINT)", {}},
      {"SYSTEM.GET(i, j)", "(GET j i)", {111}},
      {"SYSTEM.GET(l, i8)", "(GET i8 l)", {111}},
      {"SYSTEM.GET(l, 5)", "(GET 5:SHORTINT l)", {112}},
      {"SYSTEM.PUT(l, 5)", "(PUT l 5:SHORTINT)", {}},
      {"SYSTEM.PUT(l, a)", "(PUT l a)", {111}},
      {"SYSTEM.GETREG(0, i)", "(GETREG i 0:SHORTINT)", {220}},
      {"SYSTEM.PUTREG(i, i)", "(PUTREG i i)", {69}},
      {"SYSTEM.MOVE(l, l2)", nullptr, {65}},
      {"SYSTEM.MOVE(l, l2, x)", nullptr, {111}},
  });
  const Node move = Stats(decls, "SYSTEM.MOVE(l, l2, 16)");
  EXPECT_EQ(Dump(move), "(MOVE l2 l)");
  // The third argument travels on the link of the source operand.
  EXPECT_EQ(Dump(move->right->link), "16:SHORTINT");
  // The destination must not stay chained to the arguments that followed it in the call.
  EXPECT_EQ(move->left->link, nullptr);
}

// Limits carry a type tied to the named type, so MIN(INTEGER) is an INTEGER and the limits of SET
// are too, whereas SIZE yields the smallest type that holds the number. MAX(SYSTEM.INT64) does not
// fit a 32-bit constant and is refused with 111.
TEST_F(StandardProcedures, MinMaxSize) {
  Functions({
      {"MIN(SET)", "0:INTEGER", {}},
      {"MAX(SET)", "31:INTEGER", {}},
      {"MIN(SYSTEM.INT8)", "-128:SHORTINT", {}},
      {"MAX(SYSTEM.INT32)", "2147483647:LONGINT", {}},
      {"MAX(SYSTEM.INT64)", "1:SHORTINT", {111}},
      {"MAX(CHAR)", "255:CHAR", {}},
      {"MIN(BOOLEAN)", "FALSE", {}},
      {"MIN(INTEGER)", "-32768:INTEGER", {}},
      {"MAX(LONGINT)", "2147483647:LONGINT", {}},
      {"MAX(REAL)", "3.4028234600000001e+38:REAL", {}},
      {"MAX(i)", "1:SHORTINT", {110}},
      {"SIZE(INTEGER)", "2:SHORTINT", {}},
      {"SIZE(SYSTEM.INT64)", "8:SHORTINT", {}},
      {"SIZE(i)", "1:SHORTINT", {110}},
      {"MAX()", "MAX", {65}},
  });
}

// Dimensions count from 0, so a35 has only 0 and 1, with lengths 3 and 5. Indexing moves the
// dimension on: LEN(q[i]) asks for dimension 1 of q^ and the index disappears, and a35[2] has
// length 5. Fixed lengths fold; open ones leave a LEN node.
TEST_F(StandardProcedures, Len) {
  Functions({
      {"LEN(a)", "10:SHORTINT", {}},
      {"LEN(q^)", "(LEN q^ 0:SHORTINT):LONGINT", {}},
      {"LEN(q[i])", "(LEN q^ 1:SHORTINT):LONGINT", {}},
      {"LEN(q^, 1)", "(LEN q^ 1:SHORTINT):LONGINT", {}},
      {"LEN(a35, 1)", "5:SHORTINT", {}},
      {"LEN(a35[2])", "5:SHORTINT", {}},
      {"LEN(a35, 2)", "a35", {132}},
      {"LEN(a35, -1)", "a35", {132}},
      {"LEN(a35, 300)", "a35", {132}},
      {"LEN(a35, i)", "a35", {69}},
      {"LEN(i)", "i", {131}},
      {"LEN()", "LEN", {65}},
  });
}

// Shift counts of 31 are refused in both directions, and so is a left shift whose result would
// reach 2 to the power 31 in magnitude; the value is then 1 with error 208. Shifting -2147483648
// right by 30 gives -2. A variable operand is widened to LONGINT first, unlike the shift made from
// i * 8.
TEST_F(StandardProcedures, Ash) {
  Functions({
      {"ASH(1, 30)", "1073741824:LONGINT", {}},
      {"ASH(1, 31)", "1:LONGINT", {208}},
      {"ASH(1, -31)", "1:LONGINT", {208}},
      {"ASH(-8, -2)", "-2:LONGINT", {}},
      {"ASH(-1, -30)", "-1:LONGINT", {}},
      {"ASH(40000000H, 1)", "1:LONGINT", {208}},
      {"ASH(-40000000H, 1)", "1:LONGINT", {208}},
      {"ASH(-2147483647 - 1, 0)", "1:LONGINT", {208}},
      {"ASH(-2147483647 - 1, -31)", "1:LONGINT", {208}},
      {"ASH(-2147483647 - 1, -30)", "-2:LONGINT", {}},
      {"ASH(i, 3)", "(ASH (CONV i):LONGINT 3:SHORTINT):LONGINT", {}},
      {"ASH(x, 1)", "(ASH x 1:SHORTINT):LONGINT", {111}},
      {"ASH(1, x)", "1:LONGINT", {111}},
      {"ASH(1)", "1:LONGINT", {65}},
  });
}

// SHORT and LONG move one step along the chain of sizes, INT64 to INT32 for example, and report
// 111 at its ends; LONG of a CHAR goes straight to LONGINT. A surplus argument gives 64 but the
// first is still processed.
TEST_F(StandardProcedures, Conversions) {
  Functions({
      {"SHORT(i16)", "(CONV i16):INT8", {}},
      {"SHORT(i64)", "(CONV i64):INT32", {}},
      {"SHORT(y)", "(CONV y):REAL", {}},
      {"SHORT(l)", "(CONV l):INTEGER", {}},
      {"SHORT(s)", "s", {111}},
      {"LONG(ch)", "(CONV ch):LONGINT", {}},
      {"LONG(i8)", "(CONV i8):INT16", {}},
      {"LONG(i32)", "(CONV i32):INT64", {}},
      {"LONG(l)", "l", {111}},
      {"ORD(\"A\")", "65:INTEGER", {}},
      {"ORD(i)", "i", {111}},
      {"CHR(300)", "300:CHAR", {220}},
      {"CHR(x)", "x", {111}},
      {"ENTIER(2.5)", "2:LONGINT", {}},
      {"ENTIER(i)", "i", {111}},
      {"ABS(i, j)", "(ABS i):INTEGER", {64}},
      {"ABS()", "ABS", {65}},
      {"ODD(INTEGER)", "INTEGER", {126}},
  });
}

// A variable in place of the type in VAL reports 110, yet its type is still used for the result.
// Shifts and rotations keep the type of their first operand.
TEST_F(StandardProcedures, SystemFunctions) {
  Functions({
      {"SYSTEM.VAL(INTEGER, ch)", "(VAL ch):INTEGER", {}},
      {"SYSTEM.VAL(INTEGER, \"ab\")", "(VAL \"ab\"):INTEGER", {126}},
      {"SYSTEM.VAL(i, ch)", "(VAL ch):INTEGER", {110}},
      {"SYSTEM.LSH(i, 2)", "(LSH i 2:SHORTINT):INTEGER", {}},
      {"SYSTEM.ROT(set, i)", "(ROT set i):SET", {}},
      {"SYSTEM.ROT(x, 1)", "(ROT x 1:SHORTINT):REAL", {111}},
      {"SYSTEM.LSH(i)", "i", {65}},
      {"SYSTEM.BIT(l, 3)", "(BIT l 3:SHORTINT):BOOLEAN", {}},
      {"SYSTEM.BIT(100, 3)", "(BIT 100:LONGINT 3:SHORTINT):BOOLEAN", {}},
      {"SYSTEM.ADR(a)", "(ADR a):LONGINT", {}},
      {"SYSTEM.ADR()", "ADR", {65}},
  });
}

} // namespace
