// The compile and link commands of a build configured like a deliverable
// (armv6j_hardfp, command gcc, no target flags, prefix /opt/brenz-1.1), and how
// they are run through the shell.
#include "Console.h"
#include "extTools.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// Commands are compared as exact text, so the blanks count. This string ends in a blank, and the
// CFLAGS text goes directly behind it: with no CFLAGS two blanks stand before M.c, with -O2 the
// result is "obj -O2 M.c".
const std::string opts = " -fPIC -g -fwrapv -fno-strict-aliasing -ffp-contract=off"
                         " -I /opt/brenz-1.1/src/lib/system/linux/gcc/armv6j_hardfp"
                         " -I /opt/brenz-1.1/lib/brenz/obj ";
const std::string libs = " -lMelvaskOberon -L. -L/opt/brenz-1.1/lib ";

TEST(Commands, CompileAndLinkLines) {
  unsetenv("CFLAGS");
  extTools::Init();
  EXPECT_EQ(extTools::CompileCommand("M"), "gcc  -c  " + opts + " M.c");
  // The object list goes in unchanged right after M.c, with its own blanks, and -static follows it
  // when the second argument is true.
  EXPECT_EQ(extTools::LinkCommand("M", true, " A.o  B.o "),
            "gcc  M.c A.o  B.o  -static  -o M " + opts + " " + libs);
  EXPECT_EQ(extTools::LinkCommand("M", false, ""), "gcc  M.c -o M " + opts + " " + libs);
}

TEST(Commands, CflagsStandBeforeFileNameAndLibraries) {
  setenv("CFLAGS", "-O2", 1);
  extTools::Init();
  // The variable is gone before a command is built, so -O2 can reach the commands only if Init has
  // already read it.
  unsetenv("CFLAGS");
  EXPECT_EQ(extTools::CompileCommand("M"), "gcc  -c  " + opts + "-O2 M.c");
  EXPECT_EQ(extTools::LinkCommand("M", false, " A.o "),
            "gcc  M.c A.o  -o M " + opts + "-O2 " + libs);
}

TEST(Commands, ObjectListIsNeverCut) {
  unsetenv("CFLAGS");
  extTools::Init();
  std::string objects;
  // Ten names of 11 characters, ninety of 12 and two hundred of 13 make a list of 3790 characters,
  // far beyond the 1022 checked below.
  for (int k = 0; k < 300; k++) {
    objects += " Module" + std::to_string(k) + ".o ";
  }
  const std::string cmd = extTools::LinkCommand("M", false, objects);
  EXPECT_EQ(cmd, "gcc  M.c" + objects + " -o M " + opts + " " + libs);
  EXPECT_GT(cmd.size(), 1022u);
}

// A stand-in gcc first on PATH records its arguments, one a line, and exits
// with the status in STANDIN_STATUS.
class StandInCompiler : public testing::Test {
protected:
  void SetUp() override {
    char templ[] = "/tmp/brenz-standin.XXXXXX";
    ASSERT_NE(mkdtemp(templ), nullptr);
    dir = templ;
    // The stream is a temporary, closed at the end of this statement. The script must not be open
    // for writing when the shell starts it.
    std::ofstream(dir + "/gcc") << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" << dir
                                << "/args\"\nexit $STANDIN_STATUS\n";
    chmod((dir + "/gcc").c_str(), 0755);
    // The value is copied into a string, since setenv may invalidate the pointer that getenv
    // returned.
    oldPath = std::getenv("PATH");
    setenv("PATH", (dir + ":" + oldPath).c_str(), 1);
    unsetenv("CFLAGS");
    extTools::Init();
  }
  void TearDown() override {
    setenv("PATH", oldPath.c_str(), 1);
    std::system(("rm -rf " + dir).c_str());
  }
  std::string Args() {
    // The script overwrites its args file on each run, so this shows the latest call.
    std::ifstream in(dir + "/args");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::string dir, oldPath;
};

TEST_F(StandInCompiler, AssembleRunsTheCompileCommand) {
  setenv("STANDIN_STATUS", "0", 1);
  EXPECT_TRUE(extTools::Assemble("M"));
  // The shell splits the command into words, so the doubled blanks of the command text leave no
  // empty arguments here.
  EXPECT_EQ(Args(), "-c\n-fPIC\n-g\n-fwrapv\n-fno-strict-aliasing\n-ffp-contract=off\n-I\n"
                    "/opt/brenz-1.1/src/lib/system/linux/gcc/armv6j_hardfp\n"
                    "-I\n/opt/brenz-1.1/lib/brenz/obj\nM.c\n");
  // A nonzero exit status of the compiler must come back as false.
  setenv("STANDIN_STATUS", "1", 1);
  EXPECT_FALSE(extTools::Assemble("M"));
}

TEST_F(StandInCompiler, LinkMainPrintsAndRunsTheLinkCommand) {
  setenv("STANDIN_STATUS", "0", 1);
  std::fflush(stdout);
  EXPECT_TRUE(extTools::LinkMain("M", true, " A.o "));
  EXPECT_EQ(Args(), "M.c\nA.o\n-static\n-o\nM\n-fPIC\n-g\n-fwrapv\n-fno-strict-aliasing\n"
                    "-ffp-contract=off\n-I\n"
                    "/opt/brenz-1.1/src/lib/system/linux/gcc/armv6j_hardfp\n-I\n"
                    "/opt/brenz-1.1/lib/brenz/obj\n-lMelvaskOberon\n-L.\n-L/opt/brenz-1.1/lib\n");
  setenv("STANDIN_STATUS", "2", 1);
  EXPECT_FALSE(extTools::LinkMain("M", false, ""));
}

} // namespace
