// vt100: ECMA-48 control sequences on standard output.
#pragma once

#include <string>

namespace vt100 {

// Writes ESC "[" followed by attr, for example "31m".
void SetAttr(const std::string &attr);

} // namespace vt100
