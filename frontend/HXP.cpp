// HXP: the parser's state and shared helpers, and the parsing of types: type names, arrays,
// records, pointers, procedure types and formal parameter lists.
#include "HXP.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

namespace HXP {

using namespace HXT;

SHORTINT sym;
SHORTINT level;
INTEGER LoopLevel;
Node TDinit, lastTDinit;
INTEGER nofFwdPtr;
Struct FwdPtr[MaxFwdPtr];

void err(INTEGER n) { HXM::err(n); }

namespace {
// Nest raises and restores this count, so it is back at its old value once the parsing procedures
// have returned, and Module has no need to reset it.
int nesting = 0;
}

bool tooDeep;

// A repeated call still skips and sets sym again; only the message is limited to one. Setting sym
// by hand lets the callers see the end of the text at once, without a further Get.
void TooDeep() {
  if (!tooDeep)
    err(ErrTooDeep);
  tooDeep = true;
  HXS::SkipRest();
  sym = HXS::TokenEndOfText;
}

// Walks with an explicit stack, so a very deep tree cannot exhaust the call stack. A null root
// gives 0 and a lone node 1; siblings on link keep the depth d of their list.
int TreeDepth(Node root) {
  std::unordered_map<Node, int> reached; // a node shared by two parents is walked again only deeper
  std::vector<std::pair<Node, int>> todo;
  int depth = 0;
  if (root != nullptr)
    todo.emplace_back(root, 1);
  while (!todo.empty()) {
    const auto [n, d] = todo.back();
    todo.pop_back();
    // A first visit finds 0 here, which is below every d, so the node is expanded. A node seen at
    // depth 3 is expanded again at 5 and then skipped at 4.
    int &best = reached[n];
    if (best >= d)
      continue;
    best = d;
    depth = std::max(depth, d);
    for (const auto &next : {std::make_pair(n->left, d + 1), std::make_pair(n->right, d + 1),
                             std::make_pair(n->link, d)}) {
      if (next.first != nullptr)
        todo.push_back(next);
    }
  }
  return depth;
}

Nest::Nest() : outer_(nesting) { More(); }

// Restoring the saved value drops the constructor's level and those of More together: from 10, a
// Nest with three More calls reaches 14 and ends at 10 again.
Nest::~Nest() { nesting = outer_; }

void Nest::More() {
  // Level 1000 is still accepted; the 1001st calls TooDeep.
  if (++nesting > MaxNesting)
    TooDeep();
}

// The token code doubles as the error number. A wrong token is not consumed, so the caller goes on
// with it as if the expected one had been there.
void CheckSym(INTEGER s) {
  if (sym == s)
    HXS::Get(sym);
  else
    err(s);
}

bool NextInList(INTEGER sep, INTEGER n) {
  if (sym == sep) {
    HXS::Get(sym);
    return true;
  }
  if (sym == HXS::TokenIdentifier) {
    // The identifier stays the current token and becomes the next item: in "a b: T" the missing
    // comma is reported and b is still declared.
    err(n);
    return true;
  }
  return false;
}

// The type is parsed once and its structure shared by the whole group. The group must be the tail
// of its list, since the loop runs to the end of link. With first null, after errors, the type is
// still read so that parsing stays in step.
void ListType(Object first, Struct &banned) {
  CheckSym(HXS::TokenColon);
  Struct typ;
  Type(typ, banned);
  if (typ->comp == CompositionOpenArray) {
    err(88);
    typ = undftyp;
  }
  for (; first != nullptr; first = first->link)
    first->typ = typ;
}

namespace {
// The last variable appended and its scope, so that appending does not walk the list.
Object lastVarScope, lastVar;
} // namespace

// The cached lastVar counts only while topScope is the scope it was taken from; after a change of
// scope the end is found by walking once. A variable linked on by other means in the cached scope
// would be cut off by the next append.
void AppendVariable(Object obj) {
  if (topScope->scope == nullptr) {
    topScope->scope = obj;
  } else {
    if (topScope != lastVarScope) {
      lastVar = topScope->scope;
      while (lastVar->link != nullptr)
        lastVar = lastVar->link;
    }
    lastVar->link = obj;
  }
  lastVarScope = topScope;
  lastVar = obj;
}

void NotLeaf() {
  if (level > 0 && topScope->link != nullptr)
    topScope->link->leaf = false;
}

// Expects the identifier as the current token, its text still in HXS::name, and reads past it. The
// result is never null: a failed lookup gives a placeholder variable of type undftyp, so callers
// test the mode without a null check.
void qualident(Object &id) {
  Object obj;
  Find(obj);
  HXS::Get(sym);
  if (sym == HXS::TokenDot && obj != nullptr && obj->mode == ModeModule) {
    HXS::Get(sym);
    if (sym == HXS::TokenIdentifier) {
      FindImport(obj, obj);
      HXS::Get(sym);
    } else {
      err(38);
      obj = nullptr;
    }
  }
  if (obj == nullptr) {
    err(0);
    obj = NewObj();
    obj->mode = ModeVariable;
    obj->typ = undftyp;
    obj->adr = 0;
  } else if ((obj->mode == ModeVariable || obj->mode == ModeReferenceParam) &&
             obj->mnolev != level) {
    // The variable belongs to another level than the code naming it. For one in an enclosing
    // procedure the distance is passed on: level 3 and mnolev 1 give 2. Variables with mnolev 0 or
    // less need no static link.
    obj->leaf = false;
    if (obj->mnolev > 0)
      HXB::StaticLink(static_cast<SHORTINT>(level - obj->mnolev));
  }
  id = obj;
}

// The result is a constant node even after an error, so callers may read x->conval directly.
void ConstExpression(Node &x) {
  Expression(x);
  if (x->class_ != NodeConstant) {
    err(50);
    x = HXB::NewIntConst(1);
  }
}

// Called with the declared identifier still current. It reads on and may overwrite HXS::name, so
// callers insert or copy the name first. A mark inside a procedure is an error, but vis keeps its
// value.
void CheckMark(SHORTINT &vis) {
  HXS::Get(sym);
  if (sym == HXS::TokenAsterisk || sym == HXS::TokenMinus) {
    vis = sym == HXS::TokenAsterisk ? VisExported : VisReadOnly;
    HXS::Get(sym);
    if (level > 0)
      err(47);
  } else {
    vis = VisNotExported;
  }
}

namespace {

// An optional system flag [n]; def when there is none.
void CheckSysFlag(INTEGER &sysflag, INTEGER def) {
  // The default lets RecordType tell a missing flag (-1) from an explicit [0]. A faulty flag
  // counts as 0.
  if (sym != HXS::TokenLeftBracket) {
    sysflag = def;
    return;
  }
  HXS::Get(sym);
  Node x;
  ConstExpression(x);
  sysflag = 0;
  if (!HXM::In(IntegerForms, x->typ->form))
    err(51);
  else if (x->conval->intval != 0 && x->conval->intval != 1)
    err(220);
  else
    sysflag = static_cast<INTEGER>(x->conval->intval);
  CheckSym(HXS::TokenRightBracket);
}

bool IsArrayOrRecord(Struct t) {
  return t->comp == CompositionFixedArray || t->comp == CompositionOpenArray ||
         t->comp == CompositionRecord;
}

// "ARRAY 3, 4 OF T" becomes an array of 3 whose BaseTyp is an array of 4 of T. The comma recurses
// here without passing through Type, hence the Nest of its own.
void ArrayType(Struct &typ, Struct &banned) {
  Nest nest;
  INTEGER sysflag;
  CheckSysFlag(sysflag, 0);
  if (sym == HXS::TokenOf) {
    typ = NewStr(FormStructured, CompositionOpenArray);
    typ->mno = 0;
    typ->sysflag = sysflag;
    HXS::Get(sym);
    Type(typ->BaseTyp, banned);
    // Counts the open dimensions below this one: 0 for ARRAY OF T, 1 for ARRAY OF ARRAY OF T.
    typ->n = typ->BaseTyp->comp == CompositionOpenArray ? typ->BaseTyp->n + 1 : 0;
    return;
  }
  typ = NewStr(FormStructured, CompositionFixedArray);
  typ->sysflag = sysflag;
  Node x;
  ConstExpression(x);
  LONGINT n = 1;
  if (!HXM::In(IntegerForms, x->typ->form))
    err(51);
  else if (x->conval->intval < 1 || x->conval->intval > HXM::MaxIndex)
    err(63);
  else
    n = x->conval->intval;
  typ->n = n;
  if (sym == HXS::TokenOf) {
    HXS::Get(sym);
    Type(typ->BaseTyp, banned);
  } else if (sym == HXS::TokenComma) {
    HXS::Get(sym);
    if (sym != HXS::TokenOf)
      ArrayType(typ->BaseTyp, banned);
  } else {
    err(35);
  }
  // Only an open array may have open array elements; a fixed one gets undftyp instead.
  if (typ->BaseTyp->comp == CompositionOpenArray) {
    err(88);
    typ->BaseTyp = undftyp;
  }
}

// Fields are chained through link in source order. END is left for TypeDecl, which first has the
// type descriptor set up.
void RecordType(Struct &typ, Struct &banned) {
  typ = NewStr(FormStructured, CompositionRecord);
  typ->BaseTyp = nullptr;
  INTEGER sysflag;
  CheckSysFlag(sysflag, -1);
  if (sym == HXS::TokenLeftParen) {
    HXS::Get(sym);
    if (sym == HXS::TokenIdentifier) {
      Object base;
      qualident(base);
      if (base->mode != ModeType || base->typ->comp != CompositionRecord) {
        err(52);
      } else if (base->typ == banned) {
        err(58);
      } else {
        typ->BaseTyp = base->typ;
        typ->extlev = static_cast<SHORTINT>(base->typ->extlev + 1);
        typ->sysflag = base->typ->sysflag;
        if (typ->extlev > MaxExtensionLevel)
          err(233);
      }
    } else {
      err(38);
    }
    CheckSym(HXS::TokenRightParen);
  }
  // An explicit flag, even 0, overrides the one inherited from the base record.
  if (sysflag >= 0)
    typ->sysflag = sysflag;
  OpenScope(0, nullptr);
  Object last = nullptr;
  for (;;) {
    if (sym == HXS::TokenIdentifier) {
      Object first = nullptr;
      for (;;) {
        if (sym == HXS::TokenIdentifier) {
          if (typ->BaseTyp != nullptr) {
            Object inherited;
            FindField(HXS::name, typ->BaseTyp, inherited);
            if (inherited != nullptr)
              err(1);
          }
          Object fld;
          Insert(HXS::name, fld);
          CheckMark(fld->vis);
          fld->mode = ModeField;
          fld->link = nullptr;
          fld->typ = undftyp;
          // typ->link is more than the head of the list: TProcDecl hangs it into a scope as the
          // root when it adds a method name.
          if (last == nullptr)
            typ->link = fld;
          else
            last->link = fld;
          last = fld;
          if (first == nullptr)
            first = fld;
        } else {
          err(38);
        }
        if (!NextInList(HXS::TokenComma, 19))
          break;
      }
      ListType(first, banned);
    }
    if (!NextInList(HXS::TokenSemicolon, 39))
      break;
  }
  CloseScope();
}

void PointerType(Struct &typ) {
  typ = NewStr(FormPointer, CompositionBasic);
  CheckSysFlag(typ->sysflag, 0);
  CheckSym(HXS::TokenTo);
  if (sym == HXS::TokenIdentifier) {
    Object id;
    Find(id);
    // The name is not declared yet. The pointer is noted in FwdPtr, with the wanted name in a
    // dummy object on link and the position in n; TypeDeclarations fills in BaseTyp when an array
    // or record of that name appears.
    if (id == nullptr) {
      if (nofFwdPtr < MaxFwdPtr)
        FwdPtr[nofFwdPtr++] = typ;
      else
        err(224);
      typ->link = NewObj();
      typ->link->name = HXS::name;
      typ->n = HXM::errpos;
      typ->BaseTyp = undftyp;
      HXS::Get(sym);
      return;
    }
    // Looks the name up again, as the token was not consumed, and also handles a module prefix.
    qualident(id);
    if (id->mode != ModeType)
      err(52);
    else if (IsArrayOrRecord(id->typ))
      typ->BaseTyp = id->typ;
    else
      err(57);
    return;
  }
  // A fresh banned lifts the ban on the enclosing type: behind a pointer a record may contain
  // itself.
  Struct banned = notyp;
  Type(typ->BaseTyp, banned);
  if (!IsArrayOrRecord(typ->BaseTyp)) {
    err(57);
    typ->BaseTyp = undftyp;
  }
}

} // namespace

// banned is a reference because TypeDeclarations passes the same variable for both parameters. As
// soon as typ receives its new structure, banned means that structure too, so "T = RECORD x: T
// END" is error 58.
void TypeDecl(Struct &typ, Struct &banned) {
  typ = undftyp;
  if (sym < HXS::TokenLeftParen) {
    err(12);
    do
      HXS::Get(sym);
    while (sym < HXS::TokenLeftParen);
  }
  switch (sym) {
  case HXS::TokenIdentifier: {
    Object id;
    qualident(id);
    if (id->mode != ModeType)
      err(52);
    else if (id->typ == banned)
      err(58);
    else
      typ = id->typ;
    break;
  }
  case HXS::TokenArray:
    HXS::Get(sym);
    ArrayType(typ, banned);
    break;
  case HXS::TokenRecord:
    HXS::Get(sym);
    RecordType(typ, banned);
    HXB::Inittd(TDinit, lastTDinit, typ);
    CheckSym(HXS::TokenEnd);
    break;
  case HXS::TokenPointer:
    HXS::Get(sym);
    PointerType(typ);
    break;
  case HXS::TokenProcedure:
    HXS::Get(sym);
    typ = NewStr(FormProcedure, CompositionBasic);
    CheckSysFlag(typ->sysflag, 0);
    if (sym == HXS::TokenLeftParen) {
      HXS::Get(sym);
      OpenScope(level, nullptr);
      FormalParameters(typ->link, typ->BaseTyp);
      CloseScope();
    } else {
      typ->BaseTyp = notyp;
      typ->link = nullptr;
    }
    break;
  default:
    err(12);
    break;
  }
  // Reads on to a token that can follow a type. An identifier ends the skipping, as it may begin
  // the next declaration.
  while (sym != HXS::TokenRightParen && sym != HXS::TokenSemicolon &&
         sym != HXS::TokenVerticalBar && sym != HXS::TokenEnd && sym != HXS::TokenElse &&
         sym != HXS::TokenEndOfText) {
    err(15);
    if (sym == HXS::TokenIdentifier)
      break;
    HXS::Get(sym);
  }
}

void Type(Struct &typ, Struct &banned) {
  Nest nest;
  TypeDecl(typ, banned);
  // An unnamed pointer to an undeclared name is an error. TypeDeclarations calls TypeDecl directly
  // and so escapes this test, which is what permits forward references in named pointer types.
  if (typ->form == FormPointer && typ->BaseTyp == undftyp && typ->strobj == nullptr)
    err(0);
}

void FormalParameters(Object &firstPar, Struct &resTyp) {
  // For a method the list already holds the receiver; the parameters are appended behind it.
  Object last = firstPar;
  while (last != nullptr && last->link != nullptr)
    last = last->link;
  if (sym == HXS::TokenIdentifier || sym == HXS::TokenVar) {
    for (;;) {
      SHORTINT mode = ModeVariable;
      if (sym == HXS::TokenVar) {
        HXS::Get(sym);
        mode = ModeReferenceParam;
      }
      Object first = nullptr;
      for (;;) {
        if (sym == HXS::TokenIdentifier) {
          Object par;
          Insert(HXS::name, par);
          HXS::Get(sym);
          par->mode = mode;
          par->typ = undftyp;
          if (last == nullptr)
            firstPar = par;
          else
            last->link = par;
          last = par;
          if (first == nullptr)
            first = par;
        } else {
          err(38);
        }
        if (sym == HXS::TokenComma) {
          HXS::Get(sym);
        } else if (sym == HXS::TokenIdentifier) {
          err(19);
        } else if (sym == HXS::TokenVar) {
          err(19);
          HXS::Get(sym);
        } else {
          break;
        }
      }
      CheckSym(HXS::TokenColon);
      Struct typ;
      Struct banned = notyp;
      // Type is called directly and not through ListType, because a parameter may be an open
      // array.
      Type(typ, banned);
      for (Object par = first; par != nullptr; par = par->link)
        par->typ = typ;
      if (!NextInList(HXS::TokenSemicolon, 39))
        break;
    }
  }
  CheckSym(HXS::TokenRightParen);
  if (sym != HXS::TokenColon) {
    resTyp = notyp;
    return;
  }
  HXS::Get(sym);
  // Stays undftyp after an error, whereas notyp means that there is no result.
  resTyp = undftyp;
  if (sym != HXS::TokenIdentifier) {
    err(38);
    return;
  }
  Object id;
  qualident(id);
  if (id->mode != ModeType)
    err(52);
  else if (id->typ->form == FormStructured)
    err(54);
  else
    resTyp = id->typ;
}

} // namespace HXP
