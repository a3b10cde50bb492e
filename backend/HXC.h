// HXC: the C side of the back end: output primitives and C names, declarators and typedefs,
// declaration lists and prototypes, procedure frames, type descriptors and the file frames.
#pragma once

#include <set>
#include <string>

#include "HXM.h"
#include "HXT.h"

namespace HXC {

using HXM::CHAR;
using HXM::INTEGER;
using HXM::LONGINT;
using HXM::SET;
using HXS::SHORTINT;
using HXT::Const;
using HXT::ConstExt;
using HXT::Node;
using HXT::Object;
using HXT::Struct;

// Halt codes of internal errors.
constexpr LONGINT TrapAssert = -1;
constexpr LONGINT TrapCase = -4;

// Type-emission state in linkadr of type objects.
constexpr LONGINT typeNotEmitted = 0;
constexpr LONGINT typeInProgress = 1;
constexpr LONGINT typeBuiltIn = 2;
constexpr LONGINT typeEmittedHeader = 3;
constexpr LONGINT typeEmittedBody = 4;

// Declaration modes of IdentList.
constexpr INTEGER declBody = 0;
constexpr INTEGER declHeader = 1;
constexpr INTEGER declKRParams = 2;
constexpr INTEGER declScopeRecord = 3;

// Keywords of C89 and of the later standards up to C23, which no local name may hit.
constexpr int NofKeywords = 63;
constexpr int HashSize = 105;

extern INTEGER indentLevel;
extern bool ptrinit, mainprog, ansi;
// The procedure being written: whether the collector may run while it is active, and the
// variables it indexes at run-time offsets or passes on and still uses where it may.
extern bool collects;
extern std::set<Object> kept;
extern std::string BodyNameExt;
extern SHORTINT hashtab[HashSize];    // first keyword of a hash value, or -1
extern SHORTINT keynext[NofKeywords]; // next keyword of the same hash value, or -1
extern const char *keytab[NofKeywords];

// --- output primitives and C names -------------------------------------------------------------

std::string Str(const CHAR *s); // characters up to the first 0X
void Name(const HXS::Name &name);
void Init();
void Indent(INTEGER count);
void BegStat();
void EndStat();
void BegBlk();
void EndBlk();
void EndBlk0();
void Str1(const char *s, LONGINT x); // each "#" becomes x in decimal
INTEGER PerfectHash(const CHAR *s);
bool IsKeyword(const CHAR *name);
void Ident(Object obj);
void InitKeywords();

// Visits the objects of a scope's name tree in alphabetical order.
template <typename Visit> void InOrder(Object obj, Visit visit) {
  if (obj != nullptr) {
    InOrder(obj->left, visit);
    visit(obj);
    InOrder(obj->right, visit);
  }
}

// --- record layout ------------------------------------------------------------------------------

void Align(LONGINT &adr, LONGINT base);
LONGINT Base(Struct typ);
void FieldList(Struct typ, bool last, LONGINT &off, LONGINT &n, LONGINT &curAlign);
void FillGap(LONGINT gap, LONGINT off, LONGINT align, LONGINT &n, LONGINT &curAlign);

// --- declarators and typedefs -------------------------------------------------------------------

void Stars(Struct typ, bool &openClause);
void DeclareObj(Object dcl, bool scopeDef);
void Andent(Struct typ); // the C name of a record
bool Undefined(Object obj);
void DeclareBase(Object dcl);
void LenList(Object par, bool ansiDefine, bool showParamName);
void DeclareParams(Object par, bool macro);
void DefineTProcTypes(Object obj);
void DeclareTProcs(Object obj, bool &empty);
Object BaseTProc(Object obj);
void DefineTProcMacros(Object obj);
void DefineType(Struct str);
bool Prefixed(ConstExt x, const char *y);
void CProcDefs(Object obj, INTEGER vis);
void TypeDefs(Object obj);
void DefAnonRecs(Node n);

// --- declaration lists and prototypes -----------------------------------------------------------

void IdentList(Object obj, INTEGER vis);
void AnsiParamList(Object obj, bool showParamNames);
void ProcHeader(Object proc, bool define);
void ProcPredefs(Object obj, SHORTINT vis);

// --- procedure entry and exit -------------------------------------------------------------------

bool HasLinkRecord(Object proc);
// At each end of a procedure that collects, and where it cannot return, its pointers are
// inputs of __KEEP.
bool KeepsPointers(Object proc);
// One __KEEP line per pointer, the first continuing the current line unless indent; TRUE when
// anything was written.
bool KeepPointers(Object proc, bool indent);
void DefineInter(Object proc);
void EnterProc(Object proc);
void ExitProc(Object proc, bool eoBlock, bool implicitRet);
void CompleteIdent(Object obj);

// --- C forms of comparisons, lengths, tags, constants and statement operators -------------------

void Cmp(INTEGER rel);
void Len(Object obj, Struct array, LONGINT dim);
void TypeOf(Object ap);
void Constant(Const con, INTEGER form);
void Case(LONGINT caseVal, INTEGER form);
void SetInclude(bool exclude);
void Increment(bool decrement);
void Halt(LONGINT n);

// --- type descriptors ---------------------------------------------------------------------------

LONGINT NofPtrs(Struct typ);
void TDescDecl(Struct typ);
void InitTDesc(Struct typ);

// --- header and body frames ---------------------------------------------------------------------

void GenHdr(Node n);
void GenHdrIncludes();
void GenBdy(Node n);
void GenEnumPtrs(Object var);
void EnterBody();
void ExitBody();

} // namespace HXC
