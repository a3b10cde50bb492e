// Record layout and sizes on the host target (x86: INTEGER 2, LONGINT and pointers 4, LONGREAL
// 8 with alignment 4, records aligned from 1), unique names, and the C structures of records.
#include "back_harness.h"

namespace {

using harness::N;
using HXM::LONGINT;

// Checks the sizes, alignments and field offsets that HXV computes, and the C structures that
// HXC::FieldList writes from them. Types are built by hand with the harness and sized by
// HXV::TypSize, which stores its results in the structures and fields; the tests then read them
// back directly or through Tail and Offset. FieldList is run only on records that have been sized.
// The expected numbers hold for the target checked in the first test.
class Layout : public harness::Module {};

// The bytes left unused at the end of a record are kept in sysflag above its low eight bits.
LONGINT Tail(HXT::Struct rec) { return rec->sysflag / 256; }

LONGINT Offset(HXT::Struct rec, int i) {
  HXT::Object f = rec->link;
  while (i-- > 0)
    f = f->link;
  return f->adr;
}

// The offsets and sizes expected in the other tests rest on these values; if one fails here, look
// at the target description before the layout code.
TEST_F(Layout, HostTargetIsX86) {
  EXPECT_EQ(HXM::IntSize, 2);
  EXPECT_EQ(HXM::LIntAlign, 4);
  EXPECT_EQ(HXM::LRealAlign, 4);
  EXPECT_EQ(HXM::Int64Align, 4);
  EXPECT_EQ(HXM::RecAlign, 1);
}

TEST_F(Layout, Records) {
  struct Case {
    const char *what;
    HXT::Struct rec;
    std::vector<LONGINT> offsets;
    LONGINT size, align, tail;
  };
  // A field goes to the next multiple of its alignment, and the size is rounded up to the
  // alignment of the record. LONGINT, CHAR ends at byte 5, is rounded to 8 and so has a tail of 3.
  // The empty record still takes one byte, all of it tail.
  const Case cases[] = {
      {"empty", Record({}), {}, 1, 1, 1},
      {"CHAR, LONGINT", Record({{"c", HXT::chartyp}, {"l", HXT::linttyp}}), {0, 4}, 8, 4, 0},
      {"LONGINT, CHAR", Record({{"l", HXT::linttyp}, {"c", HXT::chartyp}}), {0, 4}, 8, 4, 3},
      {"CHAR, LONGREAL", Record({{"c", HXT::chartyp}, {"r", HXT::lrltyp}}), {0, 4}, 12, 4, 0},
      {"CHAR, INT64", Record({{"c", HXT::chartyp}, {"h", HXT::int64typ}}), {0, 4}, 12, 4, 0},
      {"CHAR, INTEGER, CHAR",
       Record({{"a", HXT::chartyp}, {"i", HXT::inttyp}, {"b", HXT::chartyp}}),
       {0, 2, 4},
       6,
       2,
       1},
      {"ARRAY 3 OF CHAR, SET",
       Record({{"s", Array(3, HXT::chartyp)}, {"t", HXT::settyp}}),
       {0, 4},
       8,
       4,
       0},
  };
  for (const Case &c : cases) {
    HXV::TypSize(c.rec);
    EXPECT_EQ(c.rec->size, c.size) << c.what;
    // Only the low 16 bits hold the alignment; these records are anonymous and carry their number
    // above it.
    EXPECT_EQ(c.rec->align % 0x10000, c.align) << c.what;
    EXPECT_EQ(Tail(c.rec), c.tail) << c.what;
    for (std::size_t i = 0; i < c.offsets.size(); ++i)
      EXPECT_EQ(Offset(c.rec, static_cast<int>(i)), c.offsets[i]) << c.what << " field " << i;
  }
  EXPECT_TRUE(HXM::noerr);
}

TEST_F(Layout, ExtensionsStartInTheTailPaddingOfTheirBase) {
  HXT::Struct empty = Named("Empty", Record({}));
  HXT::Struct e = Record({{"c", HXT::chartyp}}, empty);
  HXV::TypSize(e);
  // The single byte of the empty base is all tail, so the extension's first field reuses it at
  // offset 0.
  EXPECT_EQ(Offset(e, 0), 0);
  EXPECT_EQ(e->size, 1);

  HXT::Struct base = Named("Base", Record({{"l", HXT::linttyp}, {"c", HXT::chartyp}}));
  HXT::Struct ext = Record({{"d", HXT::chartyp}}, base);
  HXV::TypSize(ext);
  // The base has size 8 and tail 3, so its data ends at 5 and d goes there. The extension then
  // ends at 6 and is rounded to 8, leaving a tail of 2.
  EXPECT_EQ(Offset(ext, 0), 5);
  EXPECT_EQ(ext->size, 8);
  EXPECT_EQ(Tail(ext), 2);
}

TEST_F(Layout, NaturalAlignmentWithoutRecordGranule) {
  const auto recSize = HXM::RecSize, recAlign = HXM::RecAlign;
  HXM::RecSize = 0;
  HXM::RecAlign = 8;
  HXT::Struct three = Record({{"a", HXT::chartyp}, {"b", HXT::chartyp}, {"c", HXT::chartyp}});
  HXV::TypSize(three);
  // These settings are global and Target sets them up only once per program, so they must be
  // restored for the tests that follow.
  HXM::RecSize = recSize;
  HXM::RecAlign = recAlign;
  EXPECT_EQ(three->align % 0x10000, 4);
  EXPECT_EQ(three->size, 4);

  // The result is the smallest power of two that is not below the size, capped by the second
  // argument: 3 gives 4, and 9 would need 16 but stops at 8.
  EXPECT_EQ(HXV::NaturalAlignment(3, 8), 4);
  EXPECT_EQ(HXV::NaturalAlignment(1, 8), 1);
  EXPECT_EQ(HXV::NaturalAlignment(9, 8), 8);
  EXPECT_EQ(HXV::NaturalAlignment(0, 8), 1);
}

TEST_F(Layout, AnonymousRecordsAreNumbered) {
  HXT::Struct a = Record({{"x", HXT::inttyp}});
  HXT::Struct named = Named("R", Record({{"y", HXT::inttyp}}));
  HXT::Struct b = Record({{"z", HXT::chartyp}});
  HXV::TypSize(a);
  HXV::TypSize(named);
  HXV::TypSize(b);
  // The number sits above the low 16 bits. The named record takes none, so b is the second
  // anonymous record, with alignment 1.
  EXPECT_EQ(a->align, 0x10000 + 2);
  EXPECT_EQ(named->align, 2);
  EXPECT_EQ(b->align, 2 * 0x10000 + 1);
}

TEST_F(Layout, ArraysPointersAndProcedures) {
  HXT::Struct open2 = OpenArray(OpenArray(HXT::chartyp));
  HXV::TypSize(open2);
  // A pointer of 4 bytes plus one LONGINT length of 4 for each of the two open dimensions.
  EXPECT_EQ(open2->size, 12);
  HXT::Struct fixed = Array(10, Array(3, HXT::inttyp));
  HXV::TypSize(fixed);
  EXPECT_EQ(fixed->size, 60);

  // A pointer is sized before its base, so a record reached again through it ends.
  HXT::Struct rec = Record({{"next", nullptr}, {"v", HXT::lrltyp}});
  HXT::Struct ptr = Pointer(rec);
  // The cycle is closed only now, because the record has to exist before a pointer to it can be
  // made.
  rec->link->typ = ptr;
  HXV::TypSize(ptr);
  EXPECT_EQ(ptr->size, 4);
  EXPECT_EQ(rec->size, 12);
  EXPECT_TRUE(HXM::noerr);
}

TEST_F(Layout, PointerToAnUnresolvedBase) {
  HXT::Struct ptr = Pointer(HXT::undftyp);
  ptr->n = 42;
  harness::Stdout quiet;
  HXV::TypSize(ptr);
  // The unresolved base is reported as an error, but the pointer still gets its size.
  EXPECT_FALSE(HXM::noerr);
  EXPECT_EQ(ptr->size, 4);
}

TEST_F(Layout, StampedNames) {
  HXS::Name s = N("abcdefghijklmnopqrstuvwxyz1234");
  // Stamp advances the counter before using it, so 6 yields the suffix __7 and the next call
  // yields 8. The long name is cut to 25 letters to make room for the suffix.
  HXV::stamp = 6;
  HXV::Stamp(s);
  EXPECT_EQ(HXC::Str(s.data()), "abcdefghijklmnopqrstuvwxy__7");

  // A local named like the module would read like the module's anonymous record T__8.
  HXS::Name t = N("T");
  HXV::Stamp(t);
  EXPECT_EQ(HXC::Str(t.data()), "T___8");
}

TEST_F(Layout, HiddenFieldsBecomeGapsInTheHeader) {
  HXT::Struct rec = Named(
      "R",
      Record({{"a", HXT::inttyp}, {"h", HXT::linttyp}, {"c", HXT::chartyp}}, nullptr, {"a", "c"}),
      HXT::VisExported);
  HXV::TypSize(rec);
  EXPECT_EQ(rec->size, 12);
  LONGINT off, n, curAlign;
  // In the header the hidden h becomes a filler of the same size and alignment, which keeps c at
  // offset 8 for importers. The same list written to T.c shows the real name.
  EXPECT_EQ(Emit(0, [&] { HXC::FieldList(rec, true, off, n, curAlign); }), "INTEGER a;\n"
                                                                           "LONGINT _prvt0;\n"
                                                                           "CHAR c;\n");
  EXPECT_EQ(Emit(1, [&] { HXC::FieldList(rec, true, off, n, curAlign); }), "INTEGER a;\n"
                                                                           "LONGINT h;\n"
                                                                           "CHAR c;\n");
}

TEST_F(Layout, FieldsOfOneTypeShareADeclaration) {
  HXT::Struct arr = Array(4, HXT::chartyp);
  HXT::Struct rec = Record({{"a", HXT::inttyp}, {"b", HXT::inttyp}, {"s", arr}, {"t", arr}});
  HXV::TypSize(rec);
  LONGINT off, n, curAlign;
  // The type is written once for neighbouring fields that share it, while the array length belongs
  // to each declarator and is repeated.
  EXPECT_EQ(Emit(1, [&] { HXC::FieldList(rec, true, off, n, curAlign); }), "INTEGER a, b;\n"
                                                                           "CHAR s[4], t[4];\n");
}

TEST_F(Layout, EmptyRecordStructure) {
  HXT::Struct rec = Record({});
  HXV::TypSize(rec);
  LONGINT off, n, curAlign;
  // Standard C has no struct without members, so a one-byte filler stands in, matching the size of
  // 1 given to an empty record.
  EXPECT_EQ(Emit(1, [&] { HXC::FieldList(rec, true, off, n, curAlign); }), "char _prvt0[1];\n");
}

} // namespace
