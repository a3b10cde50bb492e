// The C output channels, their registration, prefix files and the number writers.
#include "HXM.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Checks which files a translation leaves behind and what they hold. A test opens the outputs with
// OpenFiles, picks a channel through the global currFile, writes, and closes; the files appear in
// the scratch directory only after that. CloseFiles also decides, from noerr, the options and the
// module name, which outputs are registered. Because HXM keeps its state in globals, the fixture
// resets options, error flag and LONGINT limits before each test, and Close captures what is
// logged on the way.
class Outputs : public ::testing::Test {
protected:
  Outputs() {
    HXM::opt = HXM::DefaultOptions;
    HXM::noerr = true;
    HXM::MinLInt = -2147483647 - 1;
    HXM::MaxLInt = 2147483647;
  }
  // Closes the outputs and returns the log.
  std::string Close() {
    scratch::Stdout out;
    HXM::CloseFiles();
    return out.Text();
  }
  scratch::Dir dir;
};

TEST_F(Outputs, ChannelsMakeBodyAndHeader) {
  HXM::OpenFiles("M");
  HXM::currFile = 2;
  HXM::WriteString("#include \"SYSTEM.h\"");
  HXM::WriteLn();
  HXM::currFile = 0;
  // The explicit length 12 carries the 0X and the text behind it into the string; WriteString must
  // stop at the 0X.
  HXM::WriteString(std::string("decl\0ignored", 12));
  HXM::WriteLn();
  HXM::currFile = 1;
  HXM::WriteString("body");
  HXM::WriteLn();
  EXPECT_EQ(dir.List(), "");
  // The log shows the size of the body: "body" and its line end are 5 characters.
  EXPECT_EQ(Close(), "    5");
  EXPECT_EQ(scratch::Get("M.c"), "body\n");
  // Channels 2 and 0 both end up in the header, the text of 2 before that of 0.
  EXPECT_EQ(scratch::Get("M.h"), "#include \"SYSTEM.h\"\ndecl\n");
  EXPECT_EQ(dir.List(), "M.c M.h ");
}

TEST_F(Outputs, NumberWriters) {
  HXM::OpenFiles("M");
  HXM::currFile = 1;
  const auto sep = [] { HXM::Write(' '); };
  // The smallest LONGINT must come out as a difference, since C reads a minus sign and a number
  // too big for the type.
  HXM::WriteInt(-2147483647 - 1), sep();
  HXM::WriteInt(0), sep();
  HXM::WriteInt(-5), sep();
  HXM::WriteInt(2147483647), sep();
  HXM::WriteHex(0xAB), sep();
  HXM::WriteHex(7), sep();
  // Whole values become a cast integer, but 3e9 exceeds LONGINT and so keeps the exponent form.
  HXM::WriteReal(3.0, 'f'), sep();
  HXM::WriteReal(-2.0, 'l'), sep();
  HXM::WriteReal(0.5, 'f'), sep();
  HXM::WriteReal(0.1f, 'f'), sep();
  HXM::WriteReal(0.1, 'l'), sep();
  HXM::WriteReal(3e9, 'l'), sep();
  HXM::PromoteIntConstToLInt();
  // Two calls yield a single L in the expected text, so the suffix depends on this option bit.
  HXM::opt &= ~(HXM::SET{1} << HXM::OptAnsiC);
  HXM::PromoteIntConstToLInt();
  Close();
  EXPECT_EQ(scratch::Get("M.c"), "(-2147483647-1) 0 -5 2147483647 ab 07 (REAL)3 (LONGREAL)-2 "
                                 // a REAL: exactly its value, cast to REAL
                                 "(REAL)  5.0000000000000000e-001 (REAL)  1.0000000149011612e-001 "
                                 "  1.0000000000000001e-001 "
                                 "  3.0000000000000000e+009 L");
}

TEST_F(Outputs, ModuleWithErrorsLeavesTheOldFiles) {
  scratch::Put("M.c", "old body");
  scratch::Put("M.h", "old header");
  HXM::OpenFiles("M");
  HXM::currFile = 1;
  HXM::WriteString("new");
  // With an error noted, closing registers nothing and logs no size.
  HXM::noerr = false;
  EXPECT_EQ(Close(), "");
  EXPECT_EQ(scratch::Get("M.c"), "old body");
  EXPECT_EQ(scratch::Get("M.h"), "old header");
  EXPECT_EQ(dir.List(), "M.c M.h ");
}

TEST_F(Outputs, MainProgramRemovesHeaderAndSymbolFile) {
  scratch::Put("P.h", "old header");
  scratch::Put("P.sym", "old symbols");
  // A main program has no importers, so an old header and symbol file must go.
  HXM::opt |= HXM::SET{1} << HXM::OptMainProgram;
  HXM::OpenFiles("P");
  HXM::currFile = 1;
  HXM::WriteString("int main");
  EXPECT_EQ(Close(), "    8");
  EXPECT_EQ(dir.List(), "P.c ");
}

TEST_F(Outputs, ModuleSystemRegistersOnlyItsBody) {
  HXM::OpenFiles("SYSTEM");
  HXM::currFile = 2;
  HXM::WriteString("header");
  HXM::currFile = 1;
  HXM::WriteString("body");
  Close();
  EXPECT_EQ(dir.List(), "SYSTEM.c ");
}

TEST_F(Outputs, PrefixFilesStandFirstWithOptionI) {
  scratch::Put("M.h0", "/* header prefix */\n");
  scratch::Put("M.c0", "/* body prefix */\n");
  HXM::opt |= HXM::SET{1} << HXM::OptPrefixFiles;
  HXM::OpenFiles("M");
  HXM::currFile = 2;
  HXM::WriteString("h");
  HXM::currFile = 1;
  HXM::WriteString("c");
  // The prefix counts too: 18 characters of M.c0 and one written make 19.
  EXPECT_EQ(Close(), "    19");
  EXPECT_EQ(scratch::Get("M.h"), "/* header prefix */\nh");
  EXPECT_EQ(scratch::Get("M.c"), "/* body prefix */\nc");
  // A missing prefix file copies nothing.
  std::remove("M.c0");
  HXM::OpenFiles("M");
  HXM::currFile = 1;
  HXM::WriteString("c");
  Close();
  EXPECT_EQ(scratch::Get("M.c"), "c");
}

TEST_F(Outputs, ChannelsOutOfRangeHalt) {
  // A halt ends the process by a signal, so it has to happen in a child.
  auto r = scratch::InChild([] {
    HXM::OpenFiles("M");
    HXM::currFile = 3;
    HXM::Write('x');
  });
  ASSERT_TRUE(WIFSIGNALED(r.status));
  EXPECT_EQ(WTERMSIG(r.status), SIGILL);
}

// Module names of any length get whole file names: nothing is cut.
TEST_F(Outputs, LongModuleNames) {
  const std::string name(40, 'L');
  std::string fn;
  HXM::MakeFileName(name, fn, ".sym");
  EXPECT_EQ(fn, name + ".sym");
  HXM::OpenFiles(name);
  EXPECT_EQ(HXM::modName, name);
  HXM::currFile = 1;
  HXM::WriteString("c");
  Close();
  EXPECT_EQ(scratch::Get(name + ".c"), "c");
}

} // namespace
