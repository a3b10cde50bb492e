/* Quicksort of N pseudo-random integers, RUNS times. */
#include <stdint.h>
#include <stdio.h>

/* Fills an array with pseudo-random numbers, sorts it in place and counts neighbours out of order.
   The seed runs on, so the second run sorts other numbers. */
#define N 1000000
#define RUNS 2

static int32_t a[N], seed;

/* Park and Miller's minimal standard generator, without overflow */
static int32_t random_(void) {
  seed = 16807 * (seed % 127773) - 2836 * (seed / 127773);
  if (seed <= 0)
    seed += 2147483647;
  return seed;
}

static void sort(int32_t *v, int32_t l, int32_t r) {
  /* x is a copy, since the swaps may move the middle element. */
  int32_t i = l, j = r, x = v[(l + r) / 2], t;
  do {
    /* Stopping at elements equal to x keeps both scans inside the range. */
    while (v[i] < x)
      i++;
    while (x < v[j])
      j--;
    if (i <= j) {
      t = v[i];
      v[i] = v[j];
      v[j] = t;
      i++;
      j--;
    }
  } while (i <= j);
  if (l < j)
    sort(v, l, j);
  if (i < r)
    sort(v, i, r);
}

int main(void) {
  int32_t k, i, unsorted = 0, check = 0;
  seed = 1;
  for (k = 1; k <= RUNS; k++) {
    for (i = 0; i < N; i++)
      a[i] = random_();
    sort(a, 0, N - 1);
    for (i = 1; i < N; i++)
      if (a[i - 1] > a[i])
        unsorted++;
    check = (check + a[N / 2] % 1000000) % 1000000;
  }
  printf("qsort %ld %ld\n", (long)check, (long)unsorted);
  return 0;
}
