/* types: descriptors, block sizes, type tests, method dispatch and type guards over
   A <- B <- C, A <- D and an anonymous extension of A. With an argument, performs one
   failing guard of that name instead. */

#include "SYSTEM.h"

#include "check.h"

typedef struct types_A *types_PA;
typedef struct types_B *types_PB;

/* Extensions repeat the fields of their base first and in the same order, so a pointer or address
   cast to types_A finds x at offset 0 in all five records. A field added here has to be added to
   the others too, and the sizes and pointer offsets in the descriptors below change with it. */
typedef struct types_A {
  LONGINT x;
} types_A;

typedef struct types_B { /* types_A */
  LONGINT x;
  types_PA link;
} types_B;

typedef struct types_C { /* types_B */
  LONGINT x;
  types_PA link;
  LONGINT y;
} types_C;

/* A sibling of types_B at the same extension level: z lies where types_B has link, so treating one
   as the other would mix a number with a pointer. */
typedef struct types_D { /* types_A */
  LONGINT x;
  LONGINT z;
} types_D;

struct types__1 { /* types_A */
  LONGINT x;
  CHAR flag;
};

export LONGINT *types_A__typ;
export LONGINT *types_B__typ;
export LONGINT *types_C__typ;
export LONGINT *types_D__typ;
export LONGINT *types__1__typ;

static CHAR types_A_Name(types_PA self);
static LONGINT types_A_Level(types_A *self, LONGINT *self__typ);
static CHAR types_B_Name(types_PA self);
static CHAR types_B_Size(types_PB self);
static LONGINT types_C_Level(types_A *self, LONGINT *self__typ);
static CHAR types_C_Size(types_PB self);

/* The second argument of __SEND is the method slot: 0 for Name, 1 for Level, 2 for Size. It must
   match the number given to __INITBP in main. */
#define __types_A_Name(self) __SEND(__TYPEOF(self), 0, CHAR (*)(types_PA), (self))
/* A record receiver brings its type as a separate argument, so this also works for static records
   such as cvar that were not made by __NEW. */
#define __types_A_Level(self, self__typ)                                                           \
  __SEND(self__typ, 1, LONGINT (*)(types_A *, LONGINT *), (self, self__typ))
#define __types_B_Size(self) __SEND(__TYPEOF(self), 2, CHAR (*)(types_PB), (self))

static CHAR types_A_Name(types_PA self) { return 'A'; }
static LONGINT types_A_Level(types_A *self, LONGINT *self__typ) { return 0; }
static CHAR types_B_Name(types_PA self) { return 'B'; }
static CHAR types_B_Size(types_PB self) { return 'b'; }
static LONGINT types_C_Level(types_A *self, LONGINT *self__typ) { return 2; }
static CHAR types_C_Size(types_PB self) { return 'c'; }

/* records whose heap block sizes are tabled below */
#define SIZED(n)                                                                                   \
  struct types_S##n {                                                                              \
    CHAR a[n];                                                                                     \
  };                                                                                               \
  static LONGINT *types_S##n##__typ;                                                               \
  __TDESC(types_S##n, 1, 0) = {__TDFLDS("S" #n, n), {-4}}
/* 12/13, 28/29 and 44/45 are the last size that fits one block size and the first that needs the
   next. */
SIZED(1);
SIZED(12);
SIZED(13);
SIZED(28);
SIZED(29);
SIZED(44);
SIZED(45);
SIZED(48);
SIZED(304);

/* The last initializer lists the offsets of pointer fields, closed by a negative entry: -4 after
   none, -8 after one. B and C both list offset 4, their link. */
__TDESC(types_A, 3, 0) = {__TDFLDS("A", 4), {-4}};
__TDESC(types_B, 4, 1) = {__TDFLDS("B", 8), {4, -8}};
__TDESC(types_C, 4, 1) = {__TDFLDS("C", 12), {4, -8}};
__TDESC(types_D, 3, 0) = {__TDFLDS("D", 8), {-4}};
__TDESC(types__1, 3, 0) = {__TDFLDS("", 8), {-4}};

/* bit k: the object passes the test for the k-th of A, B, C, D, the anonymous record */
static int types_Tests(types_PA p) {
  /* The number in each test is the extension level of the tested type, the same one main passes to
     __INITYP. A C object passes A, B and C, giving 1 + 2 + 4 = 7; a D object gives 1 + 8 = 9. */
  return __ISP(p, types_A, 0) | __ISP(p, types_B, 1) << 1 | __ISP(p, types_C, 2) << 2 |
         __ISP(p, types_D, 1) << 3 | __ISP(p, types__1, 1) << 4;
}

/* the tests and the guard on a VAR record parameter */
static LONGINT types_Probe(types_A *r, LONGINT *r__typ) {
  LONGINT k = __IS(r__typ, types_B, 1) + 2 * __IS(r__typ, types_C, 2);
  if (__IS(r__typ, types_B, 1)) {
    /* Reached only once the test has succeeded, so this guard cannot halt. For a C record with x =
       5 the result is 1 + 2 + 10 * 5 = 53. */
    k += 10 * __GUARDR(r, types_B, 1).x;
  }
  return k;
}

/* No test comes first: a record that is not at least a types_C halts here, which the "guardr" case
   of types_Fail relies on. */
static LONGINT types_Narrow(types_A *r, LONGINT *r__typ) { return __GUARDR(r, types_C, 2).y; }

static void types_Assign(types_A *r, LONGINT *r__typ, types_A *src) {
  /* Only the fields of types_A are copied, so the guard demands that the target is exactly a
     types_A; an extension is refused as well. */
  __GUARDEQR(r, r__typ, types_A) = *src;
}

static void types_Descriptors(void *m) {
  static const struct {
    /* The expected values are the record size plus 4, rounded up to a multiple of 16: 12 gives 16,
       13 gives 32, 304 gives 320. */
    LONGINT *blksz, expected;
  } sizes[] = {
      {&types_S1__desc.blksz, 16},  {&types_S12__desc.blksz, 16}, {&types_S13__desc.blksz, 32},
      {&types_S28__desc.blksz, 32}, {&types_S29__desc.blksz, 48}, {&types_S44__desc.blksz, 48},
      {&types_S45__desc.blksz, 64}, {&types_S48__desc.blksz, 64}, {&types_S304__desc.blksz, 320},
      {&types_A__desc.blksz, 16},   {&types_C__desc.blksz, 16},
  };
  int i;
  SYSTEM_Module mod = m;
  for (i = 0; i < (int)(sizeof sizes / sizeof sizes[0]); i++) {
    CHECK_ROW(i, *sizes[i].blksz, sizes[i].expected);
  }
  CHECK(types_C__typ == &types_C__desc.blksz);
  CHECK(types_C__desc.base[0] == types_A__typ);
  CHECK(types_C__desc.base[1] == types_B__typ);
  CHECK(types_C__desc.base[2] == types_C__typ);
  /* C sits at level 2 and holds itself in base[2]; the entries above its own level must stay NIL. */
  for (i = 3; i < 16; i++) {
    CHECK_ROW(i, types_C__desc.base[i] == NIL, 1);
  }
  CHECK(types_D__desc.base[0] == types_A__typ && types_D__desc.base[1] == types_D__typ);
  CHECK_EQ(types_C__desc.module, (LONGINT)m);
  CHECK_EQ(__STRCMP(types_B__desc.name, "B"), 0);
  CHECK_EQ(types_C__desc.tproc[0], 1);
  CHECK_EQ(types_C__typ[1], 4);
  CHECK_EQ(types_C__typ[2], -8);
  /* the type list of the module: newest first, linked through the next fields */
  CHECK_EQ(mod->types, (LONGINT)&types__1__desc.next);
  /* This order mirrors the __INITYP calls in main; moving those calls breaks the list checks. */
  CHECK_EQ(types__1__desc.next, (LONGINT)&types_D__desc.next);
  CHECK_EQ(types_D__desc.next, (LONGINT)&types_C__desc.next);
}

static void types_Dispatch(void) {
  static const struct {
    /* The table holds the address of each tag variable, as its value is read only when the row
       runs. */
    LONGINT **tag;
    int tests;
    CHAR name;
  } rows[] = {
      {&types_A__typ, 1, 'A'}, {&types_B__typ, 3, 'B'},   {&types_C__typ, 7, 'B'},
      {&types_D__typ, 9, 'A'}, {&types__1__typ, 17, 'A'},
  };
  int i;
  types_PA p;
  types_PB b, c;
  static types_C cvar = {5, NIL, 7};
  static types_D dvar;
  types_A src = {9};
  for (i = 0; i < (int)(sizeof rows / sizeof rows[0]); i++) {
    /* __NEW takes a type name fixed at compile time; here the type comes from the row, so the
       allocator gets the tag directly. */
    p = SYSTEM_NEWREC((LONGINT)*rows[i].tag);
    CHECK_ROW(i, types_Tests(p), rows[i].tests);
    CHECK_ROW(i, __types_A_Name(p), rows[i].name);
  }
  __NEW(b, types_B);
  __NEW(c, types_C);
  CHECK_EQ(__types_B_Size(b), 'b');
  /* b and c have the same static type, so the differing answers come from the tag of the object
     alone. */
  CHECK_EQ(__types_B_Size(c), 'c');
  CHECK_EQ(__types_A_Level((types_A *)&cvar, types_C__typ), 2);
  /* D binds no Level of its own and answers with the 0 of A. */
  CHECK_EQ(__types_A_Level((types_A *)&dvar, types_D__typ), 0);
  CHECK_EQ(types_Probe((types_A *)&cvar, types_C__typ), 53);
  CHECK_EQ(types_Probe((types_A *)&dvar, types_D__typ), 0);
  CHECK_EQ(types_Narrow((types_A *)&cvar, types_C__typ), 7);

  p = (types_PA)c;
  CHECK(__GUARDP(p, types_B, 1) == (types_PB)c);
  CHECK(__GUARDP(p, types_C, 2) == (struct types_C *)c);
  __NEW(p, types__1);
  __GUARDA(p, types__1, 1)->flag = 'f';
  CHECK_EQ(((struct types__1 *)p)->flag, 'f');
  __NEW(p, types_A);
  __GUARDEQP(p, types_A) = src;
  CHECK_EQ(p->x, 9);
  types_Assign(p, types_A__typ, &src);
}

/* one failing guard, chosen by name */
static void types_Fail(const char *what) {
  types_PA a, b;
  types_A src = {1};
  static types_B bvar;
  __NEW(a, types_A);
  __NEW(b, types_B);
  /* Each branch breaks one guard, and a halt there keeps the printf below from running. That line
     is also reached by a name that matches no branch. */
  if (strcmp(what, "guardp") == 0) {
    a = (types_PA)__GUARDP(a, types_B, 1);
  } else if (strcmp(what, "guardp-sibling") == 0) {
    /* B and D share level 1, so this fails on the type found at that level, not on the depth. */
    a = (types_PA)__GUARDP(b, types_D, 1);
  } else if (strcmp(what, "guarda") == 0) {
    a = (types_PA)__GUARDA(b, types__1, 1);
  } else if (strcmp(what, "guardr") == 0) {
    a->x = types_Narrow(b, __TYPEOF(b));
  } else if (strcmp(what, "guardeqp") == 0) {
    /* An ordinary guard for types_A would accept a B object; this one wants the exact type. */
    __GUARDEQP(b, types_A) = src;
  } else if (strcmp(what, "guardeqr") == 0) {
    types_Assign((types_A *)&bvar, types_B__typ, &src);
  }
  printf("no halt: %s\n", what);
}

export int main(int argc, char **argv) {
  __INIT(argc, argv);
  __REGMAIN("types", 0);
  __INITYP(types_S1, types_S1, 0);
  __INITYP(types_S12, types_S12, 0);
  __INITYP(types_S13, types_S13, 0);
  __INITYP(types_S28, types_S28, 0);
  __INITYP(types_S29, types_S29, 0);
  __INITYP(types_S44, types_S44, 0);
  __INITYP(types_S45, types_S45, 0);
  __INITYP(types_S48, types_S48, 0);
  __INITYP(types_S304, types_S304, 0);
  /* A root type names itself as base, at level 0. Each extension follows its base and the method
     bindings of that base, because it takes over whatever it doesn't bind: C gets Name from B, D
     and types__1 get both methods from A. */
  __INITYP(types_A, types_A, 0);
  __INITBP(types_A, types_A_Name, 0);
  __INITBP(types_A, types_A_Level, 1);
  __INITYP(types_B, types_A, 1);
  __INITBP(types_B, types_B_Name, 0);
  __INITBP(types_B, types_B_Size, 2);
  __INITYP(types_C, types_B, 2);
  __INITBP(types_C, types_C_Level, 1);
  __INITBP(types_C, types_C_Size, 2);
  __INITYP(types_D, types_A, 1);
  __INITYP(types__1, types_A, 1);
  /* BEGIN */
  if (argc > 1) {
    types_Fail(argv[1]);
  } else {
    types_Descriptors(m);
    types_Dispatch();
  }
  CHECK_DONE;
  __FINI;
}
