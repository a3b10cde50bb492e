// HXP: the module with its heading and import list, blocks with their declaration sections,
// and procedure declarations of every kind: ordinary, forward, code, interrupt, type-bound.
#include "HXP.h"

#include <string>

namespace HXP {

using namespace HXT;

namespace {

std::string Text(const HXS::Name &name) { return reinterpret_cast<const char *>(name.data()); }

bool HasBody(Object proc) {
  return proc->conval != nullptr && HXM::In(proc->conval->setval, ProcHasBody);
}

void Block(Node &procdec, Node &statseq);

// The block of proc (nullptr: the module) and the name after its END, which must be name; its
// node keeps in conval->intval the position c where the block began.
Node NamedBlock(Object proc, const HXS::Name &name, LONGINT c) {
  // Block appends to procdec but does not clear it, so it has to start as null.
  Node procdec = nullptr, statseq = nullptr;
  Block(procdec, statseq);
  HXB::Enter(procdec, statseq, proc);
  procdec->conval = NewConst();
  procdec->conval->intval = c;
  if (sym == HXS::TokenIdentifier) {
    if (HXS::StrCmp(HXS::name.data(), name.data()) != 0)
      err(4);
    HXS::Get(sym);
  } else {
    err(38);
  }
  return procdec;
}

// TRUE when x is a proper extension of b; pointers are compared by their bases.
bool Extends(Struct x, Struct b) {
  // For T2 extending T1 extending T0, Extends(T2, T0) holds, but Extends(T0, T0) does not, as the
  // walk begins at the base. Types that are not both records are merely compared for identity.
  if (x->form == FormPointer && b->form == FormPointer) {
    x = x->BaseTyp;
    b = b->BaseTyp;
  }
  if (x->comp == CompositionRecord && b->comp == CompositionRecord) {
    for (x = x->BaseTyp; x != nullptr && x != b && x != undftyp;)
      x = x->BaseTyp;
  }
  return x == b;
}

// Starts after the opening parenthesis. rec is never null on return: after an error an empty
// record takes its place, so that the method can still be entered and parsed.
void Receiver(SHORTINT &mode, HXS::Name &name, Struct &typ, Struct &rec) {
  typ = undftyp;
  rec = nullptr;
  mode = ModeVariable;
  if (sym == HXS::TokenVar) {
    HXS::Get(sym);
    mode = ModeReferenceParam;
  }
  name = HXS::name;
  CheckSym(HXS::TokenIdentifier);
  CheckSym(HXS::TokenColon);
  if (sym == HXS::TokenIdentifier) {
    Object obj;
    Find(obj);
    HXS::Get(sym);
    if (obj == nullptr) {
      err(0);
    } else if (obj->mode != ModeType) {
      err(72);
    } else {
      typ = obj->typ;
      rec = typ->form == FormPointer ? typ->BaseTyp : typ;
      // Two forms are allowed: a value parameter whose type is a pointer to a record, or a VAR
      // parameter whose type is a record.
      if (!(mode == ModeVariable && typ->form == FormPointer && rec->comp == CompositionRecord) &&
          !(mode == ModeReferenceParam && typ->comp == CompositionRecord)) {
        err(70);
        // Marks the failure for the replacement at the end, while typ keeps the declared type.
        rec = nullptr;
      } else if (rec->mno != level) {
        err(72);
        rec = nullptr;
      }
    }
  } else {
    err(38);
  }
  CheckSym(HXS::TokenRightParen);
  if (rec == nullptr) {
    rec = NewStr(FormStructured, CompositionRecord);
    rec->BaseTyp = nullptr;
  }
}

// One procedure declaration after PROCEDURE; its parts share the procedure's state.
class ProcedureDeclaration {
public:
  // The node stays null for forward and code procedures, which have no block; Block then links
  // nothing.
  explicit ProcedureDeclaration(Node &x) : x_(x) { x_ = nullptr; }
  void Parse();

private:
  void Ordinary();
  void TProcDecl();
  // A fresh object stands for the forward declaration fwd_ during the heading.
  void Complete();
  void GetParams();
  void Body();
  void GetCode();

  Node &x_;
  Object proc_ = nullptr, fwd_ = nullptr;
  HXS::Name name_{};
  SHORTINT mode_ = ModeLocalProcedure, vis_ = VisNotExported;
  bool forward_ = false;
};

void ProcedureDeclaration::Parse() {
  Nest nest;
  // Stops before ++level could pass the range of a SHORTINT. TooDeep sets sym to the end of the
  // text, so neither Ordinary nor TProcDecl is entered and level stays as it is.
  if (level == MaxLevel)
    TooDeep();
  if (sym != HXS::TokenIdentifier && sym != HXS::TokenLeftParen) {
    switch (sym) {
    case HXS::TokenAsterisk:
      break;
    case HXS::TokenCaret:
      forward_ = true;
      break;
    case HXS::TokenPlus:
      mode_ = ModeInterruptProcedure;
      break;
    case HXS::TokenMinus:
      mode_ = ModeCodeProcedure;
      break;
    default:
      err(38);
      break;
    }
    HXS::Get(sym);
    if ((mode_ == ModeInterruptProcedure || mode_ == ModeCodeProcedure) && !SYSimported)
      err(135);
  }
  if (sym == HXS::TokenLeftParen)
    TProcDecl();
  else if (sym == HXS::TokenIdentifier)
    Ordinary();
  else
    err(38);
}

void ProcedureDeclaration::Complete() {
  // The new object is not inserted in the scope. It only collects the heading, which GetParams
  // compares with that of fwd_ before dropping it.
  proc_ = NewObj();
  proc_->name = name_;
  proc_->leaf = true;
  if (fwd_->vis != vis_)
    err(118);
}

void ProcedureDeclaration::Ordinary() {
  // Has to come before CheckMark, which reads past the name.
  Find(fwd_);
  name_ = HXS::name;
  CheckMark(vis_);
  if (vis_ != VisNotExported && mode_ == ModeLocalProcedure)
    mode_ = ModeGlobalProcedure;
  // A hit on another level or a standard procedure is no forward declaration; the new procedure
  // simply hides it.
  if (fwd_ != nullptr && (fwd_->mnolev != level || fwd_->mode == ModeStandardProcedure))
    fwd_ = nullptr;
  // What remains was declared on this level. It can be completed only if it is a local or global
  // procedure without a body; otherwise the name is declared twice.
  if (fwd_ == nullptr || (fwd_->mode != ModeLocalProcedure && fwd_->mode != ModeGlobalProcedure) ||
      HasBody(fwd_)) {
    if (fwd_ != nullptr)
      err(1);
    fwd_ = nullptr;
    Insert(name_, proc_);
  } else {
    Complete();
  }
  if (mode_ != ModeLocalProcedure && level > 0)
    err(73);
  // level and the scope rise and fall together, so no return may be placed between here and
  // CloseScope.
  ++level;
  OpenScope(level, proc_);
  proc_->link = nullptr;
  GetParams();
  if (mode_ == ModeCodeProcedure)
    GetCode();
  else if (!forward_)
    Body();
  --level;
  CloseScope();
}

void ProcedureDeclaration::TProcDecl() {
  mode_ = ModeMethod;
  if (level > 0)
    err(73);
  HXS::Get(sym);
  SHORTINT recvMode;
  HXS::Name recvName;
  Struct recvTyp, rec;
  Receiver(recvMode, recvName, recvTyp, rec);
  if (sym != HXS::TokenIdentifier) {
    err(38);
    return;
  }
  name_ = HXS::name;
  CheckMark(vis_);
  FindField(name_, rec, fwd_);
  Object baseProc;
  FindField(name_, rec->BaseTyp, baseProc);
  // Has to precede the next test. A data field inherited under this name then differs from
  // baseProc, stays in fwd_ if it is of this level, and is reported as error 1.
  if (baseProc != nullptr && baseProc->mode != ModeMethod)
    baseProc = nullptr;
  // The lookup in rec also reaches inherited names. Finding the base's own method means a
  // redefinition, not a forward declaration.
  if (fwd_ == baseProc || (fwd_ != nullptr && fwd_->mnolev != level))
    fwd_ = nullptr;
  if (fwd_ == nullptr || fwd_->mode != ModeMethod || HasBody(fwd_)) {
    if (fwd_ != nullptr)
      err(1);
    fwd_ = nullptr;
    // A temporary scope lets Insert add the method to the names of the record. The root is written
    // back because it changes when the record had no names yet.
    OpenScope(0, nullptr);
    topScope->right = rec->link;
    Insert(name_, proc_);
    rec->link = topScope->right;
    CloseScope();
  } else {
    Complete();
  }
  ++level;
  OpenScope(level, proc_);
  Object receiver;
  Insert(recvName, receiver);
  receiver->mode = recvMode;
  receiver->typ = recvTyp;
  // The receiver becomes the first parameter; FormalParameters appends the others to it.
  proc_->link = receiver;
  GetParams();
  // The receivers are checked apart, as their types must differ by extension; CheckParameters
  // therefore starts behind them. The result type must be the identical structure.
  if (baseProc != nullptr) {
    const Object baseRecv = baseProc->link;
    if (baseRecv->mode != recvMode || !Extends(recvTyp, baseRecv->typ))
      err(115);
    HXB::CheckParameters(baseRecv->link, proc_->link->link, false);
    if (baseProc->typ != proc_->typ)
      err(117);
    // An exported method of an exported record cannot be redefined by one that is not exported.
    if (baseProc->vis == VisExported && proc_->vis != VisExported && rec->strobj != nullptr &&
        rec->strobj->vis == VisExported)
      err(109);
    proc_->conval->setval |= 1u << ProcRedefinition;
  }
  if (!forward_)
    Body();
  --level;
  CloseScope();
}

void ProcedureDeclaration::GetParams() {
  proc_->vis = vis_;
  proc_->mode = mode_;
  proc_->typ = notyp;
  // A new constant object starts without the ProcHasBody bit, which is what leaves a forward
  // declaration open for completion.
  proc_->conval = NewConst();
  if (sym == HXS::TokenLeftParen) {
    HXS::Get(sym);
    FormalParameters(proc_->link, proc_->typ);
  }
  if (fwd_ == nullptr)
    return;
  HXB::CheckParameters(fwd_->link, proc_->link, true);
  if (proc_->typ != fwd_->typ)
    err(117);
  // From here on the forward object is the procedure. Its own scope must replace the current one,
  // because the body has to find the parameters that belong to fwd_; the caller's CloseScope then
  // closes that scope.
  proc_ = fwd_;
  topScope = fwd_->scope;
  if (mode_ == ModeInterruptProcedure)
    proc_->mode = ModeInterruptProcedure;
}

void ProcedureDeclaration::Body() {
  // Taken before CheckSym reads on and the position moves.
  const LONGINT c = HXM::errpos;
  proc_->conval->setval |= 1u << ProcHasBody;
  CheckSym(HXS::TokenSemicolon);
  x_ = NamedBlock(proc_, name_, c);
}

// Stores the bytes behind their count: the numbers 18, 52 give 2, 18, 52. The count is itself a
// byte, so a 256th number is an error, and after an error the list is cut to the single byte 1.
void ProcedureDeclaration::GetCode() {
  const ConstExt ext = NewExt();
  proc_->conval->ext = ext;
  int n = 0;
  if (sym == HXS::TokenString) {
    while (HXS::str[n] != 0) {
      (*ext)[n + 1] = HXS::str[n];
      ++n;
    }
    HXS::Get(sym);
  } else {
    while (sym == HXS::TokenNumber) {
      if (HXS::intval < 0 || HXS::intval > 255 || n == 255) {
        err(64);
        n = 1;
        (*ext)[1] = 1;
      } else {
        ++n;
        (*ext)[n] = static_cast<CHAR>(HXS::intval);
      }
      HXS::Get(sym);
      if (sym == HXS::TokenComma)
        HXS::Get(sym);
      else if (sym == HXS::TokenNumber)
        err(19);
    }
  }
  (*ext)[0] = static_cast<CHAR>(n);
  proc_->conval->setval |= 1u << ProcHasBody;
}

void ConstDeclarations() {
  while (sym == HXS::TokenIdentifier) {
    Object obj;
    Insert(HXS::name, obj);
    CheckMark(obj->vis);
    // Until its value is known the name stands for a variable, so in "c = c + 1" the inner c is
    // not taken for a constant without a value.
    obj->mode = ModeVariable;
    obj->typ = sinttyp;
    Node x;
    if (sym == HXS::TokenEqual || sym == HXS::TokenAssign) {
      if (sym == HXS::TokenAssign)
        err(9);
      HXS::Get(sym);
      ConstExpression(x);
    } else {
      err(9);
      x = HXB::NewIntConst(1);
    }
    obj->mode = ModeConstant;
    obj->typ = x->typ;
    obj->conval = x->conval;
    CheckSym(HXS::TokenSemicolon);
  }
}

void TypeDeclarations() {
  while (sym == HXS::TokenIdentifier) {
    Object obj;
    // Entered before its type is parsed, so that a pointer inside the type can already find the
    // name.
    Insert(HXS::name, obj);
    obj->mode = ModeType;
    obj->typ = undftyp;
    CheckMark(obj->vis);
    if (sym == HXS::TokenEqual || sym == HXS::TokenAssign || sym == HXS::TokenColon) {
      if (sym != HXS::TokenEqual)
        err(9);
      HXS::Get(sym);
      // Both arguments are the same variable on purpose: the structure being built is then at once
      // the one that must not occur inside itself.
      TypeDecl(obj->typ, obj->typ);
    } else {
      err(9);
    }
    const Struct typ = obj->typ;
    // Only the first name is kept: after "A = RECORD END; B = A" the record still belongs to A.
    if (typ->strobj == nullptr)
      typ->strobj = obj;
    if (typ->comp == CompositionFixedArray || typ->comp == CompositionOpenArray ||
        typ->comp == CompositionRecord) {
      // Completes the pointers waiting for this name; clearing the stored name marks them as done
      // for Block. A name declared as some other kind of type completes none.
      for (int i = 0; i < nofFwdPtr; ++i) {
        const Struct ptr = FwdPtr[i];
        if (HXS::StrCmp(ptr->link->name.data(), obj->name.data()) == 0) {
          ptr->BaseTyp = typ;
          ptr->link->name[0] = 0;
        }
      }
    }
    CheckSym(HXS::TokenSemicolon);
  }
}

void VarDeclarations() {
  while (sym == HXS::TokenIdentifier) {
    Object first = nullptr;
    for (;;) {
      if (sym == HXS::TokenIdentifier) {
        Object obj;
        Insert(HXS::name, obj);
        CheckMark(obj->vis);
        obj->mode = ModeVariable;
        // An unmarked variable starts as a leaf; qualident takes that back when it is used from
        // another level.
        obj->leaf = obj->vis == VisNotExported;
        obj->typ = undftyp;
        AppendVariable(obj);
        if (first == nullptr)
          first = obj;
      } else {
        err(38);
      }
      if (!NextInList(HXS::TokenComma, 19))
        break;
    }
    Struct banned = notyp;
    ListType(first, banned);
    CheckSym(HXS::TokenSemicolon);
  }
}

void Block(Node &procdec, Node &statseq) {
  // The table is shared by nested blocks. It must be worked off before the procedures below are
  // parsed, since their blocks start by emptying it.
  nofFwdPtr = 0;
  for (;;) {
    if (sym == HXS::TokenConst) {
      HXS::Get(sym);
      ConstDeclarations();
    } else if (sym == HXS::TokenType) {
      HXS::Get(sym);
      TypeDeclarations();
    } else if (sym == HXS::TokenVar) {
      HXS::Get(sym);
      VarDeclarations();
    } else {
      break;
    }
  }
  for (int i = 0; i < nofFwdPtr; ++i) {
    // A name still there was not declared as an array or record in this block.
    if (FwdPtr[i]->link->name[0] != 0)
      err(128);
    FwdPtr[i] = nullptr;
  }
  nofFwdPtr = 0;
  topScope->adr = HXM::errpos;
  Node last = nullptr;
  while (sym == HXS::TokenProcedure) {
    HXS::Get(sym);
    Node x;
    ProcedureDeclaration(x).Parse();
    if (x != nullptr)
      HXB::Link(procdec, last, x);
    CheckSym(HXS::TokenSemicolon);
  }
  if (sym == HXS::TokenBegin) {
    HXS::Get(sym);
    StatSeq(statseq);
  } else {
    statseq = nullptr;
  }
  // Records declared in procedures also add to TDinit, but the list goes into the module body
  // alone, ahead of its own statements. By now the procedures are parsed, so it is complete.
  if (level == 0 && TDinit != nullptr) {
    lastTDinit->link = statseq;
    statseq = TDinit;
  }
  CheckSym(HXS::TokenEnd);
}

void ImportList() {
  for (;;) {
    if (sym == HXS::TokenIdentifier) {
      // In "A := M" the first name is the alias and the second the module; without an assignment
      // both are the same.
      const HXS::Name alias = HXS::name;
      HXS::Name name = alias;
      HXS::Get(sym);
      if (sym == HXS::TokenAssign) {
        HXS::Get(sym);
        if (sym == HXS::TokenIdentifier) {
          name = HXS::name;
          HXS::Get(sym);
        } else {
          err(38);
        }
      }
      bool done;
      Import(alias, name, done);
    } else {
      err(38);
    }
    if (!NextInList(HXS::TokenComma, 19))
      break;
  }
  CheckSym(HXS::TokenSemicolon);
}

// The module after its name: the import list, and unless it failed, the block.
void Heading(Node &prog, SET opt) {
  HXM::LogW(' ');
  HXM::LogWStr(Text(HXS::name));
  // Uses the module name and so must come before the next Get.
  Init(HXS::name, opt);
  HXS::Get(sym);
  CheckSym(HXS::TokenSemicolon);
  if (sym == HXS::TokenImport) {
    HXS::Get(sym);
    ImportList();
  }
  // After an earlier error the block is not parsed and prog is left untouched.
  if (HXM::noerr) {
    TDinit = lastTDinit = nullptr;
    prog = NamedBlock(nullptr, SelfName, HXM::errpos);
    if (sym != HXS::TokenDot)
      err(18);
    // Without the test of tooDeep the same error could be reported twice for one module.
    if (!tooDeep && TreeDepth(prog) > MaxTreeDepth)
      err(ErrTooDeep);
  }
}

} // namespace

// The parser's state is global and outlives a module, so it is reset here before the first token
// is read.
void Module(Node &prog, SET opt) {
  HXS::Init();
  LoopLevel = 0;
  level = 0;
  tooDeep = false;
  HXS::Get(sym);
  if (sym == HXS::TokenModule)
    HXS::Get(sym);
  else
    err(16);
  if (sym == HXS::TokenIdentifier)
    Heading(prog, opt);
  else
    err(38);
  // Drops the pointers into this module's tree, so that none carries over to the next one.
  TDinit = lastTDinit = nullptr;
}

} // namespace HXP
