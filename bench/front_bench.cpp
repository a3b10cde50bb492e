// front_bench FILE [RUNS]: the front end alone (reading, parsing and checking FILE as the
// driver does before the allocation pass), run RUNS times in one process, with its best and
// median time and lines per second.
#include "Args.h"
#include "Console.h"
#include "HXB.h"
#include "HXM.h"
#include "HXP.h"
#include "HXT.h"
#include "HXV.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

long CountLines(const char *file) {
  std::ifstream in(file, std::ios::binary);
  return static_cast<long>(
      std::count(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>(), '\n'));
}

// One front-end pass over the file argument; false when it reports an error.
bool Front(double &seconds) {
  const auto start = std::chrono::steady_clock::now();
  HXM::S = 1;
  bool done = false;
  std::string mname;
  HXM::Init(done, mname);
  if (!done)
    return false;
  HXM::InitOptions();
  HXV::Init();
  HXT::Node prog = nullptr;
  HXP::Module(prog, HXM::opt);
  seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const bool ok = HXM::noerr;
  HXT::Close();
  return ok;
}

} // namespace

int main(int argc, char **argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: front_bench FILE [RUNS]\n");
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;
  char *args[] = {argv[0], argv[1], nullptr};
  Args::Init(2, args);
  HXB::typSize = HXV::TypSize;
  HXT::typSize = HXV::TypSize;

  // The translator's log goes to /dev/null while it runs.
  std::fflush(stdout);
  const int saved = dup(1);
  const int null = open("/dev/null", O_WRONLY);
  dup2(null, 1);
  HXM::OpenPar();
  HXT::SetPredeclaredSizes();
  std::vector<double> times;
  bool ok = true;
  for (int i = 0; i < runs && ok; ++i) {
    double t = 0;
    ok = Front(t);
    times.push_back(t);
  }
  Console::Flush();
  dup2(saved, 1);
  close(null);
  close(saved);
  if (!ok) {
    std::fprintf(stderr, "front_bench: %s does not translate without errors\n", argv[1]);
    return 1;
  }

  std::sort(times.begin(), times.end());
  const double best = times.front(), median = times[times.size() / 2];
  const long lines = CountLines(argv[1]);
  std::printf("front end: %ld lines, best %.4f s, median %.4f s of %d runs, %.0f lines/s\n", lines,
              best, median, runs, lines / median);
  return 0;
}
