// HXV: which procedures of a module may have the collector run while they are active, and which
// of their variables the optimised C could hold only as addresses derived from them at offsets
// known at run time: those are kept (__KEEP) at the procedure's ends.
#include "HXV.h"

#include <map>
#include <vector>

namespace HXV {

namespace {

using Vars = std::set<Object>;

struct Facts {
  Node body;     // the procedure's statements
  bool collects; // it allocates, or calls what may
  Vars bases;    // its variables indexed at run-time offsets or passed on
  Vars kept;     // of those, the ones still to be used when the collector may run
};

std::map<Object, Facts> facts; // of each procedure of the module

bool IsConstant(Node n) { return n->class_ == HXT::NodeConstant; }

bool IsGuard(Node n) {
  return n->class_ == HXT::NodeTypeGuard || n->class_ == HXT::NodeEqualityGuard;
}

bool IsSelector(Node n) {
  return n->class_ == HXT::NodeField || n->class_ == HXT::NodeIndex || IsGuard(n);
}

Object Variable(Node n) {
  const bool var = n->class_ == HXT::NodeVariable || n->class_ == HXT::NodeReferenceParam;
  return var ? n->obj : nullptr;
}

// The variable that holds the address of the storage that designator n selects within: the
// variable itself, or the pointer in a variable (guarded or not) that one dereference below the
// selectors reads. A pointer read from a field or through a VAR parameter lies in memory, which
// the C compiler reads again after every call.
Object Base(Node n) {
  while (IsSelector(n)) {
    n = n->left;
  }
  if (n->class_ == HXT::NodeDeref) {
    for (n = n->left; IsGuard(n);) {
      n = n->left;
    }
    return n->class_ == HXT::NodeVariable ? n->obj : nullptr;
  }
  return Variable(n);
}

bool IsComposite(Struct typ) {
  return typ->comp == HXT::CompositionFixedArray || typ->comp == HXT::CompositionOpenArray ||
         typ->comp == HXT::CompositionRecord;
}

// The procedure of this module that call n calls directly, or null.
Facts *Callee(Node n) {
  Node p = n->left;
  if (p->class_ != HXT::NodeProcedure) {
    return nullptr;
  }
  const auto f = facts.find(p->obj);
  return f == facts.end() ? nullptr : &f->second;
}

bool Allocates(Node n) {
  return n->class_ == HXT::NodeAssignment &&
         (n->subcl == HXT::StdNew || n->subcl == HXT::StdSysNew);
}

bool MayCollect(Node n);

// Whether node n itself, or the expressions below it, allocate or call a procedure that may
// collect: one of another module, a code procedure, a procedure variable, a method, or one of
// this module found collecting.
bool Collecting(Node n) {
  if (n == nullptr) {
    return false;
  }
  if (Allocates(n)) {
    return true;
  }
  if (n->class_ == HXT::NodeCall) {
    const Facts *callee = Callee(n);
    if (callee == nullptr || callee->collects) {
      return true;
    }
  }
  return MayCollect(n->left) || MayCollect(n->right);
}

// The same of the statements or expressions from n on.
bool MayCollect(Node n) {
  for (; n != nullptr; n = n->link) {
    if (Collecting(n)) {
      return true;
    }
  }
  return false;
}

// Notes in bases the base of each element with a variable index, and what a call passes where
// the callee, if inlined, may index it: a variable, or the base of an array or record passed by
// address. A callee of this module takes part only through the parameters it notes itself.
void NoteBases(Node n, Vars &bases) {
  auto note = [&bases](Object var) {
    if (var != nullptr) {
      bases.insert(var);
    }
  };
  for (; n != nullptr; n = n->link) {
    if (n->class_ == HXT::NodeIndex && !IsConstant(n->right)) {
      note(Base(n->left));
    } else if (n->class_ == HXT::NodeCall) {
      const Facts *callee = Callee(n);
      Object formal = callee != nullptr ? n->left->obj->link : nullptr;
      for (Node a = n->right; a != nullptr; a = a->link) {
        if (callee == nullptr || (formal != nullptr && callee->bases.count(formal) > 0)) {
          note(IsComposite(a->typ) ? Base(a) : Variable(a));
        }
        if (formal != nullptr) {
          formal = formal->link;
        }
      }
      if (callee == nullptr) {
        note(Base(n->left));
      }
    }
    NoteBases(n->left, bases);
    NoteBases(n->right, bases);
  }
}

void NoteBodies(Node n) {
  for (; n != nullptr; n = n->link) {
    if (n->class_ == HXT::NodeBody) {
      if (n->obj != nullptr) {
        facts[n->obj] = Facts{n->right, false, {}, {}};
      }
      NoteBodies(n->left);
    }
  }
}

// Liveness of some variables of one procedure over its statements, backwards from its ends:
// which are live where the collector may run. The live set at the head of each loop grows over
// whole passes until no pass adds to it.
class Liveness {
public:
  Liveness(Node body, const Vars &tracked) : tracked(tracked) {
    do {
      changed = false;
      Statements(body, Vars(), Vars());
    } while (changed);
  }

  Vars atCollection; // the variables used after some point where the collector may run

private:
  const Vars &tracked;
  std::map<Node, Vars> head; // live at the head of each loop, so far
  bool changed = false;

  void Uses(Node n, Vars &live) const {
    for (; n != nullptr; n = n->link) {
      Object var = Variable(n);
      if (var != nullptr && tracked.count(var) > 0) {
        live.insert(var);
      }
      Uses(n->left, live);
      Uses(n->right, live);
    }
  }

  static Vars Union(Vars a, const Vars &b) {
    a.insert(b.begin(), b.end());
    return a;
  }

  // The variable that statement s assigns as a whole, or null.
  static Object Defined(Node s) {
    const bool whole = s->class_ == HXT::NodeAssignment &&
                       (s->subcl == HXT::AssignPlain || s->subcl == HXT::StdNew) &&
                       s->left->class_ == HXT::NodeVariable;
    return whole ? s->left->obj : nullptr;
  }

  // Where the expressions of s may collect, what is live before s is live then.
  void Note(bool collecting, const Vars &in) {
    if (collecting) {
      atCollection.insert(in.begin(), in.end());
    }
  }

  Vars Statements(Node s, const Vars &out, const Vars &exitOut) {
    std::vector<Node> list;
    for (; s != nullptr; s = s->link) {
      list.push_back(s);
    }
    Vars live = out;
    for (auto i = list.rbegin(); i != list.rend(); ++i) {
      live = Statement(*i, live, exitOut);
    }
    return live;
  }

  // A loop's head: in the estimate, the body's live set is computed against it and added.
  Vars Head(Node s, const Vars &found) {
    Vars &h = head[s];
    const size_t known = h.size();
    h.insert(found.begin(), found.end());
    changed = changed || h.size() != known;
    return h;
  }

  Vars Statement(Node s, const Vars &out, const Vars &exitOut) {
    Vars in;
    switch (s->class_) {
    case HXT::NodeTrap:
      return in;
    case HXT::NodeExit:
      return exitOut;
    case HXT::NodeReturn:
      Uses(s->left, in);
      Note(Collecting(s->left), in);
      return in;
    case HXT::NodeIf:
    case HXT::NodeWith:
      if (s->class_ == HXT::NodeIf && s->subcl == HXT::IfAssert) {
        break;
      }
      for (Node b = s->left; b != nullptr; b = b->link) {
        in = Union(in, Statements(b->right, out, exitOut));
        Uses(b->left, in);
      }
      if (s->right != nullptr) {
        in = Union(in, Statements(s->right, out, exitOut));
      } else if (s->class_ == HXT::NodeIf) {
        in = Union(in, out);
      }
      for (Node b = s->left; b != nullptr; b = b->link) {
        Note(Collecting(b->left), in);
      }
      return in;
    case HXT::NodeCase:
      for (Node arm = s->right->left; arm != nullptr; arm = arm->link) {
        in = Union(in, Statements(arm->right, out, exitOut));
      }
      if (s->right->conval->setval != 0) {
        in = Union(in, Statements(s->right->right, out, exitOut));
      }
      Uses(s->left, in);
      Note(Collecting(s->left), in);
      return in;
    case HXT::NodeWhile:
      in = Union(out, Statements(s->right, head[s], exitOut));
      Uses(s->left, in);
      in = Head(s, in);
      Note(Collecting(s->left), in);
      return in;
    case HXT::NodeRepeat: {
      Vars next = Union(out, head[s]);
      Uses(s->right, next);
      Note(Collecting(s->right), next);
      return Head(s, Statements(s->left, next, exitOut));
    }
    case HXT::NodeLoop:
      return Head(s, Statements(s->left, head[s], out));
    default:
      break;
    }
    in = out;
    if (Object var = Defined(s)) {
      in.erase(var);
    } else {
      Uses(s->left, in);
    }
    Uses(s->right, in);
    Note(Collecting(s), in);
    return in;
  }
};

} // namespace

// Both facts grow from nothing until no procedure adds to them, so that procedures calling
// each other settle on the least.
void FindKept(Node prog) {
  facts.clear();
  NoteBodies(prog);
  for (bool changed = true; changed;) {
    changed = false;
    for (auto &entry : facts) {
      Facts &f = entry.second;
      if (!f.collects && MayCollect(f.body)) {
        f.collects = true;
        changed = true;
      }
      const size_t known = f.bases.size();
      NoteBases(f.body, f.bases);
      changed = changed || f.bases.size() != known;
    }
  }
  for (auto &entry : facts) {
    Facts &f = entry.second;
    if (!f.collects) {
      continue;
    }
    Vars local; // named by no nested procedure, so that every use is in the body
    for (Object var : f.bases) {
      (var->leaf ? local : f.kept).insert(var);
    }
    if (!local.empty()) {
      const Liveness live(f.body, local);
      f.kept.insert(live.atCollection.begin(), live.atCollection.end());
    }
  }
}

bool Collects(Object proc) { return facts.at(proc).collects; }

const std::set<Object> &Kept(Object proc) { return facts.at(proc).kept; }

} // namespace HXV
