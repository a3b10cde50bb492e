// Args: the command-line arguments and the environment.
#include "Args.h"

#include <cstdlib>

namespace Args {

int argc = 0;

namespace {
char **argv = nullptr;
}

void Init(int c, char **v) {
  argc = c;
  argv = v;
}

std::string Get(int n) {
  if (n < 0 || n >= argc) {
    return "";
  }
  return argv[n];
}

bool getEnv(const std::string &var, std::string &val) {
  const char *v = std::getenv(var.c_str());
  if (v == nullptr) {
    return false;
  }
  val = v;
  return true;
}

} // namespace Args
