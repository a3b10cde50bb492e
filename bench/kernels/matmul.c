/* The product of two N by N matrices of double, RUNS times. */
#include <math.h>
#include <stdint.h>
#include <stdio.h>

/* Fills two matrices with small whole numbers, multiplies them RUNS times into the same c and
   prints the sum of its elements as a check. */
#define N 300
#define RUNS 12

typedef double matrix[N][N];

static matrix a, b, c;

static void init(matrix x, matrix y) {
  int32_t i, j;
  for (i = 0; i < N; i++)
    for (j = 0; j < N; j++) {
      x[i][j] = (i + j) % 7;
      /* Adding 5 lifts a negative remainder into 0 to 4: i - j = -3 gives 2. */
      y[i][j] = ((i - j) % 5 + 5) % 5;
    }
}

static void multiply(matrix x, matrix y, matrix z) {
  int32_t i, j, k;
  double s;
  for (i = 0; i < N; i++)
    for (j = 0; j < N; j++) {
      s = 0;
      for (k = 0; k < N; k++)
        s += x[i][k] * y[k][j];
      z[i][j] = s;
    }
}

int main(void) {
  int32_t r, i, j;
  double sum = 0;
  init(a, b);
  for (r = 1; r <= RUNS; r++)
    multiply(a, b, c);
  for (i = 0; i < N; i++)
    for (j = 0; j < N; j++)
      sum += c[i][j];
  printf("matmul %ld\n", (long)floor(sum));
  return 0;
}
