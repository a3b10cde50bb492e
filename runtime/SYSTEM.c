/* SYSTEM: registry, halts, arithmetic helpers, heap and mark-and-sweep collector. */

#include "SYSTEM.h"

#include <stdarg.h>
#include <stddef.h>
#include <stdlib.h>

/* halt codes raised here; SYSTEM.h raises the others */
enum {
  TrapAssert = -1,
  TrapRange = -8,
  TrapInterrupted = -9,
  TrapOutOfMemory = -10, /* the system refuses memory, or a block beyond the address range */
  TrapDivZero = -11,     /* DIV or MOD by 0 */
  TrapArrayLength = -20,
  HaltNone = -128
};

/* Heap addresses, compared as unsigned numbers. */
typedef unsigned long address;

/* A heap word; may alias the program's own view of the same memory. */
typedef unsigned long word __attribute__((__may_alias__));
#define WORD(a) (*(word *)(a))

enum {
  ChunkHeader = 12, /* next, end, unused */
  FirstChunk = 128000,
  MinChunk = 160000,
  ClassSize = 16,
  NofClasses = 8,
  BigSize = 144,
  ListSentinel = 9, /* freeList[9] is never 0 and ends the upward search */
  NofCandidates = 10000,
  ScanLevels = 32,
  ClearedStack = 8192 /* bytes below the collector cleared before a collection */
};

/* largest block the heap can hold in a chunk */
#define MaxBlock ((unsigned long long)0x7FFFFFF0 - ChunkHeader)

#define CHUNK_NEXT(c) WORD(c)
#define CHUNK_END(c) WORD((c) + 4)
#define FREE_SIZE(b) WORD((b) + 4)
#define FREE_NEXT(b) WORD((b) + 12)

typedef struct SYSTEM_FinDesc *SYSTEM_FinNode;
typedef struct SYSTEM_FinDesc {
  SYSTEM_FinNode next;
  LONGINT obj;
  BOOLEAN marked;
  SYSTEM_Finalizer finalize;
} SYSTEM_FinDesc;

struct SYSTEM__1 {
  CHAR ch;
  SYSTEM_PTR p;
};

LONGINT SYSTEM_argc;
LONGINT SYSTEM_argv;
void (*SYSTEM_Halt)(LONGINT code);
LONGINT SYSTEM_halt;
LONGINT SYSTEM_assert;
SYSTEM_PTR SYSTEM_modules;
LONGINT SYSTEM_heapsize;
LONGINT SYSTEM_allocated;
LONGINT SYSTEM_lock;
SHORTINT SYSTEM_gclock;
BOOLEAN SYSTEM_interrupted;

static address SYSTEM_mainfrm; /* the stack bottom of the scan */
static address SYSTEM_heap, SYSTEM_heapend;
static address SYSTEM_freeList[10];
static unsigned long SYSTEM_filled; /* bit i set: freeList[i] is not 0 */
static address SYSTEM_bigBlocks;
static BOOLEAN SYSTEM_firstTry;
static SYSTEM_FinNode SYSTEM_fin;
/* candidates of the stack scan; outside the stack, so that the scan never reads them */
static address SYSTEM_candidates[NofCandidates];

static LONGINT *SYSTEM_ModuleDesc__typ;
static LONGINT *SYSTEM_CmdDesc__typ;
static LONGINT *SYSTEM_FinDesc__typ;
static LONGINT *SYSTEM__1__typ;

/* halts and start */

void SYSTEM_HALT(int n) {
  SYSTEM_halt = n;
  if (SYSTEM_Halt != NIL) {
    SYSTEM_Halt(n);
  }
  exit(n);
}

void SYSTEM_AssertFail(long n) {
  SYSTEM_assert = n;
  SYSTEM_HALT(TrapAssert);
}

static void Unlock(void) {
  SYSTEM_lock--;
  if (SYSTEM_interrupted && SYSTEM_lock == 0) {
    SYSTEM_HALT(TrapInterrupted);
  }
}

static void SYSTEM_InitHeap(void);

void SYSTEM_INIT(int argc, long argvadr) {
  SYSTEM_argc = argc;
  SYSTEM_argv = *(LONGINT *)argvadr;
  /* the stack bottom of the scan: the argument vector, which lies above every frame. Where
     arguments come in registers (ARM, PowerPC), main's argv parameter is a slot inside main's
     own frame, with main's other locals on either side of it. */
  SYSTEM_mainfrm = (address)SYSTEM_argv;
  SYSTEM_InitHeap();
  SYSTEM_halt = HaltNone;
  SYSTEM__init();
}

void SYSTEM_FINI(void) { SYSTEM_FINALL(); }

/* registry */

/* copies the string src into dst of len characters, always terminated */
static void CopyName(CHAR *dst, int len, CHAR *src) {
  int i = 0;
  while (i < len - 1 && src[i] != 0) {
    dst[i] = src[i];
    i++;
  }
  dst[i] = 0;
}

SYSTEM_PTR SYSTEM_REGMOD(CHAR *name, SYSTEM_EnumProc enumPtrs) {
  SYSTEM_Module m;
  if (__STRCMP(name, "SYSTEM") == 0) {
    m = SYSTEM_NEWBLK(sizeof(SYSTEM_ModuleDesc));
    m->cmds = NIL;
  } else {
    m = SYSTEM_NEWREC((LONGINT)SYSTEM_ModuleDesc__typ);
  }
  CopyName(m->name, sizeof(m->name), name);
  m->refcnt = 0;
  m->enumPtrs = enumPtrs;
  m->next = SYSTEM_modules;
  SYSTEM_modules = m;
  return m;
}

void SYSTEM_REGCMD(SYSTEM_Module m, CHAR *name, SYSTEM_Command cmd) {
  SYSTEM_Cmd c = SYSTEM_NEWREC((LONGINT)SYSTEM_CmdDesc__typ);
  CopyName(c->name, sizeof(c->name), name);
  c->cmd = cmd;
  c->next = m->cmds;
  m->cmds = c;
}

void SYSTEM_REGTYP(SYSTEM_Module m, LONGINT typ) {
  WORD(typ) = m->types;
  m->types = typ;
}

void SYSTEM_INCREF(SYSTEM_Module m) { m->refcnt++; }

/* the slot of method k lies 28 + k words below the tag; the end marker is 1 */
void SYSTEM_INHERIT(long *t, long *t0) {
  long k;
  for (k = 0; t0[-28 - k] != 1; k++) {
    t[-28 - k] = t0[-28 - k];
  }
}

void SYSTEM_ENUMP(long *adr, long n, void (*P)(SYSTEM_PTR)) {
  long i;
  for (i = 0; i < n; i++) {
    P((SYSTEM_PTR)adr[i]);
  }
}

void SYSTEM_ENUMR(char *adr, long *typ, long size, long n, void (*P)(SYSTEM_PTR)) {
  long i, *off;
  for (i = 0; i < n; i++, adr += size) {
    for (off = typ + 1; *off >= 0; off++) {
      P((SYSTEM_PTR)WORD(adr + *off));
    }
  }
}

/* checks and arithmetic */

long SYSTEM_XCHK(long i, long ub) { return SYSTEM_Xchk(i, ub); }

#if SYSTEM_INTTYPES
long SYSTEM_XCHK64(SYSTEM_INT64 i, long ub) { return SYSTEM_Xchk64(i, ub); }
#endif

long SYSTEM_RCHK(long i, long ub) { return SYSTEM_Rchk(i, ub); }

#if SYSTEM_INTTYPES
SYSTEM_INT64 SYSTEM_RCHK64(SYSTEM_INT64 i, SYSTEM_INT64 ub) { return SYSTEM_Rchk64(i, ub); }
#endif

long SYSTEM_ASH(long i, long n) { return SYSTEM_Ash(i, n); }

long SYSTEM_ABS(long i) { return i >= 0 ? i : (long)(0UL - (unsigned long)i); }

#if SYSTEM_INTTYPES
SYSTEM_INT64 SYSTEM_ABS64(SYSTEM_INT64 i) {
  return i >= 0 ? i : (SYSTEM_INT64)(0 - (SYSTEM_UBITS)i);
}
#endif

double SYSTEM_ABSD(double i) { return i >= 0 ? i : -i; }

/* Floor division and its remainder, for divisors of either sign, in unsigned arithmetic. */
long SYSTEM_DIV(unsigned long x, unsigned long y) {
  unsigned long m;
  if (y == 0) {
    SYSTEM_HALT(TrapDivZero);
  }
  if ((long)y > 0) {
    if ((long)x >= 0) {
      return (long)(x / y);
    }
    return (long)(0UL - (y - x - 1) / y);
  }
  m = 0UL - y;
  if ((long)x <= 0) {
    return (long)((0UL - x) / m);
  }
  return (long)(0UL - (x + m - 1) / m);
}

long SYSTEM_MOD(unsigned long x, unsigned long y) {
  unsigned long r;
  if (y == 0) {
    SYSTEM_HALT(TrapDivZero);
  }
  if ((long)y < 0) {
    return (long)(x - (unsigned long)SYSTEM_DIV(x, y) * y);
  }
  if ((long)x >= 0) {
    return (long)(x % y);
  }
  r = (0UL - x) % y;
  return r == 0 ? 0 : (long)(y - r);
}

#if SYSTEM_INTTYPES
/* The same for SYSTEM.INT64, in 64-bit unsigned arithmetic. */
SYSTEM_INT64 SYSTEM_DIV64(SYSTEM_INT64 x, SYSTEM_INT64 y) {
  SYSTEM_UBITS ux = (SYSTEM_UBITS)x, uy = (SYSTEM_UBITS)y, m;
  if (y == 0) {
    SYSTEM_HALT(TrapDivZero);
  }
  if (y > 0) {
    if (x >= 0) {
      return (SYSTEM_INT64)(ux / uy);
    }
    return (SYSTEM_INT64)(0 - (uy - ux - 1) / uy);
  }
  m = 0 - uy;
  if (x <= 0) {
    return (SYSTEM_INT64)((0 - ux) / m);
  }
  return (SYSTEM_INT64)(0 - (ux + m - 1) / m);
}

SYSTEM_INT64 SYSTEM_MOD64(SYSTEM_INT64 x, SYSTEM_INT64 y) {
  return (SYSTEM_INT64)((SYSTEM_UBITS)x - (SYSTEM_UBITS)SYSTEM_DIV64(x, y) * (SYSTEM_UBITS)y);
}
#endif

/* the bounds of LONGINT as doubles: floor(x) is a LONGINT exactly when EntierMin <= x < EntierEnd
 */
#define EntierMin (-2147483648.0)
#define EntierEnd 2147483648.0

/* floor(x), or the nearest LONGINT when it lies outside; MIN(LONGINT) for a NaN */
long SYSTEM_ENTIER(double x) {
  long y;
  if (!(x >= EntierMin)) {
    return -2147483647L - 1;
  }
  if (x >= EntierEnd) {
    return 2147483647L;
  }
  y = (long)x;
  if (x >= 0 || y <= x) {
    return y;
  }
  return y - 1;
}

/* floor(x), halting with TrapRange when it is no LONGINT (a NaN included) */
long SYSTEM_ENTIERCHK(double x) {
  if (!(x >= EntierMin && x < EntierEnd)) {
    SYSTEM_HALT(TrapRange);
  }
  return SYSTEM_ENTIER(x);
}

/* heap */

/* formats the block at b as a free block of size bytes and puts it on its list */
static void AddFree(address b, unsigned long size) {
  address *list =
      size <= NofClasses * ClassSize ? &SYSTEM_freeList[size / ClassSize] : &SYSTEM_bigBlocks;
  WORD(b) = b + 4;
  FREE_SIZE(b) = size;
  WORD(b + 8) = (word)-4;
  FREE_NEXT(b) = *list;
  *list = b;
  if (size <= NofClasses * ClassSize) {
    SYSTEM_filled |= 1UL << (size / ClassSize);
  }
}

/* The big-block list is indexed by a binary tree whose in-order is the list order, kept in
   the free blocks themselves (their words after the fourth have no other use): each node
   holds the largest size in its subtree, so the first block that fits in list order is found
   in one descent. The list also links backwards. The tree is built balanced after every
   sweep and every new chunk, the only times blocks join the list; between them blocks only
   shrink or leave it, and no removal makes the tree deeper. */
#define BIG_PREV(b) WORD((b) + 16)
#define BIG_LEFT(b) WORD((b) + 20)
#define BIG_RIGHT(b) WORD((b) + 24)
#define BIG_PARENT(b) WORD((b) + 28)
#define BIG_MAX(b) WORD((b) + 32)

static address SYSTEM_bigRoot;

static unsigned long MaxOf(address n) { return n == 0 ? 0 : BIG_MAX(n); }

static void Summarise(address n) {
  unsigned long m = FREE_SIZE(n), l = MaxOf(BIG_LEFT(n)), r = MaxOf(BIG_RIGHT(n));
  if (l > m) {
    m = l;
  }
  BIG_MAX(n) = r > m ? r : m;
}

/* a balanced tree of the next n blocks of the list from *cursor, which it advances */
static address BuildTree(unsigned long n, address *cursor, address *prev) {
  address left, node, right;
  if (n == 0) {
    return 0;
  }
  left = BuildTree((n - 1) / 2, cursor, prev);
  node = *cursor;
  *cursor = FREE_NEXT(node);
  BIG_PREV(node) = *prev;
  *prev = node;
  right = BuildTree(n - 1 - (n - 1) / 2, cursor, prev);
  BIG_LEFT(node) = left;
  BIG_RIGHT(node) = right;
  BIG_PARENT(node) = 0;
  if (left != 0) {
    BIG_PARENT(left) = node;
  }
  if (right != 0) {
    BIG_PARENT(right) = node;
  }
  Summarise(node);
  return node;
}

static void IndexBigBlocks(void) {
  address b, cursor = SYSTEM_bigBlocks, prev = 0;
  unsigned long n = 0;
  for (b = SYSTEM_bigBlocks; b != 0; b = FREE_NEXT(b)) {
    n++;
  }
  SYSTEM_bigRoot = BuildTree(n, &cursor, &prev);
}

/* the first block of n's subtree in list order with at least s bytes, or 0; the bounds of
   the subtrees it searched in vain become exact */
static address FirstIn(address n, unsigned long s) {
  address b;
  if (n == 0 || BIG_MAX(n) < s) {
    return 0;
  }
  b = FirstIn(BIG_LEFT(n), s);
  if (b == 0 && FREE_SIZE(n) >= s) {
    b = n;
  }
  if (b == 0) {
    b = FirstIn(BIG_RIGHT(n), s);
  }
  if (b == 0) {
    Summarise(n);
  }
  return b;
}

/* the first block of the list with at least s bytes, or 0 */
static address FirstFit(unsigned long s) {
  if (SYSTEM_bigBlocks != 0 && FREE_SIZE(SYSTEM_bigBlocks) >= s) {
    return SYSTEM_bigBlocks;
  }
  return FirstIn(SYSTEM_bigRoot, s);
}

/* puts y (or nothing) in x's place under x's parent */
static void Replace(address x, address y) {
  address p = BIG_PARENT(x);
  if (p == 0) {
    SYSTEM_bigRoot = y;
  } else if (BIG_LEFT(p) == x) {
    BIG_LEFT(p) = y;
  } else {
    BIG_RIGHT(p) = y;
  }
  if (y != 0) {
    BIG_PARENT(y) = p;
  }
}

/* unlinks b from the list and the tree */
static void RemoveBig(address b) {
  address prev = BIG_PREV(b), next = FREE_NEXT(b), s;
  if (prev == 0) {
    SYSTEM_bigBlocks = next;
  } else {
    FREE_NEXT(prev) = next;
  }
  if (next != 0) {
    BIG_PREV(next) = prev;
  }
  if (BIG_LEFT(b) == 0 || BIG_RIGHT(b) == 0) {
    Replace(b, BIG_LEFT(b) != 0 ? BIG_LEFT(b) : BIG_RIGHT(b));
  } else {
    s = next; /* the in-order successor, leftmost of the right subtree */
    if (BIG_PARENT(s) != b) {
      Replace(s, BIG_RIGHT(s));
      BIG_RIGHT(s) = BIG_RIGHT(b);
      BIG_PARENT(BIG_RIGHT(s)) = s;
    }
    Replace(b, s);
    BIG_LEFT(s) = BIG_LEFT(b);
    BIG_PARENT(BIG_LEFT(s)) = s;
    BIG_MAX(s) = BIG_MAX(b);
  }
}

static address SYSTEM_NewChunk(unsigned long size) {
  address c = (address)malloc(size + ChunkHeader);
  if (c == 0) {
    return 0;
  }
  CHUNK_END(c) = c + size + ChunkHeader;
  AddFree(c + ChunkHeader, size);
  IndexBigBlocks();
  SYSTEM_heapsize += size;
  return c;
}

static void SYSTEM_InitHeap(void) {
  SYSTEM_heap = SYSTEM_NewChunk(FirstChunk);
  if (SYSTEM_heap == 0) {
    SYSTEM_HALT(TrapOutOfMemory);
  }
  CHUNK_NEXT(SYSTEM_heap) = 0;
  SYSTEM_heapend = CHUNK_END(SYSTEM_heap);
  SYSTEM_allocated = 0;
  SYSTEM_firstTry = 1;
  SYSTEM_freeList[ListSentinel] = 1;
  SYSTEM_filled |= 1UL << ListSentinel;
  SYSTEM_gclock = 0;
}

/* adds a chunk of at least n bytes, linked in address order; FALSE when refused */
static BOOLEAN SYSTEM_ExtendHeap(unsigned long long n) {
  address c, prev;
  if (n < MinChunk) {
    n = MinChunk;
  }
  if (n > MaxBlock) {
    return 0;
  }
  c = SYSTEM_NewChunk((unsigned long)n);
  if (c == 0) {
    return 0;
  }
  if (c < SYSTEM_heap) {
    CHUNK_NEXT(c) = SYSTEM_heap;
    SYSTEM_heap = c;
  } else {
    prev = SYSTEM_heap;
    while (CHUNK_NEXT(prev) != 0 && CHUNK_NEXT(prev) < c) {
      prev = CHUNK_NEXT(prev);
    }
    CHUNK_NEXT(c) = CHUNK_NEXT(prev);
    CHUNK_NEXT(prev) = c;
  }
  if (CHUNK_NEXT(c) == 0) {
    SYSTEM_heapend = CHUNK_END(c);
  }
  return 1;
}

/* size of the extension that leaves the used bytes about three quarters of the heap */
static unsigned long long GrowthFor(unsigned long need) {
  unsigned long long want = ((unsigned long long)SYSTEM_allocated + need) / 48 * 64;
  return want > (unsigned long long)SYSTEM_heapsize ? want - SYSTEM_heapsize : 0;
}

/* a block of s <= 128 bytes from the class lists, split from a larger class if need be */
static address TakeSmall(unsigned long s) {
  unsigned long c = s / ClassSize, i = __builtin_ctzl(SYSTEM_filled >> c << c), rest;
  address b;
  if (i > NofClasses) {
    return 0;
  }
  b = SYSTEM_freeList[i];
  SYSTEM_freeList[i] = FREE_NEXT(b);
  if (FREE_NEXT(b) == 0) {
    SYSTEM_filled &= ~(1UL << i);
  }
  if (i > c) {
    rest = (i - c) * ClassSize;
    AddFree(b, rest);
    b += rest;
  }
  return b;
}

/* a block of s bytes cut from the upper end of the first big block that fits; out of line,
   so that no value of the search stays in a register or in the caller's frame into a
   collection */
static address __attribute__((__noinline__)) TakeBig(unsigned long s) {
  address b = FirstFit(s);
  unsigned long rest;
  if (b == 0) {
    return 0;
  }
  rest = FREE_SIZE(b) - s;
  if (rest >= BigSize) {
    FREE_SIZE(b) = rest;
  } else {
    RemoveBig(b);
    if (rest > 0) {
      AddFree(b, rest);
    }
  }
  return b + rest;
}

/* zeroes the dead stack below the caller, where the collection's frames will lie, so that
   the stack scan reads no values that earlier calls left in their unused slots */
static void __attribute__((__noinline__)) ClearStackBelow(void) {
  char area[ClearedStack];
  memset(area, 0, sizeof area);
  __asm__ __volatile__("" : : "r"(area) : "memory");
}

/* collects, grows the heap and retries once; the last resort extends by the block itself */
static SYSTEM_PTR Retry(LONGINT tag, unsigned long s) {
  unsigned long need = s + ClassSize;
  SYSTEM_PTR p;
  ClearStackBelow(); /* what the search for a block left there */
  SYSTEM_GC(1);
  if (4 * ((long long)SYSTEM_heapsize - SYSTEM_allocated - need) < SYSTEM_heapsize) {
    SYSTEM_ExtendHeap(GrowthFor(need));
  }
  SYSTEM_firstTry = 0;
  p = SYSTEM_NEWREC(tag);
  if (p == NIL) {
    unsigned long long n = GrowthFor(need);
    if (!SYSTEM_ExtendHeap(n > s ? n : s)) {
      SYSTEM_HALT(TrapOutOfMemory);
    }
    p = SYSTEM_NEWREC(tag);
  }
  SYSTEM_firstTry = 1;
  return p;
}

/* zeroes the block b of s bytes after its tag word */
static void Clear(address b, unsigned long s) {
  address a;
  if (s > NofClasses * ClassSize) {
    memset((void *)(b + 4), 0, s - 4);
    return;
  }
  for (a = b + 4; a < b + s; a += 4) {
    WORD(a) = 0;
  }
}

SYSTEM_PTR SYSTEM_NEWREC(LONGINT tag) {
  unsigned long s = WORD(tag);
  address b = 0;
  SYSTEM_PTR p;
  SYSTEM_lock++;
  if (s <= NofClasses * ClassSize) {
    b = TakeSmall(s);
  }
  if (b == 0) {
    b = SYSTEM_bigBlocks;
    if (b != 0 && FREE_SIZE(b) >= s + BigSize) { /* the head fits and stays: TakeBig's case */
      FREE_SIZE(b) -= s;
      b += FREE_SIZE(b);
    } else {
      b = TakeBig(s);
    }
  }
  if (b != 0) {
    Clear(b, s);
    WORD(b) = tag;
    SYSTEM_allocated += s;
    p = (SYSTEM_PTR)(b + 4);
  } else if (SYSTEM_firstTry) {
    p = Retry(tag, s);
  } else {
    p = NIL;
  }
  Unlock();
  return p;
}

/* block size for size bytes of room plus tag word and self-descriptor; halts when too large */
static unsigned long BlockSize(unsigned long long size) {
  unsigned long long s = (size + 31) & ~(unsigned long long)15;
  if (s > MaxBlock) {
    SYSTEM_HALT(TrapOutOfMemory);
  }
  return (unsigned long)s;
}

static SYSTEM_PTR NewBlock(unsigned long long size) {
  LONGINT desc = (LONGINT)BlockSize(size);
  unsigned long s = desc;
  address b;
  SYSTEM_lock++;
  b = (address)SYSTEM_NEWREC((LONGINT)&desc) - 4;
  WORD(b + s - 12) = 0;
  WORD(b + s - 8) = s;
  WORD(b + s - 4) = (word)-4;
  WORD(b) = b + s - 8;
  Unlock();
  return (SYSTEM_PTR)(b + 4);
}

SYSTEM_PTR SYSTEM_NEWBLK(LONGINT size) {
  if (size < 0) {
    SYSTEM_HALT(TrapArrayLength);
  }
  return NewBlock((unsigned long long)size);
}

/* moves the size word of x's self-descriptor down k words; returns the first offset slot */
static address WidenDescriptor(SYSTEM_PTR x, unsigned long k) {
  address b = (address)x - 4;
  unsigned long s = WORD(WORD(b));
  address d = b + s - 8 - 4 * k;
  WORD(d) = s;
  WORD(b) = d;
  WORD(b + s - 4) = (word)(-(long)(k + 1) * 4);
  return d + 4;
}

static unsigned long NofOffsets(long *typ) {
  unsigned long n = 0;
  while (typ[1 + n] >= 0) {
    n++;
  }
  return n;
}

SYSTEM_PTR SYSTEM_NEWARR(long *typ, long elemsz, int elemalgn, int nofdim, int nofdyn, ...) {
  va_list lengths;
  long long nofelems = 1;
  unsigned long long size, k = 0;
  long dataoff = nofdyn * 4L, e, *off;
  int i;
  address slot;
  SYSTEM_PTR x;
  va_start(lengths, nofdyn);
  for (i = 0; i < nofdim; i++) {
    nofelems *= va_arg(lengths, long);
    if (nofelems <= 0 || nofelems > 0x7FFFFFFF) {
      SYSTEM_HALT(TrapArrayLength);
    }
  }
  va_end(lengths);
  if (elemalgn > 4 && dataoff % elemalgn != 0) {
    dataoff += elemalgn - dataoff % elemalgn;
  }
  size = dataoff + (unsigned long long)elemsz * nofelems;
  if (typ == POINTER__typ) {
    k = nofelems;
  } else if (typ != NIL) {
    k = NofOffsets(typ) * nofelems;
  }
  SYSTEM_lock++;
  x = NewBlock(size + 4 * k);
  if (k > 0) {
    slot = WidenDescriptor(x, (unsigned long)k);
    for (e = 0; e < nofelems; e++) {
      if (typ == POINTER__typ) {
        WORD(slot) = dataoff + 4 * e;
        slot += 4;
      } else {
        for (off = typ + 1; *off >= 0; off++) {
          WORD(slot) = dataoff + e * elemsz + *off;
          slot += 4;
        }
      }
    }
  }
  va_start(lengths, nofdyn);
  for (i = 0; i < nofdyn; i++) {
    ((LONGINT *)x)[i] = va_arg(lengths, long);
  }
  va_end(lengths);
  Unlock();
  return x;
}

/* collector */

/* marks everything reachable from the object q, reversing pointers instead of a stack */
static void SYSTEM_Mark(address q) {
  address p, parent, t, n, child;
  long off;
  if (q == 0 || (WORD(q - 4) & 1) != 0) {
    return;
  }
  WORD(q - 4) |= 1;
  p = q;
  parent = 0;
  t = WORD(q - 4) - 1 + 4;
  for (;;) {
    off = (long)WORD(t);
    if (off >= 0) {
      n = WORD(p + off);
      if (n != 0 && (WORD(n - 4) & 1) == 0) {
        WORD(n - 4) |= 1;
        WORD(p - 4) = t + 1;
        WORD(p + off) = parent;
        parent = p;
        p = n;
        t = WORD(n - 4) - 1;
      }
    } else {
      WORD(p - 4) = t + off + 1;
      if (parent == 0) {
        return;
      }
      child = p;
      p = parent;
      t = WORD(p - 4) - 1;
      off = (long)WORD(t);
      parent = WORD(p + off);
      WORD(p + off) = child;
    }
    t += 4;
  }
}

static void SYSTEM_MarkP(SYSTEM_PTR p) { SYSTEM_Mark((address)p); }

static void SYSTEM_Sift(long l, long r, address *a) {
  long i = l, j = 2 * l + 1;
  address x = a[l];
  while (j <= r) {
    if (j < r && a[j] < a[j + 1]) {
      j++;
    }
    if (x >= a[j]) {
      break;
    }
    a[i] = a[j];
    i = j;
    j = 2 * i + 1;
  }
  a[i] = x;
}

static void SYSTEM_HeapSort(long n, address *a) {
  long l, r;
  address x;
  for (l = n / 2 - 1; l >= 0; l--) {
    SYSTEM_Sift(l, n - 1, a);
  }
  for (r = n - 1; r > 0; r--) {
    x = a[0];
    a[0] = a[r];
    a[r] = x;
    SYSTEM_Sift(0, r - 1, a);
  }
}

/* marks every block that one of the n sorted candidates points into, from its object on; a
   chunk is walked only up to its last candidate, and not at all without one */
static void SYSTEM_MarkCandidates(long n, address *cand) {
  address chunk, adr, end, lim = cand[n - 1], tag;
  unsigned long size;
  long i = 0, last;
  for (chunk = SYSTEM_heap; chunk != 0 && chunk < lim; chunk = CHUNK_NEXT(chunk)) {
    while (i < n && cand[i] < chunk + ChunkHeader + 4) {
      i++;
    }
    end = CHUNK_END(chunk);
    if (i == n) {
      return;
    }
    if (cand[i] >= end) {
      continue;
    }
    for (last = i; last + 1 < n && cand[last + 1] < end; last++) {
    }
    end = cand[last];
    for (adr = chunk + ChunkHeader; adr < end; adr += size) {
      tag = WORD(adr);
      if ((tag & 1) != 0) {
        size = WORD(tag - 1);
        continue;
      }
      size = WORD(tag);
      while (i <= last && cand[i] < adr + 4) {
        i++;
      }
      if (i > last) {
        break;
      }
      if (cand[i] < adr + size) {
        SYSTEM_Mark(adr + 4);
      }
    }
  }
}

/* descends n real call levels, then scans the stack from the innermost up to SYSTEM_mainfrm */
static void __attribute__((__noinline__)) SYSTEM_MarkStack(long n, address *cand, long len) {
  address here, a, w, step = offsetof(struct SYSTEM__1, p);
  long nofcand = 0;
  if (n > 0) {
    SYSTEM_MarkStack(n - 1, cand, len);
    __asm__ __volatile__("" : : : "memory");
    return;
  }
  a = (address)&here;
  while (a != SYSTEM_mainfrm) {
    w = WORD(a);
    if (w > SYSTEM_heap && w < SYSTEM_heapend) {
      if (nofcand == len) {
        SYSTEM_HeapSort(nofcand, cand);
        SYSTEM_MarkCandidates(nofcand, cand);
        nofcand = 0;
      }
      cand[nofcand++] = w;
    }
    a = a < SYSTEM_mainfrm ? a + step : a - step;
  }
  if (nofcand > 0) {
    SYSTEM_HeapSort(nofcand, cand);
    SYSTEM_MarkCandidates(nofcand, cand);
  }
}

/* keeps unreachable finalisable objects for their finalisers, noting which they were */
static void SYSTEM_CheckFin(void) {
  SYSTEM_FinNode f;
  for (f = SYSTEM_fin; f != NIL; f = f->next) {
    f->marked = (WORD(f->obj - 4) & 1) != 0;
    if (!f->marked) {
      SYSTEM_Mark(f->obj);
    }
  }
}

/* sweeps every chunk: clears marks, merges unmarked runs into free blocks */
static void SYSTEM_Scan(void) {
  address chunk, adr, end, run, tag;
  unsigned long size, runsize;
  int i;
  SYSTEM_bigBlocks = 0;
  for (i = 1; i <= NofClasses; i++) {
    SYSTEM_freeList[i] = 0;
  }
  SYSTEM_filled = 1UL << ListSentinel;
  SYSTEM_allocated = 0;
  for (chunk = SYSTEM_heap; chunk != 0; chunk = CHUNK_NEXT(chunk)) {
    end = CHUNK_END(chunk);
    run = 0;
    runsize = 0;
    for (adr = chunk + ChunkHeader; adr < end; adr += size) {
      tag = WORD(adr);
      if ((tag & 1) != 0) {
        size = WORD(tag - 1);
        if (runsize > 0) {
          AddFree(run, runsize);
          runsize = 0;
        }
        WORD(adr) = tag - 1;
        SYSTEM_allocated += size;
      } else {
        size = WORD(tag);
        if (runsize == 0) {
          run = adr;
        }
        runsize += size;
      }
    }
    if (runsize > 0) {
      AddFree(run, runsize);
    }
  }
  IndexBigBlocks();
}

/* unlinks and calls the finalisers of the objects found unreachable */
static void SYSTEM_Finalize(void) {
  SYSTEM_FinNode f = SYSTEM_fin, prev = NIL;
  while (f != NIL) {
    if (f->marked) {
      prev = f;
      f = f->next;
    } else {
      if (prev == NIL) {
        SYSTEM_fin = f->next;
      } else {
        prev->next = f->next;
      }
      f->finalize((SYSTEM_PTR)f->obj);
      f = prev == NIL ? SYSTEM_fin : prev->next;
    }
  }
}

static void __attribute__((__noinline__)) Collect(BOOLEAN markStack) {
  SYSTEM_Module m;
  SYSTEM_lock++;
  for (m = SYSTEM_modules; m != NIL; m = m->next) {
    if (m->enumPtrs != NIL) {
      m->enumPtrs(SYSTEM_MarkP);
    }
  }
  if (markStack) {
    /* callee-saved registers go into this frame, inside the scanned range */
    __builtin_unwind_init();
    SYSTEM_MarkStack(ScanLevels, SYSTEM_candidates, NofCandidates);
  }
  SYSTEM_CheckFin();
  SYSTEM_Scan();
  SYSTEM_Finalize();
  Unlock();
}

void SYSTEM_GC(BOOLEAN markStack) {
  if (SYSTEM_gclock != 0 && (SYSTEM_gclock != 1 || markStack)) {
    return;
  }
  ClearStackBelow();
  Collect(markStack);
}

void SYSTEM_REGFIN(SYSTEM_PTR obj, SYSTEM_Finalizer finalize) {
  SYSTEM_FinNode f = SYSTEM_NEWREC((LONGINT)SYSTEM_FinDesc__typ);
  f->obj = (LONGINT)obj;
  f->finalize = finalize;
  f->marked = 1;
  f->next = SYSTEM_fin;
  SYSTEM_fin = f;
}

void SYSTEM_FINALL(void) {
  SYSTEM_FinNode f;
  while (SYSTEM_fin != NIL) {
    f = SYSTEM_fin;
    SYSTEM_fin = f->next;
    f->finalize((SYSTEM_PTR)f->obj);
  }
}

/* the module SYSTEM */

static void EnumPtrs(void (*P)(void *)) {
  P(SYSTEM_modules);
  P(SYSTEM_fin);
}

__TDESC(SYSTEM_ModuleDesc, 1, 2) = {__TDFLDS("ModuleDesc", 48), {0, 28, -12}};
__TDESC(SYSTEM_CmdDesc, 1, 1) = {__TDFLDS("CmdDesc", 32), {0, -8}};
__TDESC(SYSTEM_FinDesc, 1, 1) = {__TDFLDS("FinDesc", 16), {0, -8}};
__TDESC(SYSTEM__1, 1, 1) = {__TDFLDS("", 8), {4, -8}};

export void *SYSTEM__init(void) {
  __DEFMOD;
  __REGMOD("SYSTEM", EnumPtrs);
  __INITYP(SYSTEM_ModuleDesc, SYSTEM_ModuleDesc, 0);
  __INITYP(SYSTEM_CmdDesc, SYSTEM_CmdDesc, 0);
  __INITYP(SYSTEM_FinDesc, SYSTEM_FinDesc, 0);
  __INITYP(SYSTEM__1, SYSTEM__1, 0);
  __ENDMOD;
}
