/* heap: growth, block layout of records, blocks and arrays, and the free-list rules.
   With an argument, performs one failing allocation of that name instead. */

#include "SYSTEM.h"

#include "check.h"

typedef struct heap_R {
  LONGINT a;
  SYSTEM_PTR p, q;
} heap_R;

typedef struct heap_S28 {
  LONGINT a[7];
} heap_S28;

export LONGINT *heap_R__typ;
export LONGINT *heap_S28__typ;

/* everything the test allocates stays reachable unless it is meant to be reclaimed */
static SYSTEM_PTR heap_keep[256];
static int heap_nkeep;

static SYSTEM_PTR heap_Keep(SYSTEM_PTR p) {
  heap_keep[heap_nkeep++] = p;
  return p;
}

#define BLOCKSIZE(p) (*__TYPEOF(p))
#define DISTANCE(p, q) ((LONGINT)(p) - (LONGINT)(q))

static void EnumPtrs(void (*P)(void *)) { __ENUMP(heap_keep, 256, P); }

__TDESC(heap_R, 1, 2) = {__TDFLDS("R", 12), {4, 8, -12}};
__TDESC(heap_S28, 1, 0) = {__TDFLDS("S28", 28), {-4}};

/* a full first heap grows by one minimal extension; a block larger than that still fits */
static void heap_Growth(void) {
  SYSTEM_PTR big;
  CHECK_EQ(SYSTEM_heapsize, 128000);
  heap_Keep(SYSTEM_NEWBLK(SYSTEM_heapsize - SYSTEM_allocated - 16));
  CHECK_EQ(SYSTEM_allocated, 128000);
  heap_Keep(SYSTEM_NEWBLK(1));
  CHECK_EQ(SYSTEM_heapsize, 288000);
  CHECK_EQ(SYSTEM_allocated, 128032);
  big = heap_Keep(SYSTEM_NEWBLK(200000));
  CHECK_EQ(BLOCKSIZE(big), 200016);
  CHECK_EQ(SYSTEM_heapsize, 648016);
}

static void heap_Blocks(void) {
  static const struct {
    LONGINT size, block;
  } rows[] = {{0, 16}, {1, 32}, {16, 32}, {17, 48}, {100, 128}, {1000, 1024}};
  int i;
  SYSTEM_PTR p;
  LONGINT *tag;
  for (i = 0; i < (int)(sizeof rows / sizeof rows[0]); i++) {
    p = heap_Keep(SYSTEM_NEWBLK(rows[i].size));
    tag = __TYPEOF(p);
    CHECK_ROW(i, tag[0], rows[i].block);
    CHECK_ROW(i, DISTANCE(tag, p), rows[i].block - 12);
    CHECK_ROW(i, tag[1], -4);
    CHECK_ROW(i, tag[-1], 0);
  }
  __NEW(p, heap_S28);
  CHECK_EQ(BLOCKSIZE(heap_Keep(p)), 32);
}

static void heap_Arrays(void) {
  static const LONGINT open_ptrs[] = {4, 8, 12, -16}, fixed_ptrs[] = {0, 4, 8, -16},
                       records[] = {8, 12, 20, 24, -20};
  static const struct {
    const LONGINT *offsets;
    int n;
  } lists[] = {{open_ptrs, 4}, {fixed_ptrs, 4}, {records, 5}};
  LONGINT *x[3], *a;
  int i, k;
  a = heap_Keep(__NEWARR(NIL, 1, 1, 1, 0, 256L));
  CHECK_EQ(BLOCKSIZE(a), 272);
  CHECK_EQ(__TYPEOF(a)[1], -4);
  a = heap_Keep(__NEWARR(NIL, 8, 8, 1, 1, 3L));
  CHECK_EQ(BLOCKSIZE(a), 48);
  CHECK_EQ(a[0], 3);
  CHECK_EQ(a[1], 0);
  a = heap_Keep(__NEWARR(NIL, 2, 2, 2, 2, 3L, 4L));
  CHECK_EQ(a[0], 3);
  CHECK_EQ(a[1], 4);
  CHECK_EQ(BLOCKSIZE(a), 48);
  a = heap_Keep(__NEWARR(NIL, 8, 8, 2, 1, 3L, 2L));
  CHECK_EQ(a[0], 3);
  CHECK_EQ(BLOCKSIZE(a), 80);
  a = heap_Keep(__NEWARR(NIL, 20, 4, 0, 0));
  CHECK_EQ(BLOCKSIZE(a), 48);

  x[0] = heap_Keep(__NEWARR(POINTER__typ, 4, 4, 1, 1, 3L));
  x[1] = heap_Keep(__NEWARR(POINTER__typ, 4, 4, 1, 0, 3L));
  x[2] = heap_Keep(__NEWARR(heap_R__typ, 12, 4, 1, 1, 2L));
  for (i = 0; i < 3; i++) {
    LONGINT *tag = __TYPEOF(x[i]);
    for (k = 0; k < lists[i].n; k++) {
      CHECK_ROW(i, tag[1 + k], lists[i].offsets[k]);
    }
    /* the sentinel is the block's last word */
    CHECK_ROW(i, DISTANCE(&tag[lists[i].n], x[i]), BLOCKSIZE(x[i]) - 8);
  }
  CHECK_EQ(x[0][0], 3);
  CHECK_EQ(x[2][0], 2);
}

/* three blocks allocated in a row: hi, the test block(s), lo, back to back downwards */
static void heap_FreeLists(void) {
  SYSTEM_PTR hi, lo, x, y, r;
  LONGINT xa, ya;
  int i, zero;

  /* a free 128-byte block serves a 32-byte record from its upper end, the rest 96 bytes */
  SYSTEM_GC(0);
  hi = heap_Keep(SYSTEM_NEWBLK(1));
  x = SYSTEM_NEWBLK(97);
  lo = heap_Keep(SYSTEM_NEWBLK(1));
  CHECK(DISTANCE(hi, x) == 128 && DISTANCE(x, lo) == 32);
  memset(x, 0xAA, 97);
  xa = (LONGINT)x;
  x = NIL;
  SYSTEM_GC(0);
  __NEW(r, heap_S28);
  CHECK_EQ(DISTANCE(heap_Keep(r), xa), 96);
  r = heap_Keep(SYSTEM_NEWBLK(65));
  CHECK_EQ((LONGINT)r, xa);
  for (i = 0, zero = 1; i < 65; i++) {
    zero = zero && ((CHAR *)r)[i] == 0;
  }
  CHECK(zero);

  /* adjacent free blocks of 96 and 32 bytes become one of 128 */
  SYSTEM_GC(0);
  hi = heap_Keep(SYSTEM_NEWBLK(1));
  x = SYSTEM_NEWBLK(1);
  y = SYSTEM_NEWBLK(65);
  lo = heap_Keep(SYSTEM_NEWBLK(1));
  CHECK(DISTANCE(hi, x) == 32 && DISTANCE(x, y) == 96 && DISTANCE(y, lo) == 32);
  ya = (LONGINT)y;
  x = y = NIL;
  SYSTEM_GC(0);
  CHECK_EQ((LONGINT)heap_Keep(SYSTEM_NEWBLK(97)), ya);

  /* a free 304-byte block serves 160 bytes from its upper end and keeps 144 in place */
  SYSTEM_GC(0);
  hi = heap_Keep(SYSTEM_NEWBLK(1));
  x = SYSTEM_NEWBLK(273);
  lo = heap_Keep(SYSTEM_NEWBLK(1));
  CHECK(DISTANCE(hi, x) == 304 && DISTANCE(x, lo) == 32);
  xa = (LONGINT)x;
  x = NIL;
  SYSTEM_GC(0);
  CHECK_EQ(DISTANCE(heap_Keep(SYSTEM_NEWBLK(129)), xa), 144);
  CHECK_EQ((LONGINT)heap_Keep(SYSTEM_NEWBLK(113)), xa);
}

/* one failing allocation, chosen by name */
static void heap_Fail(const char *what) {
  SYSTEM_PTR p = NIL;
  if (strcmp(what, "length-zero") == 0) {
    p = __NEWARR(NIL, 4, 4, 2, 0, 4L, 0L);
  } else if (strcmp(what, "length-negative") == 0) {
    p = __NEWARR(NIL, 4, 4, 2, 0, -1L, -1L);
  } else if (strcmp(what, "block-negative") == 0) {
    __SYSNEW(p, -100);
  } else if (strcmp(what, "count-too-large") == 0) {
    p = __NEWARR(NIL, 1, 1, 2, 0, 65536L, 65536L);
  } else if (strcmp(what, "size-too-large") == 0) {
    p = __NEWARR(POINTER__typ, 4, 4, 1, 1, 0x20000000L);
  } else if (strcmp(what, "block-too-large") == 0) {
    __SYSNEW(p, 0x7FFFFFFF);
  }
  printf("no halt: %s %p\n", what, p);
}

export int main(int argc, char **argv) {
  __INIT(argc, argv);
  __REGMAIN("heap", EnumPtrs);
  __INITYP(heap_R, heap_R, 0);
  __INITYP(heap_S28, heap_S28, 0);
  /* BEGIN */
  if (argc > 1) {
    heap_Fail(argv[1]);
  } else {
    heap_Growth();
    heap_Blocks();
    heap_Arrays();
    heap_FreeLists();
  }
  CHECK_DONE;
  __FINI;
}
