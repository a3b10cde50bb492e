/* gc: reclaiming what is unreachable, keeping what module variables (through the pointer
   enumerator) and the stack reach, traced arrays and records, finalisers and SYSTEM_FINALL. */

#include "SYSTEM.h"

#include "check.h"

typedef struct gc_NodeDesc *gc_Node;

typedef struct gc_NodeDesc {
  LONGINT magic;
  gc_Node next, other;
} gc_NodeDesc;

typedef struct gc_Pair {
  gc_Node p, q;
} gc_Pair;

typedef struct gc__1 {
  LONGINT len[1];
  gc_Node data[1];
} * gc_Vec;

typedef struct gc__2 {
  LONGINT len[1];
  gc_Pair data[1];
} * gc_Pairs;

static gc_Node gc_ring;
static gc_Node gc_arr[4];
static gc_Pair gc_pair;
static gc_Pair gc_pairs[3];
static gc_Vec gc_vec;
static gc_Pairs gc_recs;
static SYSTEM_PTR gc_blk;
static gc_Node gc_list;
static gc_Node gc_revived;

export LONGINT *gc_NodeDesc__typ;
export LONGINT *gc_Pair__typ;

/* magic numbers of finalised objects, in the order of the finaliser calls */
static LONGINT gc_log[16];
static int gc_nlog;

#define BLOCKSIZE(p) (*__TYPEOF(p))

static void EnumPtrs(void (*P)(void *)) {
  P(gc_ring);
  __ENUMP(gc_arr, 4, P);
  __ENUMR(&gc_pair, gc_Pair__typ, 8, 1, P);
  __ENUMR(gc_pairs, gc_Pair__typ, 8, 3, P);
  P(gc_vec);
  P(gc_recs);
  P(gc_blk);
  P(gc_list);
  P(gc_revived);
}

__TDESC(gc_NodeDesc, 1, 2) = {__TDFLDS("NodeDesc", 12), {4, 8, -12}};
__TDESC(gc_Pair, 1, 2) = {__TDFLDS("Pair", 8), {0, 4, -12}};

static gc_Node gc_New(LONGINT magic) {
  gc_Node n;
  __NEW(n, gc_NodeDesc);
  n->magic = magic;
  return n;
}

/* the objects of these tests start with their magic number */
static void gc_Fin(SYSTEM_PTR obj) {
  if (gc_nlog < 16) {
    gc_log[gc_nlog] = *(LONGINT *)obj;
  }
  gc_nlog++;
}

static void gc_Revive(SYSTEM_PTR obj) {
  gc_Fin(obj);
  gc_revived = obj;
}

static void gc_CheckLog(int line, int n, const LONGINT *expected) {
  int i;
  if (gc_nlog != n) {
    printf("line %d: ", line);
    CHECK_EQ(gc_nlog, n);
    return;
  }
  for (i = 0; i < n; i++) {
    CHECK_ROW(line, gc_log[i], expected[i]);
  }
}

/* allocates garbage that reuses any block freed by mistake */
static void gc_Churn(void) {
  LONGINT i;
  for (i = 0; i < 100000; i++) {
    gc_New(-1);
  }
}

static void gc_Garbage(void) {
  LONGINT base, i;
  gc_Node n;
  gc_Vec v;
  gc_Pairs r;
  SYSTEM_PTR b;
  SYSTEM_GC(0);
  base = SYSTEM_allocated;
  for (i = 0; i < 1000; i++) {
    n = gc_New(i);
    n->next = n;
    v = __NEWARR(POINTER__typ, 4, 4, 1, 1, 3L);
    v->data[0] = n;
    r = __NEWARR(gc_Pair__typ, 8, 4, 1, 1, 2L);
    r->data[1].q = n;
    __SYSNEW(b, i);
    *(LONGINT *)b = i;
    __NEWARR(NIL, 4, 4, 1, 1, i + 1);
  }
  SYSTEM_GC(0);
  CHECK_EQ(SYSTEM_allocated, base);
}

static void gc_Roots(void) {
  enum { ListLength = 200000 };
  LONGINT base, expected = 0, i, ring[3];
  gc_Node n, hidden;
  SYSTEM_GC(0);
  base = SYSTEM_allocated;

  gc_ring = gc_New(10);
  gc_ring->next = gc_New(11);
  gc_ring->next->next = gc_New(12);
  gc_ring->next->next->next = gc_ring;
  gc_ring->other = gc_ring->next->next;
  for (n = gc_ring, i = 0; i < 3; n = n->next, i++) {
    ring[i] = (LONGINT)n;
  }
  for (i = 0; i < 4; i++) {
    gc_arr[i] = gc_New(20 + i);
  }
  gc_pair.q = gc_New(30);
  gc_pairs[2].p = gc_New(31);
  gc_vec = __NEWARR(POINTER__typ, 4, 4, 1, 1, 5L);
  expected += BLOCKSIZE(gc_vec);
  for (i = 0; i < 5; i++) {
    gc_vec->data[i] = gc_New(40 + i);
  }
  gc_recs = __NEWARR(gc_Pair__typ, 8, 4, 1, 1, 3L);
  expected += BLOCKSIZE(gc_recs);
  gc_recs->data[1].p = gc_New(50);
  gc_recs->data[2].q = gc_New(51);
  gc_recs->data[2].q->next = gc_New(52);
  __SYSNEW(gc_blk, 64);
  expected += BLOCKSIZE(gc_blk);
  hidden = gc_New(60); /* only in an untyped block, which has no traced pointers */
  gc_nlog = 0;
  SYSTEM_REGFIN(hidden, gc_Fin);
  *(gc_Node *)gc_blk = hidden;
  for (i = 0; i < ListLength; i++) {
    n = gc_New(i);
    n->next = gc_list;
    n->other = gc_list != NIL ? gc_list->next : NIL;
    gc_list = n;
  }
  expected += (3 + 4 + 2 + 5 + 3 + ListLength) * 16;

  SYSTEM_GC(0);
  SYSTEM_GC(0);
  CHECK_EQ(gc_nlog, 1);
  CHECK_EQ(SYSTEM_allocated - base, expected);
  gc_Churn();

  for (n = gc_ring, i = 0; i < 3; n = n->next, i++) {
    CHECK_ROW(i, (LONGINT)n, ring[i]);
    CHECK_ROW(i, n->magic, 10 + i);
  }
  CHECK((LONGINT)gc_ring->other == ring[2]);
  for (i = 0; i < 4; i++) {
    CHECK_ROW(i, gc_arr[i]->magic, 20 + i);
  }
  CHECK_EQ(gc_pair.q->magic, 30);
  CHECK_EQ(gc_pairs[2].p->magic, 31);
  for (i = 0; i < 5; i++) {
    CHECK_ROW(i, gc_vec->data[i]->magic, 40 + i);
  }
  CHECK_EQ(gc_recs->data[1].p->magic, 50);
  CHECK_EQ(gc_recs->data[2].q->next->magic, 52);
  for (n = gc_list, i = ListLength - 1; n != NIL; n = n->next, i--) {
    if (n->magic != i || (n->next != NIL && n->other != n->next->next)) {
      CHECK_EQ(n->magic, i);
      break;
    }
  }
  CHECK_EQ(i, -1);
  gc_list = NIL;
}

/* new finalisable objects, returned only as a pointer into the middle of a block and as an
   integer address inside a record */
static CHAR *__attribute__((noinline)) gc_NewInterior(void) {
  SYSTEM_PTR blk;
  __SYSNEW(blk, 400);
  *(LONGINT *)blk = 102;
  SYSTEM_REGFIN(blk, gc_Fin);
  return (CHAR *)blk + 200;
}

static LONGINT __attribute__((noinline)) gc_NewAddress(void) {
  gc_Node n = gc_New(103);
  SYSTEM_REGFIN(n, gc_Fin);
  return (LONGINT)n + 4;
}

/* overwrites the stale words below the caller's frame */
static LONGINT __attribute__((noinline)) gc_Scrub(void) {
  volatile LONGINT junk[16384];
  int i;
  for (i = 0; i < 16384; i++) {
    junk[i] = 0;
  }
  return junk[0];
}

/* objects that only locals reach: kept by the stack scan, also through interior pointers */
static void gc_StackRoots(void) {
  static const LONGINT found[] = {103, 102, 101};
  gc_Node local = gc_New(101);
  CHAR *mid;
  LONGINT adr;
  SYSTEM_REGFIN(local, gc_Fin);
  mid = gc_NewInterior();
  adr = gc_NewAddress();
  gc_Scrub();
  gc_nlog = 0;
  SYSTEM_GC(1);
  gc_Churn();
  CHECK_EQ(gc_nlog, 0);
  CHECK_EQ(local->magic, 101);
  CHECK_EQ(*(LONGINT *)(mid - 200), 102);
  CHECK_EQ(((gc_Node)(adr - 4))->magic, 103);
  SYSTEM_GC(0);
  gc_CheckLog(__LINE__, 3, found);
  SYSTEM_GC(0);
  CHECK_EQ(gc_nlog, 3);
}

/* more candidate words on the stack than the scan buffer holds */
static void gc_ManyCandidates(void) {
  enum { Many = 30000 };
  gc_Node many[Many];
  LONGINT base, i;
  SYSTEM_GC(0);
  base = SYSTEM_allocated;
  for (i = 0; i < Many; i++) {
    many[i] = gc_New(i);
  }
  SYSTEM_GC(1);
  CHECK(SYSTEM_allocated - base >= Many * 16);
  gc_Churn();
  for (i = 0; i < Many; i++) {
    if (many[i]->magic != i) {
      CHECK_EQ(many[i]->magic, i);
      break;
    }
  }
}

static void gc_Finalisers(void) {
  static const LONGINT first[] = {201}, both[] = {201, 202}, once[] = {301}, twice[] = {302, 302},
                       locked[] = {401}, revived[] = {501};
  LONGINT base;
  gc_Node a, b;

  /* b, reachable only from the unreachable a, waits for the collection after a's */
  a = gc_New(201);
  b = gc_New(202);
  a->next = b;
  SYSTEM_REGFIN(b, gc_Fin);
  SYSTEM_REGFIN(a, gc_Fin);
  a = b = NIL;
  gc_nlog = 0;
  SYSTEM_GC(0);
  gc_CheckLog(__LINE__, 1, first);
  SYSTEM_GC(0);
  gc_CheckLog(__LINE__, 2, both);
  SYSTEM_GC(0);
  gc_CheckLog(__LINE__, 2, both);

  /* a finalised object is kept by its collection and reclaimed by the next */
  SYSTEM_GC(0);
  base = SYSTEM_allocated;
  SYSTEM_REGFIN(gc_New(301), gc_Fin);
  gc_nlog = 0;
  SYSTEM_GC(0);
  gc_CheckLog(__LINE__, 1, once);
  CHECK_EQ(SYSTEM_allocated - base, 16 + 32);
  SYSTEM_GC(0);
  CHECK_EQ(SYSTEM_allocated, base);

  /* each registration runs once */
  a = gc_New(302);
  SYSTEM_REGFIN(a, gc_Fin);
  SYSTEM_REGFIN(a, gc_Fin);
  a = NIL;
  gc_nlog = 0;
  SYSTEM_GC(0);
  SYSTEM_GC(0);
  gc_CheckLog(__LINE__, 2, twice);

  /* gclock 1 allows only collections without the stack scan, 2 none */
  SYSTEM_REGFIN(gc_New(401), gc_Fin);
  gc_nlog = 0;
  SYSTEM_gclock = 1;
  SYSTEM_GC(1);
  CHECK_EQ(gc_nlog, 0);
  SYSTEM_GC(0);
  gc_CheckLog(__LINE__, 1, locked);
  SYSTEM_REGFIN(gc_New(402), gc_Fin);
  SYSTEM_gclock = 2;
  SYSTEM_GC(0);
  SYSTEM_GC(1);
  CHECK_EQ(gc_nlog, 1);
  SYSTEM_gclock = 0;
  SYSTEM_GC(0);
  CHECK_EQ(gc_nlog, 2);

  /* a finaliser that makes its object reachable again keeps it */
  SYSTEM_REGFIN(gc_New(501), gc_Revive);
  gc_nlog = 0;
  SYSTEM_GC(0);
  SYSTEM_GC(0);
  gc_Churn();
  gc_CheckLog(__LINE__, 1, revived);
  CHECK(gc_revived != NIL && gc_revived->magic == 501);
}

/* the finalisers that SYSTEM_FINALL runs at the end; the first one run adds one more */
static void gc_Say(SYSTEM_PTR obj) {
  printf("%ld;", *(LONGINT *)obj);
  if (*(LONGINT *)obj == 3) {
    SYSTEM_REGFIN(gc_arr[3], gc_Say);
  }
}

export int main(int argc, char **argv) {
  __INIT(argc, argv);
  __REGMAIN("gc", EnumPtrs);
  __INITYP(gc_NodeDesc, gc_NodeDesc, 0);
  __INITYP(gc_Pair, gc_Pair, 0);
  /* BEGIN */
  gc_Garbage();
  gc_Roots();
  gc_StackRoots();
  gc_ManyCandidates();
  gc_Finalisers();
  gc_arr[0]->magic = 1;
  gc_arr[1]->magic = 2;
  gc_arr[2]->magic = 3;
  gc_arr[3]->magic = 4;
  SYSTEM_REGFIN(gc_arr[0], gc_Say);
  SYSTEM_REGFIN(gc_arr[1], gc_Say);
  SYSTEM_REGFIN(gc_arr[2], gc_Say);
  CHECK_DONE;
  __FINI;
}
