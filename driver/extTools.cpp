// extTools: the command lines that compile generated C bodies and link main
// modules, run through the shell.
#include "extTools.h"

#include "Args.h"
#include "Console.h"
#include "version.h"

#include <cstdlib>

namespace extTools {

namespace {

std::string ccString; // the C compiler command and a blank
std::string ccOpt;    // the compiler options of every command

bool Run(const std::string &cmd) { return std::system(cmd.c_str()) == 0; }

} // namespace

void Init() {
  const std::string prefix = version::prefix;
  const std::string incPath0 = std::string("src/lib/system/linux/") + version::compiler;
  const std::string incPath1 = "lib/brenz/obj ";
  // Generated C relies on wrapping signed arithmetic, on storage read through pointers
  // of other types (SYSTEM.VAL) and on each real operation rounding on its own (no fused
  // multiply-add), at every optimisation level.
  ccOpt = " -fPIC -g -fwrapv -fno-strict-aliasing -ffp-contract=off ";
  if (*version::targetFlags != '\0') {
    ccOpt += std::string(version::targetFlags) + " ";
  }
  ccOpt += "-I " + prefix + "/" + incPath0 + "/" + version::arch + " -I " + prefix + "/" + incPath1;
  std::string CFLAGS;
  Args::getEnv("CFLAGS", CFLAGS);
  ccOpt += CFLAGS + " ";
  ccString = std::string(version::ccCommand) + " ";
}

std::string CompileCommand(const std::string &m) {
  return ccString + " -c " + " " + ccOpt + m + ".c";
}

std::string LinkCommand(const std::string &m, bool statically, const std::string &additionalopts) {
  std::string cmd = ccString + " " + m + ".c" + additionalopts;
  if (statically) {
    cmd += " -static ";
  }
  cmd += " -o " + m + " ";
  cmd += ccOpt + " -lMelvaskOberon -L. -L" + version::prefix + "/lib ";
  return cmd;
}

bool Assemble(const std::string &m) { return Run(CompileCommand(m)); }

bool LinkMain(const std::string &m, bool statically, const std::string &additionalopts) {
  const std::string cmd = LinkCommand(m, statically, additionalopts);
  Console::Ln();
  Console::String(cmd);
  Console::Ln();
  return Run(cmd);
}

} // namespace extTools
