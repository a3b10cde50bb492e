// Constant folding and conversion: integer arithmetic at the 32-bit limits, reals, strings,
// sets, and the conversions of constants and expressions.
#include "hxp_harness.h"

namespace {

using namespace hxp;

// A row gives an expression, the expected dump of the folded tree and the expected error numbers,
// an empty list meaning that nothing may be reported. The rows of every test share the variables
// in decls, and their names reappear in the expected trees, so renaming one means editing those
// trees too.
class Fold : public Parser {
protected:
  void SetUp() override {
    // GTEST_SKIP in SetUp keeps the test body from running, so under the classic variant these
    // cases count as skipped, not as failed.
    if (version::classic)
      GTEST_SKIP() << "the cases use the SYSTEM integer types of the full variant";
  }

  void Check(const std::vector<ExprCase> &cases) { CheckExprs(decls, cases); }

  const std::string decls = "VAR i, j: INTEGER; s: SHORTINT; l: LONGINT; x: REAL; "
                            "i8: SYSTEM.INT8; i16: SYSTEM.INT16; i32: SYSTEM.INT32; "
                            "i64: SYSTEM.INT64;";
};

// A folded result takes the smallest integer type that holds its value: 127 + 1 gives 128, past
// SHORTINT, so INTEGER, and 32767 + 1 moves on to LONGINT.
TEST_F(Fold, IntegersAtTheLimits) {
  // When the result does not fit, the left operand stays as the value and the error tells the
  // operation: 204 for a product, 206 for a sum, 207 for a difference, 203 for a sign change or
  // ABS. 65536 * 32768 is 2147483648, one too many, while the negative product is exactly
  // MIN(LONGINT) and passes. 0FFFFFFFFH stands for -1, hence the sum 0.
  Check({
      {"2 * (-3)", "-6:SHORTINT", {}},
      {"65536 * 32768", "65536:LONGINT", {204}},
      {"(-65536) * 32768", "-2147483648:LONGINT", {}},
      {"MAX(LONGINT) * 2", "2147483647:LONGINT", {204}},
      {"MIN(LONGINT) * (-1)", "-2147483648:LONGINT", {204}},
      {"2147483647 + 1", "2147483647:LONGINT", {206}},
      {"MAX(LONGINT) + MIN(LONGINT)", "-1:SHORTINT", {}},
      {"0FFFFFFFFH + 1", "0:SHORTINT", {}},
      {"(-2147483647) - 2", "-2147483647:LONGINT", {207}},
      {"(-2147483647) - 1", "-2147483648:LONGINT", {}},
      {"MAX(LONGINT) - (-1)", "2147483647:LONGINT", {207}},
      {"-MIN(LONGINT)", "-2147483648:LONGINT", {203}},
      {"ABS(MIN(LONGINT))", "-2147483648:LONGINT", {203}},
      {"ABS(-2147483647)", "2147483647:LONGINT", {}},
      {"127 + 1", "128:INTEGER", {}},
      {"32767 + 1", "32768:LONGINT", {}},
  });
}

TEST_F(Fold, NamedConstantsAreCopied) {
  // If the sign change wrote into the value held by the declaration, the second c would read -5
  // and the sum would be -10.
  EXPECT_EQ(Dump(Expr("CONST c = 5;", "-c + c")), "0:SHORTINT");
  EXPECT_EQ(Obj("c")->conval->intval, 5);
  const Node x = Expr("CONST c = 5;", "c");
  // A bare constant name keeps its link to the declared object but has its own value record, so
  // folding on the node cannot alter the declaration.
  EXPECT_EQ(x->obj, Obj("c"));
  EXPECT_NE(x->conval, Obj("c")->conval);
  // Once folded, the node no longer stands for c, so the link to the object has to be gone.
  EXPECT_EQ(Expr("CONST c = 5;", "c + 1")->obj, nullptr);
}

// Division rounds towards minus infinity and the remainder takes the sign of the divisor: 7 DIV
// (-2) is -4 and 7 MOD (-2) is -1, since (-4) * (-2) - 1 = 7. MIN(LONGINT) DIV (-1) would be
// 2147483648 and reports 203, yet the matching MOD is a plain 0. A zero divisor leaves the left
// operand.
TEST_F(Fold, DivAndMod) {
  Check({
      {"(-7) DIV 2", "-4:SHORTINT", {}},
      {"(-7) MOD 2", "1:SHORTINT", {}},
      {"7 DIV 2", "3:SHORTINT", {}},
      {"MIN(LONGINT) DIV 2", "-1073741824:LONGINT", {}},
      {"MIN(LONGINT) MOD 3", "1:SHORTINT", {}},
      {"MIN(LONGINT) DIV 1", "-2147483648:LONGINT", {}},
      {"MAX(LONGINT) MOD MAX(LONGINT)", "0:SHORTINT", {}},
      {"7 DIV 0", "7:SHORTINT", {205}},
      {"7 MOD 0", "7:SHORTINT", {205}},
      // a negative divisor: floor division, x = (x DIV y) * y + x MOD y
      {"(-7) DIV (-2)", "3:SHORTINT", {}},
      {"(-7) MOD (-2)", "-1:SHORTINT", {}},
      {"7 DIV (-2)", "-4:SHORTINT", {}},
      {"7 MOD (-2)", "-1:SHORTINT", {}},
      {"8 MOD (-2)", "0:SHORTINT", {}},
      {"MIN(LONGINT) DIV (-1)", "-2147483648:LONGINT", {203}},
      {"MIN(LONGINT) MOD (-1)", "0:SHORTINT", {}},
      {"MAX(LONGINT) DIV MIN(LONGINT)", "-1:SHORTINT", {}},
  });
}

// Two repairs are in use. A value too large for REAL is replaced by 1, as in 3.0E38 * 10.0,
// whereas LONGREAL operations past the limit keep the left operand. 1 / 3 shows the single
// precision value, so REAL constants are rounded to their own type. ENTIER rounds down, giving -2
// for -1.5, and must land in the LONGINT range.
TEST_F(Fold, Reals) {
  Check({
      {"1 / 3", "0.3333333432674408:REAL", {}},
      {"1 / 0", "1:REAL", {205}},
      {"1.0 / 0.0", "1:REAL", {205}},
      {"0.0 / 0.0", "0:REAL", {205}},
      {"1.5 * 2", "3:REAL", {}},
      {"1.5D0 + 1.5", "3:LONGREAL", {}},
      {"3.0E38 * 10.0", "1:REAL", {204}},
      // past the guards the left operand keeps its value
      {"MAX(LONGREAL) * 1.5D0", "1.79769296342094e+308:LONGREAL", {204}},
      {"MAX(LONGREAL) + MAX(LONGREAL)", "1.79769296342094e+308:LONGREAL", {206}},
      {"MIN(LONGREAL) - MAX(LONGREAL)", "-1.79769296342094e+308:LONGREAL", {207}},
      {"MAX(LONGREAL) / 0.5D0", "1.79769296342094e+308:LONGREAL", {205}},
      {"MAX(LONGREAL) / 2.0D0", "8.9884648171047e+307:LONGREAL", {}},
      {"ENTIER(-1.5)", "-2:LONGINT", {}},
      {"ENTIER(2147483647.0D0)", "2147483647:LONGINT", {}},
      {"ENTIER(-2147483648.0D0)", "-2147483648:LONGINT", {}},
      {"ENTIER(3.0E9)", "1:LONGINT", {203}},
      {"SHORT(1.0D39)", "1:REAL", {203}},
  });
}

// A literal of one character is a CHAR constant, so 'a' < 'ab' has to bring a character and a
// string together. 0E9X is 233 and must rank above 'z', 122; read as a signed char it would be -23
// and rank below.
TEST_F(Fold, RelationsStringsAndSets) {
  Check({
      {"'abc' < 'abd'", "TRUE", {}},   {"'ab' < 'abc'", "TRUE", {}},
      {"'a' < 'ab'", "TRUE", {}},      {"'ab' = 'ab'", "TRUE", {}},
      {"\"\" < 'a'", "TRUE", {}},      {"0E9X > 'z'", "TRUE", {}},
      {"{1} < {2}", "{1}", {108}},     {"TRUE < FALSE", "TRUE", {108}},
      {"NIL = NIL", "TRUE", {}},       {"1 = 1.0", "TRUE", {}},
      {"{1, 2} = {2, 1}", "TRUE", {}}, {"{0..31} - {1..30}", "{0,31}", {}},
      {"{1, 2} * {2, 3}", "{2}", {}},  {"{1, 2} / {2, 3}", "{1,3}", {}},
      {"3 IN {1, 3}", "TRUE", {}},     {"1 = 'a'", "TRUE", {100}},
      {"TRUE & 1", "TRUE", {100}},     {"1 & 2", "1:SHORTINT", {94}},
      {"'a' + 'b'", "97:CHAR", {105}},
  });
}

// A constant that does not fit the target type becomes 1 with error 203, but CHR reports 220 and
// keeps the number, as in 300:CHAR. SHORT(100) fails with 111 because 100 is already a SHORTINT,
// while LONG(100) first makes it an INTEGER that can be shortened.
TEST_F(Fold, Conversions) {
  Check({
      {"SHORT(300)", "1:SHORTINT", {203}},
      {"SHORT(LONG(100))", "100:SHORTINT", {}},
      {"SHORT(100)", "100:SHORTINT", {111}},
      {"SHORT(MAX(LONGINT))", "1:INTEGER", {203}},
      {"LONG(5)", "5:INTEGER", {}},
      {"ORD('A')", "65:INTEGER", {}},
      {"CHR(65)", "65:CHAR", {}},
      {"CHR(300)", "300:CHAR", {220}},
      {"CHR(-1)", "-1:CHAR", {220}},
      {"LONG(1.5)", "1.5:LONGREAL", {}},
      // constant conversions to the SYSTEM integer types are range-checked
      {"300 + i8", "(+ 1:INT8 i8):INT8", {203}},
      {"100 + i8", "(+ 100:INT8 i8):INT8", {}},
      {"i16 + 40000", "(+ i16 1:INT16):INT16", {203}},
      {"i16 + 30000", "(+ i16 30000:INT16):INT16", {}},
      {"i32 + MIN(LONGINT)", "(+ i32 -2147483648:INT32):INT32", {}},
  });
}

// Nested conversions collapse: two LONGs become one CONV straight to LONGINT, and SHORT undoes
// LONG, leaving the bare variable.
TEST_F(Fold, ConversionNodes) {
  Check({
      {"LONG(LONG(s))", "(CONV s):LONGINT", {}},
      {"SHORT(LONG(i))", "i", {}},
      {"LONG(i) + l", "(+ (CONV i):LONGINT l):LONGINT", {}},
      {"i / j", "(/ (CONV i):REAL (CONV j):REAL):REAL", {}},
      {"x + i", "(+ x (CONV i):REAL):REAL", {}},
      // operands meet by form numbers: the wider of two SYSTEM integer types
      {"i + i8", "(+ (CONV i):INT8 i8):INT8", {}},
      {"i8 + 1", "(+ (CONV i8):SHORTINT 1:SHORTINT):SHORTINT", {}},
      {"l + i64", "(+ l (CONV i64):LONGINT):LONGINT", {}},
      {"i16 + i64", "(+ (CONV i16):INT64 i64):INT64", {}},
      {"i64 + i16", "(+ i64 (CONV i16):INT64):INT64", {}},
      {"i32 + i16", "(+ i32 (CONV i16):INT32):INT32", {}},
  });
}

} // namespace
