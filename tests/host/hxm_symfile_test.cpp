// Symbol-file primitives and the fingerprint step.
#include "HXM.h"
#include "scratch.h"
#include "version.h"

#include <gtest/gtest.h>

namespace {

// Writes symbol files item by item, compares their bytes and reads them back, then checks the
// fingerprint step by itself. NewSym, the SymW calls and RegisterNewSym make a file; OldSym, the
// SymR calls and CloseOldSym read one. The reads must follow the order of the writes, as the bytes
// carry no item types. The fixture sets the module name and message form, which the registration
// and warning tests depend on.
class SymFile : public ::testing::Test {
protected:
  SymFile() {
    HXM::opt = HXM::DefaultOptions;
    HXM::modName = "M";
    HXM::useLineNo = false;
    HXM::notColorOutput = true;
  }
  scratch::Dir dir;
};

// Length 21 is given because the bytes include 0X. Integers go in groups of seven bits, lowest
// first, with the high bit set while more follow: -65 is BF 7F, since -65 = -1 * 128 + 63.
const std::string written("\xF7\x07\xBF\x7F\x81\x80\x80\x80\x78\x00\x00\x80\x3F"
                          "\x00\x00\x00\x00\x00\x00\xF0\x3F",
                          21);

TEST_F(SymFile, WrittenBytesAndReadBack) {
  HXM::NewSym("M");
  HXM::SymWCh(7);
  // One byte holds -64 to 63, so -65 is the nearest negative number that needs two.
  HXM::SymWInt(-65);
  HXM::SymWSet(0x80000001u);
  HXM::SymWReal(1.0f);
  HXM::SymWLReal(1.0);
  EXPECT_EQ(dir.List(), "");
  HXM::RegisterNewSym();
  EXPECT_EQ(scratch::Get("M.sym"), written);

  bool done;
  HXM::OldSym("M", done);
  ASSERT_TRUE(done);
  HXM::CHAR ch;
  HXM::SymRCh(ch);
  EXPECT_EQ(ch, 7);
  EXPECT_EQ(HXM::SymRInt(), -65);
  HXM::SET s;
  HXM::SymRSet(s);
  EXPECT_EQ(s, 0x80000001u);
  float r;
  HXM::SymRReal(r);
  EXPECT_EQ(r, 1.0f);
  double lr;
  HXM::SymRLReal(lr);
  EXPECT_EQ(lr, 1.0);
  EXPECT_FALSE(HXM::eofSF());
  // The end is noticed by reading past it: the read gives 0X, and eofSF turns true only then.
  HXM::SymRCh(ch);
  EXPECT_EQ(ch, 0);
  EXPECT_TRUE(HXM::eofSF());
  HXM::CloseOldSym();
}

TEST_F(SymFile, UnregisteredNewFileLeavesTheOldOne) {
  scratch::Put("M.sym", written);
  HXM::NewSym("M");
  HXM::SymWCh(1);
  HXM::DeleteNewSym();
  HXM::noerr = false;
  HXM::CloseFiles();
  EXPECT_EQ(scratch::Get("M.sym"), written);
  EXPECT_EQ(dir.List(), "M.sym ");
}

TEST_F(SymFile, SystemRegistersItsSymbolFileOnlyAsAMainProgram) {
  HXM::modName = "SYSTEM";
  HXM::NewSym("SYSTEM");
  // Without the main program option this call has no effect and keeps the new file, so the second
  // call can still register it.
  HXM::RegisterNewSym();
  EXPECT_EQ(dir.List(), "");
  HXM::opt |= HXM::SET{1} << HXM::OptMainProgram;
  HXM::RegisterNewSym();
  EXPECT_EQ(dir.List(), "SYSTEM.sym ");
}

TEST_F(SymFile, MissingFileAndWrongFirstByte) {
  bool done = true;
  std::string log;
  {
    scratch::Stdout out;
    HXM::OldSym("Missing", done);
    log = out.Text();
  }
  EXPECT_FALSE(done);
  EXPECT_EQ(log, "");
  // A file that exists but is empty or starts with another byte draws a warning, while a missing
  // one is passed over silently.
  for (const char *bytes : {"", "\xF0\x07"}) {
    scratch::Put("Bad.sym", bytes);
    {
      scratch::Stdout out;
      HXM::errpos = 0;
      HXM::OldSym("Bad", done);
      log = out.Text();
    }
    EXPECT_FALSE(done);
    EXPECT_NE(log.find("  pos     0  warning 306  inappropriate symbol file ignored"),
              std::string::npos)
        << log;
  }
}

// One step is exclusive or, then rotation left by one bit: F0000000 and 0F000000 give FF000000,
// rotated FE000001.
TEST(Fingerprint, Step) {
  const struct {
    uint32_t fp, val, result;
  } cases[] = {
      {0x80000001u, 1, 0x00000001u},
      {0, 0x40000000u, 0x80000000u},
      {0x12345678u, 0x12345678u, 0},
      {0xF0000000u, 0x0F000000u, 0xFE000001u},
  };
  for (const auto &c : cases) {
    HXM::LONGINT fp = static_cast<HXM::LONGINT>(c.fp);
    HXM::FPrint(fp, static_cast<HXM::LONGINT>(c.val));
    EXPECT_EQ(static_cast<uint32_t>(fp), c.result);
  }
  // The rotation makes the order count: 1 then 2 ends at 0, 2 then 1 at 10.
  HXM::LONGINT a = 0, b = 0;
  HXM::FPrint(a, 1), HXM::FPrint(a, 2);
  HXM::FPrint(b, 2), HXM::FPrint(b, 1);
  EXPECT_NE(a, b);
}

TEST(Fingerprint, SetsAndRealsAbsorbTheirBitPatterns) {
  HXM::LONGINT fp = 5, expected = 5;
  HXM::FPrintSet(fp, 0x80000001u);
  HXM::FPrint(expected, static_cast<HXM::LONGINT>(0x80000001u));
  HXM::FPrintReal(fp, 1.0f);
  HXM::FPrint(expected, 0x3F800000);
  // The low word of a LONGREAL first, then the high word; the classic variant
  // the other way round.
  HXM::FPrintLReal(fp, 1.0);
  HXM::FPrint(expected, version::classic ? 0x3FF00000 : 0);
  HXM::FPrint(expected, version::classic ? 0 : 0x3FF00000);
  EXPECT_EQ(fp, expected);
}

} // namespace
