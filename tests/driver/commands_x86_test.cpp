// The compile and link commands of a build configured like the host build:
// its C compiler command in place of the compiler word, and its target flags
// right after the fixed flags in every command.
#include "extTools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

TEST(Commands, CompilerCommandAndTargetFlags) {
  unsetenv("CFLAGS");
  extTools::Init();
  const std::string opts =
      " -fPIC -g -fwrapv -fno-strict-aliasing -ffp-contract=off -msse2 -mfpmath=sse"
      " -I /opt/brenz-1.1/src/lib/system/linux/gcc/x86"
      " -I /opt/brenz-1.1/lib/brenz/obj  ";
  EXPECT_EQ(extTools::CompileCommand("M"), "i686-linux-gnu-gcc  -c  " + opts + "M.c");
  EXPECT_EQ(extTools::LinkCommand("M", true, " A.o "),
            "i686-linux-gnu-gcc  M.c A.o  -static  -o M " + opts +
                " -lMelvaskOberon -L. -L/opt/brenz-1.1/lib ");
}

} // namespace
