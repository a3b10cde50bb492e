// Opening sources, positions, and errors shown with their source line.
#include "Args.h"
#include "HXM.h"
#include "scratch.h"

#include <gtest/gtest.h>

namespace {

// Runs sources through HXM::Init and compares, character by character, what HXM::Mark prints for
// an error or warning. Source::Open must come first, as it writes T.Mod, resets the globals and
// opens the file; Marked then captures one message. A position is either an offset into the file
// or, in line form, line * 256 + column. HXM remembers the last error shown, so the order of the
// calls to Marked within a test matters.
const std::string undeclared = "  err 0  undeclared identifier";

// A scratch directory holding the source T.Mod, opened by HXM::Init as the
// first file argument, without colours and in offset form.
class Source : public ::testing::Test {
protected:
  // S is the index of the next file argument. It must be back at 1 before each Init, which moves
  // it on to 2.
  void Open(const std::string &bytes, bool lineForm = false) {
    scratch::Put("T.Mod", bytes);
    Args::Init(2, argv);
    HXM::S = 1;
    HXM::stop = false;
    HXM::notColorOutput = true;
    HXM::useLineNo = lineForm;
    bool done;
    std::string mname;
    scratch::Stdout out;
    HXM::Init(done, mname);
    // A failed fatal assertion leaves this helper but not the calling test, which goes on.
    ASSERT_TRUE(done);
    ASSERT_EQ(mname, "T.Mod");
    ASSERT_EQ(out.Text(), "T.Mod  translating");
    if (lineForm) {
      HXM::curpos = HXM::errpos = 256;
      HXM::lasterrpos = 246;
    }
  }
  // What Mark writes.
  std::string Marked(HXM::INTEGER n, HXM::LONGINT pos) {
    scratch::Stdout out;
    HXM::Mark(n, pos);
    return out.Text();
  }

  scratch::Dir dir;
  // Arrays rather than literals, because argv needs writable characters; 6 is five letters and the
  // closing 0X.
  char arg0[6] = "brenz", arg1[6] = "T.Mod";
  char *argv[3] = {arg0, arg1, nullptr};
};

TEST_F(Source, MissingAndEmptySourcesAreNotFound) {
  Args::Init(2, argv);
  scratch::Put("T.Mod", "");
  for (bool exists : {false, true}) {
    if (!exists) {
      std::remove("T.Mod");
    } else {
      scratch::Put("T.Mod", "");
    }
    HXM::S = 1;
    HXM::stop = false;
    // Preset to true, so that the false expected below must come from Init.
    bool done = true;
    std::string mname;
    scratch::Stdout out;
    HXM::Init(done, mname);
    EXPECT_FALSE(done);
    EXPECT_EQ(out.Text(), "T.Mod not found\n");
    EXPECT_EQ(HXM::S, 2);
  }
}

TEST_F(Source, GetCountsPositionsInBothForms) {
  // Holds a tab, which is kept, a control character, which arrives as a blank, and a CR LF pair,
  // which arrives as one CR.
  const std::string text = "a\tb\x01\r\nc";
  for (bool lineForm : {false, true}) {
    Open(text, lineForm);
    std::string chars, positions;
    for (;;) {
      HXM::CHAR ch;
      HXM::Get(ch);
      positions += std::to_string(HXM::curpos) + " ";
      if (ch == 0) {
        break;
      }
      chars += ch == '\r' ? '|' : static_cast<char>(ch);
    }
    EXPECT_EQ(chars, "a\tb |c");
    EXPECT_EQ(positions, lineForm ? "257 258 259 260 512 513 514 " : "1 2 3 4 6 7 8 ");
  }
}

// The four bytes of a number, lowest first, as text blocks store them.
std::string LInt(uint32_t x) {
  return {static_cast<char>(x & 0xFF), static_cast<char>(x >> 8 & 0xFF),
          static_cast<char>(x >> 16 & 0xFF), static_cast<char>(x >> 24)};
}

// A text block of one piece.
std::string TextBlock(const std::string &chars) {
  std::string run = std::string("\x01Syntax10.Scn.Fnt\0\x0F\x00", 20) + LInt(chars.size());
  // The header length is also the offset of the first character: 6 bytes of tag and length, the
  // 24-byte run, a closing 0X and the 4-byte text length make 35.
  return std::string("\xF0\x01") + LInt(run.size() + 1 + 4 + 6) + run + std::string(1, '\0') +
         LInt(chars.size()) + chars;
}

// A position counts the characters read, so 23 means offset 22. The line starts at offset 10,
// which puts the caret 12 columns in, under the R, behind the indentation of two. With CR LF the
// same letter is at 24.
const std::string listing = "\n\n  VAR x: INTEGR;\n  " + std::string(12, ' ') + "^\n    pos";

TEST_F(Source, OffsetFormShowsTheLineWithACaret) {
  // The same line with LF, CR LF and CR line ends, and in a text block.
  const struct {
    std::string bytes;
    HXM::LONGINT pos;
  } cases[] = {
      {"MODULE T;\nVAR x: INTEGR;\nEND T.\n", 23},
      {"MODULE T;\r\nVAR x: INTEGR;\r\nEND T.\r\n", 24},
      {"MODULE T;\rVAR x: INTEGR;\rEND T.\r", 23},
      {TextBlock("MODULE T;\rVAR x: INTEGR;\rEND T.\r"), 23},
  };
  for (const auto &c : cases) {
    Open(std::string(c.bytes.data(), c.bytes.size()));
    EXPECT_EQ(Marked(0, c.pos), listing + "    " + std::to_string(c.pos) + undeclared);
  }
}

TEST_F(Source, OffsetFormCaretAtTheStartOfALineAndAtTheEnd) {
  Open("MODULE T;\nVAR x\n");
  // An error on the first character of a line: the caret is never in the first column.
  EXPECT_EQ(Marked(0, 11), "\n\n  VAR x\n   ^\n    pos    11" + undeclared);
  // A position after the last line end shows the last character of the text.
  EXPECT_EQ(Marked(1, 40),
            "\n\n  VAR x\n      ^\n    pos    40  err 1  multiply defined identifier");
}

TEST_F(Source, LineFormShowsTheLineTheReaderCounted) {
  const std::string shown =
      "\n  \n  VAR x: INTEGR;\n" + std::string(12 + 2, ' ') + "^\n  line 4  pos 13" + undeclared;
  // Leading empty lines are counted like every other line, and CR alone ends a line.
  Open("\n\r\nMODULE T;\nVAR x: INTEGR;\nEND T.\n", true);
  // Two empty lines and the MODULE line come first, so the VAR line is number 4. Column 13 counts
  // from one, hence 12 blanks and the indentation.
  EXPECT_EQ(Marked(0, 4 * 256 + 13), shown);
  Open("\r\rMODULE T;\rVAR x: INTEGR;\rEND T.", true);
  EXPECT_EQ(Marked(0, 4 * 256 + 13), shown);
  // The last line without a line end.
  Open("MODULE T;\rEND T.", true);
  EXPECT_EQ(Marked(0, 2 * 256 + 6),
            "\n  \n  END T.\n" + std::string(5 + 2, ' ') + "^\n  line 2  pos 6" + undeclared);
}

TEST_F(Source, ErrAtTheEndOfALineReportsTheNextLineInLineForm) {
  Open("MODULE T;\nVAR\n", true);
  HXM::errpos = 1 * 256 + 255;
  scratch::Stdout out;
  HXM::err(0);
  EXPECT_NE(out.Text().find("  line 2  pos 0" + undeclared), std::string::npos);
}

TEST_F(Source, WarningsHaveTheirOwnLayout) {
  Open("MODULE T;\nVAR x: INTEGR;\n");
  // A negative number makes Mark print a warning, shown as 306 and indented less than an error.
  EXPECT_EQ(Marked(-306, 23), "\n\n  VAR x: INTEGR;\n  " + std::string(12, ' ') +
                                  "^\n  pos    23  warning 306  inappropriate symbol file ignored");
  // A warning must leave noerr set, since CloseFiles registers no outputs once it is false.
  EXPECT_TRUE(HXM::noerr);
  Open("MODULE T;\nVAR x: INTEGR;\n", true);
  EXPECT_EQ(Marked(-306, 2 * 256 + 13), "\n  VAR x: INTEGR;\n" + std::string(14, ' ') +
                                            "^\n\n  line 2  pos 13  warning 306  inappropriate "
                                            "symbol file ignored");
}

TEST_F(Source, ErrorsCloseToTheLastShownOneAreCountedButNotShown) {
  // After the error shown at 100, 105 and 109 are too close, while 110 is ten away and shown. The
  // warning at 105 is shown regardless and does not move the remembered position, or 110 would be
  // hidden. Going back from 110 to 50 shows the error again.
  Open(std::string(200, 'x'));
  const struct {
    HXM::INTEGER n;
    HXM::LONGINT pos;
    bool shown;
  } steps[] = {
      {0, 0, true},    {0, 9, false},  {0, 100, true}, {0, 105, false}, {-306, 105, true},
      {0, 109, false}, {0, 110, true}, {0, 50, true},  {0, 50, false},
  };
  for (const auto &s : steps) {
    EXPECT_EQ(!Marked(s.n, s.pos).empty(), s.shown) << s.pos;
  }
  EXPECT_FALSE(HXM::noerr);
}

TEST_F(Source, SymbolFileErrorsNameTheirObjectWithoutASourceLine) {
  Open("MODULE T;\n", true);
  HXM::objname = "M.P";
  EXPECT_EQ(Marked(249, 300), "\n  M.P is not consistently imported, recompile imports");
  // Same position as the error just shown, so nothing is printed.
  EXPECT_EQ(Marked(253, 300), "");
  Open("MODULE T;\n");
  HXM::objname = "M.Q";
  // In offset form the source line is listed for such an error as well.
  EXPECT_EQ(Marked(253, 5), "\n\n  MODULE T;\n      ^\n  M.Q is new, compile with option e");
}

TEST_F(Source, ColoursUnlessOptionF) {
  Open("MODULE T;\n");
  // Has to follow Open, which switches colours off. The caret is then green, "err" red and
  // "warning" magenta.
  HXM::notColorOutput = false;
  EXPECT_EQ(Marked(0, 3), "\n\n  MODULE T;\n    \x1b[32m^\x1b[0m\n    pos     3\x1b[31m  err "
                          "\x1b[0m0  undeclared identifier");
  EXPECT_EQ(Marked(-306, 3), "\n\n  MODULE T;\n    \x1b[32m^\x1b[0m\n  pos     3\x1b[35m  warning "
                             "\x1b[0m306  inappropriate symbol file ignored");
}

TEST_F(Source, WarningsBeforeAnySourceHaveNoListing) {
  Args::Init(2, argv);
  std::remove("T.Mod");
  HXM::S = 1;
  HXM::stop = false;
  HXM::notColorOutput = true;
  HXM::useLineNo = false;
  bool done;
  std::string mname;
  {
    // Swallows the "not found" message, which is not what this test compares.
    scratch::Stdout quiet;
    HXM::Init(done, mname);
  }
  // No source is open, so there is no line to list, and the position -1 is printed as 0.
  EXPECT_EQ(Marked(-156, -1), "\n  pos     0  warning 156  parameter file not found");
  EXPECT_EQ(Marked(-157, -1), "\n  pos     0  warning 157  syntax error in parameter file");
}

} // namespace
