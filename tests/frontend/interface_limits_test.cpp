// The limits of an interface, on generated modules: hidden pointers per record, structures per
// symbol file and modules per translation, and how hidden pointers are counted per record.
#include "hxp_harness.h"

namespace {

using namespace hxp;

class Limits : public Parser {
protected:
  // Translates src and writes its symbol file as the driver does; the diagnostics of both.
  std::vector<Diag> Translate(const std::string &src) {
    Parse(src);
    std::vector<Diag> ds = diags;
    if (!HXM::noerr)
      return ds;
    bool ext, new_;
    {
      harness::Stdout out;
      HXT::Export(ext, new_);
      if (HXM::noerr && (ext || new_))
        HXM::RegisterNewSym();
      text += out.Text();
      for (const Diag &d : harness::Diags(out.Text()))
        ds.push_back(d);
    }
    HXM::ReleaseSymFiles();
    return ds;
  }

  // The position just behind the first what in src.
  static long Behind(const std::string &src, const std::string &what) {
    return static_cast<long>(src.find(what) + what.size());
  }
};

// A module m exporting the record type R whose fields are fields.
std::string RecordModule(const std::string &m, const std::string &fields) {
  return "MODULE " + m + "; TYPE P = POINTER TO RECORD END; R* = RECORD " + fields + " END; END " +
         m + ".";
}

TEST_F(Limits, HiddenPointersOfOneRecord) {
  const std::string over = RecordModule("A", "x*: INTEGER; a: ARRAY 3000 OF P");
  EXPECT_EQ(Translate(over), (std::vector<Diag>{{223, Behind(over, "R* = RECORD"), ""}})) << text;
  EXPECT_EQ(Bytes("A.sym"), "");
  EXPECT_EQ(Translate(RecordModule("B", "a: ARRAY 2048 OF P")), std::vector<Diag>{}) << text;
  EXPECT_EQ(Translate(RecordModule("C", "a: ARRAY 2049 OF P")).at(0).n, 223);
}

// An exported field's record type, described inside the record, keeps its hidden pointers to
// itself: they neither add to the record's count nor reset it.
TEST_F(Limits, HiddenPointersOfAnExportedFieldsTypeCountApart) {
  const std::string inner =
      RecordModule("A", "e*: RECORD h: ARRAY 2040 OF P END; b: ARRAY 10 OF P");
  EXPECT_EQ(Translate(inner), std::vector<Diag>{}) << text;
  EXPECT_EQ(Translate(inner), std::vector<Diag>{}) << text; // fingerprinted against A.sym
  const std::string fields = "a: ARRAY 2040 OF P; e*: RECORD END; b: ARRAY 10 OF P";
  const std::string outer = RecordModule("B", fields);
  const std::vector<Diag> over{{223, Behind(outer, "R* = RECORD"), ""}};
  EXPECT_EQ(Translate(outer), over) << text;
  // The fingerprint of the record counts the same way, as a previous symbol file shows.
  EXPECT_EQ(Translate(RecordModule("B", "a: ARRAY 2040 OF P")), std::vector<Diag>{}) << text;
  EXPECT_EQ(Translate(outer).at(0), (Diag{225, over[0].pos, ""})) << text;
}

TEST_F(Limits, StructuresOfOneSymbolFile) {
  // Each exported record is one structure; the file numbers its own from FirstFileStructure.
  const auto records = [](const std::string &m, int n) {
    std::string src = "MODULE " + m + "; TYPE";
    for (int i = 0; i < n; ++i)
      src += " T" + std::to_string(i) + "* = RECORD END;";
    return src + " END " + m + ".";
  };
  const int room = 254 - HXT::FirstFileStructure;
  EXPECT_EQ(Translate(records("A", room)), std::vector<Diag>{}) << text;
  const std::vector<Diag> ds = Translate(records("B", room + 1));
  ASSERT_EQ(ds.size(), 1u) << text;
  EXPECT_EQ(ds[0].n, 228);
}

TEST_F(Limits, ModulesOfOneTranslation) {
  std::string imports;
  for (int i = 1; i <= HXT::MaxFileModules; ++i) {
    const std::string m = "L" + std::to_string(i);
    Interface("MODULE " + m + "; CONST c* = " + std::to_string(i) + "; END " + m + ".");
    imports += (i > 1 ? ", " : "") + m;
  }
  // The module itself takes the first entry of the module table.
  const std::string src = "MODULE M; IMPORT " + imports + "; END M.";
  const std::string last = "L" + std::to_string(HXT::MaxFileModules);
  EXPECT_EQ(Errors(src), std::vector<int>{227}) << text;
  EXPECT_EQ(diags[0].pos, Behind(src, last)) << text;
  const std::string fewer =
      "MODULE M; IMPORT " + imports.substr(0, imports.rfind(',')) + "; END M.";
  EXPECT_EQ(Errors(fewer), std::vector<int>{}) << text;
}

} // namespace
