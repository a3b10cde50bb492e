/* A string built by appending decimal numbers and commas, RUNS times. */
#include <stdint.h>
#include <stdio.h>

/* Appends the numbers 1 to COUNT, with commas, to a fixed buffer that restarts at "start:" when
   nearly full. append and main find the end by scanning from the start, so the time goes mostly
   into length. */
#define RUNS 4
#define COUNT 100000
#define CAP 1024

static int32_t length(const char *s) {
  int32_t i = 0;
  while (s[i] != 0)
    i++;
  return i;
}

static void append(char *s, int32_t cap, const char *t) {
  int32_t i = length(s), j = 0;
  while (t[j] != 0 && i < cap - 1)
    s[i++] = t[j++];
  s[i] = 0;
}

static void int_to_str(int32_t x, char *s) {
  char d[12];
  int32_t i = 0, j = 0;
  /* For 120 this stores 0, 2, 1, which the next loop reverses. */
  do {
    d[i++] = (char)('0' + x % 10);
    x /= 10;
  } while (x != 0);
  while (i > 0)
    s[j++] = d[--i];
  s[j] = 0;
}

static void copy(const char *src, char *dst, int32_t cap) {
  int32_t i = 0;
  while (i < cap - 1 && src[i] != 0) {
    dst[i] = src[i];
    i++;
  }
  dst[i] = 0;
}

int main(void) {
  int32_t r, i, n, check = 0;
  char s[CAP], num[12];
  for (r = 1; r <= RUNS; r++) {
    copy("start:", s, CAP);
    for (i = 1; i <= COUNT; i++) {
      int_to_str(i, num);
      append(s, CAP, num);
      append(s, CAP, ",");
      n = length(s);
      /* At most 1008 characters stay, and "100000," adds 7, so append cuts nothing off. */
      if (n > CAP - 16) {
        check = (check + n + (unsigned char)s[n / 2]) % 1000000;
        copy("start:", s, CAP);
      }
    }
  }
  printf("build %ld\n", (long)check);
  return 0;
}
