// Symbol files: the bytes written, the interface read back, the decisions between new,
// extended, unchanged and refused files, and the consistency checks across imports.
#include "HXT.h"
#include "front_harness.h"

#include <cstring>
#include <fstream>
#include <functional>

namespace {

using namespace harness;
using HXT::Object;
using HXT::Struct;

// Option masks for Begin and Module. In these tests optS accepts changes and removals as well as
// additions. optE accepts additions and a different sharing of anonymous types, but still refuses
// a removed or changed object.
const HXM::SET optS = 1u << HXM::OptNewSymbolFile, optE = 1u << HXM::OptExtendSymbolFile;

// The one-byte encoding of a back reference to the structure numbered FirstFileStructure + k.
std::string Ref(int k) {
  // Masking a negative number with 7FH keeps the low seven bits of its two's complement: -5
  // becomes 7BH. One byte suits small structure numbers, so a test with many structures could not
  // build its expected bytes this way.
  return std::string(1, static_cast<char>((-(HXT::FirstFileStructure + k)) & 0x7F));
}

// Names in a symbol file end with a zero byte. The explicit length of strlen + 1 copies that zero,
// which the plain conversion from a C string would drop.
std::string Str(const char *s) { return std::string(s, std::strlen(s) + 1); }

// Fixture for tests that write symbol files with Module and read them back with Import. Files
// written earlier in a test stay in place, so a second Module call with the same name is compared
// with the file of the first.
class SymbolFiles : public Modules {
protected:
  // A module exporting an object of every kind.
  void BuildA() {
    Constant("c", HXT::sinttyp, 5);
    // A string constant has no intval (-1). Its characters are in ext, and intval2 counts them
    // with the terminating zero: 5 + 1 = 6 for "hello".
    Object s = Constant("s", HXT::stringtyp, -1);
    s->conval->ext = HXT::NewExt();
    HXS::Copy(*s->conval->ext, "hello");
    s->conval->intval2 = 6;
    Constant("r", HXT::realtyp, -1)->conval->realval = 1.5;
    Constant("lr", HXT::lrltyp, -1)->conval->realval = 2.5;
    Constant("st", HXT::settyp, 0)->conval->setval = 0x22;
    Constant("b", HXT::booltyp, 1);
    Constant("ch", HXT::chartyp, 'A');
    Constant("nl", HXT::niltyp, 0);
    Struct r = Record();
    Struct p = Pointer(r);
    TypeName("R", r);
    TypeName("P", p);
    // A second name for the same structure: r->strobj must stay R, and the importer must get one
    // structure for both names.
    TypeName("Alias", r);
    Field(r, "x", HXT::inttyp);
    Field(r, "y", HXT::linttyp, HXT::VisReadOnly);
    // Not exported, but a pointer. Its offset goes into the file without its name, and it reads
    // back as "@ptr".
    Field(r, "h", p, HXT::VisNotExported);
    Method(r, "M", 0, p);
    Declare("v", HXT::ModeVariable, HXT::inttyp);
    Declare("w", HXT::ModeVariable, r, HXT::VisReadOnly);
    Declare("a", HXT::ModeVariable, Array(4, HXT::chartyp));
    Declare("hidden", HXT::ModeVariable, HXT::inttyp, HXT::VisNotExported);
    Object q = Procedure("Q", p);
    Param(q->link, "x", HXT::ModeVariable, HXT::inttyp);
    Param(q->link, "y", HXT::ModeReferenceParam, r);
    Object k = Procedure("K", HXT::notyp, HXT::ModeCodeProcedure);
    // The first element holds the number of code bytes, here 2, and the bytes follow it.
    k->conval->ext = HXT::NewExt();
    (*k->conval->ext)[0] = 2;
    (*k->conval->ext)[1] = 0xE1;
    (*k->conval->ext)[2] = 0xA0;
  }

  // A record type T of 8 bytes with an exported field x and a hidden field h.
  void RecordT(Struct hidden, Struct xType = HXT::inttyp) {
    Struct t = Record();
    Field(t, "x", xType);
    Field(t, "h", hidden, HXT::VisNotExported);
    // The size is set by hand, so that swapping the type of h or x leaves it at 8. A difference
    // between two versions of T then comes from the fields themselves and not from the size.
    t->size = 8;
    TypeName("T", t);
  }

  // Compiles one module: Begin opens it, declare fills its scope, End decides about the symbol
  // file and returns the outcome. The declarations are passed as a function because they can run
  // only between Begin and End.
  Outcome Module(const char *name, HXM::SET opt, const std::function<void()> &declare) {
    Begin(name, opt);
    declare();
    return End();
  }
};

TEST_F(SymbolFiles, BytesOfSmallFiles) {
  EXPECT_TRUE(Module("M", 0, [] { Constant("c", HXT::sinttyp, 5); }).new_);
  // The literal is split before c because c is a hexadecimal digit and would be taken into the
  // escape \x05. The explicit length 8 is needed because the bytes contain zeros.
  EXPECT_EQ(Bytes("M.sym"), std::string("\xF7\x10M\0\x04\x05"
                                        "c\0",
                                        8));
  Module("V", 0, [] { Declare("v", HXT::ModeVariable, HXT::inttyp); });
  EXPECT_EQ(Bytes("V.sym"), std::string("\xF7\x10V\0\x15\x7Bv\0", 8));
  // P = POINTER TO R; R = RECORD next*: P END: P comes first and describes R inside.
  Module("L", 0, [] {
    Struct r = Record();
    Struct p = Pointer(r);
    TypeName("P", p);
    TypeName("R", r);
    Field(r, "next", p);
  });
  // Built with a count, since appending a literal "\0" as a C string would append nothing.
  const std::string own(1, '\0'); // the module reference of the file's own module
  // Structures are numbered as the writer meets them: P is number 0, and R, described inside P, is
  // number 1. Ref(0) is therefore the type of the field next, and Ref(1) stands for R when its own
  // type name is written last.
  EXPECT_EQ(Bytes("L.sym"), "\xF7\x10" + Str("L") + "\x13\x22" + own + Str("P") + "\x24\x22" + own +
                                Str("R") + "\x27\x74\x04\x04" + std::string(1, '\0') + "\x19" +
                                Ref(0) + Str("next") + std::string("\x00\x12\x13", 3) + Ref(1));
}

TEST_F(SymbolFiles, HiddenPointersOfAnArray) {
  Module("H", 0, [] {
    Struct r = Record();
    Field(r, "x", HXT::linttyp);
    Field(r, "y", HXT::linttyp);
    // x and y take 4 bytes each, so the array starts at 8 and its four pointers lie at 8, 12, 16
    // and 20. The expected bytes hold these offsets as 08, 0C, 10 and 14, one entry per element
    // and none for the array itself.
    Field(r, "a", Array(4, Pointer(Record())), HXT::VisNotExported);
    TypeName("R", r);
  });
  const std::string bytes = Bytes("H.sym");
  EXPECT_NE(bytes.find("\x1B\x08\x1B\x0C\x1B\x10\x1B\x14\x12"), std::string::npos);
}

TEST_F(SymbolFiles, EveryKindOfObjectReadsBack) {
  Module("A", 0, [this] { BuildA(); });
  Begin("B");
  ASSERT_TRUE(Import("A", "A").empty());
  Object alias = Lookup("A");
  ASSERT_NE(alias, nullptr);
  EXPECT_EQ(alias->mode, HXT::ModeModule);
  // Objects of an imported module carry its negated number as their level: A is module 1, hence
  // -1. GlbMod[1] leads back to the alias through link.
  EXPECT_EQ(alias->mnolev, -1);
  EXPECT_EQ(HXT::GlbMod[1]->link, alias);
  // Uses EXPECT_NE because ASSERT_NE returns without a value and cannot stand in a lambda that
  // returns an object.
  auto get = [alias](const char *name) {
    Object obj = Lookup(name, alias);
    EXPECT_NE(obj, nullptr) << name;
    return obj;
  };
  EXPECT_EQ(get("c")->typ, HXT::sinttyp);
  EXPECT_EQ(get("c")->conval->intval, 5);
  EXPECT_EQ(get("c")->mnolev, -1);
  EXPECT_STREQ(reinterpret_cast<const char *>(get("s")->conval->ext->data()), "hello");
  EXPECT_EQ(get("s")->conval->intval2, 6);
  EXPECT_EQ(get("r")->conval->realval, 1.5);
  EXPECT_EQ(get("r")->conval->intval, -1);
  EXPECT_EQ(get("lr")->typ, HXT::lrltyp);
  EXPECT_EQ(get("lr")->conval->realval, 2.5);
  EXPECT_EQ(get("st")->conval->setval, 0x22u);
  EXPECT_EQ(get("b")->conval->intval, 1);
  EXPECT_EQ(get("ch")->conval->intval, 'A');
  EXPECT_EQ(get("nl")->typ, HXT::niltyp);
  EXPECT_EQ(Lookup("hidden", alias), nullptr);

  Struct r = get("R")->typ, p = get("P")->typ;
  EXPECT_EQ(get("R")->vis, HXT::VisExported);
  EXPECT_EQ(r->strobj, get("R"));
  EXPECT_EQ(get("Alias")->typ, r);
  EXPECT_EQ(p->form, HXT::FormPointer);
  EXPECT_EQ(p->BaseTyp, r);
  EXPECT_EQ(r->comp, HXT::CompositionRecord);
  EXPECT_EQ(r->BaseTyp, nullptr);
  // INTEGER x takes 2 bytes, LONGINT y 4 and the hidden pointer 4, which gives 10. This also
  // explains the offsets 2 for y and 6 for the pointer below.
  EXPECT_EQ(r->size, 10);
  EXPECT_EQ(r->n, 1);
  EXPECT_EQ(r->mno, 1);
  Object x = r->link, y = x->link, h = y->link;
  ASSERT_NE(h, nullptr);
  EXPECT_STREQ(reinterpret_cast<const char *>(x->name.data()), "x");
  EXPECT_EQ(x->typ, HXT::inttyp);
  EXPECT_EQ(y->vis, HXT::VisReadOnly);
  EXPECT_EQ(y->adr, 2);
  EXPECT_STREQ(reinterpret_cast<const char *>(h->name.data()), "@ptr");
  EXPECT_EQ(h->adr, 6);
  EXPECT_EQ(h->link, nullptr);
  // The link chain ended after the hidden pointer, so the method is not on it and has to be looked
  // up by name.
  Object m;
  HXT::FindField(N("M"), r, m);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->mode, HXT::ModeMethod);
  EXPECT_EQ(m->link->typ, p);

  EXPECT_EQ(get("v")->typ, HXT::inttyp);
  EXPECT_EQ(get("w")->vis, HXT::VisReadOnly);
  EXPECT_EQ(get("w")->typ, r);
  Struct a = get("a")->typ;
  EXPECT_EQ(a->comp, HXT::CompositionFixedArray);
  EXPECT_EQ(a->n, 4);
  EXPECT_EQ(a->size, 4); // sized through the hook
  Object q = get("Q");
  EXPECT_EQ(q->mode, HXT::ModeGlobalProcedure);
  EXPECT_EQ(q->typ, p);
  ASSERT_NE(q->link, nullptr);
  EXPECT_EQ(q->link->mode, HXT::ModeVariable);
  EXPECT_EQ(q->link->link->mode, HXT::ModeReferenceParam);
  EXPECT_EQ(q->link->link->typ, r);
  const HXS::String &code = *get("K")->conval->ext;
  EXPECT_EQ(code[0], 2);
  EXPECT_EQ(code[1], 0xE1);
  EXPECT_EQ(code[2], 0xA0);
  Abandon();
}

// The steps build on each other through D.sym: each outcome depends on the file that the last
// accepted step left behind, so they cannot be reordered.
TEST_F(SymbolFiles, NewExtendedUnchangedAndRefused) {
  const auto p = [] { Procedure("P", HXT::notyp); };
  const auto pq = [] {
    Procedure("P", HXT::notyp);
    Procedure("Q", HXT::notyp);
  };
  Outcome o = Module("D", 0, p);
  EXPECT_TRUE(o.new_);
  EXPECT_FALSE(o.ext);
  EXPECT_TRUE(o.diags.empty());
  const std::string first = Bytes("D.sym");

  o = Module("D", 0, p); // unchanged
  EXPECT_FALSE(o.new_);
  EXPECT_FALSE(o.ext);
  EXPECT_TRUE(o.diags.empty());

  // An added object without an option gives 253 and leaves the old file byte for byte as it was.
  o = Module("D", 0, pq);
  EXPECT_EQ(o.diags, (std::vector<Diag>{{253, -1, "Q"}}));
  EXPECT_EQ(Bytes("D.sym"), first);
  o = Module("D", optE, pq);
  EXPECT_TRUE(o.ext);
  EXPECT_FALSE(o.new_);
  EXPECT_TRUE(o.diags.empty());

  // The file now holds P and Q. Leaving out Q is no extension, so optE does not help and 250 names
  // the lost object.
  o = Module("D", optE, p);
  EXPECT_EQ(o.diags, (std::vector<Diag>{{250, -1, "Q"}}));
  o = Module("D", optS, p);
  EXPECT_TRUE(o.new_);
  EXPECT_TRUE(o.diags.empty());
  // The same declarations give the same bytes again, whatever the file held in between.
  EXPECT_EQ(Bytes("D.sym"), first);

  const auto changed = [] {
    Object proc = Procedure("P", HXT::notyp);
    Param(proc->link, "x", HXT::ModeVariable, HXT::inttyp);
  };
  o = Module("D", optE, changed);
  EXPECT_EQ(o.diags, (std::vector<Diag>{{252, -1, "P"}}));

  // The interface equals the one in the file, which would count as unchanged, so new_ shows that
  // the flag alone forces a new file. The flag is global and must be reset, or later modules would
  // be affected.
  HXM::forceNewSym = true;
  o = Module("D", 0, p);
  HXM::forceNewSym = false;
  EXPECT_TRUE(o.new_);
  EXPECT_TRUE(o.diags.empty());
}

TEST_F(SymbolFiles, PrivateChangeOfAnExportedType) {
  Module("D", 0, [this] { RecordT(HXT::inttyp); });
  // h changes from INTEGER to a pointer while x and the size stay the same. The exported part is
  // equal, so the error is 251 and not 252.
  Outcome o = Module("D", 0, [this] { RecordT(Pointer(Record())); });
  EXPECT_EQ(o.diags, (std::vector<Diag>{{251, -1, "T"}}));
  o = Module("D", optS, [this] { RecordT(Pointer(Record())); });
  EXPECT_TRUE(o.new_);
  EXPECT_TRUE(o.diags.empty());
}

TEST_F(SymbolFiles, AnonymousTypesSharedDifferently) {
  Module("D", 0, [] {
    Declare("a", HXT::ModeVariable, Array(5, HXT::chartyp));
    Declare("b", HXT::ModeVariable, Array(5, HXT::chartyp));
  });
  const auto shared = [] {
    Struct t = Array(5, HXT::chartyp);
    Declare("a", HXT::ModeVariable, t);
    Declare("b", HXT::ModeVariable, t);
  };
  // a and b had two equal but separate array types and now share one. Neither object differs when
  // taken alone, so the change is reported as 155.
  Outcome o = Module("D", 0, shared);
  ASSERT_EQ(o.diags.size(), 1u);
  EXPECT_EQ(o.diags[0].n, 155);
  o = Module("D", optE, shared);
  EXPECT_TRUE(o.new_);
  EXPECT_TRUE(o.diags.empty());
}

TEST_F(SymbolFiles, NamedTypeDescribedDifferentlyByTwoFiles) {
  Module("B", 0, [this] { RecordT(HXT::inttyp); });
  Module("A", 0, [this] {
    Import("B", "B");
    // The type of v belongs to B, so A's file carries its own description of B.T. The rest of the
    // test compares that copy with B's file.
    Declare("v", HXT::ModeVariable, Lookup("T", Lookup("B"))->typ);
  });
  // Translated against the same B, the two files agree and share one structure.
  Begin("C");
  EXPECT_TRUE(Import("B", "B").empty());
  EXPECT_TRUE(Import("A", "A").empty());
  EXPECT_EQ(Lookup("v", Lookup("A"))->typ, Lookup("T", Lookup("B"))->typ);
  Abandon();

  // B's hidden part changes; A's file still describes the old layout.
  Module("B", optS, [this] { RecordT(Pointer(Record())); });
  // Whichever file is read second reports the conflict, and in both orders the message names B.T.
  for (bool bFirst : {true, false}) {
    Begin("C");
    std::vector<Diag> d1 = Import(bFirst ? "B" : "A", bFirst ? "B" : "A");
    std::vector<Diag> d2 = Import(bFirst ? "A" : "B", bFirst ? "A" : "B");
    EXPECT_TRUE(d1.empty());
    EXPECT_EQ(d2, (std::vector<Diag>{{249, -1, "B.T"}})) << bFirst;
    Abandon();
  }

  // So does a change of the exported part.
  Module("B", optS, [this] { RecordT(HXT::inttyp, HXT::linttyp); });
  Begin("C");
  Import("B", "B");
  EXPECT_EQ(Import("A", "A"), (std::vector<Diag>{{249, -1, "B.T"}}));
  Abandon();
}

TEST_F(SymbolFiles, ExtensionLevelsOfImportedRecords) {
  for (int levels : {16, 17}) {
    // optS is needed because the second round replaces the E.sym of the first with a different
    // interface.
    Module("E", optS, [levels] {
      Struct base = nullptr;
      for (int k = 0; k < levels; ++k) {
        base = Record(base);
        TypeName(("R" + std::to_string(k)).c_str(), base);
      }
    });
    Begin("F");
    HXM::errpos = 12;
    const std::vector<Diag> d = Import("E", "E");
    // R0 has level 0, so 16 records reach level 15, which is still accepted. The 17th, at level
    // 16, gives 233 at errpos.
    if (levels == 16)
      EXPECT_TRUE(d.empty());
    else
      EXPECT_EQ(d, (std::vector<Diag>{{233, 12, ""}}));
    EXPECT_EQ(Lookup("R15", Lookup("E"))->typ->extlev, 15);
    Abandon();
  }
}

TEST_F(SymbolFiles, SystemIntegerTypesBesideOwnStructures) {
  if (version::classic)
    GTEST_SKIP() << "the classic variant has no SYSTEM integer types";
  const Struct ints[] = {HXT::int8typ, HXT::int16typ, HXT::int32typ, HXT::int64typ};
  Module("S1", 0, [&ints] {
    // Five records with four types between them: k % 4 uses INT8 again in R4. The file's own
    // structures must not take the slots of the SYSTEM types while they are numbered.
    for (int k = 0; k < 5; ++k) {
      Struct r = Record();
      Field(r, "i", ints[k % 4]);
      TypeName(("R" + std::to_string(k)).c_str(), r);
    }
  });
  Module("S2", 0, [] { Declare("i8", HXT::ModeVariable, HXT::int8typ); });
  Begin("U");
  EXPECT_TRUE(Import("S1", "S1").empty());
  for (int k = 0; k < 5; ++k) {
    Struct r = Lookup(("R" + std::to_string(k)).c_str(), Lookup("S1"))->typ;
    EXPECT_EQ(r->link->typ, ints[k % 4]) << k;
  }
  EXPECT_TRUE(Import("S2", "S2").empty());
  EXPECT_EQ(Lookup("i8", Lookup("S2"))->typ, HXT::int8typ);
  Abandon();
  // The next module finds the predeclared structures in their slots.
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(HXT::impCtxt.ref[HXT::FormInt8 + k], ints[k]);
  // U2 imports S2 alone, so INT8 must be found without S1 having been read in the same module.
  Begin("U2");
  EXPECT_TRUE(Import("S2", "S2").empty());
  EXPECT_EQ(Lookup("i8", Lookup("S2"))->typ, HXT::int8typ);
  Abandon();
}

TEST_F(SymbolFiles, MalformedAndMissingFiles) {
  const struct {
    const char *name;
    std::string bytes;
    std::vector<Diag> diags;
  } cases[] = {
      // Truncated in a parameter list.
      {"X1", std::string("\xF7\x10X1\0\x1F\x74\x17\x7B", 9), {{151, 33, ""}}},
      // An object tag above 33.
      {"X2", std::string("\xF7\x10X2\0\x28", 6), {{151, 33, ""}}},
      // A reference to a slot that holds nothing.
      {"X3", std::string("\xF7\x10X3\0\x15\x72v\0", 9), {{151, 33, ""}}},
      // A constant of a form without value.
      {"X4", std::string("\xF7\x10X4\0\x0C", 6), {{151, 33, ""}}},
      // A module reference that was never given.
      {"X5", std::string("\xF7\x10X5\0\x15\x22\x7E", 8), {{151, 33, ""}}},
      {"X6", std::string("\0\x10X6\0", 5), {{-306, 33, ""}, {152, 33, ""}}},
      {"X7", "", {{152, 33, ""}}},
  };
  for (const auto &c : cases) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // Import opens it. A case with no bytes writes nothing, and the import meets a missing file.
    if (!c.bytes.empty())
      std::ofstream(std::string(c.name) + ".sym", std::ios::binary) << c.bytes;
    Begin("Y");
    HXM::errpos = 33;
    EXPECT_EQ(Import(c.name, c.name), c.diags) << c.name;
    // After 151 the module's alias is in the scope all the same, so later uses of the name still
    // find a module.
    if (c.diags.back().n == 151) {
      EXPECT_EQ(Lookup(c.name)->mode, HXT::ModeModule) << c.name;
    }
    Abandon();
  }
}

TEST_F(SymbolFiles, RecursiveImport) {
  // T.sym has to exist first. The import then fails because T is the module being compiled, and
  // not because a file is missing. The alias X does not hide that.
  Module("T", 0, [] { Constant("c", HXT::sinttyp, 1); });
  Begin("T");
  HXM::errpos = 20;
  EXPECT_EQ(Import("X", "T"), (std::vector<Diag>{{154, 20, ""}}));
  Abandon();
}

} // namespace
