/* The solutions of the N queens problem by backtracking, RUNS times; the board on
   the heap. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#define N 11
#define RUNS 3

/* no queen of the rows above r of board q is in column c or on one of its diagonals */
static int safe(const int32_t *q, int32_t r, int32_t c) {
  int32_t i = 0;
  while (i < r && q[i] != c && abs(q[i] - c) != r - i)
    i++;
  return i == r;
}

/* the number of ways to complete board q of n rows from row r on */
static int32_t place(int32_t *q, int32_t n, int32_t r) {
  int32_t c, count = 0;
  if (r == n)
    return 1;
  for (c = 0; c < n; c++)
    if (safe(q, r, c)) {
      q[r] = c;
      count += place(q, n, r + 1);
    }
  return count;
}

int main(void) {
  int32_t k, solutions = 0, *q = calloc(N, sizeof *q);
  for (k = 1; k <= RUNS; k++)
    solutions = place(q, N, 0);
  printf("queens %ld\n", (long)solutions);
  return 0;
}
