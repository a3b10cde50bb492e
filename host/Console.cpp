// Console: standard output through a 128-character line buffer.
#include "Console.h"

#include <cerrno>
#include <unistd.h>

namespace Console {

namespace {

// Char collects output in line, and String, Int, Ln and Hex all go through it, so Flush is the one
// place that writes to descriptor 1. The buffer and pos are shared by the whole process, without
// locking.
constexpr int lineSize = 128;
unsigned char line[lineSize];
int pos = 0;

// Writes out what is still pending when the process ends through exit.
struct PendingAtExit {
  ~PendingAtExit() { Flush(); }
} pendingAtExit;

} // namespace

void Flush() {
  int done = 0;
  while (done < pos) {
    ssize_t n = write(1, line + done, pos - done);
    if (n > 0) {
      done += static_cast<int>(n);
    } else if (n == 0 || errno != EINTR) {
      break;
    }
  }
  // After a write error other than EINTR the unwritten rest is dropped, so that the buffer is free
  // again.
  pos = 0;
}

void Char(unsigned char ch) {
  if (pos == lineSize) {
    Flush();
  }
  line[pos++] = ch;
  if (ch == '\n') {
    Flush();
  }
}

void String(const std::string &s) {
  for (char c : s) {
    if (c == '\0') {
      break;
    }
    Char(static_cast<unsigned char>(c));
  }
}

void Int(int32_t i, int32_t n) {
  char digits[32];
  int k = 0;
  // -INT32_MIN does not fit in 32 bits, so its digits are given directly, last digit first like
  // those the loop produces.
  if (i == INT32_MIN) {
    for (const char *d = "8463847412"; *d != '\0'; d++) {
      digits[k++] = *d;
    }
  } else {
    int32_t a = i < 0 ? -i : i;
    do {
      digits[k++] = static_cast<char>('0' + a % 10);
      a /= 10;
    } while (a != 0);
  }
  if (i < 0) {
    digits[k++] = '-';
  }
  for (; n > k; n--) {
    Char(' ');
  }
  while (k > 0) {
    Char(static_cast<unsigned char>(digits[--k]));
  }
}

void Ln() { Char('\n'); }

void Hex(int32_t i) {
  uint32_t x = static_cast<uint32_t>(i);
  for (int shift = 28; shift >= 0; shift -= 4) {
    unsigned d = (x >> shift) & 15u;
    Char(static_cast<unsigned char>(d < 10 ? '0' + d : 'A' + d - 10));
  }
}

} // namespace Console
