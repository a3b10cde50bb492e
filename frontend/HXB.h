// HXB: builds the syntax tree for the parser and checks the types while it builds: leaves and
// designators, operators, compatibility, standard procedures, calls and bodies, and folding.
#pragma once

#include "HXT.h"

namespace HXB {

using HXT::Const;
using HXT::INTEGER;
using HXT::LONGINT;
using HXT::Node;
using HXT::Object;
using HXT::SET;
using HXT::SHORTINT;
using HXT::Struct;

// Computes typ->size; set by the driver to the back end's size computation before any parse.
extern void (*typSize)(Struct typ);
extern INTEGER exp;    // trailing zero bits found by the last log
extern LONGINT maxExp; // largest shift count of a constant ASH

// --- leaves, constants, designators and type tests ----------------------------------------

Node NewLeaf(Object obj);
// A statement node of class_ with left = the old x, right = y; x := the new node.
void Construct(SHORTINT class_, Node &x, Node y);
// Appends the chain y to the list x .. last.
void Link(Node &x, Node &last, Node y);
Node NewBoolConst(bool boolval);
Node Nil();
Node EmptySet();
Node NewIntConst(LONGINT intval);
Node NewRealConst(double realval, Struct typ);
Node NewString(const HXS::String &str, LONGINT len); // len includes the 0X
// Removes the constant branches of a NodeIf; x may become a statement chain or NIL.
void OptIf(Node &x);
void DeRef(Node &x);
void Index(Node &x, Node y);
void Field(Node &x, Object y);
void TypTest(Node &x, Object obj, bool guard);

// Shared by the parts of the builder.
void err(INTEGER n);
void BindNodes(SHORTINT class_, Struct typ, Node &x, Node y);
LONGINT BoolToInt(bool b);
bool IntToBool(LONGINT i);
void SetIntType(Node node);
void CharToString(Node n);
bool NotVar(Node x);

// --- operators -------------------------------------------------------------------------------

void MOp(SHORTINT op, Node &x);
void Op(SHORTINT op, Node &x, Node y);
void In(Node &x, Node y);
void SetElem(Node &x);
void SetRange(Node &x, Node y);
// x with its trailing zero bits removed, their number in exp; x itself when x <= 0.
LONGINT log(LONGINT x);

// --- assignment and procedure-type compatibility -----------------------------------------

void CheckAssign(Struct x, Node ynode);
void CheckProc(Struct x, Object y);
void CheckParameters(Object fp, Object ap, bool checkNames);
void CheckPtr(Node x, Node y);

// --- standard procedures ---------------------------------------------------------------------

void StPar0(Node &par0, INTEGER fctno);
void StPar1(Node &par0, Node x, SHORTINT fctno);
void StParN(Node &par0, Node x, INTEGER fctno, INTEGER n); // n: the index of x, 2 for the third
void StFct(Node &par0, SHORTINT fctno, INTEGER parno);

// --- calls, parameters, returns and bodies -------------------------------------------------

void PrepCall(Node &x, Object &fpar);
void Param(Node ap, Object fp);
void Call(Node &x, Node apar, Object fp);
void CheckReceiver(Node &x, Object fp);
void DynArrParCheck(Struct ftyp, Struct atyp, bool fvarpar);
void Assign(Node &x, Node y);
void Return(Node &x, Object proc);
void Enter(Node &procdec, Node stat, Object proc);
void Inittd(Node &inittd, Node &last, Struct typ);
// Marks the procedures of the dlev scopes around the current one as needing a static link.
void StaticLink(SHORTINT dlev);

// --- constant folding and conversion ---------------------------------------------------------

void ConstOp(INTEGER op, Node x, Node y);
void Convert(Node &x, Struct typ);
void CheckRealType(INTEGER f, INTEGER nr, Const x);

} // namespace HXB
