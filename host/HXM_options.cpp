// HXM: the command line, the option sets and the log writers.
#include "Args.h"
#include "Console.h"
#include "HXM.h"
#include "version.h"

#include <cstring>

namespace HXM {

// Turns the command line into option sets and flags, and passes log output on to the console.
// OpenPar comes first: it reads the leading options into glbopt and then has the target described.
// For each module, Init takes the file name at S, and InitOptions reads the options after it into
// opt, which starts as a copy of glbopt. S is the cursor these calls share, so their order
// matters.
SET glbopt = 0, opt = 0;
bool dontAsm = false, dontLink = false, mainProg = false, mainLinkStat = false,
     notColorOutput = false, forceNewSym = false, Verbose = false, useLineNo = false,
     useParFile = false, stop = false;
INTEGER S = 0;

namespace {

// Letter k toggles option bit k; the classic variant has no option V.
const char *const optionLetters = version::classic ? "xvrtspkaiemlPScMfF" : "xvrtspkaiemlPScMfFV";

// Lines 3 to 27 of the banner and usage text.
const char *const bannerAndUsage[] = {
    "based on Pardune by Software Wendrik OEG",
    "continued by Tamberlin and others",
    "",
    "  command = \"brenz\" options {file options}.",
    "  options = [\"-\" {option} ].",
    "  option  = \"m\" | \"M\" | \"s\" | \"e\" | \"i\" | \"l\" | \"k\" | \"r\" | \"x\" | \"a\" | "
    "\"p\" | \"t\" | \"P\" | \"S\" | \"c\" | \"f\" | \"F\" | \"V\" .",
    "",
    " m      - generate code for main module",
    " M      - generate code for main module and link object statically",
    " s      - generate new symbol file",
    " e      - allow extending the module interface",
    " i      - include header and body prefix files (c0)",
    " l      - use line numbers",
    " r      - check value ranges",
    " x      - turn off array indices check",
    " a      - don't check ASSERTs at runtime, use this option in tested production code",
    " p      - turn off automatic pointer initialization",
    " t      - don't check type guards (use in rare cases such as low-level modules where every "
    "cycle counts)",
    " P      - use .par file",
    " S      - don't call external assembler/compiler, only generate the asm/C code",
    " c      - don't call linker",
    " f      - don't use color output",
    " F      - force writing new symbol file",
    " V      - verbose output",
    "",
};

void BannerAndUsage() {
  LogWLn();
  LogWStr(std::string("brenz - Melvask Oberon-2 compiler ") + version::version + " " +
          version::date + " for " + version::arch);
  LogWLn();
  for (const char *line : bannerAndUsage) {
    LogWStr(line);
    LogWLn();
  }
}

// The flags that the options o of a file set; option M implies option m.
void SetFileFlags(SET &o) {
  useParFile = In(o, OptParameterFile);
  dontAsm = In(o, OptNoCompile);
  dontLink = In(o, OptNoLink);
  mainProg = In(o, OptMainProgram);
  mainLinkStat = In(o, OptMainStatic);
  // Or-ed in rather than toggled, so m and M given together still leave m set.
  if (mainLinkStat) {
    o |= SET{1} << OptMainProgram;
  }
}

// An empty argument is not an option; a lone - is one, but changes nothing.
bool IsOptionArgument(INTEGER n) { return Args::Get(n).compare(0, 1, "-") == 0; }

} // namespace

// The parameter opt hides the global of that name. A letter flips its bit, so it can turn a
// default off: -xs applied to 233 clears bit 0 and sets bit 4, giving 248.
void ScanOptions(const std::string &s, SET &opt) {
  // The test for 0X matters because strchr would also find the terminator and yield a bit past the
  // last letter.
  for (size_t i = 1; i < s.size() && s[i] != '\0'; i++) {
    const char *letter = std::strchr(optionLetters, s[i]);
    if (letter != nullptr) {
      opt ^= SET{1} << (letter - optionLetters);
    } else {
      LogWStr("  warning: option ");
      LogW('-');
      LogW(static_cast<CHAR>(s[i]));
      LogWStr(" ignored");
      LogWLn();
    }
  }
}

void OpenPar() {
  if (Args::argc == 1) {
    stop = true;
    BannerAndUsage();
    return;
  }
  glbopt = DefaultOptions;
  S = 1;
  stop = false;
  while (IsOptionArgument(S)) {
    ScanOptions(Args::Get(S), glbopt);
    S++;
  }
  useLineNo = false;
  SetFileFlags(glbopt);
  notColorOutput = In(glbopt, OptNoColor);
  forceNewSym = In(glbopt, OptForceNewSymbolFile);
  Verbose = In(glbopt, OptVerbose);
  // Reads useParFile and Verbose, so the flags must be set by now.
  GetProperties();
}

void InitOptions() {
  opt = glbopt;
  while (IsOptionArgument(S)) {
    ScanOptions(Args::Get(S), opt);
    S++;
  }
  useLineNo = In(opt, OptLineNumbers);
  if (useLineNo) {
    curpos = 256;
    errpos = 256;
    lasterrpos = 246;
  }
  SetFileFlags(opt);
  // Taken from glbopt: F and V after a file name change opt but not these flags.
  forceNewSym = In(glbopt, OptForceNewSymbolFile);
  Verbose = In(glbopt, OptVerbose);
}

void LogW(CHAR ch) { Console::Char(ch); }

void LogWStr(const std::string &s) { Console::String(s); }

void LogWNum(LONGINT i, LONGINT len) { Console::Int(i, len); }

void LogWLn() { Console::Ln(); }

} // namespace HXM
