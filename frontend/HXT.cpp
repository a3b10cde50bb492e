// HXT: records, scopes and look-up, and the predeclared universe and SYSTEM module.
#include "HXT.h"

#include <cstdlib>
#include <new>

namespace HXT {

// Keeps the symbol table. A scope is a head object whose right is the root of a binary name tree
// and whose left is the enclosing scope; topScope is the innermost. The universe and SYSTEM are
// built once at program start in a permanent arena, and later records go to a per-module arena.
// Init opens a module's scope on top of the universe, Insert and Find work from topScope, and
// Close resets the shared tables and then frees the module's records, so no pointer to them may be
// used afterwards.
Object topScope;
Object GlbMod[MaxFileModules];
SHORTINT nofGmod;
HXS::Name SelfName;
bool SYSimported;
void (*typSize)(Struct typ);

Struct undftyp, bytetyp, booltyp, chartyp, sinttyp, inttyp, linttyp, realtyp, lrltyp, settyp,
    stringtyp, niltyp, notyp, sysptrtyp, int8typ, int16typ, int32typ, int64typ;

// universe is a scope head, whereas syslink is the bare root of SYSTEM's name tree.
Object universe, syslink;

ImpCtxt impCtxt;
ExpCtxt expCtxt;
LONGINT nofhdfld;
bool newsf, extsf, sfpresent, symExtended, symNew;

namespace {

// A bump allocator of zeroed memory that is released all at once. Every record is trivially
// destructible, so nothing is ever destroyed one by one.
class Arena {
public:
  void *Alloc(std::size_t n) {
    // Rounds up to the strictest alignment, so the next record starts aligned too: with an
    // alignment of 16, 20 bytes become 32.
    n = (n + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
    // The rest of the current block is given up when a request does not fit. A request must fit in
    // one block's data, since a new block is the only fallback.
    if (free_ < n) {
      Block *b = static_cast<Block *>(std::calloc(1, sizeof(Block)));
      if (b == nullptr)
        throw std::bad_alloc();
      b->next = blocks_;
      blocks_ = b;
      next_ = b->data;
      free_ = sizeof(b->data);
    }
    void *p = next_;
    next_ += n;
    free_ -= n;
    return p;
  }
  void Drop() {
    while (blocks_ != nullptr) {
      Block *b = blocks_;
      // Read before the free, because the link lies inside the block.
      blocks_ = b->next;
      std::free(b);
    }
    // With free_ at 0 the next Alloc starts a new block, so the arena can be used again after a
    // Drop.
    next_ = nullptr;
    free_ = 0;
  }

private:
  struct Block {
    Block *next;
    // The alignment holds for the first record in spite of the link before it.
    alignas(std::max_align_t) unsigned char data[64 * 1024];
  };
  Block *blocks_ = nullptr;
  unsigned char *next_ = nullptr;
  std::size_t free_ = 0;
};

Arena permanent; // the universe, for the whole run
Arena perModule; // one translated module, dropped by Close
// The arena New draws from: permanent while BuildUniverse runs, perModule from then on.
Arena *arena = &permanent;

template <typename T> T *New() { return new (arena->Alloc(sizeof(T))) T{}; }

// Smaller names lie to the left, larger ones to the right. An empty tree or an absent name gives
// nullptr.
Object Search(Object node, const CHAR *name) {
  while (node != nullptr) {
    const int c = HXS::StrCmp(name, node->name.data());
    if (c == 0)
      break;
    node = c < 0 ? node->left : node->right;
  }
  return node;
}

// Walks down to a free place; ob1 ends as the parent and left as the side. A duplicate gives error
// 1 but is still added, to the right of its namesake, so callers get a usable object while Search
// keeps finding the older one. The tree is not rebalanced: names inserted in alphabetical order
// would form a list.
void InsertName(const CHAR *name, Object &obj) {
  Object ob0 = topScope->right, ob1 = nullptr;
  bool left = false;
  while (ob0 != nullptr) {
    const int c = HXS::StrCmp(name, ob0->name.data());
    ob1 = ob0;
    if (c < 0) {
      left = true;
      ob0 = ob0->left;
    } else {
      if (c == 0)
        err(1);
      left = false;
      ob0 = ob0->right;
    }
  }
  obj = NewObj();
  obj->leaf = true;
  HXS::Copy(obj->name, name);
  obj->mnolev = topScope->mnolev;
  if (ob1 == nullptr)
    topScope->right = obj;
  else if (left)
    ob1->left = obj;
  else
    ob1->right = obj;
}

// --- the universe ---------------------------------------------------------------------

void InitStruct(Struct &typ, SHORTINT form) {
  typ = NewStr(form, CompositionBasic);
  typ->ref = form;
  typ->size = HXM::ByteSize;
  typ->allocated = true;
  // These structures have no name in a scope, so strobj gets an empty object where EnterTyp sets
  // the named one.
  typ->strobj = NewObj();
  // Fixed values taken from the form, so they are the same in each run and for each module.
  typ->pbfp = typ->pvfp = typ->idfp = form;
  typ->fpdone = typ->idfpdone = true;
}

void EnterTyp(const char *name, SHORTINT form, INTEGER size, Struct &res) {
  Object obj;
  Insert(name, obj);
  Struct typ = NewStr(form, CompositionBasic);
  obj->mode = ModeType;
  obj->typ = typ;
  obj->vis = VisExported;
  typ->strobj = obj;
  typ->size = size;
  typ->ref = form;
  typ->allocated = true;
  typ->pbfp = typ->pvfp = typ->idfp = form;
  typ->fpdone = typ->idfpdone = true;
  res = typ;
}

// Reads booltyp, so BOOLEAN must have been entered before.
void EnterBoolConst(const char *name, LONGINT value) {
  Object obj;
  Insert(name, obj);
  obj->conval = NewConst();
  obj->mode = ModeConstant;
  obj->typ = booltyp;
  obj->conval->intval = value;
}

void EnterProc(const char *name, INTEGER num) {
  Object obj;
  Insert(name, obj);
  obj->mode = ModeStandardProcedure;
  obj->typ = notyp;
  obj->adr = num;
}

// The predeclared structures in the import context's slots equal to their form numbers.
void SetPredeclaredSlots() {
  const Struct predeclared[] = {undftyp, bytetyp, booltyp, chartyp,   sinttyp, inttyp, linttyp,
                                realtyp, lrltyp,  settyp,  stringtyp, niltyp,  notyp,  sysptrtyp};
  for (const Struct t : predeclared)
    impCtxt.ref[t->form] = t;
  // In a classic build these four structures are not created and their variables stay null, which
  // is why they are kept out of the loop above, where t->form is read.
  if (!version::classic) {
    impCtxt.ref[FormInt8] = int8typ;
    impCtxt.ref[FormInt16] = int16typ;
    impCtxt.ref[FormInt32] = int32typ;
    impCtxt.ref[FormInt64] = int64typ;
  }
}

bool BuildUniverse() {
  topScope = nullptr;
  OpenScope(0, nullptr);
  HXM::errpos = 0;
  // Must come first, as NewStr gives later structures undftyp as their base. notyp has to exist
  // before the first EnterProc.
  InitStruct(undftyp, FormUndefined);
  InitStruct(notyp, FormVoid);
  InitStruct(stringtyp, FormString);
  InitStruct(niltyp, FormNil);
  // NewStr copied undftyp while it was still null, so its base is set by hand.
  undftyp->BaseTyp = undftyp;

  EnterTyp("BYTE", FormByte, HXM::ByteSize, bytetyp);
  if (!version::classic) {
    EnterTyp("INT8", FormInt8, HXM::Int8Size, int8typ);
    EnterTyp("INT16", FormInt16, HXM::Int16Size, int16typ);
    EnterTyp("INT32", FormInt32, HXM::Int32Size, int32typ);
    EnterTyp("INT64", FormInt64, HXM::Int64Size, int64typ);
  }
  EnterTyp("PTR", FormPointer, HXM::PointerSize, sysptrtyp);
  EnterProc("ADR", StdSysAdr);
  EnterProc("CC", StdSysCc);
  EnterProc("LSH", StdSysLsh);
  EnterProc("ROT", StdSysRot);
  EnterProc("GET", StdSysGet);
  EnterProc("PUT", StdSysPut);
  EnterProc("GETREG", StdSysGetReg);
  EnterProc("PUTREG", StdSysPutReg);
  EnterProc("BIT", StdSysBit);
  EnterProc("VAL", StdSysVal);
  EnterProc("NEW", StdSysNew);
  EnterProc("MOVE", StdSysMove);
  // Takes SYSTEM's finished tree off the head, which is then reused empty for the universe. NEW
  // can thus be entered in both without a duplicate error.
  syslink = topScope->right;
  universe = topScope;
  topScope->right = nullptr;

  EnterTyp("CHAR", FormChar, HXM::CharSize, chartyp);
  EnterTyp("SET", FormSet, HXM::SetSize, settyp);
  EnterTyp("REAL", FormReal, HXM::RealSize, realtyp);
  EnterTyp("INTEGER", FormInteger, HXM::IntSize, inttyp);
  EnterTyp("LONGINT", FormLongInt, HXM::LIntSize, linttyp);
  EnterTyp("LONGREAL", FormLongReal, HXM::LRealSize, lrltyp);
  EnterTyp("SHORTINT", FormShortInt, HXM::SIntSize, sinttyp);
  EnterTyp("BOOLEAN", FormBoolean, HXM::BoolSize, booltyp);
  EnterBoolConst("FALSE", 0);
  EnterBoolConst("TRUE", 1);
  EnterProc("HALT", StdHalt);
  EnterProc("NEW", StdNew);
  EnterProc("ABS", StdAbs);
  EnterProc("CAP", StdCap);
  EnterProc("ORD", StdOrd);
  EnterProc("ENTIER", StdEntier);
  EnterProc("ODD", StdOdd);
  EnterProc("MIN", StdMin);
  EnterProc("MAX", StdMax);
  EnterProc("CHR", StdChr);
  EnterProc("SHORT", StdShort);
  EnterProc("LONG", StdLong);
  EnterProc("SIZE", StdSize);
  EnterProc("INC", StdInc);
  EnterProc("DEC", StdDec);
  EnterProc("INCL", StdIncl);
  EnterProc("EXCL", StdExcl);
  EnterProc("LEN", StdLen);
  EnterProc("COPY", StdCopy);
  EnterProc("ASH", StdAsh);
  EnterProc("ASSERT", StdAssert);

  SetPredeclaredSlots();
  // Records made from here on belong to a module; those made before survive each Close.
  arena = &perModule;
  return true;
}

// Built at program start, before the target description is known: all sizes are 0 then.
const bool universeBuilt = BuildUniverse();

} // namespace

// --- allocation -------------------------------------------------------------------------

Const NewConst() { return New<ConstDesc>(); }

Object NewObj() { return New<ObjDesc>(); }

Struct NewStr(SHORTINT form, SHORTINT comp) {
  Struct typ = New<StrDesc>();
  typ->form = form;
  typ->comp = comp;
  typ->ref = ReferenceUnassigned;
  if (form != FormUndefined)
    typ->txtpos = HXM::errpos;
  // Negative, so it cannot be mistaken for a real size such as the 0 of an empty record.
  typ->size = -1;
  typ->BaseTyp = undftyp;
  return typ;
}

Node NewNode(SHORTINT class_) {
  Node node = New<NodeDesc>();
  node->class_ = class_;
  return node;
}

ConstExt NewExt() { return New<HXS::String>(); }

// --- scopes -------------------------------------------------------------------------------

void SetPredeclaredSizes() {
  // Sizes are changed in place, so the pointers held by objects and import slots stay valid. This
  // has to run once the target description is known.
  HXT::bytetyp->size = HXM::ByteSize;
  if (!version::classic) {
    HXT::int8typ->size = 1;
    HXT::int16typ->size = 2;
    HXT::int32typ->size = 4;
    HXT::int64typ->size = 8;
  }
  HXT::sysptrtyp->size = HXM::PointerSize;
  HXT::chartyp->size = HXM::CharSize;
  HXT::settyp->size = HXM::SetSize;
  HXT::realtyp->size = HXM::RealSize;
  HXT::inttyp->size = HXM::IntSize;
  HXT::linttyp->size = HXM::LIntSize;
  HXT::lrltyp->size = HXM::LRealSize;
  HXT::sinttyp->size = HXM::SIntSize;
  HXT::booltyp->size = HXM::BoolSize;
}

void OpenScope(SHORTINT level, Object owner) {
  Object head = NewObj();
  head->mode = ModeScopeHead;
  head->mnolev = level;
  head->link = owner;
  // The owner keeps its scope through this pointer even after CloseScope has taken the head off
  // the stack.
  if (owner != nullptr)
    owner->scope = head;
  head->left = topScope;
  topScope = head;
}

// Only unlinks the scope; its objects stay in memory until Close.
void CloseScope() { topScope = topScope->left; }

void Init(const HXS::Name &name, SET opt) {
  // Starts from the universe whatever scopes were open before.
  topScope = universe;
  OpenScope(0, nullptr);
  SYSimported = false;
  SelfName = name;
  topScope->name = name;
  // Slot 0 is the module being translated, so the count starts at 1.
  GlbMod[0] = topScope;
  nofGmod = 1;
  newsf = HXM::In(opt, HXM::OptNewSymbolFile);
  // Permission for a new symbol file includes permission to extend it.
  extsf = newsf || HXM::In(opt, HXM::OptExtendSymbolFile);
  sfpresent = true;
}

void Close() {
  CloseScope();
  for (Object &m : GlbMod)
    m = nullptr;
  // Every later import must find the predeclared structures in their slots, and nothing of
  // this module may stay reachable once its records are dropped.
  for (int i = FirstStructureReference; i < 255; ++i) {
    impCtxt.ref[i] = nullptr;
    impCtxt.old[i] = nullptr;
  }
  // Puts back the predeclared structures whose slots the loop has just cleared.
  SetPredeclaredSlots();
  // Scopes may still be open here, for instance after an error, and their heads are about to be
  // freed.
  topScope = universe;
  perModule.Drop();
}

// --- look-up ------------------------------------------------------------------------------

void Insert(const HXS::Name &name, Object &obj) { InsertName(name.data(), obj); }

void Insert(const char *name, Object &obj) {
  InsertName(reinterpret_cast<const CHAR *>(name), obj);
}

// Looks up the identifier scanned last, so it must be called before the scanner overwrites
// HXS::name. Going from the innermost scope outwards, a local declaration hides an outer one, and
// predeclared names are found last.
void Find(Object &res) {
  for (Object head = topScope; head != nullptr; head = head->left) {
    res = Search(head->right, HXS::name.data());
    if (res != nullptr)
      return;
  }
  res = nullptr;
}

void FindImport(Object mod, Object &res) {
  res = Search(mod->scope, HXS::name.data());
  if (res == nullptr)
    return;
  // A type can be in the tree without being exported; it is then treated as absent and not marked
  // as used.
  if (res->mode == ModeType && res->vis == VisNotExported)
    res = nullptr;
  else
    res->used = true;
}

// A record's own fields are searched before those of its base types, so the nearest match wins.
void FindField(const HXS::Name &name, Struct typ, Object &res) {
  // The undefined structure is its own base and has no fields.
  for (; typ != nullptr && typ != undftyp; typ = typ->BaseTyp) {
    res = Search(typ->link, name.data());
    if (res != nullptr)
      return;
  }
  res = nullptr;
}

void err(INTEGER n) { HXM::err(n); }

} // namespace HXT
