// Helpers of the parser and tree-builder tests: small modules parsed from source with the
// diagnostics they leave, the symbol files of the modules they import, and tree look-ups.
#pragma once

#include "HXP.h"
#include "front_harness.h"

#include <cstdio>
#include <string>
#include <vector>

namespace hxp {

using harness::Diag;
using HXT::Node;
using HXT::Object;
using HXT::Struct;

inline std::string Name(const HXS::Name &n) { return reinterpret_cast<const char *>(n.data()); }

// A short name of a structure: its type name, else its form.
inline std::string TypeName(Struct t) {
  static const char *const forms[] = {
      "UNDEF",     "BYTE",     "BOOLEAN", "CHAR",   "SHORTINT", "INTEGER", "LONGINT",
      "REAL",      "LONGREAL", "SET",     "STRING", "NIL",      "VOID",    "POINTER",
      "PROCEDURE", "?",        "INT8",    "INT16",  "INT32",    "INT64",   "STRUCT"};
  if (t->strobj != nullptr && t->strobj->name[0] != 0)
    return Name(t->strobj->name);
  return forms[t->form];
}

inline const char *OpName(int op) {
  switch (op) {
  case HXT::OpMultiply:
    return "*";
  case HXT::OpRealDivide:
    return "/";
  case HXT::OpDiv:
    return "DIV";
  case HXT::OpMod:
    return "MOD";
  case HXT::OpAnd:
    return "&";
  case HXT::OpAdd:
    return "+";
  case HXT::OpSubtract:
    return "-";
  case HXT::OpOr:
    return "OR";
  case HXT::OpEqual:
    return "=";
  case HXT::OpNotEqual:
    return "#";
  case HXT::OpLess:
    return "<";
  case HXT::OpLessEqual:
    return "<=";
  case HXT::OpGreater:
    return ">";
  case HXT::OpGreaterEqual:
    return ">=";
  case HXT::OpIn:
    return "IN";
  case HXT::OpIs:
    return "IS";
  case HXT::OpAsh:
    return "ASH";
  case HXT::OpMask:
    return "MASK";
  case HXT::OpLen:
    return "LEN";
  case HXT::OpConvert:
    return "CONV";
  case HXT::OpAbs:
    return "ABS";
  case HXT::OpCap:
    return "CAP";
  case HXT::OpOdd:
    return "ODD";
  case HXT::OpAdr:
    return "ADR";
  case HXT::OpBit:
    return "BIT";
  case HXT::OpLsh:
    return "LSH";
  case HXT::OpRot:
    return "ROT";
  case HXT::OpVal:
    return "VAL";
  case HXT::OpNot:
    return "~";
  default:
    return "?";
  }
}

inline const char *AssignName(int subcl) {
  switch (subcl) {
  case HXT::AssignPlain:
    return ":=";
  case HXT::StdNew:
    return "NEW";
  case HXT::StdInc:
    return "INC";
  case HXT::StdDec:
    return "DEC";
  case HXT::StdIncl:
    return "INCL";
  case HXT::StdExcl:
    return "EXCL";
  case HXT::StdCopy:
    return "COPY";
  case HXT::StdSysGet:
    return "GET";
  case HXT::StdSysPut:
    return "PUT";
  case HXT::StdSysGetReg:
    return "GETREG";
  case HXT::StdSysPutReg:
    return "PUTREG";
  case HXT::StdSysNew:
    return "SYSNEW";
  case HXT::StdSysMove:
    return "MOVE";
  default:
    return "?";
  }
}

inline std::string Dump(Node x);

// An expression or statement as text: constants as value:TYPE, operators as
// (op left right):TYPE, assignments as (:= left right).
inline std::string Dump(Node x) {
  if (x == nullptr)
    return "NIL";
  const std::string t = ":" + TypeName(x->typ);
  switch (x->class_) {
  case HXT::NodeVariable:
  case HXT::NodeReferenceParam:
  case HXT::NodeProcedure:
  case HXT::NodeType:
    return Name(x->obj->name);
  case HXT::NodeField:
    return Dump(x->left) + "." + Name(x->obj->name);
  case HXT::NodeDeref:
    return Dump(x->left) + "^";
  case HXT::NodeIndex:
    return Dump(x->left) + "[" + Dump(x->right) + "]";
  case HXT::NodeTypeGuard:
    return Dump(x->left) + "(" + TypeName(x->typ) + ")";
  case HXT::NodeEqualityGuard:
    return "(EQ " + Dump(x->left) + ")" + t;
  case HXT::NodeConstant: {
    const HXT::Const c = x->conval;
    switch (x->typ->form) {
    case HXT::FormReal:
    case HXT::FormLongReal: {
      char buf[40];
      std::snprintf(buf, sizeof buf, "%.17g", c->realval);
      return buf + t;
    }
    case HXT::FormSet: {
      std::string s = "{";
      for (int i = 0; i < 32; ++i)
        if ((c->setval >> i) & 1u)
          s += (s.size() > 1 ? "," : "") + std::to_string(i);
      return s + "}";
    }
    case HXT::FormString:
      return "\"" + std::string(reinterpret_cast<const char *>(c->ext->data())) + "\"";
    case HXT::FormBoolean:
      return c->intval != 0 ? "TRUE" : "FALSE";
    case HXT::FormNil:
      return "NIL";
    default:
      return std::to_string(c->intval) + t;
    }
  }
  case HXT::NodeSetRange:
    return "(.. " + Dump(x->left) + " " + Dump(x->right) + ")";
  case HXT::NodeMonadicOp:
    if (x->subcl == HXT::OpIs)
      return "(IS " + Dump(x->left) + " " + Name(x->obj->name) + ")";
    return std::string("(") + OpName(x->subcl) + " " + Dump(x->left) + ")" + t;
  case HXT::NodeDyadicOp:
    return std::string("(") + OpName(x->subcl) + " " + Dump(x->left) + " " + Dump(x->right) + ")" +
           t;
  case HXT::NodeAssignment:
    return std::string("(") + AssignName(x->subcl) + " " + Dump(x->left) + " " + Dump(x->right) +
           ")";
  case HXT::NodeTrap:
    return "(TRAP " + Dump(x->right) + ")";
  case HXT::NodeCall: {
    std::string s = "(CALL " + Dump(x->left);
    for (Node a = x->right; a != nullptr; a = a->link)
      s += " " + Dump(a);
    return s + ")" + t;
  }
  default:
    return "<class " + std::to_string(x->class_) + ">";
  }
}

// A statement chain, one statement after another.
inline std::string DumpAll(Node x) {
  std::string s;
  for (; x != nullptr; x = x->link)
    s += (s.empty() ? "" : "; ") + Dump(x);
  return s;
}

// A row of a table of statement sequences: the diagnostics they give, in order.
struct StatsCase {
  const char *stats;
  std::vector<int> errors;
};

// A row of a table of expressions: the tree or folded constant built, and the diagnostics.
struct ExprCase {
  const char *expr;
  const char *tree;
  std::vector<int> errors;
};

class Parser : public harness::Scratch {
protected:
  Parser() { HXB::typSize = harness::TypSize; }
  ~Parser() override { Close(); }

  // Parses src as the module of the source file; its tree and scope stay until the next parse.
  Node Parse(const std::string &src, HXM::SET opt = 0) {
    Close();
    Open(src);
    harness::Stdout out;
    Node prog = nullptr;
    HXP::Module(prog, opt);
    open_ = HXT::topScope != HXT::universe;
    text = out.Text();
    diags = harness::Diags(text);
    return prog;
  }

  // The numbers of the diagnostics of src (warnings negative).
  std::vector<int> Errors(const std::string &src, HXM::SET opt = 0) {
    Parse(src, opt);
    return Numbers();
  }

  // Parses src and registers its symbol file, as the driver does, for modules importing it.
  void Interface(const std::string &src) {
    Parse(src);
    ASSERT_TRUE(HXM::noerr) << text;
    bool ext, new_;
    {
      harness::Stdout out;
      HXT::Export(ext, new_);
    }
    ASSERT_TRUE(HXM::noerr);
    if (ext || new_)
      HXM::RegisterNewSym();
    HXM::ReleaseSymFiles();
    Close();
  }

  // The expression expr in the scope of a module with the declarations decls.
  Node Expr(const std::string &decls, const std::string &expr) {
    Parse("MODULE M; IMPORT SYSTEM; " + decls + " END M.");
    EXPECT_TRUE(HXM::noerr) << text;
    Open(expr);
    harness::Stdout out;
    HXS::Init();
    HXS::Get(HXP::sym);
    Node x;
    HXP::Expression(x);
    text = out.Text();
    diags = harness::Diags(text);
    return x;
  }

  // The statements stats in the scope of a module with the declarations decls.
  Node Stats(const std::string &decls, const std::string &stats) {
    Parse("MODULE M; IMPORT SYSTEM; " + decls + " END M.");
    EXPECT_TRUE(HXM::noerr) << text;
    Open(stats);
    harness::Stdout out;
    HXS::Init();
    HXS::Get(HXP::sym);
    Node x;
    HXP::StatSeq(x);
    text = out.Text();
    diags = harness::Diags(text);
    return x;
  }

  // Each row's statements, as the body of a module with the declarations decls.
  void CheckBodies(const std::string &decls, const std::vector<StatsCase> &cases) {
    for (const StatsCase &c : cases)
      EXPECT_EQ(Errors("MODULE M; " + decls + " BEGIN " + c.stats + " END M."), c.errors)
          << c.stats << text;
  }

  // Each row's expression, in the scope of a module with the declarations decls.
  void CheckExprs(const std::string &decls, const std::vector<ExprCase> &cases) {
    for (const ExprCase &c : cases) {
      const Node x = Expr(decls, c.expr);
      EXPECT_EQ(Dump(x), c.tree) << c.expr;
      EXPECT_EQ(Numbers(), c.errors) << c.expr << "\n" << text;
    }
  }

  std::vector<int> Numbers() const {
    std::vector<int> ns;
    for (const Diag &d : diags)
      ns.push_back(d.n);
    return ns;
  }

  // The object named name in the module scope.
  static Object Obj(const char *name) { return harness::Lookup(name); }

  // The statements of the module body after its type-descriptor nodes.
  static Node BodyStatements(Node prog) {
    Node s = prog->right;
    while (s != nullptr && s->class_ == HXT::NodeTypeDescriptor)
      s = s->link;
    return s;
  }

  std::string text; // what the parse wrote to standard output
  std::vector<Diag> diags;

private:
  void Close() {
    if (open_)
      HXT::Close();
    open_ = false;
  }

  bool open_ = false;
};

} // namespace hxp
