// HXV: the allocation pass (sizes, offsets, method numbers, unique names) and the traversal of
// the syntax tree into C expressions and statements.
#pragma once

#include "HXM.h"
#include "HXT.h"

#include <set>
#include <vector>

namespace HXV {

using HXM::INTEGER;
using HXM::LONGINT;
using HXS::SHORTINT;
using HXT::Const;
using HXT::Node;
using HXT::Object;
using HXT::Struct;

// The innermost LOOP being written: C loops and switches opened inside it, its exit label,
// whether it has an EXIT.
struct ExitInfo {
  INTEGER level, label;
  bool taken;
};

extern INTEGER stamp;
extern LONGINT recno;
extern INTEGER nofExitLabels;
extern bool assert, inxchk, mainprog, ansi;
extern ExitInfo exit;

// --- allocation pass -----------------------------------------------------------------------------

void Init();
void AdrAndSize(Object topScope);
void TypSize(Struct typ);
LONGINT NaturalAlignment(LONGINT size, LONGINT max);
void Stamp(HXS::Name &s);

// --- expressions ---------------------------------------------------------------------------------

INTEGER Precedence(INTEGER class_, INTEGER subclass, INTEGER form, INTEGER comp);
void expr(Node n, INTEGER prec);
void design(Node n, INTEGER prec); // prec 11: called through a procedure variable
void Index(Node n, Node d, INTEGER prec, INTEGER dim);
void Len(Node n, LONGINT dim);
void StringLen(Node n); // the length of a string constant's or a character array's storage
bool SideEffects(Node n);
Object SuperProc(Node n);

// --- conversions, actual parameters and type tags ---------------------------------------------

void Convert(Node n, INTEGER form, INTEGER prec);
void Entier(Node n, INTEGER prec);
void ActualPar(Node n, Object fp);
void TypeOf(Node n);

// --- open arrays whose designator calls a procedure, read through a temporary -----------------

INTEGER DeclareTemps(Node s); // opens a block declaring the temporaries of statement s, if any
void EndTemps(INTEGER count); // closes the block of DeclareTemps
// "(temporary = pointer, " before an expression reading operand, or "temporary = pointer;"
// before a statement, unless assigned already; TRUE when written. Unhoist closes it.
bool Hoist(Node operand, bool statement = false);
void Unhoist(Node operand, bool statement = false);
std::vector<Node> HoistArguments(Node call, bool statement); // those written, for Unhoist
void UnhoistArguments(const std::vector<Node> &hoisted, bool statement);
bool TempPointer(Node deref);  // writes the temporary holding deref's pointer, if assigned
bool Unassigned(Node operand); // operand has a temporary that no enclosing expression assigned

// --- what optimised code keeps for the collector -----------------------------------------------

void FindKept(Node prog);   // for the procedures of module prog
bool Collects(Object proc); // the collector may run while proc is active
// Its variables indexed at run-time offsets or passed on, and still to be used when the
// collector may run.
const std::set<Object> &Kept(Object proc);

// --- statements and the module -----------------------------------------------------------------

void Module(Node prog);
void stat(Node n, Object outerProc);
void IfStat(Node n, bool withtrap, Object outerProc);
void CaseStat(Node n, Object outerProc);
bool ImplicitReturn(Node n);
void NewArr(Node d, Node x);

} // namespace HXV
