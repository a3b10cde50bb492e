// HXM: reading and writing symbol files, and the fingerprint step.
#include "HXM.h"

#include "Files0.h"
#include "version.h"

#include <cstring>

namespace HXM {

namespace {

// Reads one symbol file and writes another through a rider each, and mixes values into
// fingerprints. OldSym or NewSym must attach its rider before the SymR or SymW calls. The new file
// stays in memory until RegisterNewSym, which has to come before CloseFiles, as that releases both
// files.
Files0::FilePtr oldSFile, newSFile;
Files0::Rider oldSF, newSF;

} // namespace

void OldSym(const std::string &modName, bool &done) {
  std::string fn;
  MakeFileName(modName, fn, ".sym");
  oldSFile = Files0::Old(fn);
  done = oldSFile != nullptr;
  if (done) {
    Files0::Set(oldSF, oldSFile, 0);
    CHAR ch;
    Files0::Read(oldSF, ch);
    if (ch != SymbolFileMagic) {
      // A warning, so noerr is untouched; the caller learns of the mismatch from done.
      err(-306);
      done = false;
    }
  }
}

void SymRCh(CHAR &ch) { Files0::Read(oldSF, ch); }

LONGINT SymRInt() {
  LONGINT k;
  Files0::ReadNum(oldSF, k);
  return k;
}

void SymRSet(SET &s) {
  LONGINT k;
  Files0::ReadNum(oldSF, k);
  // A set with element 31 travels as a negative number, and the cast restores its bits.
  s = static_cast<SET>(k);
}

void SymRReal(float &r) { Files0::ReadReal(oldSF, r); }

void SymRLReal(double &lr) { Files0::ReadLReal(oldSF, lr); }

// Becomes true only after a read has tried to go past the end.
bool eofSF() { return oldSF.eof; }

void CloseOldSym() {}

void NewSym(const std::string &modName) {
  std::string fn;
  MakeFileName(modName, fn, ".sym");
  newSFile = Files0::New(fn);
  Files0::Set(newSF, newSFile, 0);
  Files0::Write(newSF, SymbolFileMagic);
}

void SymWCh(CHAR ch) { Files0::Write(newSF, ch); }

void SymWInt(LONGINT i) { Files0::WriteNum(newSF, i); }

void SymWSet(SET s) { Files0::WriteNum(newSF, static_cast<LONGINT>(s)); }

void SymWReal(float r) { Files0::WriteReal(newSF, r); }

void SymWLReal(double lr) { Files0::WriteLReal(newSF, lr); }

void RegisterNewSym() {
  // This is the global modName set by OpenFiles, not the name given to NewSym.
  if ((modName != "SYSTEM" || In(opt, OptMainProgram)) && newSFile != nullptr) {
    Files0::Register(*newSFile);
  }
}

void DeleteNewSym() {}

void ReleaseSymFiles() {
  oldSFile = newSFile = nullptr;
  // A rider holds its own reference to the file, so it must be detached as well.
  Files0::Set(oldSF, nullptr, 0);
  Files0::Set(newSF, nullptr, 0);
}

void FPrint(LONGINT &fp, LONGINT val) {
  // The rotation makes order count: from 0, values 5 then 3 give 18, but 3 then 5 give 6. Unsigned
  // arithmetic keeps the shifts well defined.
  uint32_t x = static_cast<uint32_t>(fp) ^ static_cast<uint32_t>(val);
  fp = static_cast<LONGINT>(x << 1 | x >> 31);
}

void FPrintSet(LONGINT &fp, SET set) { FPrint(fp, static_cast<LONGINT>(set)); }

void FPrintReal(LONGINT &fp, float real) {
  uint32_t bits;
  // Takes the bit pattern, so 0.0 and -0.0 differ.
  std::memcpy(&bits, &real, sizeof bits);
  FPrint(fp, static_cast<LONGINT>(bits));
}

// The low word first, then the high word; the classic variant takes the high
// word first.
void FPrintLReal(LONGINT &fp, double lr) {
  uint64_t bits;
  std::memcpy(&bits, &lr, sizeof bits);
  const LONGINT low = static_cast<LONGINT>(static_cast<uint32_t>(bits));
  const LONGINT high = static_cast<LONGINT>(static_cast<uint32_t>(bits >> 32));
  FPrint(fp, version::classic ? high : low);
  FPrint(fp, version::classic ? low : high);
}

} // namespace HXM
