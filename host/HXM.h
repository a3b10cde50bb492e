// HXM: the translator's host services: command line and options, target
// description, source input and error reporting, C output files and
// symbol-file primitives. Every other phase reaches the outside only here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace HXM {

using LONGINT = int32_t;
using INTEGER = int16_t;
using SET = uint32_t;
using CHAR = unsigned char;

// Option bits, one per option letter.
enum : int {
  OptIndexCheck = 0,
  OptLetterV = 1,
  OptRangeCheck = 2,
  OptTypeGuardCheck = 3,
  OptNewSymbolFile = 4,
  OptPointerInit = 5,
  OptAnsiC = 6,
  OptAssertCheck = 7,
  OptPrefixFiles = 8,
  OptExtendSymbolFile = 9,
  OptMainProgram = 10,
  OptLineNumbers = 11,
  OptParameterFile = 12,
  OptNoCompile = 13,
  OptNoLink = 14,
  OptMainStatic = 15,
  OptNoColor = 16,
  OptForceNewSymbolFile = 17,
  OptVerbose = 18,
};
constexpr SET DefaultOptions = 233; // {0, 3, 5, 6, 7}

constexpr bool In(SET s, int bit) { return (s >> bit) & 1u; }

// --- command line, options and the log ---------------------------------

extern SET glbopt, opt;
extern bool dontAsm, dontLink, mainProg, mainLinkStat, notColorOutput, forceNewSym, Verbose,
    useLineNo, useParFile, stop;
extern INTEGER S; // next command-line argument

void ScanOptions(const std::string &s, SET &opt);
void OpenPar();
void InitOptions();

void LogW(CHAR ch);
void LogWStr(const std::string &s);
void LogWNum(LONGINT i, LONGINT len);
void LogWLn();

// --- target description ---------------------------------------------------

extern INTEGER ByteSize, CharSize, BoolSize, SIntSize, IntSize, LIntSize, SetSize, RealSize,
    LRealSize, PointerSize, ProcSize, RecSize, Int8Size, Int16Size, Int32Size, Int64Size;
extern INTEGER CharAlign, BoolAlign, SIntAlign, IntAlign, LIntAlign, SetAlign, RealAlign,
    LRealAlign, PointerAlign, ProcAlign, RecAlign, Int8Align, Int16Align, Int32Align, Int64Align;
extern INTEGER ByteOrder, BitOrder;
extern LONGINT MinSInt, MaxSInt, MinInt, MaxInt, MinLInt, MaxLInt, MaxIndex, MinInt8, MaxInt8,
    MinInt16, MaxInt16, MinInt32, MaxInt32;
extern double MinReal, MaxReal, MinLReal, MaxLReal;
extern INTEGER MaxSet;

void GetProperties();
LONGINT minus(LONGINT i);
void VerboseListSizes();

// --- source input, positions and error reporting --------------------------

constexpr std::size_t SourceNameLen = 255; // longest source-file argument; longer ones are refused

extern bool noerr;
extern LONGINT curpos, errpos;
extern LONGINT lasterrpos; // position of the last error shown
extern INTEGER level;
extern std::string objname; // the object errors 249 to 253 are about

void Init(bool &done, std::string &mname);
void Get(CHAR &ch);
void Mark(INTEGER n, LONGINT pos);
// At most MaxShown errors and warnings of a module are shown; LogNotShown ends the module's
// diagnostics with the number of those that were not.
constexpr INTEGER MaxShown = 100;
void LogNotShown();
void err(INTEGER n);
void LogErrMsg(INTEGER n);
void ShowLine(LONGINT pos);
void ShowLineErr(LONGINT linenum, LONGINT posnum);

// --- C output files and writers -------------------------------------------

extern std::string modName;
extern INTEGER currFile; // 0 header declarations, 1 body, 2 header includes

// The name up to its 0X and the extension: never cut, so a module name of any
// length gets its own files.
void MakeFileName(const std::string &name, std::string &FName, const std::string &ext);
void OpenFiles(const std::string &name);
void CloseFiles();
void Write(CHAR ch);
void WriteString(const std::string &s);
void WriteLn();
void WriteHex(LONGINT i);
void WriteInt(LONGINT i);
void WriteReal(double r, CHAR suffx);
void PromoteIntConstToLInt();

// --- symbol files and fingerprints ----------------------------------------

constexpr CHAR SymbolFileMagic = 0xF7;

void OldSym(const std::string &modName, bool &done);
void SymRCh(CHAR &ch);
LONGINT SymRInt();
void SymRSet(SET &s);
void SymRReal(float &r);
void SymRLReal(double &lr);
bool eofSF();
void CloseOldSym();

void NewSym(const std::string &modName);
void SymWCh(CHAR ch);
void SymWInt(LONGINT i);
void SymWSet(SET s);
void SymWReal(float r);
void SymWLReal(double lr);
void RegisterNewSym();
void DeleteNewSym();
void ReleaseSymFiles(); // lets go of both symbol files; called by CloseFiles

void FPrint(LONGINT &fp, LONGINT val);
void FPrintSet(LONGINT &fp, SET set);
void FPrintReal(LONGINT &fp, float real);
void FPrintLReal(LONGINT &fp, double lr);

} // namespace HXM
