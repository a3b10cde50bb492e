// HXM: the target description, built in or read from the parameter file,
// and the limits derived from it.
#include "HXM.h"
#include "Kernel0.h"
#include "Texts0.h"
#include "version.h"

#include <cstdint>

namespace HXM {

INTEGER ByteSize, CharSize, BoolSize, SIntSize, IntSize, LIntSize, SetSize, RealSize, LRealSize,
    PointerSize, ProcSize, RecSize, Int8Size, Int16Size, Int32Size, Int64Size;
INTEGER CharAlign, BoolAlign, SIntAlign, IntAlign, LIntAlign, SetAlign, RealAlign, LRealAlign,
    PointerAlign, ProcAlign, RecAlign, Int8Align, Int16Align, Int32Align, Int64Align;
INTEGER ByteOrder, BitOrder;
LONGINT MinSInt, MaxSInt, MinInt, MaxInt, MinLInt, MaxLInt, MaxIndex, MinInt8, MaxInt8, MinInt16,
    MaxInt16, MinInt32, MaxInt32;
double MinReal, MaxReal, MinLReal, MaxLReal;
INTEGER MaxSet;

namespace {

struct TypeProperty {
  const char *name; // key of the parameter file
  INTEGER *size, *align;
};

// The lines of the parameter file in their order; the SYSTEM integer types
// are left out in the classic variant.
const TypeProperty properties[] = {
    {"CHAR", &CharSize, &CharAlign},           {"BOOLEAN", &BoolSize, &BoolAlign},
    {"SHORTINT", &SIntSize, &SIntAlign},       {"INTEGER", &IntSize, &IntAlign},
    {"LONGINT", &LIntSize, &LIntAlign},        {"SET", &SetSize, &SetAlign},
    {"REAL", &RealSize, &RealAlign},           {"LONGREAL", &LRealSize, &LRealAlign},
    {"PTR", &PointerSize, &PointerAlign},      {"PROC", &ProcSize, &ProcAlign},
    {"RECORD", &RecSize, &RecAlign},           {"ENDIAN", &ByteOrder, &BitOrder},
    {"SYSTEM.INT8", &Int8Size, &Int8Align},    {"SYSTEM.INT16", &Int16Size, &Int16Align},
    {"SYSTEM.INT32", &Int32Size, &Int32Align}, {"SYSTEM.INT64", &Int64Size, &Int64Align},
};
constexpr int nofProperties = version::classic ? 12 : 16;

struct SizeAlign {
  INTEGER size, align;
};

// The built-in sizes and alignments in the order of properties, for target 1,
// targets 2 to 5 and target 0; BYTE has size 1 on all of them.
const struct {
  SizeAlign target1, targets2to5, target0;
} builtIn[] = {
    {{1, 1}, {1, 1}, {1, 1}}, // CHAR
    {{1, 1}, {1, 1}, {1, 1}}, // BOOLEAN
    {{1, 1}, {1, 1}, {1, 1}}, // SHORTINT
    {{4, 4}, {2, 2}, {2, 2}}, // INTEGER
    {{8, 8}, {4, 4}, {4, 4}}, // LONGINT
    {{8, 8}, {4, 4}, {4, 4}}, // SET
    {{4, 4}, {4, 4}, {4, 4}}, // REAL
    {{8, 8}, {8, 8}, {8, 4}}, // LONGREAL
    {{8, 8}, {4, 4}, {4, 4}}, // PTR
    {{8, 8}, {4, 4}, {4, 4}}, // PROC
    {{1, 1}, {1, 1}, {1, 1}}, // RECORD
    {{0, 0}, {0, 0}, {0, 0}}, // ENDIAN
    {{1, 1}, {1, 1}, {1, 1}}, // SYSTEM.INT8
    {{2, 2}, {2, 2}, {2, 2}}, // SYSTEM.INT16
    {{4, 4}, {4, 4}, {4, 4}}, // SYSTEM.INT32
    {{8, 8}, {8, 8}, {8, 4}}, // SYSTEM.INT64: 8-byte aligned in the ARM and PowerPC C ABIs
};

bool parFileOk;

void SyntaxError() {
  Mark(-157, -1);
  parFileOk = false;
}

void GetProperty(Texts0::Scanner &S, const std::string &name, INTEGER &size, INTEGER &align) {
  if (S.class_ == Texts0::ScanClassName && S.s == name) {
    Texts0::Scan(S);
    if (S.class_ == Texts0::ScanClassInteger) {
      size = static_cast<INTEGER>(S.i);
      Texts0::Scan(S);
    } else {
      SyntaxError();
    }
    if (S.class_ == Texts0::ScanClassInteger) {
      align = static_cast<INTEGER>(S.i);
      Texts0::Scan(S);
    } else {
      SyntaxError();
    }
  } else {
    SyntaxError();
  }
}

void BuiltInProperties() {
  const int target = version::defaultTarget();
  LogWStr(target == 0 ? "GNU " : " GNU ");
  LogWStr(version::arch);
  LogWStr(" target");
  LogWLn();
  ByteSize = 1;
  for (int k = 0; k < nofProperties; k++) {
    const SizeAlign &v = target == 0   ? builtIn[k].target0
                         : target == 1 ? builtIn[k].target1
                                       : builtIn[k].targets2to5;
    *properties[k].size = v.size;
    *properties[k].align = v.align;
  }
}

// Ends the run after warning 156 or 157: sizes of 0 make no sound translation.
void ReadParameterFile() {
  Texts0::Text T;
  Texts0::Open(T, "brenz.par");
  parFileOk = T.len != 0;
  if (!parFileOk) {
    Mark(-156, -1);
  } else {
    Texts0::Scanner S;
    Texts0::OpenScanner(S, T, 0);
    Texts0::Scan(S);
    for (int k = 0; k < nofProperties; k++) {
      GetProperty(S, properties[k].name, *properties[k].size, *properties[k].align);
    }
    ByteSize = CharSize;
  }
  if (!parFileOk) {
    LogWLn();
    Kernel0::Exit(Kernel0::ExitStatusErrors);
  }
}

// The smallest value of size bytes in two's complement: ASH(-2, 8 * size - 2)
// on 32 bits; sizes of more than 4 bytes get the 32-bit limit.
LONGINT MinOfSize(INTEGER size) {
  const int n = 8 * size - 2;
  if (n >= 30) {
    return INT32_MIN;
  }
  return n >= 0 ? static_cast<LONGINT>(-(int64_t{2} << n)) : -1;
}

double MaxOfRealSize(INTEGER size, double old) {
  return size == 4 ? 3.40282346E38 : size == 8 ? 1.79769296342094E308 : old;
}

void ListSize(const char *label, INTEGER size, INTEGER align) {
  LogWStr(label);
  LogWNum(size, 0);
  LogWNum(align, 5);
  LogWLn();
}

void ListLimit(const char *label, LONGINT value) {
  LogWStr(label);
  LogWNum(value, 0);
  LogWLn();
}

} // namespace

void GetProperties() {
  if (!useParFile) {
    BuiltInProperties();
    if (Verbose || version::classic) {
      LogWStr("not using brenz.par file");
      LogWLn();
    }
  } else {
    if (Verbose || version::classic) {
      LogWStr("loading type sizes from brenz.par");
      LogWLn();
    }
    ReadParameterFile();
  }
  if (!version::classic) {
    Int8Size = 1;
    Int16Size = 2;
    Int32Size = 4;
    Int64Size = 8;
  }
  MinSInt = MinOfSize(SIntSize);
  MaxSInt = minus(MinSInt + 1);
  MinInt = MinOfSize(IntSize);
  MaxInt = minus(MinInt + 1);
  MinLInt = MinOfSize(LIntSize);
  MaxLInt = minus(MinLInt + 1);
  if (!version::classic) {
    MinInt8 = -128;
    MaxInt8 = 127;
    MinInt16 = -32768;
    MaxInt16 = 32767;
    MinInt32 = INT32_MIN;
    MaxInt32 = INT32_MAX;
  }
  MaxReal = MaxOfRealSize(RealSize, MaxReal);
  MaxLReal = MaxOfRealSize(LRealSize, MaxLReal);
  MinReal = -MaxReal;
  MinLReal = -MaxLReal;
  MaxSet = static_cast<INTEGER>(SetSize * 8 - 1);
  MaxIndex = MaxLInt;
  if (Verbose) {
    VerboseListSizes();
  }
}

LONGINT minus(LONGINT i) { return static_cast<LONGINT>(0u - static_cast<uint32_t>(i)); }

void VerboseListSizes() {
  static const char *const labels[] = {
      "CHAR         ", "BOOLEAN      ", "SHORTINT     ", "INTEGER      ",
      "LONGINT      ", "SET          ", "REAL         ", "LONGREAL     ",
      "PTR          ", "PROC         ", "RECORD       ", "ENDIAN       ",
      "SYSTEM.INT8  ", "SYSTEM.INT16 ", "SYSTEM.INT32 ", "SYSTEM.INT64 ",
  };
  LogWStr("Type        Size  Alignement");
  LogWLn();
  for (int k = 0; k < 16; k++) {
    ListSize(labels[k], *properties[k].size, *properties[k].align);
  }
  LogWLn();
  ListLimit("Min shortint ", MinSInt);
  ListLimit("Max shortint ", MaxSInt);
  ListLimit("Min integer ", MinInt);
  ListLimit("Max integer ", MaxInt);
  ListLimit("Min longint ", MinLInt);
  ListLimit("Max longint ", MaxLInt);
  ListLimit("Min int8 ", MinInt8);
  ListLimit("Max int8 ", MaxInt8);
  ListLimit("Min int16 ", MinInt16);
  ListLimit("Max int16 ", MaxInt16);
  ListLimit("Min int32 ", MinInt32);
  ListLimit("Max int32 ", MaxInt32);
}

} // namespace HXM
