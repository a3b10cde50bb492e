// The parser's expressions: precedence, signs, factors, selectors, actual parameters and
// calls of standard procedures, with the errors of each.
#include "hxp_harness.h"

namespace {

using namespace hxp;

// Calls need real targets: F is bound to T and so is called through t, and G takes two parameters.
// pa and p are pointers to an array and a record, which lets the selectors show the implied
// dereference.
const char *const decls =
    "TYPE R = RECORD f: INTEGER END; P = POINTER TO R; T = POINTER TO TD; TD = RECORD END; "
    "VAR i, j, k: INTEGER; b: BOOLEAN; p: P; t: T; a: ARRAY 4, 5 OF INTEGER; "
    "pa: POINTER TO ARRAY 4 OF INTEGER; set: SET; "
    "PROCEDURE (t: T) F(): INTEGER; BEGIN RETURN 0 END F; "
    "PROCEDURE G(x, y: INTEGER): INTEGER; BEGIN RETURN x END G;";

// Each case is a statement rather than a bare expression, so errors noticed only after the
// expression, such as a missing bracket, are covered as well.
class Expressions : public Parser {
protected:
  void Check(const std::vector<StatsCase> &cases) { CheckBodies(decls, cases); }
};

// A leading sign covers the whole first term, so -i * j is -(i * j). a[1, 2] and a[1][2] give the
// same tree, p.f gains a dereference, and the receiver t is passed as an argument of F.
TEST_F(Expressions, Precedence) {
  const struct {
    const char *expr, *tree;
  } cases[] = {
      {"-i * j", "(- (* i j):INTEGER):INTEGER"},
      {"i - j * k", "(- i (* j k):INTEGER):INTEGER"},
      {"i - j - k", "(- (- i j):INTEGER k):INTEGER"},
      {"i + j = k", "(= (+ i j):INTEGER k):BOOLEAN"},
      {"~b & b OR b", "(OR (& (~ b):BOOLEAN b):BOOLEAN b):BOOLEAN"},
      {"i - (-j)", "(- i (- j):INTEGER):INTEGER"},
      {"i IN set + {1}", "(IN i (+ set {1}):SET):BOOLEAN"},
      {"p.f + pa[1] + a[1, 2] + a[1][2]",
       "(+ (+ (+ p^.f pa^[1:SHORTINT]):INTEGER a[1:SHORTINT][2:SHORTINT]):INTEGER "
       "a[1:SHORTINT][2:SHORTINT]):INTEGER"},
      {"G(i, 2)", "(CALL G i 2:INTEGER):INTEGER"},
      {"t.F()", "(CALL F t):INTEGER"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(Dump(Expr(decls, c.expr)), c.tree) << c.expr;
    EXPECT_TRUE(diags.empty()) << c.expr << text;
  }
  // At most one relation: the second is left to the caller.
  EXPECT_EQ(Dump(Expr(decls, "i < j < k")), "(< i j):BOOLEAN");
  // The second relation must still be the current symbol, which shows that the parser stopped in
  // front of it and did not consume it.
  EXPECT_EQ(HXP::sym, HXS::TokenLess);
}

// A sign is accepted only at the start of a simple expression, so j - -k gives 13 where i - (-j)
// is fine. A function named without its parentheses gives 30, and a guard or IS test naming
// something other than a type gives 52.
TEST_F(Expressions, Errors) {
  Check({
      {"i := j - -k", {13}},   {"i := [j + 1)", {30}},    {"i := (j + 1", {22}},
      {"a[1 := 2", {23}},      {"set := {1, 2", {24}},    {"set := {1 2}", {19}},
      {"i := G(1 2)", {19}},   {"i := G(1, 2, 3)", {64}}, {"i := G(1)", {65}},
      {"i := ABS(j k)", {19}}, {"i := ABS", {30}},        {"i := t.F", {30}},
      {"i := p.", {38}},       {"b := p IS 5", {38}},     {"b := p IS i", {52}},
      {"p := p(i)", {52}},     {"p := p(5)", {38}},       {"i := i.f", {53}},
      {"i := )", {13}},
  });
}

TEST_F(Expressions, FactorsOfEveryKind) {
  EXPECT_EQ(Dump(Expr(decls, "'x'")), "120:CHAR");
  EXPECT_EQ(Dump(Expr(decls, "\"xy\"")), "\"xy\"");
  EXPECT_EQ(Dump(Expr(decls, "1.5")), "1.5:REAL");
  EXPECT_EQ(Dump(Expr(decls, "1.5D0")), "1.5:LONGREAL");
  EXPECT_EQ(Dump(Expr(decls, "NIL")), "NIL");
  EXPECT_EQ(Dump(Expr(decls, "0FFX")), "255:CHAR");
  EXPECT_EQ(Dump(Expr(decls, "G")), "G"); // a procedure value
  // A symbol that cannot begin a factor still yields a node, a constant of undefined type, so the
  // caller has something to work on after the error.
  const Node x = Expr(decls, ")");
  EXPECT_EQ(x->class_, HXT::NodeConstant);
  EXPECT_EQ(x->typ, HXT::undftyp);
}

} // namespace
