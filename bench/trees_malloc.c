/* trees_malloc: the binary trees of trees_heap with malloc and free. */

#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <time.h>

/* Times the building, counting and freeing of complete binary trees, with one malloc and one free
   for each node. After one tree a level deeper than the maximum, a long-lived tree stays allocated
   while the loop makes short-lived ones, so that the allocator works beside live data. The output
   is the summed node count, the elapsed seconds and the peak resident size. */
typedef struct Node {
  struct Node *left, *right;
} Node;

static Node *Make(long depth) {
  Node *n = malloc(sizeof *n);
  if (n == NULL) {
    abort();
  }
  n->left = depth > 0 ? Make(depth - 1) : NULL;
  n->right = depth > 0 ? Make(depth - 1) : NULL;
  return n;
}

/* Testing left alone is enough, since Make gives a node both children or neither. */
static long Check(Node *n) { return n->left == NULL ? 1 : 1 + Check(n->left) + Check(n->right); }

static void Free(Node *n) {
  if (n->left != NULL) {
    Free(n->left);
    Free(n->right);
  }
  free(n);
}

static long CheckAndFree(Node *n) {
  long c = Check(n);
  Free(n);
  return c;
}

int main(int argc, char **argv) {
  long max = argc > 1 ? atol(argv[1]) : 16, d, i, n, check;
  Node *longLived;
  struct timespec t0, t1;
  struct rusage usage;
  clock_gettime(CLOCK_MONOTONIC, &t0);
  check = CheckAndFree(Make(max + 1));
  longLived = Make(max);
  for (d = 4; d <= max; d += 2) {
    /* Each step of two levels quarters the number of trees, which keeps the nodes per depth nearly
       equal: with max 16, depth 4 gets 65536 trees and depth 16 gets 16. */
    n = 1L << (max - d + 4);
    for (i = 0; i < n; i++) {
      check += CheckAndFree(Make(d));
    }
  }
  check += CheckAndFree(longLived);
  clock_gettime(CLOCK_MONOTONIC, &t1);
  getrusage(RUSAGE_SELF, &usage);
  printf("%ld %.3f %ld\n", check, (t1.tv_sec - t0.tv_sec) + (t1.tv_nsec - t0.tv_nsec) / 1e9,
         usage.ru_maxrss);
  return 0;
}
