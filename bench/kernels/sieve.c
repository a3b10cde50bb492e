/* The primes below N by the sieve of Eratosthenes, RUNS times. */
#include <stdint.h>
#include <stdio.h>

#define N 1000000
#define RUNS 60

static char composite[N];

static int32_t count(void) {
  int32_t i, j, n = 0;
  for (i = 0; i < N; i++)
    composite[i] = 0;
  for (i = 2; i < N; i++) {
    if (!composite[i]) {
      n++;
      for (j = i + i; j < N; j += i)
        composite[j] = 1;
    }
  }
  return n;
}

int main(void) {
  int32_t r, n = 0;
  for (r = 1; r <= RUNS; r++)
    n = count();
  printf("sieve %ld\n", (long)n);
  return 0;
}
