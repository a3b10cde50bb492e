// Files0: files found along the search path, new files made visible only by
// registration, riders, and the stored encodings.
#include "Files0.h"

#include "Args.h"
#include "Console.h"
#include "Kernel0.h"
#include "version.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Files0 {

namespace {

// The temporary file of the registration in progress; there is at most one.
char pendingTemp[PATH_MAX + 1];
// While this is 1, pendingTemp names a file that exists on disk and is not yet registered. The
// type allows a signal handler to read it.
volatile sig_atomic_t pendingSet = 0;

int32_t tempno = -1;

// Prints the message with the name the file is to be registered under, or else its work name, then
// halts. An errnum of 0 leaves out the errno part.
[[noreturn]] void Err(const std::string &msg, const File *f, int errnum) {
  Console::Ln();
  Console::String("-- ");
  Console::String(msg);
  Console::String(": ");
  if (f != nullptr) {
    Console::String(f->registerName.empty() ? f->workName : f->registerName);
  }
  if (errnum != 0) {
    Console::String(" errno = ");
    Console::Int(errnum, 0);
  }
  Console::Ln();
  Kernel0::Halt(Kernel0::TrapLibrary);
}

// ".", or OBERON when set, then ":.:", MODULES, ":", the prefix and "/lib/brenz/sym:".
std::string SearchPath() {
  std::string path = ".", modules;
  // getEnv leaves its argument alone when the variable is not set, so "." remains the default.
  Args::getEnv("OBERON", path);
  Args::getEnv("MODULES", modules);
  return path + ":.:" + modules + ":" + version::prefix + "/lib/brenz/sym:";
}

// The next directory of the search path from pos; "" when the path is exhausted.
std::string ScanPath(const std::string &p, std::size_t &pos) {
  std::string dir;
  while (pos < p.size() && (p[pos] == ' ' || p[pos] == ':')) {
    pos++;
  }
  if (pos < p.size() && p[pos] == '~') {
    pos++;
    Args::getEnv("HOME", dir);
    // For "~b/lib" the last component of HOME is cut off first: with HOME at /home/a the result is
    // /home/b/lib.
    if (pos < p.size() && p[pos] != '/' && p[pos] != ':' && p[pos] != ' ') {
      std::size_t slash = dir.rfind('/');
      dir.erase(slash == std::string::npos ? 0 : slash + 1);
    }
  }
  while (pos < p.size() && p[pos] != ':') {
    dir += p[pos++];
  }
  while (!dir.empty() && dir.back() == ' ') {
    dir.pop_back();
  }
  return dir;
}

std::string MakeFileName(const std::string &dir, const std::string &name) {
  // dir must not be empty, since back() needs a character.
  return dir.back() == '/' ? dir + name : dir + "/" + name;
}

void AppendReversedDigits(std::string &s, int32_t n) {
  // Zero adds no digits and 120 adds "021". The first temporary file of process 1234 is therefore
  // named ".tmp..4321".
  for (; n > 0; n /= 10) {
    s += static_cast<char>('0' + n % 10);
  }
}

// The directory part of finalName as given (a relative one stays relative,
// whatever the length of the working directory), then ".tmp.", the counter and
// the process number, both with their digits least significant first.
std::string TempName(const std::string &finalName) {
  tempno++;
  // Staying in the target's directory keeps both names on one file system, which rename requires.
  std::size_t slash = finalName.rfind('/');
  std::string name = slash == std::string::npos ? "" : finalName.substr(0, slash + 1);
  name += ".tmp.";
  AppendReversedDigits(name, tempno);
  name += '.';
  AppendReversedDigits(name, static_cast<int32_t>(getpid()));
  return name;
}

// Reads the whole file behind fd into f.
void ReadAll(int fd, File &f) {
  unsigned char block[4096];
  for (;;) {
    ssize_t n = read(fd, block, sizeof block);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n < 0) {
      // errno is saved first, because close may change it.
      int e = errno;
      close(fd);
      Err("read from file not done", &f, e);
    }
    if (n == 0) {
      return;
    }
    f.data.insert(f.data.end(), block, block + n);
  }
}

void WriteAll(int fd, const File &f) {
  std::size_t done = 0;
  while (done < f.data.size()) {
    ssize_t n = write(fd, f.data.data() + done, f.data.size() - done);
    if (n < 0 && errno == EINTR) {
      continue;
    }
    if (n <= 0) {
      // A write that returns 0 made no progress and is treated as an error, without an errno to
      // show.
      Err("error in writing file", &f, n < 0 ? errno : 0);
    }
    done += static_cast<std::size_t>(n);
  }
}

// Opens a path for reading, writing if allowed; -1 with errno set otherwise. Opening never
// waits (a FIFO without writer), and what is not a regular file (a FIFO, a device) is refused
// like a missing file, so that nothing is read without end or waited on.
int OpenPath(const std::string &path) {
  int fd = open(path.c_str(), O_RDWR | O_NONBLOCK);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EAGAIN)) {
    fd = open(path.c_str(), O_RDONLY | O_NONBLOCK);
  }
  struct stat st;
  if (fd >= 0 && (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
    close(fd);
    // ENOENT makes Old go on to the next directory without a warning.
    errno = ENOENT;
    return -1;
  }
  return fd;
}

} // namespace

FilePtr Old(const std::string &name) {
  if (name.empty()) {
    return nullptr;
  }
  // A name with a slash is tried once as given. dir and next stay empty, so the loop ends after
  // the first failure.
  bool hasDir = name.find('/') != std::string::npos;
  std::string searchPath = SearchPath();
  std::size_t pathPos = 0;
  std::string dir = hasDir ? "" : ScanPath(searchPath, pathPos);
  if (!hasDir && dir.empty()) {
    return nullptr;
  }
  std::string path = hasDir ? name : MakeFileName(dir, name);
  std::string next = hasDir ? "" : ScanPath(searchPath, pathPos);
  for (;;) {
    int fd = OpenPath(path);
    if (fd < 0) {
      int e = errno;
      // Running out of descriptors ends the program, since going on would make an existing file
      // look absent.
      if (e == ENFILE || e == EMFILE) {
        Err("too many files open", nullptr, e);
      }
      if (e != ENOENT) {
        Console::String("warning Files0.Old ");
        Console::String(name);
        Console::String(" errno = ");
        Console::Int(e, 0);
        Console::Ln();
      }
      if (next.empty()) {
        return nullptr;
      }
      path = MakeFileName(next, name);
      next = ScanPath(searchPath, pathPos);
      continue;
    }
    auto f = std::make_shared<File>();
    f->workName = name;
    // The whole content is copied into memory, so the descriptor can be closed at once and riders
    // work on data alone. registerName stays empty, which makes Register do nothing for this file.
    ReadAll(fd, *f);
    close(fd);
    return f;
  }
}

FilePtr New(const std::string &name) {
  // Nothing reaches the disk until Register. With an empty name the file remains in memory.
  auto f = std::make_shared<File>();
  f->registerName = name;
  return f;
}

void Register(File &f) {
  if (f.registerName.empty()) {
    return;
  }
  int fd;
  for (;;) {
    std::string temp = TempName(f.registerName);
    // pendingTemp has PATH_MAX + 1 places, so the longest name accepted still fits with its
    // closing zero.
    if (temp.size() > PATH_MAX) {
      Err("file not created", &f, ENAMETOOLONG);
    }
    std::memcpy(pendingTemp, temp.c_str(), temp.size() + 1);
    // no signal comes between the creation of the temporary file and its being known as pending
    sigset_t stop, old;
    sigemptyset(&stop);
    for (int sig : {SIGINT, SIGQUIT, SIGILL}) {
      sigaddset(&stop, sig);
    }
    sigprocmask(SIG_BLOCK, &stop, &old);
    fd = open(pendingTemp, O_RDWR | O_CREAT | O_EXCL, 0664);
    // Saved before sigprocmask, which may set errno itself.
    int e = errno;
    if (fd >= 0) {
      pendingSet = 1;
    }
    sigprocmask(SIG_SETMASK, &old, nullptr);
    if (fd >= 0) {
      break;
    }
    // If the name exists, the next round tries another, because TempName advances the counter.
    if (e == EEXIST || e == EINTR) {
      continue;
    }
    if (e == ENOENT) {
      Err("no such directory", &f, e);
    }
    Err(e == ENFILE || e == EMFILE ? "too many files open" : "file not created", &f, e);
  }
  // The order matters: the content is written and synced before rename gives it the final name, so
  // a reader finds either the old file or the complete new one.
  WriteAll(fd, f);
  if (fsync(fd) < 0) {
    Err("error in writing file", &f, errno);
  }
  close(fd);
  if (rename(pendingTemp, f.registerName.c_str()) != 0) {
    int e = errno;
    Console::Ln();
    Console::String("-- file not registered: ");
    Console::String(pendingTemp);
    Console::String(" to ");
    Console::String(f.registerName);
    Console::String(" errno = ");
    Console::Int(e, 0);
    Console::Ln();
    Kernel0::Halt(Kernel0::TrapLibrary);
  }
  // Cleared after the rename; until then DropUnregistered would have to remove the temporary file.
  pendingSet = 0;
  f.workName = f.registerName;
  // With the name cleared, a second Register of the same file returns at once.
  f.registerName.clear();
}

void DropUnregistered() {
  if (pendingSet) {
    unlink(pendingTemp);
    pendingSet = 0;
  }
}

int32_t Length(const File &f) { return static_cast<int32_t>(f.data.size()); }

void Delete(const std::string &name, int16_t &res) {
  res = unlink(name.c_str()) == 0 ? 0 : static_cast<int16_t>(errno);
}

void Set(Rider &r, const FilePtr &f, int32_t pos) {
  r.file = f;
  // In a file of 10 bytes, position 99 becomes 10 and -5 becomes 0, so a rider starts at most at
  // the end, where Write appends.
  r.pos = f == nullptr ? 0 : std::clamp(pos, int32_t{0}, Length(*f));
  r.res = 0;
  r.eof = false;
}

int32_t Pos(const Rider &r) { return r.pos; }

void Read(Rider &r, unsigned char &x) {
  if (r.pos < Length(*r.file)) {
    x = r.file->data[r.pos++];
  } else {
    // Past the end the byte is 0 and the position stays put. eof is not cleared by a later Read,
    // but by Set or a full ReadBytes.
    x = 0;
    r.eof = true;
  }
}

void ReadBytes(Rider &r, unsigned char *x, int32_t n) {
  // With 5 bytes left and n = 8, five are copied, res is 3 and eof is set; the last three places
  // of x keep their values.
  int32_t k = std::min(n, Length(*r.file) - r.pos);
  std::copy_n(r.file->data.begin() + r.pos, k, x);
  r.pos += k;
  r.res = n - k;
  r.eof = r.res > 0;
}

void Write(Rider &r, unsigned char x) {
  std::vector<unsigned char> &d = r.file->data;
  if (r.pos == Length(*r.file)) {
    d.push_back(x);
  } else {
    d[r.pos] = x;
  }
  r.pos++;
  r.res = 0;
}

void WriteBytes(Rider &r, const unsigned char *x, int32_t n) {
  std::vector<unsigned char> &d = r.file->data;
  // The part that overwrites existing bytes: at position 8 of 10, writing 5 bytes replaces 2 and
  // appends 3.
  int32_t over = std::min(n, Length(*r.file) - r.pos);
  std::copy_n(x, over, d.begin() + r.pos);
  d.insert(d.end(), x + over, x + n);
  r.pos += n;
  r.res = 0;
}

namespace {

uint32_t ReadWord(Rider &r, int bytes) {
  uint32_t x = 0;
  for (int k = 0; k < bytes; k++) {
    unsigned char b;
    Read(r, b);
    // The lowest byte comes first whatever the machine's own order: 34 12 in hex gives 0x1234.
    // Bytes past the end count as 0.
    x |= uint32_t{b} << (8 * k);
  }
  return x;
}

void WriteWord(Rider &r, uint32_t x, int bytes) {
  for (int k = 0; k < bytes; k++) {
    Write(r, static_cast<unsigned char>(x >> (8 * k)));
  }
}

} // namespace

void ReadInt(Rider &r, int16_t &x) { x = static_cast<int16_t>(ReadWord(r, 2)); }

void ReadLInt(Rider &r, int32_t &x) { x = static_cast<int32_t>(ReadWord(r, 4)); }

void ReadSet(Rider &r, uint32_t &x) { x = ReadWord(r, 4); }

void ReadReal(Rider &r, float &x) {
  uint32_t bits = ReadWord(r, 4);
  std::memcpy(&x, &bits, sizeof x);
}

void ReadLReal(Rider &r, double &x) {
  // The low half is read in its own statement, because the order of two reads within one
  // expression is not fixed.
  uint64_t low = ReadWord(r, 4);
  uint64_t bits = uint64_t{ReadWord(r, 4)} << 32 | low;
  std::memcpy(&x, &bits, sizeof x);
}

void ReadString(Rider &r, std::string &x, std::size_t maxLen) {
  x.clear();
  for (;;) {
    unsigned char ch;
    Read(r, ch);
    if (ch == 0) {
      return;
    }
    // Characters beyond maxLen are read but not kept, so the rider still ends up behind the
    // closing zero. At the end of the file Read supplies that zero.
    if (x.size() < maxLen) {
      x += static_cast<char>(ch);
    }
  }
}

// Signed LEB128 of at most five bytes; a fifth byte that announces a sixth is
// a read failure: x = 0 and eof.
void ReadNum(Rider &r, int32_t &x) {
  uint32_t n = 0;
  int s = 0;
  unsigned char b;
  Read(r, b);
  // Up to four bytes with the high bit set are taken here. The bytes C8 01 give 72 + 1 * 128 =
  // 200.
  while (b >= 0x80 && s < 28) {
    n += uint32_t{b - 0x80u} << s;
    s += 7;
    Read(r, b);
  }
  if (b >= 0x80) {
    x = 0;
    r.eof = true;
    return;
  }
  int32_t last = (b & 0x3F) - (b & 0x40); // the seven bits as -64..63
  // Shifted and added as unsigned, so that a negative last part wraps instead of overflowing. B8
  // 7E gives 56 - 2 * 128 = -200.
  x = static_cast<int32_t>(n + (static_cast<uint32_t>(last) << s));
}

void WriteInt(Rider &r, int16_t x) { WriteWord(r, static_cast<uint16_t>(x), 2); }

void WriteLInt(Rider &r, int32_t x) { WriteWord(r, static_cast<uint32_t>(x), 4); }

void WriteSet(Rider &r, uint32_t x) { WriteWord(r, x, 4); }

void WriteReal(Rider &r, float x) {
  uint32_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  WriteWord(r, bits, 4);
}

void WriteLReal(Rider &r, double x) {
  uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  WriteWord(r, static_cast<uint32_t>(bits), 4);
  WriteWord(r, static_cast<uint32_t>(bits >> 32), 4);
}

void WriteString(Rider &r, const std::string &x) {
  std::size_t n = x.find('\0');
  const auto *p = reinterpret_cast<const unsigned char *>(x.c_str());
  // Writes up to the first zero and one zero more, so "ab" takes 3 bytes; c_str supplies the zero
  // at the end.
  WriteBytes(r, p, static_cast<int32_t>(n == std::string::npos ? x.size() : n) + 1);
}

void WriteNum(Rider &r, int32_t x) {
  int64_t v = x;
  for (;;) {
    // % keeps the sign of v, so 128 is added to get a remainder of 0 to 127: -200 gives -72, then
    // 56.
    int64_t low = (v % 128 + 128) % 128;
    // The last byte has seven bits including the sign, so 63 fits in one byte while 64 becomes C0
    // 00.
    if (v >= -64 && v <= 63) {
      Write(r, static_cast<unsigned char>(low));
      return;
    }
    Write(r, static_cast<unsigned char>(low + 128));
    // v - low is a multiple of 128, so the division is exact for negative values too: (-200 - 56)
    // / 128 = -2.
    v = (v - low) / 128;
  }
}

} // namespace Files0
