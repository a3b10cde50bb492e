/* trees_heap: binary trees on the runtime heap, in the shape of generated code. */

#include "SYSTEM.h"

#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>

/* Times the building and walking of many short-lived binary trees while one long-lived tree stays
   reachable through a static pointer, which EnumPtrs reports to the runtime. trees_Make does not
   write the fields of a leaf, so trees_Check relies on new nodes starting with NIL in left. The
   program prints the node count, the seconds and the peak memory use. */
typedef struct trees_NodeDesc *trees_Node;

typedef struct trees_NodeDesc {
  trees_Node left, right;
} trees_NodeDesc;

export LONGINT *trees_NodeDesc__typ;

static trees_Node trees_longLived;

static void EnumPtrs(void (*P)(void *)) { P(trees_longLived); }

static trees_Node trees_Make(LONGINT depth) {
  trees_Node n;
  __NEW(n, trees_NodeDesc);
  if (depth > 0) {
    n->left = trees_Make(depth - 1);
    n->right = trees_Make(depth - 1);
  }
  return n;
}

static LONGINT trees_Check(trees_Node n) {
  return n->left == NIL ? 1 : 1 + trees_Check(n->left) + trees_Check(n->right);
}

__TDESC(trees_NodeDesc, 1, 2) = {__TDFLDS("NodeDesc", 8), {0, 4, -12}};

export int main(int argc, char **argv) {
  LONGINT max, d, i, n, check;
  struct timespec t0, t1;
  struct rusage usage;
  __INIT(argc, argv);
  __REGMAIN("trees", EnumPtrs);
  __INITYP(trees_NodeDesc, trees_NodeDesc, 0);
  /* BEGIN */
  max = argc > 1 ? atol(argv[1]) : 16;
  clock_gettime(CLOCK_MONOTONIC, &t0);
  check = trees_Check(trees_Make(max + 1));
  trees_longLived = trees_Make(max);
  for (d = 4; d <= max; d += 2) {
    /* Two levels more make a tree about four times as large and the count four times smaller, so
       the depths do similar work: with max 16, 65536 trees at depth 4 and 16 at depth 16. */
    n = 1L << (max - d + 4);
    for (i = 0; i < n; i++) {
      check += trees_Check(trees_Make(d));
    }
  }
  check += trees_Check(trees_longLived);
  clock_gettime(CLOCK_MONOTONIC, &t1);
  getrusage(RUSAGE_SELF, &usage);
  printf("%ld %.3f %ld\n", check, (t1.tv_sec - t0.tv_sec) + (t1.tv_nsec - t0.tv_nsec) / 1e9,
         usage.ru_maxrss);
  __FINI;
}
