// HXP: the recursive-descent parser. Reads the tokens of one module, enters its declarations
// into the symbol table and has HXB build and check the syntax tree.
#pragma once

#include "HXB.h"

namespace HXP {

using HXT::INTEGER;
using HXT::LONGINT;
using HXT::Node;
using HXT::Object;
using HXT::SET;
using HXT::SHORTINT;
using HXT::Struct;

// Parses one module with the options of its file. prog receives the module's NodeBody unless
// the heading or the import list had errors; the module scope stays open in HXT::topScope.
void Module(Node &prog, SET opt);

// --- the parser's own state and procedures, shared by its parts ------------------------------

constexpr int MaxFwdPtr = 64;

extern SHORTINT sym;   // the current token
extern SHORTINT level; // procedure nesting level, 0 in the module
extern INTEGER LoopLevel;
extern Node TDinit, lastTDinit; // the type-descriptor statements of the module body
extern INTEGER nofFwdPtr;
extern Struct FwdPtr[MaxFwdPtr]; // pointers of the current block to undeclared base names

// Nesting in the source (expressions and their chains of operators and selectors, statements,
// types, procedures) is limited, so that no module can run the translator out of stack: going
// deeper is error 243, and the rest of the module is skipped.
constexpr int MaxNesting = 1000;
constexpr SHORTINT MaxLevel = 127; // of procedures; the scope level is a SHORTINT
constexpr INTEGER ErrTooDeep = 243;
// The syntax tree can be deeper than the nesting of the source (the operands of a chain hang
// below each other): the module's tree is measured too, and a deeper one is ErrTooDeep.
constexpr int MaxTreeDepth = 2500;

// Reports ErrTooDeep, once per module (tooDeep), and skips the rest of the module.
extern bool tooDeep;
void TooDeep();
// The depth of the tree below root through left and right; the nodes of a list (link) stand at
// the depth of its first. Measured without recursion.
int TreeDepth(Node root);

// One level of nesting for its lifetime; More adds one more, for an operand of a chain.
class Nest {
public:
  Nest();
  Nest(const Nest &) = delete;
  Nest &operator=(const Nest &) = delete;
  ~Nest();
  void More();

private:
  int outer_;
};

void err(INTEGER n);
void CheckSym(INTEGER s);
void qualident(Object &id);
void ConstExpression(Node &x);
void CheckMark(SHORTINT &vis);
// The separator sep after an item of a list: TRUE when another item follows, also where an
// identifier stands in the place of sep (error n).
bool NextInList(INTEGER sep, INTEGER n);
// Parses a type; banned is the structure that must not be named inside it.
void TypeDecl(Struct &typ, Struct &banned);
void Type(Struct &typ, Struct &banned);
// ": Type" after a list of fields or variables, given to each from first on; an open array is
// error 88.
void ListType(Object first, Struct &banned);
void FormalParameters(Object &firstPar, Struct &resTyp);

void selector(Node &x);
void ActualParameters(Node &aparlist, Object fpar);
void StandProcCall(Node &x);
void Expression(Node &x);

void StatSeq(Node &stat);

// Appends obj at the end of the variable list of the current scope.
void AppendVariable(Object obj);
// The procedure being parsed (the owner of the current scope) calls something.
void NotLeaf();

} // namespace HXP
