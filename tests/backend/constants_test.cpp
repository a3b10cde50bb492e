// C literals of constants: characters, strings (control characters as octal escapes), sets,
// integers, reals and NIL.
#include "back_harness.h"

namespace {

// Checks the C text that HXC::Constant writes for constants of each form. A builder fills in a new
// HXT::Const, Literal hands it to the writer together with a form, and Emit returns what reached
// T.c. The form is chosen apart from the constant, so Int serves characters, integers, booleans
// and NIL alike.
class Constants : public harness::Module {
protected:
  static std::string Literal(HXT::Const con, HXM::INTEGER form) {
    return Emit(1, [con, form] { HXC::Constant(con, form); });
  }

  static HXT::Const String(const std::string &s) {
    HXT::Const con = HXT::NewConst();
    con->ext = HXT::NewExt();
    for (std::size_t i = 0; i < s.size(); ++i)
      (*con->ext)[i] = static_cast<HXM::CHAR>(s[i]);
    con->intval = -1;
    // One more than the number of characters: "abc" gives 4 and the empty string gives 1.
    con->intval2 = static_cast<HXM::LONGINT>(s.size()) + 1;
    return con;
  }

  static HXT::Const Int(HXM::LONGINT v) {
    HXT::Const con = HXT::NewConst();
    con->intval = v;
    return con;
  }

  static HXT::Const Real(double r) {
    HXT::Const con = HXT::NewConst();
    con->realval = r;
    return con;
  }

  static HXT::Const Set(HXM::SET s) {
    HXT::Const con = HXT::NewConst();
    con->setval = s;
    return con;
  }
};

TEST_F(Constants, Characters) {
  // Quotes, the question mark and the backslash are escaped inside a character literal, while
  // codes outside printable ASCII come out as plain two-digit hex numbers.
  const std::pair<HXM::LONGINT, const char *> cases[] = {
      {'a', "'a'"},   {' ', "' '"},    {'~', "'~'"},     {'\'', "'\\''"},
      {'?', "'\\?'"}, {'"', "'\\\"'"}, {'\\', "'\\\\'"}, {0, "0x00"},
      {0x7F, "0x7f"}, {0xFF, "0xff"},  {0x0A, "0x0a"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Literal(Int(c.first), HXT::FormChar), c.second) << c.first;
}

TEST_F(Constants, Strings) {
  const std::pair<std::string, const char *> cases[] = {
      {"", "\"\""},
      {"abc", "\"abc\""},
      {"a\"b", "\"a\\\"b\""},
      {"?\?=", "\"\\?\\?=\""},
      {"it's", "\"it\\'s\""},
      {"back\\slash", "\"back\\\\slash\""},
      {"line\nend", "\"line\\012end\""},
      {"\t\x7f", "\"\\011\\177\""},
      {"\xe4"
       "9",
       "\"\\3449\""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Literal(String(c.first), HXT::FormString), c.second) << c.first;
}

TEST_F(Constants, Sets) {
  const std::pair<HXM::SET, const char *> cases[] = {
      {0, "0x0"},
      {0x3, "0x03"},
      {0x100, "0x0100"},
      {0x80000000u, "0x80000000"},
      {0xFFFFFFFFu, "0xffffffff"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Literal(Set(c.first), HXT::FormSet), c.second) << c.first;
}

// A REAL constant is its value read back exactly as a double and cast to REAL: C
// then computes with it in single precision, as with a REAL variable.
TEST_F(Constants, Reals) {
  // The float literal is rounded to single precision first, so the digits show that rounded value,
  // unlike the double 0.1 below.
  EXPECT_EQ(Literal(Real(0.1f), HXT::FormReal), "(REAL)  1.0000000149011612e-001");
  EXPECT_EQ(Literal(Real(-0.7f), HXT::FormReal), "(REAL) -6.9999998807907104e-001");
  EXPECT_EQ(Literal(Real(1e-30f), HXT::FormReal), "(REAL)  1.0000000031710769e-030");
  EXPECT_EQ(Literal(Real(2.0), HXT::FormReal), "(REAL)2");
  EXPECT_EQ(Literal(Real(0.1), HXT::FormLongReal), "  1.0000000000000001e-001");
  EXPECT_EQ(Literal(Real(-2.0), HXT::FormLongReal), "(LONGREAL)-2");
  EXPECT_EQ(Literal(Real(0.0), HXT::FormReal), "(REAL)0");
  // In C, -0 is an integer zero without a sign; only the decimal point preserves the negative
  // zero.
  EXPECT_EQ(Literal(Real(-0.0), HXT::FormReal), "(REAL)-0.0");
  EXPECT_EQ(Literal(Real(-0.0), HXT::FormLongReal), "(LONGREAL)-0.0");
}

TEST_F(Constants, IntegersBooleansAndNil) {
  EXPECT_EQ(Literal(Int(-5), HXT::FormInteger), "-5");
  EXPECT_EQ(Literal(Int(1), HXT::FormBoolean), "1");
  // C reads -2147483648 as minus applied to 2147483648, which does not fit a 32-bit int, hence the
  // subtraction.
  EXPECT_EQ(Literal(Int(-2147483647 - 1), HXT::FormLongInt), "(-2147483647-1)");
  EXPECT_EQ(Literal(Int(0), HXT::FormNil), "NIL");
}

} // namespace
