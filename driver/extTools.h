// extTools: the command lines that compile generated C bodies and link main
// modules, run through the shell.
#pragma once

#include <string>

namespace extTools {

// Builds the compiler options; reads CFLAGS.
void Init();

std::string CompileCommand(const std::string &m);
std::string LinkCommand(const std::string &m, bool statically, const std::string &additionalopts);

// Each returns whether the command succeeded.
bool Assemble(const std::string &m);
bool LinkMain(const std::string &m, bool statically, const std::string &additionalopts);

} // namespace extTools
