// Helpers of the fuzz targets: a scratch directory as the working directory, the translator's
// start as the driver makes it, and one module's road through front end and back end.
#pragma once

#include "Args.h"
#include "HXB.h"
#include "HXC.h"
#include "HXM.h"
#include "HXP.h"
#include "HXT.h"
#include "HXV.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fuzz {

// FUZZ_SOURCE_DIR is the project's source directory.
inline std::string Source(const std::string &path) {
  return std::string(FUZZ_SOURCE_DIR) + "/" + path;
}

inline void Put(const std::string &name, const uint8_t *data, size_t size) {
  FILE *f = std::fopen(name.c_str(), "wb");
  if (f == nullptr || std::fwrite(data, 1, size, f) != size || std::fclose(f) != 0)
    std::abort();
}

inline void Copy(const std::string &from, const std::string &to) {
  FILE *f = std::fopen(from.c_str(), "rb");
  if (f == nullptr)
    std::abort();
  std::string s;
  char block[4096];
  for (size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;)
    s.append(block, n);
  std::fclose(f);
  Put(to, reinterpret_cast<const uint8_t *>(s.data()), s.size());
}

// A fresh scratch directory becomes the working directory; the target description and the
// predeclared sizes are set as for a run with the global options "-Sf" (no C compiler, no
// colours). Diagnostics go to standard output, which the targets close.
inline void Start() {
  static char dir[] = "/tmp/brenz-fuzz.XXXXXX";
  if (mkdtemp(dir) == nullptr || chdir(dir) != 0)
    std::abort();
  std::atexit([] { std::filesystem::remove_all(dir); }); // a crash leaves it for inspection
  static char arg0[] = "brenz", arg1[] = "-Sf", arg2[] = "";
  static char *argv[] = {arg0, arg1, arg2, nullptr};
  Args::Init(3, argv);
  HXB::typSize = HXV::TypSize;
  HXT::typSize = HXV::TypSize;
  HXM::OpenPar();
  HXT::SetPredeclaredSizes();
  if (std::getenv("FUZZ_VERBOSE") == nullptr && std::freopen("/dev/null", "w", stdout) == nullptr)
    std::abort();
}

namespace detail {

// Opens the source file name as the next file argument, as the driver does.
inline bool Open(const char *name) {
  static char arg[256];
  std::snprintf(arg, sizeof arg, "%s", name);
  static char arg0[] = "brenz", arg1[] = "-Sf";
  static char *argv[] = {arg0, arg1, arg, nullptr};
  Args::Init(3, argv);
  HXM::S = 2;
  HXM::stop = false;
  bool done = false;
  std::string mname;
  HXM::Init(done, mname);
  if (done)
    HXM::InitOptions();
  return done;
}

// Ends the module; its outputs are registered only when keep is set.
inline void Close(bool keep) {
  if (!keep)
    HXM::noerr = false;
  HXM::CloseFiles();
  HXT::Close();
  HXM::LogWLn();
}

} // namespace detail

// Only the scanner and the parser, on the source file name.
inline void Parse(const char *name) {
  if (!detail::Open(name))
    return;
  HXT::Node p = nullptr;
  HXV::Init();
  HXP::Module(p, HXM::opt);
  detail::Close(false);
}

// The whole road of the source file name through front end and back end, the outputs written
// in memory; they reach the disk only when keep is set. TRUE when there were no errors.
inline bool Translate(const char *name, bool keep) {
  if (!detail::Open(name))
    return false;
  HXT::Node p = nullptr;
  HXV::Init();
  HXP::Module(p, HXM::opt);
  if (HXM::noerr) {
    HXV::AdrAndSize(HXT::topScope);
    bool ext = false, newSym = false;
    HXT::Export(ext, newSym);
    if (HXM::noerr) {
      HXM::OpenFiles(HXC::Str(HXT::SelfName.data()));
      HXC::Init();
      HXV::Module(p);
      if (HXM::noerr && keep && (newSym || ext))
        HXM::RegisterNewSym();
    }
  }
  const bool ok = HXM::noerr;
  detail::Close(keep);
  return ok;
}

} // namespace fuzz
