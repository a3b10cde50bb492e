/* Every permutation of N elements by Heap's algorithm, one swap each, RUNS times;
   the arrays on the heap. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#define N 11
#define RUNS 2

static void swap(int32_t *v, int32_t i, int32_t j) {
  int32_t t = v[i];
  v[i] = v[j];
  v[j] = t;
}

/* the sum of the first and last elements over all permutations of a */
static int32_t permute(int32_t *a, int32_t *c, int32_t n) {
  int32_t i, check = 0;
  for (i = 0; i < n; i++) {
    a[i] = i;
    c[i] = 0;
  }
  i = 1;
  while (i < n) {
    if (c[i] < i) {
      if (i % 2 != 0)
        swap(a, c[i], i);
      else
        swap(a, 0, i);
      check += a[0] + a[n - 1];
      c[i]++;
      i = 1;
    } else {
      c[i] = 0;
      i++;
    }
  }
  return check;
}

int main(void) {
  int32_t r, check = 0, *a = calloc(N, sizeof *a), *c = calloc(N, sizeof *c);
  for (r = 1; r <= RUNS; r++)
    check = permute(a, c, N);
  printf("swaps %ld\n", (long)check);
  return 0;
}
