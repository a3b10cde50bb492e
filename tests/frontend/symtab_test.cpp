// The symbol table: insertion and look-up, the universe and SYSTEM, and fingerprints.
#include "HXT.h"
#include "front_harness.h"

namespace {

using namespace harness;
using HXT::Object;
using HXT::Struct;

// Fixture that opens a module T before each test and abandons it afterwards, so that HXT::topScope
// is the scope of T and the universe lies outside it.
class SymbolTable : public Modules {
protected:
  void SetUp() override { Begin("T"); }
  void TearDown() override { Abandon(); }

  // Enters a name into the current scope. For a name already there, Insert reports error 1 and
  // still returns a new object.
  Object Ins(const char *name) {
    Object obj;
    HXT::Insert(name, obj);
    return obj;
  }
};

TEST_F(SymbolTable, InsertionOrderShapesTheTree) {
  Object b = Ins("b"), a = Ins("a"), c = Ins("c");
  // The scope object is the head and its right link is the root. Smaller names go left and greater
  // ones right, without balancing, so b is the root because it came first.
  EXPECT_EQ(HXT::topScope->right, b);
  EXPECT_EQ(b->left, a);
  EXPECT_EQ(b->right, c);
  EXPECT_EQ(Lookup("a"), a);
  EXPECT_EQ(Lookup("b"), b);
  EXPECT_EQ(Lookup("c"), c);
  EXPECT_EQ(Lookup("d"), nullptr);
  EXPECT_TRUE(b->leaf);
  EXPECT_EQ(b->mnolev, 0);
  EXPECT_STREQ(reinterpret_cast<const char *>(b->name.data()), "b");
}

TEST_F(SymbolTable, DuplicatesAreEnteredToTheRight) {
  Object m = Ins("m"), f = Ins("f"), a = Ins("a");
  Object f2;
  {
    // The capture lives in a block of its own, so it ends before the insertions that follow.
    Stdout out;
    HXM::errpos = 40;
    f2 = Ins("f");
    EXPECT_EQ(Diags(out.Text()), (std::vector<Diag>{{1, 40, ""}}));
  }
  // g is smaller than m and greater than f. It goes left at m, right at the first f and right
  // again at the second, so it ends up under f2.
  Object n = Ins("n"), g = Ins("g");
  EXPECT_EQ(m->left, f);
  EXPECT_EQ(f->left, a); // the older namesake keeps its left subtree
  EXPECT_EQ(f->right, f2);
  EXPECT_EQ(f2->right, g);
  EXPECT_EQ(m->right, n);
  EXPECT_EQ(Lookup("f"), f);
}

TEST_F(SymbolTable, NamesCompareAsUnsignedCharacters) {
  // E9H is 233 and sorts after b (98). As a signed character it would be -23 and go to the left.
  Object b = Ins("b"), high = Ins("\xE9"), upper = Ins("B");
  EXPECT_EQ(b->right, high);
  EXPECT_EQ(b->left, upper);
}

TEST_F(SymbolTable, InnerScopesHideOuterNames) {
  Object outer = Ins("x");
  Object proc = Declare("P", HXT::ModeLocalProcedure, HXT::notyp);
  // Opening the scope links both ways: the procedure gets the scope, and the scope's link leads
  // back to the procedure. Names entered from here on have level 1.
  HXT::OpenScope(1, proc);
  EXPECT_EQ(proc->scope, HXT::topScope);
  EXPECT_EQ(HXT::topScope->link, proc);
  Object inner = Ins("x");
  EXPECT_EQ(inner->mnolev, 1);
  EXPECT_EQ(Lookup("x"), inner);
  EXPECT_EQ(Lookup("P"), proc);
  HXT::CloseScope();
  EXPECT_EQ(Lookup("x"), outer);
  // Predeclared names are found last, and a declaration hides them.
  EXPECT_EQ(Lookup("INTEGER")->typ, HXT::inttyp);
  Object own = Ins("INTEGER");
  EXPECT_EQ(Lookup("INTEGER"), own);
}

TEST_F(SymbolTable, FindImportHidesTypesThatAreOnlyMentioned) {
  Object alias = HXT::NewObj();
  alias->mode = HXT::ModeModule;
  Object shown = InsertInto(alias->scope, 0, "Shown");
  Object mentioned = InsertInto(alias->scope, 0, "Mentioned");
  Object var = InsertInto(alias->scope, 0, "v");
  shown->mode = mentioned->mode = HXT::ModeType;
  // v is not marked as exported either and is still found below: the look-up holds back types, not
  // variables. A hidden type is also not marked as used.
  shown->vis = HXT::VisExported;
  var->mode = HXT::ModeVariable;
  EXPECT_EQ(Lookup("Shown", alias), shown);
  EXPECT_EQ(Lookup("Mentioned", alias), nullptr);
  EXPECT_EQ(Lookup("v", alias), var);
  EXPECT_TRUE(shown->used);
  EXPECT_TRUE(var->used);
  EXPECT_FALSE(mentioned->used);
}

TEST_F(SymbolTable, FindFieldSearchesTheBaseRecords) {
  Struct base = Record();
  Object f = Field(base, "f", HXT::inttyp);
  Struct ext = Record(base);
  Object g = Field(ext, "g", HXT::inttyp);
  Object res;
  HXT::FindField(N("f"), ext, res);
  EXPECT_EQ(res, f);
  HXT::FindField(N("g"), ext, res);
  EXPECT_EQ(res, g);
  // The search goes from a record to its base and not the other way, so a field of the extension
  // is not found in the base.
  HXT::FindField(N("g"), base, res);
  EXPECT_EQ(res, nullptr);
  // A record made as a placeholder has the undefined structure as its base.
  Struct dummy = HXT::NewStr(HXT::FormStructured, HXT::CompositionRecord);
  // The undefined structure is its own base, so the search has to stop there instead of following
  // BaseTyp until nil.
  HXT::FindField(N("f"), dummy, res);
  EXPECT_EQ(res, nullptr);
}

TEST_F(SymbolTable, NewStructures) {
  HXM::errpos = 77;
  Struct undefined = HXT::NewStr(HXT::FormUndefined, HXT::CompositionBasic);
  Struct rec = HXT::NewStr(HXT::FormStructured, HXT::CompositionRecord);
  // The undefined structure gets position 0, while a record takes the current errpos. The size -1
  // and the unassigned reference below mark values that are not set yet.
  EXPECT_EQ(undefined->txtpos, 0);
  EXPECT_EQ(rec->txtpos, 77);
  EXPECT_EQ(rec->ref, HXT::ReferenceUnassigned);
  EXPECT_EQ(rec->size, -1);
  EXPECT_EQ(rec->BaseTyp, HXT::undftyp);
}

TEST_F(SymbolTable, InitAndCloseOfAModule) {
  EXPECT_EQ(HXT::GlbMod[0], HXT::topScope);
  // The left link of a scope leads to the enclosing one, here from the module to the universe.
  EXPECT_EQ(HXT::topScope->left, HXT::universe);
  EXPECT_STREQ(reinterpret_cast<const char *>(HXT::SelfName.data()), "T");
  EXPECT_EQ(HXT::nofGmod, 1);
  EXPECT_FALSE(HXT::newsf);
  EXPECT_FALSE(HXT::extsf);
  HXT::Close();
  EXPECT_EQ(HXT::topScope, HXT::universe);
  for (Object m : HXT::GlbMod)
    EXPECT_EQ(m, nullptr);
  const HXM::SET s = 1u << HXM::OptNewSymbolFile, e = 1u << HXM::OptExtendSymbolFile;
  HXT::Init(N("T"), s);
  EXPECT_TRUE(HXT::newsf);
  // The option for a new file includes the permission to extend, while the extension option below
  // sets extsf alone.
  EXPECT_TRUE(HXT::extsf);
  HXT::Close();
  // This module is left open, since TearDown still abandons one.
  HXT::Init(N("T"), e);
  EXPECT_FALSE(HXT::newsf);
  EXPECT_TRUE(HXT::extsf);
}

// --- the universe and SYSTEM ---------------------------------------------------------------

TEST_F(SymbolTable, UniverseAndSystemTrees) {
  // The root shows which name was entered first, as the trees are not balanced. The universe has a
  // head object with the root at its right, while syslink is the root itself.
  EXPECT_STREQ(reinterpret_cast<const char *>(HXT::universe->right->name.data()), "CHAR");
  EXPECT_STREQ(reinterpret_cast<const char *>(HXT::syslink->name.data()), "BYTE");
  EXPECT_EQ(Lookup("NEW")->adr, HXT::StdNew);
  EXPECT_EQ(Lookup("ASSERT")->adr, HXT::StdAssert);
  EXPECT_EQ(Lookup("ASSERT")->typ, HXT::notyp);
  EXPECT_EQ(Lookup("TRUE")->conval->intval, 1);
  EXPECT_EQ(Lookup("FALSE")->typ, HXT::booltyp);
  EXPECT_EQ(Lookup("BYTE"), nullptr); // only through SYSTEM
  EXPECT_EQ(Lookup("PTR"), nullptr);
  ASSERT_TRUE(Import("S", "SYSTEM").empty());
  // Two aliases for SYSTEM must share the one tree and not copy it.
  ASSERT_TRUE(Import("SYS", "SYSTEM").empty());
  Object s = Lookup("S"), sys = Lookup("SYS");
  EXPECT_TRUE(HXT::SYSimported);
  EXPECT_EQ(s->mode, HXT::ModeModule);
  EXPECT_EQ(s->scope, HXT::syslink);
  EXPECT_EQ(sys->scope, HXT::syslink);
  // NEW exists in both trees with different numbers, so the qualified look-up must not return the
  // universe's procedure. CHAR below shows that a name missing in SYSTEM is not sought in the
  // universe.
  EXPECT_EQ(Lookup("NEW", s)->adr, HXT::StdSysNew);
  EXPECT_EQ(Lookup("MOVE", s)->adr, HXT::StdSysMove);
  EXPECT_EQ(Lookup("PTR", s)->typ, HXT::sysptrtyp);
  if (!version::classic) {
    EXPECT_EQ(Lookup("INT64", s)->typ, HXT::int64typ);
  }
  EXPECT_EQ(Lookup("CHAR", s), nullptr);
}

TEST_F(SymbolTable, PredeclaredStructures) {
  const Struct nameless[] = {HXT::undftyp, HXT::notyp, HXT::stringtyp, HXT::niltyp};
  for (Struct t : nameless) {
    EXPECT_EQ(t->size, 0);
    EXPECT_EQ(t->strobj->name[0], 0);
  }
  EXPECT_EQ(HXT::undftyp->BaseTyp, HXT::undftyp);
  EXPECT_EQ(HXT::notyp->BaseTyp, HXT::undftyp);
  std::vector<Struct> all = {HXT::undftyp, HXT::bytetyp,  HXT::booltyp,   HXT::chartyp,
                             HXT::sinttyp, HXT::inttyp,   HXT::linttyp,   HXT::realtyp,
                             HXT::lrltyp,  HXT::settyp,   HXT::stringtyp, HXT::niltyp,
                             HXT::notyp,   HXT::sysptrtyp};
  if (!version::classic)
    all.insert(all.end(), {HXT::int8typ, HXT::int16typ, HXT::int32typ, HXT::int64typ});
  for (Struct t : all) {
    // Reference number and fingerprints equal the form, so they are the same in each module and
    // symbol files can refer to these types by number.
    EXPECT_EQ(t->ref, t->form);
    EXPECT_EQ(t->idfp, t->form);
    EXPECT_EQ(t->pbfp, t->form);
    EXPECT_EQ(t->pvfp, t->form);
    EXPECT_TRUE(t->allocated);
    EXPECT_EQ(t->txtpos, 0);
    EXPECT_EQ(HXT::impCtxt.ref[t->form], t);
  }
  // Slots without a predeclared structure stay nil. The malformed file X3 in symfile_test.cpp
  // refers to such a slot and is refused.
  EXPECT_EQ(HXT::impCtxt.ref[14], nullptr);
  EXPECT_EQ(HXT::impCtxt.ref[15], nullptr);
  EXPECT_EQ(HXT::impCtxt.ref[20], nullptr);
  EXPECT_EQ(HXT::inttyp->size, HXM::IntSize);
  EXPECT_EQ(HXT::inttyp->strobj->vis, HXT::VisExported);
}

// --- fingerprints ---------------------------------------------------------------------------

TEST_F(SymbolTable, FingerprintOfAName) {
  HXT::LONGINT fp = 0;
  HXT::FPrintName(fp, N("abc").data());
  // Combining each character by exclusive or and then rotating left by one gives this value: 97
  // becomes 194, with 98 it is 160 and becomes 320, with 99 it is 291 and becomes 582. The
  // terminating zero counts too and doubles it to 1164.
  EXPECT_EQ(fp, 1164);
}

TEST_F(SymbolTable, PublicAndPrivateFingerprintsOfRecords) {
  // Versions of one record type A of 8 bytes: x exported, h hidden, and perhaps y exported.
  auto version = [](Struct hidden, bool withY) {
    Struct r = Record();
    Field(r, "x", HXT::inttyp);
    Field(r, "h", hidden, HXT::VisNotExported);
    if (withY)
      Field(r, "y", HXT::sinttyp);
    // A fixed size keeps the versions comparable, since the size counts in the private
    // fingerprint.
    r->size = 8;
    // The type object is made by hand and not inserted, so several types named A can exist without
    // a duplicate error. It must be attached before FPrintStr, because the name goes into idfp.
    Object obj = HXT::NewObj();
    HXS::Copy(obj->name, "A");
    obj->mode = HXT::ModeType;
    obj->typ = r;
    r->strobj = obj;
    HXT::FPrintStr(r);
    return r;
  };
  Struct plain = version(HXT::inttyp, false), other = version(HXT::settyp, false);
  Struct pointer = version(Pointer(Record()), false), extended = version(HXT::inttyp, true);
  EXPECT_EQ(plain->pbfp, other->pbfp);
  EXPECT_EQ(plain->pvfp, other->pvfp); // hidden fields count by their pointers and the size
  // A hidden pointer changes the private fingerprint alone. An added exported field changes the
  // public one, and idfp stays the same through both.
  EXPECT_EQ(plain->pbfp, pointer->pbfp);
  EXPECT_NE(plain->pvfp, pointer->pvfp);
  EXPECT_NE(plain->pbfp, extended->pbfp);
  EXPECT_EQ(plain->idfp, extended->idfp);
}

TEST_F(SymbolTable, AnonymousRecordsAndNamedPointers) {
  Struct anon = Record();
  Field(anon, "x", HXT::inttyp);
  HXT::FPrintStr(anon);
  EXPECT_EQ(anon->pbfp, anon->pvfp);
  Struct r = Record();
  Field(r, "x", HXT::inttyp);
  TypeName("R", r);
  Struct p = Pointer(r);
  TypeName("P", p);
  HXT::FPrintStr(p);
  // A named pointer adds nothing to idfp. With a sysflag, as for Q below, the flag is folded into
  // idfp to give pbfp.
  EXPECT_EQ(p->pbfp, p->idfp);
  EXPECT_EQ(p->pvfp, p->idfp);
  Struct flagged = Pointer(r);
  flagged->sysflag = 1;
  TypeName("Q", flagged);
  HXT::FPrintStr(flagged);
  HXT::LONGINT expected = flagged->idfp;
  HXM::FPrint(expected, 1);
  EXPECT_EQ(flagged->pbfp, expected);
}

TEST_F(SymbolTable, SignaturesIgnoreParameterNames) {
  auto sign = [](const char *name, HXT::SHORTINT mode) {
    // Param appends to the list through this variable, which starts as an empty list.
    Object par = nullptr;
    Param(par, name, mode, HXT::inttyp);
    HXT::LONGINT fp = 0;
    HXT::FPrintSign(fp, HXT::notyp, par);
    return fp;
  };
  EXPECT_EQ(sign("x", HXT::ModeVariable), sign("y", HXT::ModeVariable));
  EXPECT_NE(sign("x", HXT::ModeVariable), sign("x", HXT::ModeReferenceParam));
}

TEST_F(SymbolTable, ObjectFingerprints) {
  auto fp = [](Object obj) {
    HXT::FPrintObj(obj);
    return obj->fprint;
  };
  Object c5 = Constant("c5", HXT::sinttyp, 5), d5 = Constant("d5", HXT::sinttyp, 5);
  Object c6 = Constant("c6", HXT::sinttyp, 6), i5 = Constant("i5", HXT::inttyp, 5);
  EXPECT_EQ(fp(c5), fp(d5)); // names are not folded
  EXPECT_NE(fp(c5), fp(c6));
  EXPECT_NE(fp(c5), fp(i5));
  Object v = Declare("v", HXT::ModeVariable, HXT::inttyp);
  Object w = Declare("w", HXT::ModeVariable, HXT::inttyp, HXT::VisReadOnly);
  EXPECT_NE(fp(v), fp(w));
  // A BYTE constant has a form for which no value can be folded, so the fingerprint reports 127 at
  // errpos.
  Object bad = Constant("bad", HXT::bytetyp, 0);
  Stdout out;
  HXM::errpos = 60;
  fp(bad);
  EXPECT_EQ(Diags(out.Text()), (std::vector<Diag>{{127, 60, ""}}));
}

TEST_F(SymbolTable, TooManyHiddenPointers) {
  Struct r = Record();
  Field(r, "x", HXT::inttyp);
  // 3000 elements exceed HiddenPointerLimit. The error is reported at the record's own txtpos, 30,
  // and the count stops one above the limit, which is enough to tell that it was passed.
  Field(r, "ptrs", Array(3000, Pointer(Record())), HXT::VisNotExported);
  r->txtpos = 30;
  TypeName("R", r);
  Stdout out;
  HXT::FPrintStr(r);
  EXPECT_EQ(Diags(out.Text()), (std::vector<Diag>{{225, 30, ""}}));
  EXPECT_EQ(HXT::nofhdfld, HXT::HiddenPointerLimit + 1); // the walk stops after the limit
}

TEST_F(SymbolTable, QualifiedNamesInMessagesAreCut) {
  const std::string m(HXS::NameLen - 1, 'M'), x(HXS::NameLen - 1, 'x');
  // Sets up an imported module by hand: index 1 in GlbMod, with nofGmod counting it, matches the
  // level -1 of obj, so the message takes its qualifier from there.
  HXT::nofGmod = 2;
  HXT::GlbMod[1] = HXT::NewObj();
  HXS::Copy(HXT::GlbMod[1]->name, m.c_str());
  Object obj = HXT::NewObj();
  HXS::Copy(obj->name, x.c_str());
  obj->mnolev = -1;
  Stdout out;
  HXT::FPrintErr(obj, HXT::SymErrInconsistent);
  // Module name, point and object name together are 2 * NameLen - 1 characters long. The message
  // keeps the first 63 of them.
  EXPECT_EQ(HXM::objname, (m + "." + x).substr(0, 63));
}

} // namespace
