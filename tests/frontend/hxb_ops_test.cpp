// Operators: the node shapes of shifts, masks and neutral operands, the type rules of every
// operator with their errors, set constructors and membership.
#include "hxp_harness.h"

namespace {

using namespace hxp;

// This fixture has no skip: its declarations use none of the sized SYSTEM integer types, so the
// tests run in both variants.
class Operators : public Parser {
protected:
  void Check(const std::vector<ExprCase> &cases) { CheckExprs(decls, cases); }

  // R1 extends R while S is unrelated to both; the pointer comparisons depend on this, as p and p1
  // are compatible and p and q are not.
  const std::string decls =
      "TYPE R = RECORD END; S = RECORD END; R1 = RECORD (R) END; "
      "P = POINTER TO R; Q = POINTER TO S; P1 = POINTER TO R1; "
      "A = POINTER TO ARRAY 4 OF CHAR; B = POINTER TO ARRAY 4 OF INTEGER; "
      "VAR i, j: INTEGER; b, c: BOOLEAN; ch: CHAR; s: ARRAY 10 OF CHAR; set: SET; x: REAL; "
      "p: P; q: Q; p1: P1; pa: A; pb: B; pr: SYSTEM.PTR; r: R;";
};

// A positive power of two on either side of a product becomes a shift, and DIV shifts the other
// way, which agrees with rounding down for negative values too. MOD 8 becomes a mask with -8,
// whose set bits are the ones absent from the result: -3 MOD 8 is 5. Negative constants such as -4
// keep the plain operation. 40000000H is 2 to the power 30, too large for INTEGER, so i is widened
// before the shift.
TEST_F(Operators, PowersOfTwoAndNeutralOperands) {
  // Neutral constants vanish and leave the other operand itself, but 0 - i must stay a
  // subtraction. With a variable on the left, a zero divisor reports 205 and the operation node is
  // still built.
  Check({
      {"i * 8", "(ASH i 3:SHORTINT):INTEGER", {}},
      {"8 * i", "(ASH i 3:SHORTINT):INTEGER", {}},
      {"i DIV 4", "(ASH i -2:SHORTINT):INTEGER", {}},
      {"i MOD 8", "(MASK i -8:INTEGER):INTEGER", {}},
      {"i MOD 1", "(MASK i -1:INTEGER):INTEGER", {}},
      {"i * 40000000H", "(ASH (CONV i):LONGINT 30:SHORTINT):LONGINT", {}},
      {"i * 6", "(* i 6:INTEGER):INTEGER", {}},
      {"i * (-4)", "(* i -4:INTEGER):INTEGER", {}},
      {"i DIV (-4)", "(DIV i -4:INTEGER):INTEGER", {}},
      {"i * 1", "i", {}},
      {"1 * i", "i", {}},
      {"i + 0", "i", {}},
      {"0 + i", "i", {}},
      {"i - 0", "i", {}},
      {"i DIV 1", "i", {}},
      {"i * 0", "0:INTEGER", {}},
      {"0 * i", "0:INTEGER", {}},
      {"0 - i", "(- 0:INTEGER i):INTEGER", {}},
      {"i DIV 0", "(DIV i 0:INTEGER):INTEGER", {205}},
      {"i MOD 0", "(MOD i 0:INTEGER):INTEGER", {205}},
      {"i / 0", "(/ (CONV i):REAL 0:REAL):REAL", {205}},
      {"x / 0.0", "(/ x 0:REAL):REAL", {205}},
  });
}

// The side of the constant matters: FALSE & b folds because b would not be evaluated, but b &
// FALSE keeps its node since b comes first. Wrong operand types either give back the left operand
// (94, 95, 98) or leave a node typed UNDEF (101 to 107).
TEST_F(Operators, Booleans) {
  Check({
      {"b & TRUE", "b", {}},
      {"TRUE & b", "b", {}},
      {"b OR FALSE", "b", {}},
      {"FALSE OR b", "b", {}},
      {"FALSE & b", "FALSE", {}},
      {"TRUE OR b", "TRUE", {}},
      {"b & FALSE", "(& b FALSE):BOOLEAN", {}},
      {"b OR TRUE", "(OR b TRUE):BOOLEAN", {}},
      {"~b", "(~ b):BOOLEAN", {}},
      {"~~TRUE", "TRUE", {}},
      {"b = c", "(= b c):BOOLEAN", {}},
      {"i & j", "i", {94}},
      {"i OR j", "i", {95}},
      {"~i", "i", {98}},
      {"b * c", "(* b c):UNDEF", {101}},
      {"b / c", "(/ b c):UNDEF", {102}},
      {"x DIV 2", "(DIV x 2:REAL):UNDEF", {103}},
      {"x MOD 2", "(MOD x 2:REAL):UNDEF", {104}},
      {"b + c", "(+ b c):UNDEF", {105}},
      {"b - c", "(- b c):UNDEF", {106}},
      {"r = r", "(= r r):UNDEF", {107}},
  });
}

// Comparing with the empty string turns into a test of the first element against 0X, on whichever
// side it stands. A one-character literal stays a string against the array s but becomes a CHAR
// against ch. CAP lowers the code by 32 without asking for a letter: 97 gives 65 and 49 gives 17.
TEST_F(Operators, StringsAndCharacters) {
  Check({
      {"s = \"\"", "(= s[0:SHORTINT] 0:CHAR):BOOLEAN", {}},
      {"\"\" # s", "(# 0:CHAR s[0:SHORTINT]):BOOLEAN", {}},
      {"s = \"a\"", "(= s \"a\"):BOOLEAN", {}},
      {"s < \"abc\"", "(< s \"abc\"):BOOLEAN", {}},
      {"ch = \"a\"", "(= ch 97:CHAR):BOOLEAN", {}},
      {"ch = \"ab\"", "(= ch \"ab\"):BOOLEAN", {100}},
      {"CAP(\"a\")", "65:CHAR", {}},
      {"CAP(\"1\")", "17:CHAR", {}},
      {"CAP(i)", "i", {111}},
  });
}

// The last check equates finding the line with not being classic, so a missing line fails in the
// full variant and a stray one fails in the classic variant.
TEST_F(Operators, OrderingOfBooleansIsLogged) {
  EXPECT_EQ(Dump(Expr(decls, "b < c")), "(< b c):UNDEF");
  EXPECT_EQ(Numbers(), std::vector<int>{108});
  // the classic variant reports without the log line
  EXPECT_EQ(text.find("\nELSE in Op()\n") != std::string::npos, !version::classic) << text;
}

// Reversed constant bounds report 201 and then act as if swapped, so {5..3} holds 3, 4 and 5. An
// element beyond 31 reports 202 and is left out of the set. The complement runs over 0 to 31, so
// -{0} lists the 31 others.
TEST_F(Operators, Sets) {
  Check({
      {"{}", "{}", {}},
      {"{1, 3..5}", "{1,3,4,5}", {}},
      {"{5..3}", "{3,4,5}", {201}},
      {"{0, 31}", "{0,31}", {}},
      {"{i..5}", "(.. i 5:SHORTINT)", {}},
      {"{i}", "(CONV i):SET", {}},
      {"{32}", "{}", {202}},
      {"{ch}", "ch", {93}},
      {"3 IN {1, 3}", "TRUE", {}},
      {"i IN set", "(IN i set):BOOLEAN", {}},
      {"32 IN set", "TRUE", {202}},
      {"ch IN set", "(IN ch set):BOOLEAN", {92}},
      {"-set", "(- set):SET", {}},
      {"-{0}",
       "{1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,"
       "30,31}",
       {}},
      {"set + i", "(+ set i):SET", {100}},
  });
}

// The lower limit is written as -2147483647 - 1 because 2147483648 does not fit in a LONGINT;
// negating it gives 203. Using a type name as an operand is 126, and the tree is then one of the
// operands alone.
TEST_F(Operators, MonadicAndClassErrors) {
  Check({
      {"-b", "b", {97}},
      {"+b", "b", {96}},
      {"-(-2147483647 - 1)", "-2147483648:LONGINT", {203}},
      {"ABS(b)", "b", {111}},
      {"ODD(b)", "b", {111}},
      {"ODD(3)", "TRUE", {}},
      {"ODD(i)", "(ODD i):BOOLEAN", {}},
      {"SYSTEM.ADR(5)", "5:LONGINT", {127}},
      {"SYSTEM.ADR(\"ab\")", "(ADR \"ab\"):LONGINT", {}},
      {"SYSTEM.CC(3)", "TRUE", {219}},
      {"SYSTEM.CC(i)", "i", {69}},
      {"i + INTEGER", "i", {126}},
      {"-INTEGER", "INTEGER", {126}},
  });
}

// Equality accepts a pointer and its extension in either order without a conversion node.
// Incompatible operands report 100 but keep the type BOOLEAN, whereas an ordering relation on
// pointers reports 108 and is typed UNDEF.
TEST_F(Operators, PointersAndUnification) {
  Check({
      {"p = p1", "(= p p1):BOOLEAN", {}},
      {"p1 # p", "(# p1 p):BOOLEAN", {}},
      {"p = NIL", "(= p NIL):BOOLEAN", {}},
      {"NIL = p", "(= NIL p):BOOLEAN", {}},
      {"p = q", "(= p q):BOOLEAN", {100}},
      {"pa = pb", "(= pa pb):BOOLEAN", {100}},
      {"p < p1", "(< p p1):UNDEF", {108}},
      {"i = p", "(= i p):BOOLEAN", {100}},
      {"NIL = i", "(= NIL i):BOOLEAN", {100}},
  });
}

} // namespace
