// errors: the texts of the translator's numbered errors and warnings.
#pragma once

namespace errors {

// Entry n of the message table, 0 to 349; "" for a number without text.
// Any other n halts with an index error.
const char *Text(int n);

} // namespace errors
