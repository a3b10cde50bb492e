/* check.h: failure reports of the runtime tests. */

#include <stdio.h>

/* Static, so each program that includes this header counts its own failures; CHECK_DONE turns a
   count above zero into status 1. */
static int check_failures;

/* Returns to the caller after a failure, so later checks still run and one run can report several.
   Both macros cast to long long first, which lets one function serve integers of different widths. */
static void check_report(const char *file, int line, const char *what, long long actual,
                         long long expected) {
  check_failures++;
  printf("%s:%d: %s is %lld, expected %lld\n", file, line, what, actual, expected);
}

/* one row of a table is reported with its index */
#define CHECK_EQ(actual, expected)                                                                 \
  ((long long)(actual) == (long long)(expected)                                                    \
       ? (void)0                                                                                   \
       : check_report(__FILE__, __LINE__, #actual, (long long)(actual), (long long)(expected)))
/* The double negation turns a true value of any size into 1, so a condition worth 4 still compares
   equal. */
#define CHECK(cond) CHECK_EQ(!!(cond), 1)
/* On a mismatch the arguments are evaluated again for the report, so they must have no side
   effects. The prefix ends without a newline because the report completes its line. */
#define CHECK_ROW(row, actual, expected)                                                           \
  ((long long)(actual) == (long long)(expected)                                                    \
       ? (void)0                                                                                   \
       : (printf("row %d: ", (int)(row)),                                                          \
          check_report(__FILE__, __LINE__, #actual, (long long)(actual), (long long)(expected))))

/* ends a test program: status 1 when a check failed */
#define CHECK_DONE                                                                                 \
  if (check_failures > 0) {                                                                        \
    __HALT(1);                                                                                     \
  }
