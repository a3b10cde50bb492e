// The message table: texts by number, empty entries and its bounds.
#include "errors.h"

#include <gtest/gtest.h>

#include <csignal>
#include <string>

namespace {

TEST(Errors, TextsByNumber) {
  // Numbers without a message, such as 17 and 349, give an empty string and do not halt. 349 is
  // also the highest number accepted.
  const struct {
    int n;
    const char *text;
  } cases[] = {
      {0, "undeclared identifier"},
      {9, "'=' expected"},
      {17, ""},
      {89, ""},
      {135, "SYSTEM not imported"},
      {156, "parameter file not found"},
      {157, "syntax error in parameter file"},
      {245, "guarded pointer variable may be manipulated by non-local operations; use auxiliary "
            "pointer variable"},
      {248, ""},
      {306, "inappropriate symbol file ignored"},
      {349, ""},
  };
  for (const auto &c : cases) {
    EXPECT_STREQ(errors::Text(c.n), c.text) << c.n;
  }
}

TEST(Errors, NumbersOutsideTheTableHalt) {
  // 350 and -1 are the nearest numbers outside the table. EXPECT_EXIT evaluates each call in a
  // child process, so the SIGILL does not end the test program.
  EXPECT_EXIT(errors::Text(350), testing::KilledBySignal(SIGILL), "");
  EXPECT_EXIT(errors::Text(-1), testing::KilledBySignal(SIGILL), "");
}

} // namespace
