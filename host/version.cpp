// The built-in target number of the architecture name.
#include "version.h"

#include <cstring>

namespace version {

int defaultTarget() {
  const struct {
    const char *name;
    int target;
  } targets[] = {{"x86_64", 1},        {"x86", 0},           {"armv6j", 2},
                 {"armv6j_hardfp", 3}, {"armv7a_hardfp", 4}, {"powerpc", 5}};
  for (const auto &t : targets) {
    if (std::strcmp(arch, t.name) == 0) {
      return t.target;
    }
  }
  return 1;
}

} // namespace version
