/* The primes below N by the sieve of Eratosthenes, RUNS times; the array on the heap. */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#define N 1000000
#define RUNS 60

/* the number of primes below n */
static int32_t count(char *composite, int32_t len) {
  int32_t i, j, n = 0;
  for (i = 0; i < len; i++)
    composite[i] = 0;
  for (i = 2; i < len; i++) {
    if (!composite[i]) {
      n++;
      for (j = i + i; j < len; j += i)
        composite[j] = 1;
    }
  }
  return n;
}

int main(void) {
  int32_t r, n = 0;
  char *composite = calloc(N, 1);
  for (r = 1; r <= RUNS; r++)
    n = count(composite, N);
  printf("sieve %ld\n", (long)n);
  return 0;
}
