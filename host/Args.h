// Args: the command-line arguments and the environment.
#pragma once

#include <string>

namespace Args {

extern int argc;

void Init(int argc, char **argv);
// Argument n, or "" when there is none.
std::string Get(int n);
// The value of an environment variable; false when it is not set.
bool getEnv(const std::string &var, std::string &val);

} // namespace Args
