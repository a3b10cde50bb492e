/* replay: a random sequence of allocations of records, pointer arrays and untyped blocks,
   small and big, with links, drops and collections, replayed against a plain model of the
   heap's rules: class lists, first fit in big-block list order cut from the upper end, the
   collections of the allocator and the growth of the heap, the sweep's free runs. Every
   address, every collection moment, the heap size and the allocated bytes must agree, and
   after each explicit collection every block of every chunk. Chunk addresses come from a
   wrapper of malloc (linked with --wrap=malloc). A block that the stack scan keeps through a
   stale value is learnt from the heap. */

#include "SYSTEM.h"

#include <stdlib.h>

#include "check.h"

enum {
  NofRoots = 6000,
  MaxChunks = 256,
  MaxBlocks = 1 << 18,
  MaxArray = 48,
  Steps = 100000,
  ScrubSize = 32768
};

typedef struct replay_R12 {
  LONGINT serial;
  SYSTEM_PTR p, q;
} replay_R12;
typedef struct replay_R28 {
  LONGINT serial;
  SYSTEM_PTR p, q;
  LONGINT pad[4];
} replay_R28;
typedef struct replay_R60 {
  LONGINT serial;
  SYSTEM_PTR p, q;
  LONGINT pad[12];
} replay_R60;
typedef struct replay_R124 {
  LONGINT serial;
  SYSTEM_PTR p, q;
  LONGINT pad[28];
} replay_R124;
typedef struct replay_R140 {
  LONGINT serial;
  SYSTEM_PTR p, q;
  LONGINT pad[32];
} replay_R140;
typedef struct replay_R300 {
  LONGINT serial;
  SYSTEM_PTR p, q;
  LONGINT pad[72];
} replay_R300;

export LONGINT *replay_R12__typ, *replay_R28__typ, *replay_R60__typ, *replay_R124__typ,
    *replay_R140__typ, *replay_R300__typ;

__TDESC(replay_R12, 1, 2) = {__TDFLDS("R12", 12), {4, 8, -12}};
__TDESC(replay_R28, 1, 2) = {__TDFLDS("R28", 28), {4, 8, -12}};
__TDESC(replay_R60, 1, 2) = {__TDFLDS("R60", 60), {4, 8, -12}};
__TDESC(replay_R124, 1, 2) = {__TDFLDS("R124", 124), {4, 8, -12}};
__TDESC(replay_R140, 1, 2) = {__TDFLDS("R140", 140), {4, 8, -12}};
__TDESC(replay_R300, 1, 2) = {__TDFLDS("R300", 300), {4, 8, -12}};

static SYSTEM_PTR replay_roots[NofRoots];
static int
    replay_kind[NofRoots]; /* of the object in each slot: record types, 6 pointer array, 7 block */
static long replay_len[NofRoots]; /* of a pointer array */
static long replay_collections;   /* pointer enumerations, one per collection */

static void EnumPtrs(void (*P)(void *)) {
  replay_collections++;
  __ENUMP(replay_roots, NofRoots, P);
}

/* chunks as malloc handed them out */
static struct { unsigned long adr, size; } replay_mallocs[MaxChunks];
static int replay_nmallocs;

void *__real_malloc(size_t size);
void *__wrap_malloc(size_t size) {
  void *p = __real_malloc(size);
  if (replay_nmallocs < MaxChunks) {
    replay_mallocs[replay_nmallocs].adr = (unsigned long)p;
    replay_mallocs[replay_nmallocs].size = size;
  }
  replay_nmallocs++;
  return p;
}

/* the model: blocks, the free lists of the heap rules, chunks in address order */

typedef struct Block {
  unsigned long adr, size;
  int free, pinned, marked;
  int next;   /* next block of the same free list, -1 at the end */
  long nptrs; /* traced pointer words of an allocated block, from the object's second word on */
} Block;

static Block blocks[MaxBlocks];
static int nblocks;
static int freeList[9]; /* 1..8 */
static int bigBlocks;
static struct { unsigned long adr, end; } chunks[MaxChunks];
static int nchunks, usedMallocs;
static long heapsize, allocated, collections;
static int firstTry = 1;
static int broken; /* the model lost step with the heap; later steps are not compared */

static int NewEntry(unsigned long adr, unsigned long size, int free) {
  Block *b;
  if (nblocks == MaxBlocks) {
    printf("model: more than %d blocks\n", MaxBlocks);
    exit(1);
  }
  b = &blocks[nblocks];
  b->adr = adr;
  b->size = size;
  b->free = free;
  b->pinned = 0;
  b->marked = 0;
  b->next = -1;
  b->nptrs = 0;
  return nblocks++;
}

static void Push(int b) {
  int *list = blocks[b].size <= 128 ? &freeList[blocks[b].size / 16] : &bigBlocks;
  blocks[b].free = 1;
  blocks[b].next = *list;
  *list = b;
}

static int TakeSmall(unsigned long s) {
  unsigned long c = s / 16, i = c;
  int b, rest;
  while (i <= 8 && freeList[i] < 0) {
    i++;
  }
  if (i > 8) {
    return -1;
  }
  b = freeList[i];
  freeList[i] = blocks[b].next;
  if (i == c) {
    blocks[b].free = 0;
    return b;
  }
  blocks[b].size = (i - c) * 16;
  Push(b);
  rest = NewEntry(blocks[b].adr + blocks[b].size, s, 0);
  return rest;
}

static int TakeBig(unsigned long s) {
  int prev = -1, b = bigBlocks;
  unsigned long rest;
  while (b >= 0 && blocks[b].size < s) {
    prev = b;
    b = blocks[b].next;
  }
  if (b < 0) {
    return -1;
  }
  rest = blocks[b].size - s;
  if (rest >= 144) {
    blocks[b].size = rest;
    return NewEntry(blocks[b].adr + rest, s, 0);
  }
  if (prev < 0) {
    bigBlocks = blocks[b].next;
  } else {
    blocks[prev].next = blocks[b].next;
  }
  if (rest == 0) {
    blocks[b].free = 0;
    return b;
  }
  blocks[b].size = rest;
  Push(b);
  return NewEntry(blocks[b].adr + rest, s, 0);
}

/* the next chunk malloc gave the heap, which must have been asked for size bytes */
static int NewChunk(unsigned long size) {
  int i, k;
  unsigned long adr;
  if (usedMallocs >= replay_nmallocs || replay_mallocs[usedMallocs].size != size + 12 ||
      replay_mallocs[usedMallocs].adr == 0) {
    printf("model: chunk of %lu bytes expected, malloc %d of %lu\n", size, usedMallocs,
           usedMallocs < replay_nmallocs ? replay_mallocs[usedMallocs].size : 0);
    broken = 1;
    return 0;
  }
  adr = replay_mallocs[usedMallocs++].adr;
  for (i = nchunks; i > 0 && chunks[i - 1].adr > adr; i--) {
    chunks[i] = chunks[i - 1];
  }
  chunks[i].adr = adr;
  chunks[i].end = adr + 12 + size;
  nchunks++;
  k = NewEntry(adr + 12, size, 1);
  Push(k);
  heapsize += size;
  return 1;
}

static void Extend(long long n) { NewChunk(n < 160000 ? 160000 : (unsigned long)n); }

static long long GrowthFor(unsigned long need) {
  long long want = ((long long)allocated + need) / 48 * 64;
  return want > heapsize ? want - heapsize : 0;
}

static int CompareAdr(const void *x, const void *y) {
  unsigned long a = ((const Block *)x)->adr, b = ((const Block *)y)->adr;
  return a < b ? -1 : a > b;
}

/* the block of blocks[0..nblocks) (sorted) whose object is at p, or -1 */
static int Find(unsigned long p) {
  int lo = 0, hi = nblocks - 1, mid;
  while (lo <= hi) {
    mid = (lo + hi) / 2;
    if (blocks[mid].adr + 4 == p) {
      return blocks[mid].free ? -1 : mid;
    }
    if (blocks[mid].adr + 4 < p) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
    }
  }
  return -1;
}

static int work[MaxBlocks];

/* marks from the object at p, reading its pointer fields from the heap */
static void MarkFrom(unsigned long p) {
  int n = 0, b, k;
  Block *x;
  if (p == 0) {
    return;
  }
  b = Find(p);
  if (b < 0) {
    printf("model: pointer %#lx to no object\n", p);
    broken = 1;
    return;
  }
  if (blocks[b].marked) {
    return;
  }
  blocks[b].marked = 1;
  work[n++] = b;
  while (n > 0) {
    x = &blocks[work[--n]];
    for (k = 0; k < x->nptrs; k++) {
      p = ((unsigned long *)(x->adr + 8))[k];
      if (p == 0) {
        continue;
      }
      b = Find(p);
      if (b < 0) {
        printf("model: field %d of %#lx points to no object: %#lx\n", k, x->adr + 4, p);
        broken = 1;
        return;
      }
      if (!blocks[b].marked) {
        blocks[b].marked = 1;
        work[n++] = b;
      }
    }
  }
}

/* a collection: roots from the module variables, then the sweep into fresh lists */
/* the object the heap has just handed out, which no collection before it can have kept */
static unsigned long replay_new;

/* whether the heap, walked from its chunks' starts, has an allocated block of size bytes at
   adr that is not the new one */
static int HeapHolds(unsigned long adr, unsigned long size) {
  int c;
  unsigned long a, tag, s;
  for (c = 0; c < replay_nmallocs && c < MaxChunks; c++) {
    unsigned long start = replay_mallocs[c].adr, end = start + replay_mallocs[c].size;
    if (start == 0 || adr < start || adr >= end) {
      continue;
    }
    for (a = start + 12; a < end && a <= adr; a += s) {
      tag = *(unsigned long *)a;
      s = tag == a + 4 ? ((unsigned long *)a)[1] : *(unsigned long *)tag;
      if (a == adr) {
        return tag != a + 4 && s == size && a + 4 != replay_new;
      }
    }
  }
  return 0;
}

/* a collection: roots from the module variables, then the sweep into fresh lists; with the
   stack scan, blocks that the heap kept although no root reaches them (through a value on
   the stack that looks like a pointer into them) count as roots too */
static void Collect(int markStack) {
  static Block kept[MaxBlocks];
  int i, c = 0, n = 0, k, run = -1;
  unsigned long runsize = 0;
  collections++;
  qsort(blocks, nblocks, sizeof(Block), CompareAdr);
  for (i = 0; i < nblocks; i++) {
    blocks[i].marked = blocks[i].pinned;
  }
  for (i = 0; i < NofRoots; i++) {
    MarkFrom((unsigned long)replay_roots[i]);
  }
  for (i = 0; markStack && i < nblocks; i++) {
    if (!blocks[i].free && !blocks[i].marked && HeapHolds(blocks[i].adr, blocks[i].size)) {
      MarkFrom(blocks[i].adr + 4);
    }
  }
  for (i = 0; i < 9; i++) {
    freeList[i] = -1;
  }
  bigBlocks = -1;
  allocated = 0;
  /* kept holds the new block list; free runs are entered as they end */
  for (i = 0; i <= nblocks; i++) {
    int chunkEnd = i == nblocks || blocks[i].adr >= chunks[c].end;
    if ((chunkEnd || (!blocks[i].free && blocks[i].marked)) && runsize > 0) {
      kept[n] = blocks[run];
      kept[n].size = runsize;
      kept[n].free = 1;
      kept[n].nptrs = 0;
      n++;
      runsize = 0;
    }
    if (i == nblocks) {
      break;
    }
    while (blocks[i].adr >= chunks[c].end) {
      c++;
    }
    if (!blocks[i].free && blocks[i].marked) {
      kept[n++] = blocks[i];
      allocated += blocks[i].size;
    } else {
      if (runsize == 0) {
        run = i;
      }
      runsize += blocks[i].size;
    }
  }
  nblocks = n;
  for (k = 0; k < n; k++) {
    blocks[k] = kept[k];
    if (blocks[k].free) {
      Push(k);
    }
  }
}

static int NewRec(unsigned long s);

static int Retry(unsigned long s) {
  unsigned long need = s + 16;
  long long n;
  int b;
  Collect(1);
  if (4 * ((long long)heapsize - allocated - need) < heapsize) {
    Extend(GrowthFor(need));
  }
  firstTry = 0;
  b = NewRec(s);
  if (b < 0) {
    n = GrowthFor(need);
    Extend(n > (long long)s ? n : (long long)s);
    b = NewRec(s);
  }
  firstTry = 1;
  return b;
}

/* the model's allocation of a block of s bytes: its entry, or -1 */
static int NewRec(unsigned long s) {
  int b = -1;
  if (s <= 128) {
    b = TakeSmall(s);
  }
  if (b < 0) {
    b = TakeBig(s);
  }
  if (b >= 0) {
    allocated += s;
    return b;
  }
  return firstTry ? Retry(s) : -1;
}

/* the model's heap after start-up: the first chunk with what registration allocated */
static void InitModel(void) {
  unsigned long a, end, tag, size;
  int b, i;
  for (i = 0; i < 9; i++) {
    freeList[i] = -1;
  }
  bigBlocks = -1;
  chunks[0].adr = replay_mallocs[0].adr;
  chunks[0].end = replay_mallocs[0].adr + replay_mallocs[0].size;
  nchunks = 1;
  usedMallocs = 1;
  heapsize = SYSTEM_heapsize;
  allocated = SYSTEM_allocated;
  end = chunks[0].end;
  for (a = chunks[0].adr + 12; a < end; a += size) {
    tag = *(unsigned long *)a;
    size = *(unsigned long *)tag;
    b = NewEntry(a, size, tag == a + 4);
    if (tag == a + 4) {
      Push(b);
    } else {
      blocks[b].pinned = 1;
    }
  }
}

/* every block of every chunk as the heap has it against the model's, right after a
   collection (the model's entries are then in address order): place, size, whether free,
   and the link of a free block to the next one of its list */
static void CompareHeap(void) {
  int k = 0, c;
  unsigned long a, tag, size;
  for (c = 0; c < nchunks && !broken; c++) {
    for (a = chunks[c].adr + 12; a < chunks[c].end; a += size) {
      tag = *(unsigned long *)a;
      size = tag == a + 4 ? ((unsigned long *)a)[1] : *(unsigned long *)tag;
      if (k >= nblocks || blocks[k].adr != a || blocks[k].size != size ||
          blocks[k].free != (tag == a + 4) ||
          (blocks[k].free &&
           ((unsigned long *)a)[3] != (blocks[k].next < 0 ? 0 : blocks[blocks[k].next].adr))) {
        printf("block at %#lx of %lu bytes%s, model ", a, size, tag == a + 4 ? " free" : "");
        if (k < nblocks) {
          printf("%#lx of %lu%s\n", blocks[k].adr, blocks[k].size, blocks[k].free ? " free" : "");
        } else {
          printf("none\n");
        }
        broken = 1;
        break;
      }
      k++;
    }
  }
  if (!broken && k != nblocks) {
    printf("%d blocks in the heap, %d in the model\n", k, nblocks);
    broken = 1;
  }
}

static unsigned long replay_seed = 12345;

/* out of line, so that the generator's state, which may look like an address in the heap,
   stays out of the registers that callers keep across a collection */
static long __attribute__((__noinline__)) Random(long n) {
  replay_seed = replay_seed * 1103515245UL + 12345UL;
  return (long)((replay_seed >> 8 & 0xFFFFFF) % (unsigned long)n);
}

/* zeroes the stack below the caller, so that the collector's stack scan finds no stale
   addresses of dropped blocks there */
static void __attribute__((__noinline__)) Scrub(void) {
  char area[ScrubSize];
  memset(area, 0, sizeof area);
  __asm__ __volatile__("" : : "r"(area) : "memory");
}

/* allocates an object of the given kind into root slot k and checks it against the model */
static void __attribute__((__noinline__)) Allocate(int k, int kind, long n) {
  static LONGINT **types[] = {&replay_R12__typ,  &replay_R28__typ,  &replay_R60__typ,
                              &replay_R124__typ, &replay_R140__typ, &replay_R300__typ};
  SYSTEM_PTR p;
  unsigned long s;
  int b;
  if (kind < 6) {
    p = SYSTEM_NEWREC((LONGINT)*types[kind]);
    s = **types[kind];
  } else if (kind == 6) {
    p = __NEWARR(POINTER__typ, 4, 4, 1, 1, n);
    s = (4 + 8 * n + 31) & ~15;
  } else {
    __SYSNEW(p, n);
    s = (n + 31) & ~15;
  }
  replay_new = (unsigned long)p;
  b = NewRec(s);
  if (b < 0 || blocks[b].adr + 4 != (unsigned long)p) {
    printf("block of %lu bytes at %p, model %#lx\n", s, p, b < 0 ? 0 : blocks[b].adr + 4);
    broken = 1;
    return;
  }
  if (kind <= 6) {
    blocks[b].nptrs = kind < 6 ? 2 : n;
  }
  replay_roots[k] = p;
  replay_kind[k] = kind;
  replay_len[k] = n;
}

/* field f of the object in slot a (a record or a pointer array) := the object in slot b */
static void Link(int a, int f, int b) {
  SYSTEM_PTR *x = replay_roots[a];
  if (x != NIL && replay_kind[a] <= 6) {
    x[1 + f % (replay_kind[a] < 6 ? 2 : replay_len[a])] = replay_roots[b];
  }
}

static void __attribute__((__noinline__)) Step(long i) {
  long r = Random(1000);
  int k = i < NofRoots ? (int)i : (int)Random(NofRoots); /* first a live set without drops */
  if (r < 600) {
    Allocate(k, (int)Random(4), 0);
  } else if (r < 680) {
    Allocate(k, 4 + (int)Random(2), 0);
  } else if (r < 780) {
    Allocate(k, 6, 1 + Random(MaxArray));
  } else if (r < 840) {
    Allocate(k, 7, Random(3000));
  } else if (r < 990) {
    Link(k, (int)Random(MaxArray), (int)Random(NofRoots));
  } else if (r < 999) {
    replay_roots[k] = NIL;
  } else {
    SYSTEM_GC(0);
    Collect(0);
    CompareHeap();
  }
}

export int main(int argc, char **argv) {
  long i;
  __INIT(argc, argv);
  __REGMAIN("replay", EnumPtrs);
  __INITYP(replay_R12, replay_R12, 0);
  __INITYP(replay_R28, replay_R28, 0);
  __INITYP(replay_R60, replay_R60, 0);
  __INITYP(replay_R124, replay_R124, 0);
  __INITYP(replay_R140, replay_R140, 0);
  __INITYP(replay_R300, replay_R300, 0);
  /* BEGIN */
  if (argc > 1) {
    replay_seed = strtoul(argv[1], NULL, 10);
  }
  if (replay_nmallocs != 1 || replay_mallocs[0].size != 128000 + 12) {
    printf("%d chunks at start-up\n", replay_nmallocs);
    __HALT(1);
  }
  InitModel();
  for (i = 0; i < Steps && !broken; i++) {
    Scrub();
    Step(i);
    CHECK_EQ(SYSTEM_heapsize, heapsize);
    CHECK_EQ(SYSTEM_allocated, allocated);
    CHECK_EQ(replay_collections, collections);
    if (check_failures > 0) {
      break;
    }
  }
  if (!broken) {
    SYSTEM_GC(0);
    Collect(0);
    CompareHeap();
  }
  if (broken || check_failures > 0) {
    printf("step %ld\n", i);
    __HALT(1);
  }
  CHECK_DONE;
  __FINI;
}
