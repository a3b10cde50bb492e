// Helpers shared by the unit tests: a scratch working directory, whole files written and read
// back, captured standard output, and runs in a child process for code that halts.
#pragma once

#include "Console.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace scratch {

// Makes a fresh directory the working directory while the object lives.
class Dir {
public:
  Dir() {
    char tmpl[] = "/tmp/brenz-test-XXXXXX";
    path = mkdtemp(tmpl);
    char buf[4096];
    saved = getcwd(buf, sizeof buf);
    EXPECT_EQ(chdir(path.c_str()), 0);
  }
  ~Dir() {
    EXPECT_EQ(chdir(saved.c_str()), 0);
    std::system(("rm -rf '" + path + "'").c_str());
  }
  // The names in the directory, sorted, separated by blanks.
  std::string List() const {
    std::string cmd = "ls -A '" + path + "' | tr '\\n' ' '";
    std::string out;
    FILE *p = popen(cmd.c_str(), "r");
    char buf[256];
    while (fgets(buf, sizeof buf, p) != nullptr) {
      out += buf;
    }
    pclose(p);
    return out;
  }
  std::string path;

private:
  std::string saved;
};

inline void Put(const std::string &name, const std::string &bytes) {
  std::ofstream(name, std::ios::binary) << bytes;
}

inline std::string Get(const std::string &name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Everything in an open file, from its start.
inline std::string Contents(FILE *file) {
  std::string s;
  std::rewind(file);
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, file)) > 0) {
    s.append(buf, n);
  }
  return s;
}

// Standard output redirected into a temporary file while the object lives.
class Stdout {
public:
  Stdout() {
    Console::Flush();
    std::fflush(stdout);
    file = std::tmpfile();
    saved = dup(1);
    dup2(fileno(file), 1);
  }
  ~Stdout() {
    Console::Flush();
    dup2(saved, 1);
    close(saved);
    std::fclose(file);
  }
  // Everything written since the capture began.
  std::string Text() {
    Console::Flush();
    return Contents(file);
  }

private:
  FILE *file;
  int saved;
};

struct ChildResult {
  int status;         // the wait status
  std::string output; // its standard output
};

// Runs fn in a child process that exits with status 0 when fn returns.
inline ChildResult InChild(const std::function<void()> &fn) {
  Console::Flush();
  std::fflush(stdout);
  FILE *file = std::tmpfile();
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fileno(file), 1);
    fn();
    Console::Flush();
    _exit(0);
  }
  ChildResult r{0, ""};
  waitpid(pid, &r.status, 0);
  r.output = Contents(file);
  std::fclose(file);
  return r;
}

} // namespace scratch
