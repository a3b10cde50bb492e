/* arith: the expression, check and statement macros and the arithmetic helpers.
   With an argument, performs one failing check of that name instead. */

#include "SYSTEM.h"

#include "check.h"

#include <limits.h>

/* Runs tables of operands through the plain macros, their F forms and the SYSTEM_ functions, and
   compares the results with literal expected values. With no argument, main goes through the table
   functions one after another; an argument instead picks one operation that has to halt, and the
   "no halt" line after it shows that it did not. The expected values assume a LONGINT of 32 bits:
   MIN DIV 10 is given as -214748365, the floor of -2147483648 / 10. The table functions do not
   depend on each other's order. */
#define MIN LONG_MIN
#define MAX LONG_MAX

typedef LONGINT arith_Vec[4];

/* Rows with sign 2 fix the exact result, the others only its sign. "ab" against "abc" compares the
   closing 0X with 'c' and must give -99. Characters count as unsigned: "\200" is 128 and so
   greater than "z", which is 122. */
static void arith_Strings(void) {
  static const struct {
    const char *a, *b;
    int sign, exact; /* exact: the expected value itself, when sign is 2 */
  } rows[] = {
      {"abc", "abd", -1, 0}, {"ab", "abc", 2, -'c'},   {"abc", "ab", 2, 'c'}, {"", "", 2, 0},
      {"abc", "abc", 2, 0},  {"\200", "z", 1, 0},      {"z", "\377", -1, 0},  {"", "a", 2, -'a'},
      {"b", "abc", 1, 0},    {"a\351", "a\350", 1, 0},
  };
  int i, r;
  for (i = 0; i < (int)(sizeof rows / sizeof rows[0]); i++) {
    r = __STRCMP(rows[i].a, rows[i].b);
    if (rows[i].sign == 2) {
      CHECK_ROW(i, r, rows[i].exact);
    } else {
      /* Reduces r to -1, 0 or 1, since these rows leave the size of the difference open. */
      CHECK_ROW(i, (r > 0) - (r < 0), rows[i].sign);
    }
  }
}

/* arrays of the given lengths, whose strings end at their first 0X or at their end; the bytes
   after an array differ from what the other holds there */
static void arith_BoundedStrings(void) {
  /* an and bn are array lengths, not string lengths. In the first row a ends after three
     characters by its bound and b at its 0X, so the result is 0 and the 'x' behind a must not
     count. An array of length 0 is the empty string: against "a" it gives 0 - 97. */
  static const struct {
    const char *a;
    long an;
    const char *b;
    long bn;
    int r;
  } rows[] = {
      {"abcx", 3, "abc", 4, 0},   {"abcx", 3, "abcd", 5, -'d'}, {"abcd", 4, "abcx", 3, 'd'},
      {"abx", 2, "aby", 2, 0},    {"abx", 2, "abc", 3, -'c'},   {"x", 0, "", 1, 0},
      {"x", 0, "a", 1, -'a'},     {"a\0x", 3, "a\0y", 3, 0},    {"abc", 4, "abd", 4, -1},
      {"\351x", 1, "\350", 2, 1},
  };
  int i;
  for (i = 0; i < (int)(sizeof rows / sizeof rows[0]); i++) {
    CHECK_ROW(i, __STRCMPN(rows[i].a, rows[i].an, rows[i].b, rows[i].bn), rows[i].r);
  }
}

/* Each row keeps a = div * b + mod with the quotient rounded down, so mod is 0 or has the sign of
   b. C truncates -7 / 2 to -3 with remainder -1; the row expects -4 and 1, as -4 * 2 + 1 = -7. */
static void arith_DivMod(void) {
  static const struct {
    LONGINT a, b, div, mod;
  } rows[] = {
      {7, 2, 3, 1},
      {-7, 2, -4, 1},
      {-8, 2, -4, 0},
      {7, 3, 2, 1},
      {-1, 3, -1, 2},
      {0, 5, 0, 0},
      {MIN, 3, -715827883, 1},
      {MIN, 10, -214748365, 2},
      {MIN, 2, -1073741824, 0},
      {MIN, 1, MIN, 0},
      {MIN, MAX, -2, MAX - 1},
      {-1, MAX, -1, MAX - 1},
      {MAX, 2, 1073741823, 1},
      {MAX, MAX, 1, 0},
      /* negative divisors: floor division too */
      {-7, -2, 3, -1},
      {7, -2, -4, -1},
      {8, -2, -4, 0},
      {0, -3, 0, 0},
      {MIN, -3, 715827882, -2},
      {MAX, MIN, -1, -1},
      {MIN, MIN, 1, 0},
      /* -1, where C's division of MIN traps: the results of wrapping arithmetic */
      {MIN, -1, MIN, 0},
      {MAX, -1, -MAX, 0},
      {5, -1, -5, 0},
  };
  int i;
  LONGINT a, b;
  INTEGER s, t;
  for (i = 0; i < (int)(sizeof rows / sizeof rows[0]); i++) {
    a = rows[i].a;
    b = rows[i].b;
    /* The plain macro, the F form and the function must agree on every row, so that a caller may
       use whichever suits its operands. */
    CHECK_ROW(i, __DIV(a, b), rows[i].div);
    CHECK_ROW(i, __DIVF(a, b), rows[i].div);
    CHECK_ROW(i, SYSTEM_DIV(a, b), rows[i].div);
    CHECK_ROW(i, __MOD(a, b), rows[i].mod);
    CHECK_ROW(i, __MODF(a, b), rows[i].mod);
    CHECK_ROW(i, SYSTEM_MOD(a, b), rows[i].mod);
  }
  /* INTEGER operands are promoted to int inside the macros; the rounding must still be downwards. */
  s = -7;
  t = 2;
  CHECK_EQ((int)__DIV(s, t), -4);
  CHECK_EQ((int)__DIVF(s, t), -4);
  CHECK_EQ((int)__MOD(s, t), 1);
  /* The second argument is the modulus 4 negated: -7 MOD 4 is 1, because -2 * 4 + 1 = -7. */
  CHECK_EQ(__MASK(-7L, -4L), 1);
  CHECK_EQ(__MASK(-8L, -4L), 0);
  /* The quotient 32768 is one more than INTEGER holds; the cast is expected to wrap it to -32768,
     with remainder 0. */
  s = -32768;
  t = -1;
  CHECK_EQ((INTEGER)__DIV(s, t), -32768);
  CHECK_EQ((INTEGER)__DIVF(s, t), -32768);
  CHECK_EQ(__MOD(s, t), 0);
}

#if SYSTEM_INTTYPES
#define MIN64 INT64_MIN
#define MAX64 INT64_MAX

/* The rows with 2^40 catch operands cut to 32 bits, where 2^40 would become 0. In full, 3 *
   366503875925 + 1 is 2^40, and for -2^40 the quotient is one further down with remainder 2. */
static void arith_DivMod64(void) {
  static const struct {
    SYSTEM_INT64 a, b, div, mod;
  } rows[] = {
      {7, 2, 3, 1},
      {-7, 2, -4, 1},
      {-7, -2, 3, -1},
      {7, -2, -4, -1},
      {(SYSTEM_INT64)1 << 40, 3, 366503875925, 1},
      {-((SYSTEM_INT64)1 << 40), 3, -366503875926, 2},
      {-((SYSTEM_INT64)1 << 40), -3, 366503875925, -1},
      {MIN64, 10, -922337203685477581, 2},
      {MIN64, -3, 3074457345618258602, -2},
      {MAX64, MIN64, -1, -1},
      {MIN64, MIN64, 1, 0},
      {MIN64, -1, MIN64, 0},
      {MAX64, -1, -MAX64, 0},
  };
  int i;
  SYSTEM_INT64 a, b;
  /* These two go through the width-neutral __DIV and __MOD: the quotient 2147483648 does not fit
     32 bits and must come out as INT32_MIN. */
  SYSTEM_INT32 c = INT32_MIN, d = -1;
  for (i = 0; i < (int)(sizeof rows / sizeof rows[0]); i++) {
    a = rows[i].a;
    b = rows[i].b;
    CHECK_ROW(i, __DIV64(a, b), rows[i].div);
    CHECK_ROW(i, __DIVF64(a, b), rows[i].div);
    CHECK_ROW(i, SYSTEM_DIV64(a, b), rows[i].div);
    CHECK_ROW(i, __MOD64(a, b), rows[i].mod);
    CHECK_ROW(i, __MODF64(a, b), rows[i].mod);
    CHECK_ROW(i, SYSTEM_MOD64(a, b), rows[i].mod);
  }
  CHECK(SYSTEM_ABS64(MIN64 + 1) == MAX64);
  /* MIN64 has no positive counterpart, so its absolute value stays MIN64. */
  CHECK(SYSTEM_ABS64(MIN64) == MIN64);
  CHECK(__ABSF64(-((SYSTEM_INT64)1 << 40)) == (SYSTEM_INT64)1 << 40);
  CHECK_EQ(__DIV(c, d), INT32_MIN);
  CHECK_EQ(__MOD(c, d), 0);
}
#endif

/* Element i is bit i: the range 3..5 is 8 + 16 + 32 = 0x38. The range 0..31 needs all bits, where
   a shift by the full width 32 would be undefined in C, and a range with lo above hi is the empty
   set. */
static void arith_Sets(void) {
  static const struct {
    int lo, hi;
    SET set;
  } rows[] = {
      {3, 5, 0x38},         {0, 31, 0xFFFFFFFF}, {0, 0, 1},
      {31, 31, 0x80000000}, {5, 3, 0},           {1, 30, 0x7FFFFFFE},
  };
  int i, lo, hi;
  /* Holds the elements 0 and 31, the two ends of a SET. */
  SET s = 0x80000001;
  for (i = 0; i < (int)(sizeof rows / sizeof rows[0]); i++) {
    lo = rows[i].lo;
    hi = rows[i].hi;
    CHECK_ROW(i, __SETRNG(lo, hi), rows[i].set);
  }
  CHECK_EQ(__SETOF(31), 0x80000000);
  CHECK_EQ(__SETOF(0), 1);
  CHECK_EQ(__IN(31, s), 1);
  CHECK_EQ(__IN(0, s), 1);
  CHECK_EQ(__IN(1, s), 0);
}

/* A positive count shifts left, a negative one right. __ASH keeps the sign, __LSH fills with
   zeros, and __ROT brings the bits that leave one end in at the other. */
static void arith_Shifts(void) {
  LONGINT x = -8, n = -1, big = 0x12345678;
  SHORTINT sh = -1;
  INTEGER in = -1, word16 = 0x1234;
  CHAR ch = 0x81;
  CHECK_EQ(__ASH(x, n), -4);
  CHECK_EQ(__ASHR(x, 1), -4);
  CHECK_EQ(__ASHF(x, n), -4);
  CHECK_EQ(SYSTEM_ASH(-8, -1), -4);
  CHECK_EQ(SYSTEM_ASH(3, 4), 48);
  CHECK_EQ(__ASH(3L, 4L), 48);
  CHECK_EQ(__ASHL(3L, 4), 48);
  CHECK_EQ(__ASH(-1L, -31L), -1);
  /* The 1 arrives in the sign bit, which makes the result MIN. */
  CHECK_EQ(SYSTEM_ASH(1, 31), MIN);
  {
    /* counts beyond the word: every bit shifted out */
    static const struct {
      /* A left shift leaves 0; a right shift leaves only copies of the sign, so -8 gives -1 and 8
         gives 0. The count MIN is a case of its own, because -MIN is no LONGINT. */
      LONGINT x, n, ash;
    } wide[] = {{1, 32, 0},    {-1, 40, 0}, {5, MAX, 0},    {-8, -32, -1}, {8, -32, 0},
                {-8, MIN, -1}, {8, MIN, 0}, {MIN, -31, -1}, {MIN, -40, -1}};
    unsigned k;
    for (k = 0; k < sizeof wide / sizeof wide[0]; k++) {
      LONGINT v = wide[k].x, c = wide[k].n;
      CHECK_EQ(__ASH(v, c), wide[k].ash);
      CHECK_EQ(__ASHF(v, c), wide[k].ash);
    }
  }

  /* The type argument sets the width in which the zeros come in. SHORTINT -1 is 0xFF and gives
     0x7F; widened to int with its sign first, it would bring further ones down from above. CHAR
     0x81 shifted left is 0x102, cut to 0x02. */
  CHECK_EQ(__LSH(x, n, LONGINT), 0x7FFFFFFC);
  CHECK_EQ(__LSHR(sh, 1, SHORTINT), 0x7F);
  CHECK_EQ(__LSH(in, -4, INTEGER), 0x0FFF);
  CHECK_EQ(__LSHL(ch, 1, CHAR), 0x02);
  CHECK_EQ(__LSH(1L, 31, LONGINT), MIN);
  CHECK_EQ(__LSHL((SET)0x80000001, 1, SET), 2);

  CHECK_EQ(__ROTL(MIN, 1, LONGINT), 1);
  CHECK_EQ(__ROTR(1L, 1, LONGINT), MIN);
  CHECK_EQ(__ROT(big, 8L, LONGINT), 0x34567812);
  CHECK_EQ(__ROT(big, -8L, SET), 0x78123456);
  /* With count 0 the opposite shift of a rotation would span the whole word, which C leaves
     undefined; the value must come back unchanged. */
  CHECK_EQ(__ROT(big, 0L, LONGINT), big);
  /* Bit 0 of 0x81 moves to bit 7 of the CHAR, not to bit 31 of an int: 0x40 + 0x80 = 0xC0. */
  CHECK_EQ(__ROT(ch, -1, CHAR), 0xC0);
  CHECK_EQ(__ROT(word16, 4, INTEGER), 0x2341);
#if SYSTEM_INTTYPES
  {
    SYSTEM_INT64 w = 1;
    CHECK(__ROTL(w, 63, SYSTEM_INT64) == INT64_MIN);
    CHECK(__ROT(w, 0, SYSTEM_INT64) == 1);
    /* Of the 64 ones, four remain after 60 places: 15. */
    CHECK(__LSHR((SYSTEM_INT64)-1, 60, SYSTEM_INT64) == 15);
    CHECK(__LSHL((SYSTEM_INT8)-1, 1, SYSTEM_INT8) == -2);
  }
#endif
}

/* the shifts and rotations read each operand once, also where it is a call */
static int arith_calls;

/* Hands x through and counts the call, so that an operand evaluated twice by a macro shows in
   arith_calls. */
static LONGINT arith_Once(LONGINT x) {
  arith_calls++;
  return x;
}

static void arith_ShiftOperandsOnce(void) {
  static const struct {
    int which;
    LONGINT x, n, result;
  } rows[] = {
      {0, 1, 4, 16},  {0, -1, -4, 0x0FFFFFFF},         {1, MIN, 1, 1},
      {2, 1, 1, MIN}, {3, 0x12345678, -8, 0x78123456},
  };
  int i;
  LONGINT r = 0;
  for (i = 0; i < (int)(sizeof rows / sizeof rows[0]); i++) {
    /* The count is for one row, so it starts again before each macro. */
    arith_calls = 0;
    switch (rows[i].which) {
    case 0:
      r = __LSH(arith_Once(rows[i].x), arith_Once(rows[i].n), LONGINT);
      break;
    case 1:
      r = __ROTL(arith_Once(rows[i].x), rows[i].n, LONGINT);
      break;
    case 2:
      r = __ROTR(arith_Once(rows[i].x), rows[i].n, LONGINT);
      break;
    default:
      r = __ROT(arith_Once(rows[i].x), arith_Once(rows[i].n), LONGINT);
    }
    CHECK_ROW(i, r, rows[i].result);
    /* __LSH and __ROT get both operands through arith_Once and must count 2; __ROTL and __ROTR get
       only x that way and must count 1. */
    CHECK_ROW(i, arith_calls, rows[i].which == 0 || rows[i].which == 3 ? 2 : 1);
  }
}

/* len is the size of the destination and includes the closing 0X: "hello" into 4 characters leaves
   "hel", and into 1 character nothing but the 0X fits. */
static void arith_Copy(void) {
  static const struct {
    const char *src;
    int len;
    const char *dst;
  } rows[] = {
      {"hello", 4, "hel"}, {"ab", 4, "ab"}, {"abc", 4, "abc"},
      {"abcd", 4, "abc"},  {"x", 1, ""},    {"", 4, ""},
  };
  CHAR dst[8];
  int i;
  for (i = 0; i < (int)(sizeof rows / sizeof rows[0]); i++) {
    /* The filler makes an overrun visible: the character just behind the first len ones must still
       be '#'. */
    memset(dst, '#', sizeof dst);
    __COPY(rows[i].src, dst, rows[i].len);
    CHECK_ROW(i, __STRCMP(dst, rows[i].dst), 0);
    CHECK_ROW(i, dst[rows[i].len], '#');
  }
}

/* Both sides are bounded here. "abcxyz" with srclen 3 has no 0X within its bound and gives "abc"
   where there is room, but "ab" in a destination of 3. With srclen 0 the result is the empty
   string. */
static void arith_BoundedCopy(void) {
  static const struct {
    const char *src;
    long srclen;
    int len;
    const char *dst;
  } rows[] = {
      {"abcxyz", 3, 8, "abc"}, {"abcxyz", 3, 3, "ab"}, {"ab", 3, 8, "ab"},
      {"xyz", 0, 8, ""},       {"abc", 4, 1, ""},      {"abcd", 4, 5, "abcd"},
  };
  /* One more than the largest len, 8, so that dst[len] stays inside the array. */
  CHAR dst[9];
  int i;
  for (i = 0; i < (int)(sizeof rows / sizeof rows[0]); i++) {
    memset(dst, '#', sizeof dst);
    __COPYN(rows[i].src, rows[i].srclen, dst, rows[i].len);
    CHECK_ROW(i, __STRCMP(dst, rows[i].dst), 0);
    CHECK_ROW(i, dst[rows[i].len], '#');
  }
}

/* open-array and fixed-array value parameters work on their own copies */
static LONGINT arith_SumOpen(LONGINT *a, LONGINT a__len) {
  LONGINT i, s = 0;
  /* From here on a is the copy. Without it the zeros stored in the loop would reach the caller's
     array, and the next sum in arith_Params would be 0 instead of 10. */
  __DUP(a, a__len, LONGINT);
  /* The copy must start at a multiple of 8, so the low three address bits are 0. */
  CHECK_EQ((LONGINT)a & 7, 0);
  for (i = 0; i < a__len; i++) {
    s += a[i];
    a[i] = 0;
  }
  /* Belongs to the __DUP above and has to follow the last use of a. */
  __DEL(a);
  return s;
}

static LONGINT arith_SumFixed(LONGINT *v) {
  LONGINT i, s = 0;
  /* __DUPARR finds this storage by its name, the parameter's name with __copy added. */
  arith_Vec v__copy;
  __DUPARR(v, arith_Vec);
  for (i = 0; i < 4; i++) {
    s += v[i];
    v[i] = 0;
  }
  return s;
}

/* v is summed again after each call: both functions clear their copies, so a third 10 proves that
   v itself was never touched. */
static void arith_Params(void) {
  arith_Vec v = {1, 2, 3, 4};
  CHECK_EQ(arith_SumOpen(v, 4), 10);
  CHECK_EQ(arith_SumFixed(v), 10);
  CHECK_EQ(v[0] + v[1] + v[2] + v[3], 10);
}

static void arith_Misc(void) {
  /* w has bits 2 and 8 set for the __BIT checks below; adr carries its address, which must
     therefore fit a LONGINT. */
  LONGINT i = -5, w = 0x00000104, adr = (LONGINT)&w, m = MIN;
  REAL r = 1.0f;
  LONGINT got;
  CHAR buf[4] = {0};
  /* ENTIER rounds down, not towards zero: -0.5 gives -1. The limits hold up to the last fraction:
     2147483647.9 is still MAX, and -2147483647.5 is already MIN. */
  static const struct {
    double x;
    LONGINT entier;
  } rows[] = {{-0.5, -1},
              {-2.0, -2},
              {2.7, 2},
              {0.0, 0},
              {-2.5, -3},
              {1e9, 1000000000},
              {2147483647.0, MAX},
              {2147483647.9, MAX},
              {-2147483648.0, MIN},
              {-2147483647.5, MIN}};
  /* outside LONGINT: the nearest LONGINT, and MIN for a NaN; the checked form halts */
  static const struct {
    double x;
    LONGINT entier;
  } outside[] = {{2147483648.0, MAX}, {3.0e9, MAX},       {1e300, MAX},     {-2147483648.5, MIN},
                 {-3.0e9, MIN},       {-1e300, MIN},      {1.0 / 0.0, MAX}, {-1.0 / 0.0, MIN},
                 {0.0 / 0.0, MIN},    {-(0.0 / 0.0), MIN}};
  int k;
  for (k = 0; k < (int)(sizeof rows / sizeof rows[0]); k++) {
    CHECK_ROW(k, __ENTIER(rows[k].x), rows[k].entier);
    CHECK_ROW(k, __ENTIERCHK(rows[k].x), rows[k].entier);
  }
  /* Only __ENTIER runs on these values; __ENTIERCHK has to halt on them, which arith_EntierFail
     tries one at a time. */
  for (k = 0; k < (int)(sizeof outside / sizeof outside[0]); k++) {
    CHECK_ROW(k, __ENTIER(outside[k].x), outside[k].entier);
  }
  CHECK_EQ(__ABS(i), 5);
  CHECK_EQ(__ABSF(i), 5);
  CHECK_EQ(__ABSF(m), MIN);
  CHECK(__ABSFD(-2.5) == 2.5);
  CHECK_EQ(__CAP('a'), 'A');
  CHECK_EQ(__CAP('z'), 'Z');
  /* C's -5 % 2 is -1, but an odd number must give 1. */
  CHECK_EQ(__ODD(i), 1);
  CHECK_EQ(__ODD(w), 0);
  /* The bits are taken over, not the number: 1.0 as a REAL is 0x3F800000, where a conversion would
     give 1. */
  CHECK_EQ(__VAL(LONGINT, r), 0x3F800000);
  /* Reads w through its address, so these checks must precede the __PUT that overwrites it. */
  CHECK_EQ(__BIT(adr, 2), 1);
  CHECK_EQ(__BIT(adr, 3), 0);
  CHECK_EQ(__BIT(adr, 8), 1);
  __GET(adr, got, LONGINT);
  CHECK_EQ(got, 0x104);
  __PUT(adr, 7L, LONGINT);
  CHECK_EQ(w, 7);
  /* The count 4 takes the closing 0X along, which __STRCMP needs. */
  __MOVE("abc", buf, 4);
  CHECK_EQ(__STRCMP(buf, "abc"), 0);
  /* An index check returns the index itself; for length 10 the valid ones are 0 to 9. */
  CHECK_EQ(__X(0L, 10L), 0);
  CHECK_EQ(__X(9L, 10L), 9);
  CHECK_EQ(__XF(9L, 10L), 9);
  CHECK_EQ(SYSTEM_XCHK(9, 10), 9);
  /* The second argument is one more than the largest value: 32768 admits -32768 to 32767. */
  CHECK_EQ(__SHORT(-32768L, 32768), -32768);
  CHECK_EQ(__SHORT(32767L, 32768), 32767);
  CHECK_EQ(__SHORTF(-128L, 128), -128);
  CHECK_EQ(__SHORTF(127L, 128), 127);
  CHECK_EQ(__CHR(255L), 255);
  CHECK_EQ(__CHRF(65L), 'A');
#if SYSTEM_INTTYPES
  CHECK_EQ(__SHORTF((SYSTEM_INT64)-32768, 32768), -32768);
  CHECK_EQ(__SHORT((SYSTEM_INT64)INT32_MIN, 2147483648), INT32_MIN);
  CHECK_EQ(__SHORTF((SYSTEM_INT64)INT32_MIN, 2147483648), INT32_MIN);
  CHECK_EQ(__SHORTF((SYSTEM_INT64)INT32_MAX, 2147483648), INT32_MAX);
  CHECK_EQ(__CHRF((SYSTEM_INT64)255), 255);
#endif
}

/* one failing check, chosen by name */
static void arith_Fail(const char *what) {
  /* big and low lie one step outside INTEGER at either end. */
  LONGINT i = -1, n = 10, big = 32768, low = -32769;
  if (strcmp(what, "x-negative") == 0) {
    i = __X(i, n);
  } else if (strcmp(what, "x-limit") == 0) {
    /* The smallest index that is too large: it equals the length. */
    i = __X(n, n);
  } else if (strcmp(what, "xf") == 0) {
    i = __XF(i, n);
  } else if (strcmp(what, "xchk") == 0) {
    i = SYSTEM_XCHK(-1, 10);
  } else if (strcmp(what, "rchk") == 0) {
    i = SYSTEM_RCHK(10, 10);
  } else if (strcmp(what, "short") == 0) {
    i = __SHORT(big, 32768);
  } else if (strcmp(what, "short-negative") == 0) {
    i = __SHORT(low, 32768);
  } else if (strcmp(what, "shortf") == 0) {
    i = __SHORTF(big, 32768);
  } else if (strcmp(what, "shortf-negative") == 0) {
    i = __SHORTF(low, 32768);
  } else if (strcmp(what, "chr") == 0) {
    i = __CHR(256L);
  } else if (strcmp(what, "chrf") == 0) {
    i = __CHRF(i);
  }
#if SYSTEM_INTTYPES
  /* 64-bit operands whose low 32 bits are in range */
  if (strcmp(what, "shortf-wide") == 0) {
    i = __SHORTF(((SYSTEM_INT64)1 << 32) + 5, 32768);
  } else if (strcmp(what, "chrf-wide") == 0) {
    i = __CHRF(((SYSTEM_INT64)1 << 32) + 65);
  } else if (strcmp(what, "short-64") == 0) {
    /* The cast comes before the addition, so the sum 2147483648 is formed in 64 bits instead of
       overflowing an int. */
    i = __SHORT((SYSTEM_INT64)INT32_MAX + 1, 2147483648);
  } else if (strcmp(what, "shortf-64") == 0) {
    i = __SHORTF((SYSTEM_INT64)INT32_MIN - 1, 2147483648);
  }
#endif
  /* Reached when the check let the value pass, and also when the name matches no case; then i is
     still -1. */
  printf("no halt: %s %ld\n", what, i);
}

/* one division by zero, chosen by name: the inline and function forms of every width */
static void arith_DivZero(const char *what) {
  /* The zeros are variables, so the macros meet them as they would in a program, and printing r
     keeps each result in use. */
  LONGINT i = 7, neg = -7, zero = 0, r = 0;
  INTEGER s = 7, szero = 0;
  if (strcmp(what, "div") == 0) {
    r = __DIV(i, zero);
  } else if (strcmp(what, "div-negative") == 0) {
    r = __DIV(neg, zero);
  } else if (strcmp(what, "divf") == 0) {
    r = __DIVF(i, zero);
  } else if (strcmp(what, "div-integer") == 0) {
    r = (int)__DIV(s, szero);
  } else if (strcmp(what, "divf-integer") == 0) {
    r = (int)__DIVF(s, szero);
  } else if (strcmp(what, "mod") == 0) {
    r = __MOD(i, zero);
  } else if (strcmp(what, "mod-negative") == 0) {
    r = __MOD(neg, zero);
  } else if (strcmp(what, "modf") == 0) {
    r = __MODF(i, zero);
  } else if (strcmp(what, "mod-integer") == 0) {
    r = (int)__MOD(s, szero);
  }
#if SYSTEM_INTTYPES
  {
    SYSTEM_INT64 w = 7, wzero = 0;
    if (strcmp(what, "div-64") == 0) {
      r = (LONGINT)__DIV64(w, wzero);
    } else if (strcmp(what, "divf-64") == 0) {
      r = (LONGINT)__DIVF64(w, wzero);
    } else if (strcmp(what, "mod-64") == 0) {
      r = (LONGINT)__MOD64(w, wzero);
    } else if (strcmp(what, "modf-64") == 0) {
      r = (LONGINT)__MODF64(w, wzero);
    }
  }
#endif
  printf("no halt: %s %ld\n", what, r);
}

/* ENTIER with range checks of a value whose floor is no LONGINT, chosen by name */
static void arith_EntierFail(const char *what) {
  /* An unknown name leaves 0, which passes the check and is printed. */
  double x = 0;
  if (strcmp(what, "high") == 0) {
    x = 2147483648.0;
  } else if (strcmp(what, "low") == 0) {
    x = -2147483648.5;
  } else if (strcmp(what, "nan") == 0) {
    x = 0.0 / 0.0;
  }
  /* The check runs while the arguments are evaluated, so a halt comes before anything is printed. */
  printf("no halt: %s %ld\n", what, __ENTIERCHK(x));
}

/* "divzero" and "entier" need a second argument; alone, they fall through to arith_Fail, which
   knows no such name and prints its "no halt" line. */
export int main(int argc, char **argv) {
  __INIT(argc, argv);
  __REGMAIN("arith", 0);
  /* BEGIN */
  if (argc > 2 && strcmp(argv[1], "divzero") == 0) {
    arith_DivZero(argv[2]);
  } else if (argc > 2 && strcmp(argv[1], "entier") == 0) {
    arith_EntierFail(argv[2]);
  } else if (argc > 1) {
    arith_Fail(argv[1]);
  } else {
    arith_Strings();
    arith_BoundedStrings();
    arith_DivMod();
#if SYSTEM_INTTYPES
    arith_DivMod64();
#endif
    arith_Sets();
    arith_Shifts();
    arith_ShiftOperandsOnce();
    arith_Copy();
    arith_BoundedCopy();
    arith_Params();
    arith_Misc();
  }
  CHECK_DONE;
  __FINI;
}
