// HXM: the C output files of one module, their channels and the number writers.
#include "HXM.h"

#include "Files0.h"
#include "Kernel0.h"
#include "Texts0.h"

#include <cmath>

namespace HXM {

std::string modName;
INTEGER currFile = 0;

namespace {

Files0::FilePtr HFile, BFile, HIFile;
Files0::Rider R[3];

Files0::Rider &Channel() {
  if (currFile < 0 || currFile > 2) {
    Kernel0::Halt(Kernel0::TrapIndex);
  }
  return R[currFile];
}

void Append(Files0::Rider &r, const Files0::FilePtr &F) {
  if (F == nullptr) {
    return;
  }
  Files0::Rider from;
  Files0::Set(from, F, 0);
  unsigned char block[4096];
  for (;;) {
    Files0::ReadBytes(from, block, sizeof block);
    int32_t n = static_cast<int32_t>(sizeof block) - from.res;
    if (n == 0) {
      return;
    }
    Files0::WriteBytes(r, block, n);
  }
}

} // namespace

void MakeFileName(const std::string &name, std::string &FName, const std::string &ext) {
  FName = name.substr(0, name.find('\0')) + ext.substr(0, ext.find('\0'));
}

void OpenFiles(const std::string &name) {
  std::string fn;
  modName = name;
  HFile = Files0::New("");
  Files0::Set(R[0], HFile, 0);
  MakeFileName(name, fn, ".c");
  BFile = Files0::New(fn);
  Files0::Set(R[1], BFile, 0);
  MakeFileName(name, fn, ".h");
  HIFile = Files0::New(fn);
  Files0::Set(R[2], HIFile, 0);
  if (In(opt, OptPrefixFiles)) {
    MakeFileName(name, fn, ".h0");
    Append(R[2], Files0::Old(fn));
    MakeFileName(name, fn, ".c0");
    Append(R[1], Files0::Old(fn));
  }
}

void CloseFiles() {
  if (noerr) {
    LogWStr("    ");
    LogWNum(Files0::Pos(R[1]), 0);
    if (modName == "SYSTEM") {
      if (!In(opt, OptMainProgram)) {
        Files0::Register(*BFile);
      }
    } else if (!In(opt, OptMainProgram)) {
      Append(R[2], HFile);
      Files0::Register(*HIFile);
      Files0::Register(*BFile);
    } else {
      std::string fn;
      int16_t res;
      MakeFileName(modName, fn, ".h");
      Files0::Delete(fn, res);
      MakeFileName(modName, fn, ".sym");
      Files0::Delete(fn, res);
      Files0::Register(*BFile);
    }
  }
  HFile = BFile = HIFile = nullptr;
  for (Files0::Rider &r : R) {
    Files0::Set(r, nullptr, 0);
  }
  ReleaseSymFiles();
}

void Write(CHAR ch) { Files0::Write(Channel(), ch); }

void WriteString(const std::string &s) {
  std::size_t n = s.find('\0');
  Files0::WriteBytes(Channel(), reinterpret_cast<const unsigned char *>(s.data()),
                     static_cast<int32_t>(n == std::string::npos ? s.size() : n));
}

void WriteLn() { Write('\n'); }

void WriteHex(LONGINT i) {
  for (LONGINT d : {i / 16, i % 16}) {
    Write(static_cast<CHAR>(d < 10 ? '0' + d : 'a' + d - 10));
  }
}

void WriteInt(LONGINT i) {
  if (i == MinLInt) {
    Write('(');
    WriteInt(i + 1);
    WriteString("-1)");
    return;
  }
  int64_t a = i;
  WriteString(a < 0 ? "-" + std::to_string(-a) : std::to_string(a));
}

// An integral value inside the LONGINT range goes out as a cast integer (a
// negative zero as -0.0, which keeps its sign); any other with the 17 digits
// that read back as exactly r. A REAL constant is cast to REAL, so that C
// computes and compares with it in single precision.
void WriteReal(double r, CHAR suffx) {
  if (MinLInt < r && r < MaxLInt && std::floor(r) == r) {
    WriteString(suffx == 'f' ? "(REAL)" : "(LONGREAL)");
    if (r == 0 && std::signbit(r)) {
      WriteString("-0.0");
    } else {
      WriteInt(static_cast<LONGINT>(r));
    }
    return;
  }
  if (suffx == 'f') {
    WriteString("(REAL)");
  }
  std::string s = Texts0::WriteLongReal(r, 25);
  std::size_t d = s.find('D');
  if (d != std::string::npos) {
    s[d] = 'e';
  }
  WriteString(s);
}

void PromoteIntConstToLInt() {
  if (!In(opt, OptAnsiC)) {
    Write('L');
  }
}

} // namespace HXM
