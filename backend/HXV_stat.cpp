// HXV: statements as C, the procedures of a module depth first, and the module traversal that
// has the header and the body frame written.
#include "HXV.h"

#include "HXC.h"
#include "Kernel0.h"

namespace HXV {

// Turns the statement tree of a module into C text. Module has the frame written and hands the
// root to stat, which walks a linked list and dispatches on the node class; Body, IfStat, CaseStat
// and the loops call stat again for the statements they contain. The walk shares state that has to
// be put back on the way out: exit describes the innermost LOOP being written, HXM::level the
// procedure depth, and a variable's adr and guardTyp change while a WITH branch is written.
ExitInfo exit;

namespace {

void W(const char *s) { HXM::WriteString(s); }

bool IsConstant(Node n) { return n->class_ == HXT::NodeConstant; }

// The C name of the type of a variable read or written by SYSTEM.GET and SYSTEM.PUT; a pointer
// or procedure type without a name is moved as an address.
void TypeName(Struct typ) {
  if (HXT::Named(typ)) {
    HXC::Ident(typ->strobj);
  } else {
    W("SYSTEM_PTR");
  }
}

// A pointer assigned to a pointer of another type is cast to the target's type, or through
// void* when that type has no name; a record of an extension is assigned through its address.
void Value(Node l, Node r) {
  Struct typ = l->typ;
  if (typ == r->typ) {
    expr(r, -1);
  } else if (typ->form == HXT::FormPointer && r->typ->form != HXT::FormNil) {
    if (HXT::Named(typ)) {
      HXM::Write('(');
      HXC::Ident(typ->strobj);
      HXM::Write(')');
    } else {
      W("(void*)");
    }
    expr(r, -1);
  } else if (typ->comp == HXT::CompositionRecord) {
    // C cannot convert one struct type to another, so the source's address is cast and read as the
    // target type, which copies only the target's size.
    W("*(");
    HXC::Andent(typ);
    W("*)&");
    expr(r, 9);
  } else {
    expr(r, -1);
  }
}

void Assignment(Node s) {
  Node l = s->left;
  Node r = s->right;
  switch (s->subcl) {
  case HXT::AssignPlain:
    // C arrays cannot be assigned, so the bytes are moved. A string constant gives its own byte
    // count in intval2, any other source the size of its type.
    if (l->typ->comp == HXT::CompositionFixedArray) {
      W("__MOVE(");
      expr(r, -1);
      W(", ");
      expr(l, -1);
      W(", ");
      HXM::WriteInt(r->typ->form == HXT::FormString && IsConstant(r) ? r->conval->intval2
                                                                     : r->typ->size);
      HXM::Write(')');
    } else if (l->class_ == HXT::NodeVariable && l->obj->mode == HXT::ModeVariable &&
               l->obj->adr == 1) {
      // IfStat sets adr to 1 for a variable inside its WITH branch. It is 0 only while the target
      // is written and must be 1 again before Value, because the right side may name the same
      // variable.
      l->obj->adr = 0;
      design(l, -1);
      l->obj->adr = 1;
      W(r->typ->form == HXT::FormNil ? " = " : " = (void*)");
      Value(l, r);
    } else {
      design(l, -1);
      W(" = ");
      Value(l, r);
    }
    break;
  case HXT::StdNew:
    if (l->typ->BaseTyp->comp == HXT::CompositionRecord) {
      W("__NEW(");
      design(l, -1);
      W(", ");
      HXC::Andent(l->typ->BaseTyp);
      HXM::Write(')');
    } else {
      NewArr(l, r);
    }
    break;
  case HXT::StdInc:
  case HXT::StdDec:
    expr(l, -1);
    HXC::Increment(s->subcl == HXT::StdDec);
    expr(r, -1);
    break;
  case HXT::StdIncl:
  case HXT::StdExcl:
    expr(l, -1);
    HXC::SetInclude(s->subcl == HXT::StdExcl);
    W("__SETOF(");
    expr(r, -1);
    HXM::Write(')');
    break;
  case HXT::StdCopy: { // a string constant ends in 0X; an array may not
    // Each Hoist that succeeds writes the pointer's assignment as a statement of its own, so it
    // must come before the macro name. Unhoist may be called only after a Hoist that returned
    // true, since otherwise there may be no temporary to look up.
    const bool hoistedR = Hoist(r, true);
    const bool hoistedL = Hoist(l, true);
    W(IsConstant(r) ? "__COPY(" : "__COPYN(");
    expr(r, -1);
    W(", ");
    if (!IsConstant(r)) {
      StringLen(r);
      W(", ");
    }
    expr(l, -1);
    W(", ");
    Len(l, 0);
    HXM::Write(')');
    if (hoistedL) {
      Unhoist(l, true);
    }
    if (hoistedR) {
      Unhoist(r, true);
    }
    break;
  }
  case HXT::StdSysGet:
    // The right operand is the address and the left one the variable that receives the value; in
    // PUT the left one is the address. The type named is that of the variable or value, not of the
    // address.
    W("__GET(");
    expr(r, -1);
    W(", ");
    expr(l, -1);
    W(", ");
    TypeName(l->typ);
    HXM::Write(')');
    break;
  case HXT::StdSysPut:
    W("__PUT(");
    expr(l, -1);
    W(", ");
    expr(r, -1);
    W(", ");
    TypeName(r->typ);
    HXM::Write(')');
    break;
  case HXT::StdSysGetReg:
  case HXT::StdSysPutReg:
    HXM::err(200);
    break;
  case HXT::StdSysNew:
    W("__SYSNEW(");
    design(l, -1);
    W(", ");
    expr(r, -1);
    HXM::Write(')');
    break;
  case HXT::StdSysMove:
    W("__MOVE(");
    expr(r, -1);
    W(", ");
    expr(l, -1);
    W(", ");
    // The length is linked behind the source operand, and the source is written before the
    // destination.
    expr(r->link, -1);
    HXM::Write(')');
    break;
  default:
    Kernel0::Halt(HXC::TrapCase);
  }
}

// RETURN of a value that calls procedures, in a procedure with a link record or pointers to
// keep: the value is taken into a temporary before the record is popped, since a nested
// procedure reads it, and before the pointers are kept, since the calls may collect.
void ReturnThroughTemporary(Node v, Object proc, bool cast) {
  HXC::BegBlk();
  HXC::BegStat();
  HXC::Ident(proc->typ->strobj);
  W(" _ret = ");
  if (cast) {
    W("(void*)");
  }
  expr(v, cast ? 10 : -1);
  HXC::EndStat();
  HXC::BegStat();
  HXC::ExitProc(proc, false, false);
  W("return _ret");
  HXC::EndStat();
  HXC::EndBlk();
}

// Writes a RETURN; FALSE when it has ended its own line.
bool Return(Node s, Object proc) {
  // Body lowers the level again before it writes its own statements, so those of the module body
  // are at level 0 and those of an outermost procedure at level 1. Here proc is null and must not
  // be read.
  if (HXM::level == 0) {
    W(mainprog ? "__FINI" : "__ENDMOD");
    return true;
  }
  Node v = s->left;
  const bool cast = v != nullptr && v->typ->form == HXT::FormPointer && v->typ != proc->typ;
  // Without a call in the value, nothing it does can disturb the exit code, and the plain form
  // below is enough.
  if (v != nullptr && (HXC::HasLinkRecord(proc) || HXC::KeepsPointers(proc)) && SideEffects(v)) {
    ReturnThroughTemporary(v, proc, cast);
    return false;
  }
  HXC::ExitProc(proc, false, false);
  W("return");
  if (v != nullptr) {
    HXM::Write(' ');
    if (cast) {
      W("(void*)");
    }
    expr(v, cast ? 10 : -1);
  }
  return true;
}

void DefineTDescs(Node n) {
  // The descriptors stand at the head of the module's statement list, so the walk stops at the
  // first node of another class; stat later passes over them without output.
  for (; n != nullptr && n->class_ == HXT::NodeTypeDescriptor; n = n->link) {
    HXC::TDescDecl(n->typ);
  }
}

void InitTDescs(Node n) {
  for (; n != nullptr && n->class_ == HXT::NodeTypeDescriptor; n = n->link) {
    HXC::InitTDesc(n->typ);
  }
}

void Body(Node s, Object outerProc) {
  Object proc = s->obj;
  if (proc != nullptr) {
    HXC::TypeDefs(proc->scope->right);
    if (HXC::HasLinkRecord(proc)) {
      HXC::DefineInter(proc);
    }
    // C has no nested functions, so the inner procedures are written in full, one level deeper,
    // before the text of this one begins.
    ++HXM::level;
    stat(s->left, proc);
    --HXM::level;
    // These two are set only now because each nested procedure comes through here as well and
    // leaves its own values in them.
    HXC::collects = Collects(proc);
    HXC::kept = Kept(proc);
    HXC::EnterProc(proc);
    stat(s->right, proc);
    HXC::ExitProc(proc, true, ImplicitReturn(s->right));
  } else {
    ++HXM::level;
    stat(s->left, outerProc);
    --HXM::level;
    HXC::GenEnumPtrs(HXT::topScope->scope);
    DefineTDescs(s->right);
    HXC::EnterBody();
    // Initialising the descriptors takes statements, so it follows EnterBody, while their
    // definitions come before it; both precede the module's own statements, which may use the
    // types.
    InitTDescs(s->right);
    W("/* BEGIN */");
    HXM::WriteLn();
    stat(s->right, outerProc);
    HXC::ExitBody();
  }
}

// ASSERT(FALSE) cannot return: the procedure's pointers are kept before it.
void Assert(Node s, Object outerProc) {
  if (!assert) {
    return;
  }
  Node branch = s->left;
  Node cond = branch->left->left;
  if (IsConstant(cond) && cond->conval->intval == 0 && outerProc != nullptr &&
      HXC::KeepPointers(outerProc, false)) {
    HXC::BegStat();
  }
  W("__ASSERT(");
  expr(branch->left->left, -1);
  W(", ");
  HXM::WriteInt(branch->right->right->conval->intval);
  HXM::Write(')');
  HXC::EndStat();
}

// The end of the body of a loop that the C compiler may find endless: the procedure's pointers
// are kept there, as no exit of the procedure follows.
void EndlessLoopEnd(bool endless, Object outerProc) {
  if (endless && outerProc != nullptr) {
    HXC::KeepPointers(outerProc, true);
  }
}

void Loop(Node s, Object outerProc) {
  // Each LOOP starts with fresh exit data and puts the outer loop's back at the end, so an EXIT in
  // an inner LOOP neither marks the outer one as left nor uses its label.
  const ExitInfo saved = exit;
  exit = ExitInfo{0, -1, false};
  W("for (;;) ");
  HXC::BegBlk();
  stat(s->left, outerProc);
  EndlessLoopEnd(!exit.taken, outerProc);
  HXC::EndBlk();
  // The label is written only if some EXIT asked for it, and after the closing brace, so that the
  // goto lands behind the loop.
  if (exit.label != -1) {
    HXC::BegStat();
    W("exit__");
    HXM::WriteInt(exit.label);
    HXM::Write(':');
    HXC::EndStat();
  }
  exit = saved;
}

void Exit() {
  exit.taken = true;
  // A C break leaves just the nearest switch or loop. At level 0 that is the LOOP itself; inside a
  // CASE, WHILE or REPEAT a goto is needed, and all such exits of one LOOP share the label that
  // the first of them allocates.
  if (exit.level == 0) {
    W("break");
  } else {
    if (exit.label == -1) {
      exit.label = nofExitLabels++;
    }
    W("goto exit__");
    HXM::WriteInt(exit.label);
  }
}

} // namespace

void Module(Node prog) {
  FindKept(prog);
  if (!mainprog) {
    HXC::GenHdr(prog->right);
    HXC::GenHdrIncludes();
  }
  HXC::GenBdy(prog->right);
  stat(prog, nullptr);
}

void stat(Node n, Object outerProc) {
  for (Node s = n; s != nullptr && HXM::noerr; s = s->link) {
    if (s->conval != nullptr) {
      HXM::errpos = s->conval->intval;
    }
    if (s->class_ != HXT::NodeTypeDescriptor) {
      HXC::BegStat();
    }
    // When temporaries are needed this opens a block around the statement, so the statement's end
    // must be written before EndTemps closes it.
    const INTEGER temps = DeclareTemps(s);
    bool endStat = false;
    switch (s->class_) {
    case HXT::NodeTypeDescriptor:
      break;
    case HXT::NodeBody:
      Body(s, outerProc);
      break;
    case HXT::NodeCall: {
      const std::vector<Node> hoisted = HoistArguments(s, true);
      expr(s, -1);
      UnhoistArguments(hoisted, true);
      endStat = true;
      break;
    }
    case HXT::NodeAssignment:
      Assignment(s);
      endStat = true;
      break;
    case HXT::NodeIf:
      if (s->subcl == HXT::IfAssert) {
        Assert(s, outerProc);
      } else {
        IfStat(s, false, outerProc);
      }
      break;
    case HXT::NodeCase:
      ++exit.level;
      CaseStat(s, outerProc);
      --exit.level;
      break;
    case HXT::NodeWhile:
      ++exit.level;
      W("while ");
      expr(s->left, 12);
      HXM::Write(' ');
      HXC::BegBlk();
      stat(s->right, outerProc);
      // Any constant condition counts as endless here, whatever its value.
      EndlessLoopEnd(IsConstant(s->left), outerProc);
      HXC::EndBlk();
      --exit.level;
      break;
    case HXT::NodeRepeat:
      ++exit.level;
      W("do ");
      HXC::BegBlk();
      stat(s->left, outerProc);
      EndlessLoopEnd(IsConstant(s->right), outerProc);
      // REPEAT stops when its condition becomes true and do-while when it becomes false, hence the
      // negation.
      HXC::EndBlk0();
      W(" while (!");
      expr(s->right, 9);
      HXM::Write(')');
      --exit.level;
      endStat = true;
      break;
    case HXT::NodeLoop:
      Loop(s, outerProc);
      break;
    case HXT::NodeExit:
      Exit();
      endStat = true;
      break;
    case HXT::NodeReturn:
      endStat = Return(s, outerProc);
      break;
    case HXT::NodeWith:
      // Without an ELSE part, a WITH in which no guard holds must trap.
      IfStat(s, s->subcl != HXT::WithElse, outerProc);
      break;
    case HXT::NodeTrap:
      if (outerProc != nullptr && HXC::KeepPointers(outerProc, false)) {
        HXC::BegStat();
      }
      HXC::Halt(s->right->conval->intval);
      endStat = true;
      break;
    default:
      W("/*n^class = ");
      HXM::WriteInt(s->class_);
      W(" and this is not handled, please investigate */");
      endStat = true;
    }
    if (endStat) {
      HXC::EndStat();
    }
    EndTemps(temps);
  }
}

// A WITH guard that folded to TRUE (the variable's own type) always holds: its branch is a plain
// block, and nothing after it can be reached.
void IfStat(Node n, bool withtrap, Object outerProc) {
  const bool with = n->class_ == HXT::NodeWith;
  for (Node b = n->left; b != nullptr; b = b->link) {
    const bool always = with && IsConstant(b->left);
    if (!always) {
      W("if ");
      expr(b->left, 12);
      HXM::Write(' ');
    }
    HXC::BegBlk();
    if (with && !always) {
      Object v = b->left->left->obj;
      Object guard = b->left->obj;
      if (v->typ->comp == HXT::CompositionRecord) {
        HXC::BegStat();
        HXC::Ident(guard);
        W(" *");
        HXC::Ident(v);
        W("__ = (void*)");
        // Inside an outer WITH on the same variable adr is still 1, so it is cleared while the
        // initialiser names the variable.
        const LONGINT adr = v->adr;
        v->adr = 0;
        HXC::CompleteIdent(v);
        v->adr = adr;
        HXC::EndStat();
      }
      // The old values are saved rather than assumed, so that nested WITH statements on one
      // variable unwind correctly and the next guard is written with the outer type.
      Struct typ = v->guardTyp;
      const LONGINT adr = v->adr;
      v->adr = 1;
      v->guardTyp = guard->typ;
      stat(b->right, outerProc);
      v->guardTyp = typ;
      v->adr = adr;
    } else {
      stat(b->right, outerProc);
    }
    // Later branches, the ELSE part and the trap are all dropped. If the second guard is the
    // constant one, the result is an if with a plain else block.
    if (always) {
      HXC::EndBlk();
      return;
    }
    if (b->link != nullptr) {
      HXC::EndBlk0();
      W(" else ");
    }
  }
  // The last branch's block is still open here, and each path below has to close it once.
  if (n->right == nullptr && !withtrap) {
    HXC::EndBlk();
    return;
  }
  HXC::EndBlk0();
  W(" else ");
  if (withtrap) {
    W("__WITHCHK");
    HXC::EndStat();
  } else {
    HXC::BegBlk();
    stat(n->right, outerProc);
    HXC::EndBlk();
  }
}

void CaseStat(Node n, Object outerProc) {
  W("switch ");
  expr(n->left, 12);
  HXM::Write(' ');
  HXC::BegBlk();
  const INTEGER form = n->left->typ->form;
  for (Node arm = n->right->left; arm != nullptr; arm = arm->link) {
    int count = 0;
    for (Node label = arm->left; label != nullptr; label = label->link) {
      // The end is tested after the label is written, so a range of one value works and v never
      // steps past intval2. Labels go five to a line, counted over the whole arm: 3..9 gives 3 to
      // 7, then 8 and 9.
      for (LONGINT v = label->conval->intval;; ++v) {
        if (count == 0) {
          HXC::BegStat();
        }
        HXC::Case(v, form);
        if (++count == 5) {
          HXM::WriteLn();
          count = 0;
        }
        if (v == label->conval->intval2) {
          break;
        }
      }
    }
    if (count > 0) {
      HXM::WriteLn();
    }
    HXC::Indent(1);
    stat(arm->right, outerProc);
    HXC::BegStat();
    W("break");
    HXC::EndStat();
    HXC::Indent(-1);
  }
  HXC::BegStat();
  W("default: ");
  // The flag, not a null statement list, tells that there is no ELSE: an empty ELSE gets a plain
  // break and does not trap.
  if (n->right->conval->setval == 0) {
    W("__CASECHK");
  } else {
    HXC::Indent(1);
    HXM::WriteLn();
    stat(n->right->right, outerProc);
    HXC::BegStat();
    W("break");
    HXC::Indent(-1);
  }
  HXC::EndStat();
  HXC::EndBlk();
}

// Looks at the top level of the list only. A RETURN inside an IF or a loop leaves the result true,
// since the end of the procedure may still be reached.
bool ImplicitReturn(Node n) {
  for (; n != nullptr; n = n->link) {
    if (n->class_ == HXT::NodeReturn) {
      return false;
    }
  }
  return true;
}

void NewArr(Node d, Node x) {
  Struct elem = d->typ->BaseTyp;
  INTEGER nofdyn = 0;
  INTEGER nofdim = 0;
  // Open dimensions are the outer ones and fixed ones follow. For ARRAY OF ARRAY OF ARRAY 4 OF
  // CHAR, nofdyn is 2 and nofdim 3, and the lengths written are the two from x and then 4.
  for (; elem->comp == HXT::CompositionOpenArray; elem = elem->BaseTyp) {
    ++nofdyn;
    ++nofdim;
  }
  for (; elem->comp == HXT::CompositionFixedArray; elem = elem->BaseTyp) {
    ++nofdim;
  }
  design(d, -1);
  W(" = __NEWARR(");
  // Records that hold no pointers get NIL, like elements of a basic type.
  if (elem->comp == HXT::CompositionRecord && HXC::NofPtrs(elem) > 0) {
    HXC::Andent(elem);
    W("__typ");
  } else if (elem->form == HXT::FormPointer) {
    W("POINTER__typ");
  } else {
    W("NIL");
  }
  W(", ");
  HXM::WriteInt(elem->size);
  HXM::PromoteIntConstToLInt();
  W(", ");
  HXM::WriteInt(HXC::Base(elem));
  W(", ");
  HXM::WriteInt(nofdim);
  W(", ");
  HXM::WriteInt(nofdyn);
  for (Struct typ = d->typ->BaseTyp; typ != elem; typ = typ->BaseTyp) {
    W(", ");
    if (typ->comp == HXT::CompositionOpenArray) {
      // The number of lengths varies with the type, so each is given the LONGINT width explicitly.
      // x holds one node per open dimension and advances only there.
      if (IsConstant(x)) {
        expr(x, -1);
        HXM::PromoteIntConstToLInt();
      } else {
        W("(LONGINT)");
        expr(x, 10);
      }
      x = x->link;
    } else {
      HXM::WriteInt(typ->n);
      HXM::PromoteIntConstToLInt();
    }
  }
  HXM::Write(')');
}

} // namespace HXV
