// HXT: the symbol table: objects, structures, tree nodes and constants, scopes and look-up,
// the universe and SYSTEM, fingerprints, and symbol-file export and import.
#pragma once

#include <cstdint>
#include <functional>

#include "HXM.h"
#include "HXS.h"
#include "version.h"

namespace HXT {

using HXM::CHAR;
using HXM::INTEGER;
using HXM::LONGINT;
using HXM::SET;
using HXS::SHORTINT;

struct ObjDesc;
struct StrDesc;
struct NodeDesc;
struct ConstDesc;
using Object = ObjDesc *;
using Struct = StrDesc *;
using Node = NodeDesc *;
using Const = ConstDesc *;
// String text, or procedure code: element 0 the byte count n, elements 1..n the bytes.
using ConstExt = HXS::String *;

// --- object modes -----------------------------------------------------------

enum : SHORTINT {
  ModeUndefined = 0,
  ModeVariable = 1,
  ModeReferenceParam = 2,
  ModeConstant = 3,
  ModeField = 4,
  ModeType = 5,
  ModeLocalProcedure = 6,
  ModeGlobalProcedure = 7,
  ModeStandardProcedure = 8,
  ModeCodeProcedure = 9,
  ModeInterruptProcedure = 10,
  ModeModule = 11,
  ModeScopeHead = 12,
  ModeMethod = 13,
};

// --- structure forms and compositions -----------------------------------------

enum : SHORTINT {
  FormUndefined = 0,
  FormByte = 1,
  FormBoolean = 2,
  FormChar = 3,
  FormShortInt = 4,
  FormInteger = 5,
  FormLongInt = 6,
  FormReal = 7,
  FormLongReal = 8,
  FormSet = 9,
  FormString = 10,
  FormNil = 11,
  FormVoid = 12,
  FormPointer = 13,
  FormProcedure = 14,
  FormInt8 = 16,
  FormInt16 = 17,
  FormInt32 = 18,
  FormInt64 = 19,
  // Arrays and records; the classic variant, without the SYSTEM integer types, uses 15.
  FormStructured = version::classic ? 15 : 20,
};

// Form sets, bit masks over the form number.
constexpr SET IntegerForms = version::classic ? 0x70u : 0xF0070u;
constexpr SET RealForms = 0x180u;
constexpr SET NumericForms = IntegerForms | RealForms;

enum : SHORTINT {
  CompositionBasic = 1,
  CompositionFixedArray = 2,
  CompositionOpenArray = 3,
  CompositionRecord = 4,
};

// --- export marks and symbol-file history ---------------------------------------

enum : SHORTINT {
  VisNotExported = 0,
  VisExported = 1,
  VisReadOnly = 2,
};

enum : SHORTINT {
  HistoryNew = 0,
  HistorySame = 1,
  HistoryPublicChanged = 2,
  HistoryPrivateChanged = 3,
  HistoryRemoved = 4,
  HistoryInconsistent = 5,
};

// --- standard-procedure numbers (adr of ModeStandardProcedure objects) ---------------

enum : SHORTINT {
  StdHalt = 0,
  StdNew = 1,
  StdAbs = 2,
  StdCap = 3,
  StdOrd = 4,
  StdEntier = 5,
  StdOdd = 6,
  StdMin = 7,
  StdMax = 8,
  StdChr = 9,
  StdShort = 10,
  StdLong = 11,
  StdSize = 12,
  StdInc = 13,
  StdDec = 14,
  StdIncl = 15,
  StdExcl = 16,
  StdLen = 17,
  StdCopy = 18,
  StdAsh = 19,
  StdSysAdr = 20,
  StdSysCc = 21,
  StdSysLsh = 22,
  StdSysRot = 23,
  StdSysGet = 24,
  StdSysPut = 25,
  StdSysGetReg = 26,
  StdSysPutReg = 27,
  StdSysBit = 28,
  StdSysVal = 29,
  StdSysNew = 30,
  StdSysMove = 31,
  StdAssert = 32,
};

// --- syntax-tree node classes ------------------------------------------------------

enum : SHORTINT {
  NodeVariable = 0,
  NodeReferenceParam = 1,
  NodeField = 2,
  NodeDeref = 3,
  NodeIndex = 4,
  NodeTypeGuard = 5,
  NodeEqualityGuard = 6,
  NodeConstant = 7,
  NodeType = 8,
  NodeProcedure = 9,
  NodeSetRange = 10,
  NodeMonadicOp = 11,
  NodeDyadicOp = 12,
  NodeCall = 13,
  NodeTypeDescriptor = 14,
  NodeIfBranch = 15,
  NodeCaseElse = 16,
  NodeCaseArm = 17,
  NodeBody = 18,
  NodeAssignment = 19,
  NodeIf = 20,
  NodeCase = 21,
  NodeWhile = 22,
  NodeRepeat = 23,
  NodeLoop = 24,
  NodeExit = 25,
  NodeReturn = 26,
  NodeWith = 27,
  NodeTrap = 28,
};

// Operator codes (subcl of NodeMonadicOp and NodeDyadicOp); 1 to 16 and 33 are token codes.
enum : SHORTINT {
  OpMultiply = 1,
  OpRealDivide = 2,
  OpDiv = 3,
  OpMod = 4,
  OpAnd = 5,
  OpAdd = 6,
  OpSubtract = 7,
  OpOr = 8,
  OpEqual = 9,
  OpNotEqual = 10,
  OpLess = 11,
  OpLessEqual = 12,
  OpGreater = 13,
  OpGreaterEqual = 14,
  OpIn = 15,
  OpIs = 16,
  OpAsh = 17,
  OpMask = 18,
  OpLen = 19,
  OpConvert = 20,
  OpAbs = 21,
  OpCap = 22,
  OpOdd = 23,
  OpAdr = 24,
  OpCc = 25,
  OpBit = 26,
  OpLsh = 27,
  OpRot = 28,
  OpVal = 29,
  OpNot = 33,
};

// Other subclasses.
enum : SHORTINT {
  AssignPlain = 0, // NodeAssignment
  SuperCall = 1,   // NodeField, and the NodeProcedure a call makes of it
  IfAssert = 32,   // NodeIf
  WithElse = 1,    // NodeWith
};

// Flag elements of conval.setval.
enum : int {
  CaseHasElse = 1,      // NodeCaseElse
  ProcHasBody = 1,      // procedure and method objects
  ProcRedefinition = 2, // method objects
  ProcStaticLink = 3,   // procedure objects
};

// --- symbol files ------------------------------------------------------------------

enum : LONGINT {
  TagModule = 16,
  TagEnd = 18,
  TagType = 19,
  TagTypeAlias = 20,
  TagVariable = 21,
  TagReadOnlyVariable = 22,
  TagValueParameter = 23,
  TagReferenceParameter = 24,
  TagField = 25,
  TagReadOnlyField = 26,
  TagHiddenPointer = 27,
  TagHiddenProcedureField = 28,
  TagMethod = 29,
  TagHiddenMethod = 30,
  TagProcedure = 31,
  TagInterruptProcedure = 32,
  TagCodeProcedure = 33,
  TagStructure = 34,
  TagSystemFlag = 35,
  TagPointer = 36,
  TagArray = 37,
  TagOpenArray = 38,
  TagRecord = 39,
  TagProcedureType = 40,
};

constexpr INTEGER FirstStructureReference = 16;
// The structures a symbol file describes are numbered from here: in the full variant after
// the references 16 to 19 of SYSTEM.INT8 to INT64, so that neither can stand for the other.
constexpr INTEGER FirstFileStructure = version::classic ? FirstStructureReference : 20;
constexpr INTEGER ReferenceUnassigned = 255;
constexpr int MaxFileModules = 64;
constexpr LONGINT HiddenPointerLimit = 2048;
// Type descriptors hold 16 base entries: a record may have at most 15 bases (error 233).
constexpr SHORTINT MaxExtensionLevel = 15;

// Errors reported with the name in HXM::objname.
enum : INTEGER {
  SymErrInconsistent = 249,
  SymErrRemoved = 250,
  SymErrPrivateChanged = 251,
  SymErrPublicChanged = 252,
  SymErrNew = 253,
};

// --- the records -------------------------------------------------------------------

struct ConstDesc {
  ConstExt ext;
  LONGINT intval;
  LONGINT intval2;
  SET setval;
  double realval;
};

struct NodeDesc {
  Node left, right, link;
  SHORTINT class_; // a node class
  SHORTINT subcl;
  bool readonly;
  Struct typ;
  Object obj;
  Const conval;
};

struct StrDesc {
  SHORTINT form, comp, mno, extlev;
  INTEGER ref, sysflag;
  LONGINT n, size, align, txtpos;
  bool allocated, pbused, pvused, fpdone, idfpdone;
  LONGINT idfp, pbfp, pvfp;
  Struct BaseTyp;
  Object link, strobj;
};

struct ObjDesc {
  Object left, right, link, scope;
  HXS::Name name;
  bool leaf;
  SHORTINT mode, mnolev, vis, history;
  bool used, fpdone;
  LONGINT fprint;
  Struct typ;
  // A variable's type inside the WITH branch being parsed that guards it, else NIL; typ stays the
  // declared type, which a parameter's procedure signature needs also in the branch.
  Struct guardTyp;
  Const conval;
  LONGINT adr, linkadr;
  INTEGER x;
};

// TRUE when a type name names typ.
inline bool Named(Struct typ) { return typ->strobj != nullptr && typ->strobj->name[0] != 0; }

// The number of a method: adr DIV 10000H, floor division.
inline LONGINT MethodNumber(Object m) {
  return static_cast<LONGINT>(static_cast<uint32_t>(m->adr) >> 16) - (m->adr < 0 ? 0x10000 : 0);
}

// Import context: the state of the symbol file being read.
struct ImpCtxt {
  LONGINT nextTag, reffp;
  INTEGER nofr, minr, nofm;
  bool self;
  Struct ref[255];
  Object old[255];
  LONGINT pvfp[255];
  SHORTINT glbmno[MaxFileModules];
};

// Export context: the state of the symbol file being written.
struct ExpCtxt {
  LONGINT reffp;
  INTEGER ref;
  SHORTINT nofm;
  SHORTINT locmno[MaxFileModules];
};

// --- module variables ------------------------------------------------------------------

extern Object topScope;
extern Object GlbMod[MaxFileModules];
extern SHORTINT nofGmod;
extern HXS::Name SelfName;
extern bool SYSimported;
// Computes size and alignment of a structure; set by the driver before any module is parsed.
extern void (*typSize)(Struct typ);

extern Struct undftyp, bytetyp, booltyp, chartyp, sinttyp, inttyp, linttyp, realtyp, lrltyp, settyp,
    stringtyp, niltyp, notyp, sysptrtyp, int8typ, int16typ, int32typ, int64typ;

extern Object universe; // head of the universe scope
extern Object syslink;  // root of the name tree of SYSTEM

extern ImpCtxt impCtxt;
extern ExpCtxt expCtxt;
extern LONGINT nofhdfld; // hidden pointers of the record being fingerprinted or written
extern bool newsf, extsf, sfpresent, symExtended, symNew;

// --- allocation: zeroed records in the arena of the current module -----------------------

Const NewConst();
Object NewObj();
Struct NewStr(SHORTINT form, SHORTINT comp);
Node NewNode(SHORTINT class_);
ConstExt NewExt();

// --- scopes and look-up --------------------------------------------------------------------

// Sizes of the predeclared types from the target description, which was all zero when the
// universe was built.
void SetPredeclaredSizes();

void OpenScope(SHORTINT level, Object owner);
void CloseScope();
void Init(const HXS::Name &name, SET opt);
void Close();

void Insert(const HXS::Name &name, Object &obj);
void Insert(const char *name, Object &obj);
void Find(Object &res);
void FindImport(Object mod, Object &res);
void FindField(const HXS::Name &name, Struct typ, Object &res);
void err(INTEGER n);

// --- fingerprints ----------------------------------------------------------------------------

void FPrintName(LONGINT &fp, const CHAR *name);
void FPrintSign(LONGINT &fp, Struct result, Object par);
void IdFPrint(Struct typ);
void FPrintStr(Struct typ);
void FPrintObj(Object obj);
void FPrintErr(Object obj, INTEGER errno_);
// The fields of a record from fld on: exported(f) for each exported field f, and hidden(adr)
// for each pointer that is not, also within unexported records and arrays, counted in nofhdfld.
void WalkFields(Object fld, const std::function<void(Object)> &exported,
                const std::function<void(LONGINT)> &hidden);

// --- symbol files ------------------------------------------------------------------------------

void Import(const HXS::Name &aliasName, const HXS::Name &name, bool &done);
void Export(bool &ext, bool &new_);

} // namespace HXT
