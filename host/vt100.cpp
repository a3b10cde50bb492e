// vt100: ECMA-48 control sequences on standard output.
#include "vt100.h"

#include "Console.h"

namespace vt100 {

void SetAttr(const std::string &attr) { Console::String("\x1b[" + attr); }

} // namespace vt100
