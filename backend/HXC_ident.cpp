// HXC: the per-module switches, indentation and statement delimiters, the pattern writer, and
// the C names of objects with the table of C keywords.
#include "HXC.h"

namespace HXC {

// Holds the state shared by the C writers and the lowest layer of their output. Init sets the
// switches and the indentation for a module, and must run before anything is written for it.
// Statements are framed by BegStat and EndStat, blocks by BegBlk and EndBlk, all working on
// indentLevel. Ident turns an object into its C name and asks IsKeyword about unprefixed ones; the
// table behind that is built by InitKeywords during static initialisation, independently of Init.
INTEGER indentLevel;
bool ptrinit, mainprog, ansi;
bool collects;
std::set<Object> kept;
std::string BodyNameExt;
SHORTINT hashtab[HashSize];
SHORTINT keynext[NofKeywords];
const char *keytab[NofKeywords];

std::string Str(const CHAR *s) {
  std::string r;
  for (; *s != 0; ++s) {
    r += static_cast<char>(*s);
  }
  return r;
}

void Init() {
  indentLevel = 0;
  // The options are copied here, so a later change of HXM::opt has no effect until the next Init.
  ptrinit = HXM::In(HXM::opt, HXM::OptPointerInit);
  mainprog = HXM::mainProg || HXM::mainLinkStat;
  ansi = HXM::In(HXM::opt, HXM::OptAnsiC);
  BodyNameExt = ansi ? "__init(void)" : "__init()";
}

void Indent(INTEGER count) { indentLevel += count; }

void BegStat() {
  for (INTEGER i = 0; i < indentLevel; ++i) {
    HXM::Write('\t');
  }
}

void EndStat() {
  HXM::Write(';');
  HXM::WriteLn();
}

// Writes no tabs before the brace, as it continues a line already begun, such as a procedure
// header.
void BegBlk() {
  HXM::Write('{');
  HXM::WriteLn();
  ++indentLevel;
}

// The level drops first, so the brace lines up with the statement that opened the block. The line
// stays open for text after the brace, as DefineInter needs for its struct variable.
void EndBlk0() {
  --indentLevel;
  BegStat();
  HXM::Write('}');
}

void EndBlk() {
  EndBlk0();
  HXM::WriteLn();
}

void Str1(const char *s, LONGINT x) {
  for (; *s != 0; ++s) {
    if (*s == '#') {
      HXM::WriteInt(x);
    } else {
      HXM::Write(static_cast<CHAR>(*s));
    }
  }
}

// Only the first five characters count: "do" gives 3 * 100 + 111 = 411, and 411 % 105 = 96. Five
// characters of at most 255 reach 255 * 121 = 30855, which still fits 16 bits. Words with the same
// first five letters, such as const and constexpr, share a value, so the hash alone does not
// identify a keyword.
INTEGER PerfectHash(const CHAR *s) {
  INTEGER h = 0;
  for (int i = 0; i < 5 && s[i] != 0; ++i) {
    h = static_cast<INTEGER>(3 * h + s[i]);
  }
  return static_cast<INTEGER>(h % HashSize);
}

// Follows the chain of the name's hash value until -1 and compares whole words, so a mere hash
// match is not enough.
bool IsKeyword(const CHAR *name) {
  for (SHORTINT k = hashtab[PerfectHash(name)]; k >= 0; k = keynext[k]) {
    if (HXS::StrCmp(name, keytab[k]) == 0) {
      return true;
    }
  }
  return false;
}

namespace {

// The 36 keywords of the classic table, then those of C99 to C23.
constexpr const char *keywords[] = {"asm",
                                    "auto",
                                    "break",
                                    "case",
                                    "char",
                                    "const",
                                    "continue",
                                    "default",
                                    "do",
                                    "double",
                                    "else",
                                    "enum",
                                    "extern",
                                    "export",
                                    "float",
                                    "for",
                                    "fortran",
                                    "goto",
                                    "if",
                                    "import",
                                    "int",
                                    "long",
                                    "register",
                                    "return",
                                    "short",
                                    "signed",
                                    "sizeof",
                                    "static",
                                    "struct",
                                    "switch",
                                    "typedef",
                                    "union",
                                    "unsigned",
                                    "void",
                                    "volatile",
                                    "while",
                                    "inline",
                                    "restrict",
                                    "_Bool",
                                    "_Complex",
                                    "_Imaginary",
                                    "_Alignas",
                                    "_Alignof",
                                    "_Atomic",
                                    "_Generic",
                                    "_Noreturn",
                                    "_Static_assert",
                                    "_Thread_local",
                                    "alignas",
                                    "alignof",
                                    "bool",
                                    "constexpr",
                                    "false",
                                    "nullptr",
                                    "static_assert",
                                    "thread_local",
                                    "true",
                                    "typeof",
                                    "typeof_unqual",
                                    "_BitInt",
                                    "_Decimal32",
                                    "_Decimal64",
                                    "_Decimal128"};
// Enter does not check bounds, so a keyword added here needs NofKeywords raised too, or keytab and
// keynext would overflow.
static_assert(sizeof(keywords) / sizeof(keywords[0]) == NofKeywords);

// Compares type objects, not names, so a user's type with the same spelling gets no prefix.
bool IsSystemType(Object obj) {
  if (obj == HXT::sysptrtyp->strobj || obj == HXT::bytetyp->strobj) {
    return true;
  }
  return !version::classic && (obj == HXT::int8typ->strobj || obj == HXT::int16typ->strobj ||
                               obj == HXT::int32typ->strobj || obj == HXT::int64typ->strobj);
}

// The module initialiser: the keyword table is filled once per run.
struct Initialiser {
  Initialiser() { InitKeywords(); }
} initialiser;

} // namespace

void Name(const HXS::Name &name) { HXM::WriteString(Str(name.data())); }

// Local names, reference parameters and fields stay bare, and get an underscore when they hit a
// keyword: int becomes int_. Other names are prefixed, which already keeps them apart from
// keywords. A method m of type T in the current module M becomes M_T_m, through the recursive call
// for its receiver's type. Built-in types are tested before the level, or they would get a module
// prefix.
void Ident(Object obj) {
  const SHORTINT mode = obj->mode;
  const SHORTINT level = obj->mnolev;
  if (((mode == HXT::ModeVariable || mode == HXT::ModeType || mode == HXT::ModeLocalProcedure) &&
       level > 0) ||
      mode == HXT::ModeReferenceParam || mode == HXT::ModeField) {
    Name(obj->name);
    if (IsKeyword(obj->name.data())) {
      HXM::Write('_');
    }
  } else if (mode == HXT::ModeType && obj->linkadr == typeBuiltIn) {
    if (IsSystemType(obj)) {
      HXM::WriteString("SYSTEM_");
    }
    Name(obj->name);
  } else if (mode == HXT::ModeMethod) {
    Ident(obj->link->typ->strobj);
    HXM::Write('_');
    Name(obj->name);
  } else if (level < 0) {
    // Imported objects carry the negated module index as their level: -2 stands for GlbMod[2].
    Object mod = HXT::GlbMod[-level];
    Name(mod->name);
    HXM::Write('_');
    Name(obj->name);
    if (HXM::currFile == 0) {
      // Writing a name thus has a side effect on the module object, so Ident must not be called
      // just to try out a name.
      mod->vis = HXT::VisExported;
    }
  } else {
    HXM::WriteString(HXM::modName);
    HXM::Write('_');
    Name(obj->name);
  }
}

void InitKeywords() {
  SHORTINT n = 0;
  for (SHORTINT &h : hashtab) {
    // 0 is a valid keyword index, so empty slots need -1.
    h = -1;
  }
  auto Enter = [&n](const char *s) {
    const INTEGER h = PerfectHash(reinterpret_cast<const CHAR *>(s));
    keytab[n] = s;
    // The old head must be saved before the next line replaces it, or the keywords already in this
    // chain would be lost.
    keynext[n] = hashtab[h];
    hashtab[h] = n;
    ++n;
  };
  for (const char *s : keywords) {
    Enter(s);
  }
}

} // namespace HXC
