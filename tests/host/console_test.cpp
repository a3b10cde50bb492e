// Console line buffer, number formats, colour sequences and the output
// still pending when the process ends.
#include "Console.h"
#include "Kernel0.h"
#include "vt100.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Standard output redirected into a pipe while the object lives.
class CapturedOutput {
public:
  CapturedOutput() {
    // Text that stdio still holds from before must leave now; flushed later, it would land in the
    // pipe and be taken for Console output.
    std::fflush(stdout);
    EXPECT_EQ(pipe(fds), 0);
    // The object keeps the write end open itself, so a blocking read of an empty pipe would wait
    // forever. With O_NONBLOCK it fails at once, which ends the loop in Written.
    fcntl(fds[0], F_SETFL, O_NONBLOCK);
    saved = dup(1);
    dup2(fds[1], 1);
  }
  ~CapturedOutput() {
    // Flushed while descriptor 1 is still the pipe, so characters a test left pending are dropped
    // with it and do not reach the real output.
    Console::Flush();
    dup2(saved, 1);
    close(saved);
    close(fds[0]);
    close(fds[1]);
  }
  // What has been written to file descriptor 1 since the last call.
  std::string Written() {
    std::string s;
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) {
      s.append(buf, static_cast<std::size_t>(n));
    }
    return s;
  }

private:
  int fds[2];
  int saved;
};

TEST(Console, IntIsRightAlignedAndNeverCut) {
  // n is a minimum width: -5 in 4 gets two blanks in front, while 12345 in 2 keeps all five
  // digits. A zero or negative width adds no blanks.
  const struct {
    int32_t i, n;
    const char *text;
  } cases[] = {
      {0, 0, "0"},         {-5, 4, "  -5"}, {INT32_MIN, 12, " -2147483648"},
      {12345, 2, "12345"}, {7, -3, "7"},    {INT32_MAX, 0, "2147483647"},
  };
  CapturedOutput out;
  for (const auto &c : cases) {
    Console::Int(c.i, c.n);
    Console::Flush();
    EXPECT_EQ(out.Written(), c.text) << c.i << " in " << c.n;
  }
}

TEST(Console, HexHasEightUpperCaseDigits) {
  CapturedOutput out;
  Console::Hex(-1);
  Console::Char(' ');
  Console::Hex(255);
  Console::Char(' ');
  Console::Hex(0x0ABCDEF0);
  Console::Flush();
  EXPECT_EQ(out.Written(), "FFFFFFFF 000000FF 0ABCDEF0");
}

TEST(Console, LineBufferIsWrittenWhenFullAndAtLineFeed) {
  CapturedOutput out;
  // 128 characters fill the buffer without any output; the 129th writes them out and is itself
  // left pending.
  for (int k = 0; k < 128; k++) {
    Console::Char('a');
  }
  EXPECT_EQ(out.Written(), "");
  Console::Char('b');
  EXPECT_EQ(out.Written(), std::string(128, 'a'));
  // k runs from 129 to 199, so 71 more join the pending one: 72 characters before the line feed.
  for (int k = 129; k < 200; k++) {
    Console::Char('b');
  }
  EXPECT_EQ(out.Written(), "");
  Console::Ln();
  EXPECT_EQ(out.Written(), std::string(72, 'b') + "\n");
}

TEST(Console, StringEndsAtFirstNul) {
  CapturedOutput out;
  // The explicit length 5 takes the NUL and "cd" into the string; without it the constructor
  // itself would stop at the NUL and the test would prove nothing.
  Console::String(std::string("ab\0cd", 5));
  Console::Flush();
  EXPECT_EQ(out.Written(), "ab");
}

TEST(Console, SetAttrWritesCsiAndAttribute) {
  CapturedOutput out;
  vt100::SetAttr("0m");
  vt100::SetAttr("31m");
  Console::Flush();
  EXPECT_EQ(out.Written(), "\x1b[0m\x1b[31m");
}

// Runs end in a child whose standard output is a pipe; returns what the
// child wrote and stores its exit status.
std::string OutputOfChild(void (*end)(), int &status) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  // The child inherits a copy of the stdio buffer; text left in it would be written a second time,
  // into the pipe, when the child calls exit.
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    end();
    // Reached only if end returns instead of ending the process; 127 differs from the statuses 0
    // and 1 that the test expects.
    _exit(127);
  }
  // Reading meets the end of the pipe only once all write ends are closed, the parent's own
  // included.
  close(fds[1]);
  std::string s;
  char buf[256];
  ssize_t n;
  // Read to the end before waiting: a child blocked on a full pipe would otherwise never finish.
  while ((n = read(fds[0], buf, sizeof buf)) > 0) {
    s.append(buf, static_cast<std::size_t>(n));
  }
  close(fds[0]);
  int wstatus = 0;
  waitpid(pid, &wstatus, 0);
  // A child killed by a signal has no exit status and yields -1.
  status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
  return s;
}

TEST(Console, PendingOutputIsWrittenAtExit) {
  int status;
  EXPECT_EQ(OutputOfChild(
                [] {
                  Console::String("no line feed");
                  std::exit(0);
                },
                status),
            "no line feed");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(OutputOfChild(
                [] {
                  // The line feed sends out "done"; the rest is still buffered when Exit is
                  // called, so it shows that this way out flushes as well.
                  Console::String("done\nand pending");
                  Kernel0::Exit(Kernel0::ExitStatusErrors);
                },
                status),
            "done\nand pending");
  EXPECT_EQ(status, 1);
}

TEST(Kernel0, HaltSendsSigill) {
  EXPECT_EXIT(Kernel0::Halt(Kernel0::TrapIndex), testing::KilledBySignal(SIGILL), "");
}

} // namespace
