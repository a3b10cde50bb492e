// Source texts: line ends, text blocks and documents, elements, and the scanner.
#include "Texts0.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

// What a reader delivers from position 0 up to the end: each character,
// "|" for CR, "#" for 1CX, "0" for a 0X inside the text.
std::string Delivered(const Texts0::Text &T, std::string *positions = nullptr) {
  Texts0::Reader R;
  Texts0::OpenReader(R, T, 0);
  std::string out;
  for (;;) {
    unsigned char ch;
    Texts0::Read(R, ch);
    // The end must be told by eot, not by the character: a 0X inside the text also arrives as 0,
    // but with eot still false.
    if (R.eot) {
      EXPECT_EQ(ch, 0);
      return out;
    }
    out += ch == 0x0D ? '|' : ch == 0x1C ? '#' : ch == 0 ? '0' : static_cast<char>(ch);
    if (positions != nullptr) {
      *positions += std::to_string(Texts0::Pos(R)) + " ";
    }
  }
}

std::string LInt(int32_t x) {
  // Lowest byte first. The cast to unsigned keeps the shift well defined for negative numbers such
  // as the -3 used below.
  std::string s;
  for (int k = 0; k < 4; k++) {
    s += static_cast<char>(static_cast<uint32_t>(x) >> (8 * k) & 0xFF);
  }
  return s;
}

TEST(Texts0Read, LineEndsOfPlainFilesArriveAsOneCR) {
  // CR LF counts as one line end two bytes long, so in "a\r\nb" the position goes from 1 to 3. LF
  // CR is no such pair and gives two line ends.
  const struct {
    std::string bytes, delivered, positions;
  } cases[] = {
      {"a\nb", "a|b", "1 2 3 "},        {"a\r\nb", "a|b", "1 3 4 "},
      {"a\rb", "a|b", "1 2 3 "},        {"a\n\rb", "a||b", "1 2 3 4 "},
      {"a\r\r\nb", "a||b", "1 2 4 5 "}, {std::string("a\0b", 3), "a0b", "1 2 3 "},
      {"\n\nx\r", "||x|", "1 2 3 4 "},
  };
  scratch::Dir dir;
  for (const auto &c : cases) {
    scratch::Put("t", c.bytes);
    Texts0::Text T;
    Texts0::Open(T, "t");
    std::string positions;
    EXPECT_EQ(Delivered(T, &positions), c.delivered);
    EXPECT_EQ(positions, c.positions);
    // The length counts the bytes of the file, including both bytes of a CR LF pair that is
    // delivered as one character.
    EXPECT_EQ(T.len, static_cast<int32_t>(c.bytes.size()));
  }
}

TEST(Texts0Read, TheEndArrivesAsZeroOnEveryCall) {
  scratch::Dir dir;
  scratch::Put("t", "a");
  Texts0::Text T;
  Texts0::Open(T, "t");
  Texts0::Reader R;
  // Position 5 is beyond the single character of the text; opening there must be harmless and the
  // first read already at the end.
  Texts0::OpenReader(R, T, 5);
  for (int k = 0; k < 3; k++) {
    // Preset in each round, so that the 0 must have been stored by Read.
    unsigned char ch = 'x';
    Texts0::Read(R, ch);
    EXPECT_EQ(ch, 0);
    EXPECT_TRUE(R.eot);
  }
}

TEST(Texts0Open, MissingEmptyAndUnnamedFilesGiveAnEmptyText) {
  scratch::Dir dir;
  scratch::Put("empty", "");
  for (const char *name : {"missing", "empty", ""}) {
    Texts0::Text T;
    Texts0::Open(T, name);
    EXPECT_EQ(T.len, 0) << name;
    EXPECT_EQ(Delivered(T), "");
  }
}

// A text block of three runs: a piece holding a LF, an element with three
// bytes of data, and a piece in another font.
std::string TextBlock(const std::string &tag) {
  std::string runs;
  // The first use of font number 1 is followed by the font's name. The piece covers the four
  // characters "ab", LF and "c".
  runs += std::string("\x01Syntax10.Scn.Fnt\0\x0F\x00", 20) + LInt(4);
  // Font 1 is known by now, so no name follows. The negative length marks an element: its three
  // bytes "xyz" stand here in the header, and the text holds a single 1CX for it.
  runs += std::string("\x01\x0F\x00", 3) + LInt(-3) + LInt(100) + LInt(20) +
          std::string("\x01Mod\0Cmd\0xyz", 12);
  // Number 2 is new and brings its name along.
  runs += std::string("\x02Other\0\x01\x00", 9) + LInt(2);
  // A zero in place of a font number ends the runs; the text length 7 is 4 characters, 1 element
  // and 2 characters.
  runs += std::string("\0", 1) + LInt(7);
  // The 4 bytes of this length and the 2 of the tag are added, so that it equals the offset of the
  // first character.
  int32_t hlen = static_cast<int32_t>(runs.size()) + 4 + 2;
  // The literal is split after 1C because d and e are hexadecimal digits and would be taken into
  // the escape.
  return tag + LInt(hlen) + runs + "ab\nc\x1C" + "de";
}

TEST(Texts0Open, TextBlocksKeepLFAndReadEachElementAs1CX) {
  scratch::Dir dir;
  for (const std::string &tag :
       {std::string("\xF0\x01"), std::string("\x01\xF0"), std::string("\xF0\x77")}) {
    scratch::Put("block", TextBlock(tag));
    Texts0::Text T;
    Texts0::Open(T, "block");
    EXPECT_EQ(T.len, 7);
    std::string positions;
    EXPECT_EQ(Delivered(T, &positions), "ab\nc#de");
    EXPECT_EQ(positions, "1 2 3 4 5 6 7 ");
    // A reader opened after the element starts in the last piece.
    Texts0::Reader R;
    // Position 5 is just behind the four characters and the element, so the reader has to skip two
    // runs.
    Texts0::OpenReader(R, T, 5);
    unsigned char ch;
    Texts0::Read(R, ch);
    EXPECT_EQ(ch, 'd');
  }
}

TEST(Texts0Open, DocumentsArePlainTextBehindTheirHeader) {
  scratch::Dir dir;
  // The tag and 26 fillers put the number 40 at offset 28. Fillers up to 62 then place the text
  // length there, and the text starts at 66.
  std::string doc = std::string("\xF7\x07", 2) + std::string(26, '?') + LInt(40);
  doc += std::string(62 - doc.size(), '?') + LInt(4) + "x\r\nyTRAILER";
  scratch::Put("doc", doc);
  Texts0::Text T;
  Texts0::Open(T, "doc");
  // The stored length 4 covers x, CR, LF and y, which keeps the trailer out of the text.
  EXPECT_EQ(T.len, 4);
  std::string positions;
  EXPECT_EQ(Delivered(T, &positions), "x|y");
  EXPECT_EQ(positions, "1 3 4 ");

  // The second byte differs from a document's, so the three bytes are plain text.
  scratch::Put("plain", "\xF7\x08z");
  Texts0::Open(T, "plain");
  EXPECT_EQ(T.len, 3);
}

TEST(Texts0Open, MalformedTextBlocksAreReadWithoutRunningAway) {
  scratch::Dir dir;
  // The last case has a run length of INT32_MIN, whose negation does not fit into 32 bits.
  const std::string cases[] = {
      std::string("\xF0\x01", 2), // nothing after the tag
      std::string("\xF0\x01", 2) + LInt(-1000) + "\x01" +
          LInt(5), // a header length before the file
      std::string("\xF0\x01", 2) + LInt(11) + std::string("\x01\0\0\0", 4) + LInt(INT32_MIN),
  };
  for (const auto &bytes : cases) {
    scratch::Put("bad", bytes);
    Texts0::Text T;
    Texts0::Open(T, "bad");
    EXPECT_GE(T.len, 0);
    // Whatever is delivered is accepted; the point is that reading comes to an end.
    Delivered(T);
  }
}

// The tokens of a text, one word each.
std::string Tokens(const std::string &source) {
  // Written into the current directory, so the caller must hold a scratch directory.
  scratch::Put("scan", source);
  Texts0::Text T;
  Texts0::Open(T, "scan");
  Texts0::Scanner S;
  Texts0::OpenScanner(S, T, 0);
  std::string out;
  char buf[64];
  for (;;) {
    Texts0::Scan(S);
    switch (S.class_) {
    case Texts0::ScanClassInvalid:
      out += "X";
      break;
    case Texts0::ScanClassName:
      out += "N:" + S.s + "/" + std::to_string(S.len);
      break;
    case Texts0::ScanClassString:
      out += "S:" + S.s + "/" + std::to_string(S.len);
      break;
    case Texts0::ScanClassInteger:
      out += "I:" + std::to_string(S.i);
      break;
    case Texts0::ScanClassReal:
      // Nine digits tell any two REALs apart, and 17 below do so for LONGREALs.
      std::snprintf(buf, sizeof buf, "R:%.9g", S.x);
      out += buf;
      break;
    case Texts0::ScanClassLongReal:
      std::snprintf(buf, sizeof buf, "L:%.17g", S.y);
      out += buf;
      break;
    default:
      // The end of the text is a character token 0X with eot set; a 0X in the text would lack eot.
      if (S.c == 0 && S.eot) {
        return out + "line " + std::to_string(S.line);
      }
      out += std::string("C:") + static_cast<char>(S.c);
    }
    out += " ";
  }
}

TEST(Texts0Scan, Tokens) {
  scratch::Dir dir;
  // E makes a REAL and D a LONGREAL; a small e ends the number, so 1.5e2 is 1.5 and the name e2.
  // Hexadecimal numbers wrap at 32 bits: 100000000H is 0. The length of a string counts its
  // closing 0X, that of a name does not. Both hold 63 characters: of 70 n the other 7 form a new
  // name, while of 70 s the 64th is lost and 6 are left, after which the closing quote opens an
  // empty string.
  const struct {
    std::string source, tokens;
  } cases[] = {
      {"SYSTEM.INT8 1 1\nCHAR 1 1\n", "N:SYSTEM.INT8/11 I:1 I:1 N:CHAR/4 I:1 I:1 line 2"},
      {"0FFH FFH 0FFFFFFFH 80000000H 0FFFFFFFFH 100000000H",
       "I:255 N:FFH/3 I:268435455 I:-2147483648 I:-1 I:0 line 0"},
      {"12AB 1E5 -5 - 5 +5", "X X I:-5 C:- I:5 C:+ I:5 line 0"},
      {"1.5E2 1.5e2 2.5D-1 1. .5", "R:150 R:1.5 N:e2/2 L:0.25 R:1 N:.5/2 line 0"},
      {"1.0E-39 1.0D-309 3.25E+1", "R:0 L:0 R:32.5 line 0"},
      {"1.0E-65536 1.0D-65545 1.0E000000000000001", "R:0 L:0 R:10 line 0"},
      {"\"abc\" \"open\nx", "S:abc/4 S:open/5 N:x/1 line 0"},
      {"a_b/c.d9 \t\r\n 7", "N:a_b/c.d9/8 I:7 line 1"},
      {std::string(70, 'n'), "N:" + std::string(63, 'n') + "/63 N:nnnnnnn/7 line 0"},
      {"\"" + std::string(70, 's') + "\"",
       "S:" + std::string(63, 's') + "/64 N:ssssss/6 S:/1 line 0"},
      {"12345678901234567890123456789012345678901234567890", "I:-834729262 line 0"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(Tokens(c.source), c.tokens) << c.source;
  }
}

TEST(Texts0Scan, ExponentBeyondTheLimitHalts) {
  scratch::Dir dir;
  // An exponent too long for 16 bits is out of range too, never wrapped.
  for (const char *source : {"1.0E39", "1.0D309", "1.0E65536", "1.0D65545"}) {
    // The halt would end the test program, so each source gets a child. Cut to 16 bits, 65536
    // would be 0 and 65545 would be 9, and both would pass as small exponents.
    auto r = scratch::InChild([source] { Tokens(source); });
    ASSERT_TRUE(WIFSIGNALED(r.status)) << source;
    EXPECT_EQ(WTERMSIG(r.status), SIGILL);
  }
}

TEST(Texts0WriteLongReal, Layout) {
  // Sign, point and exponent take 8 columns, so width 23 leaves 15 digits and width 17 leaves 9.
  // There are at least 2 digits, even for width 0, and at most 17; beyond that, as with width 30,
  // blanks go in front. Zero loses its sign and is padded behind, and infinity is written as NaN.
  const struct {
    double x;
    int16_t n;
    const char *text;
  } cases[] = {
      {1.0, 23, "  1.00000000000000D+000"},
      {1.0, 16, "  1.0000000D+000"},
      {0.1, 23, "  1.00000000000000D-001"},
      {-2.5, 23, " -2.50000000000000D+000"},
      {1.0E100, 23, "  1.00000000000000D+100"},
      {0x1p-103, 23, "  9.86076131526265D-032"},
      {1.0, 0, "  1.0D+000"},
      {0.5, 30, "       5.0000000000000000D-001"},
      {0.1, 25, "  1.0000000000000001D-001"},
      {0.1, 17, "  1.00000000D-001"},
      {0x1p-1074, 25, "  4.9406564584124654D-324"},
      {1.7976931348623157e308, 25, "  1.7976931348623157D+308"},
      // Rounding to nine digits carries into a new leading digit.
      {9.9999999999999982, 17, "  1.00000000D+001"},
      {0.0, 6, "  0   "},
      {-0.0, 0, "  0 "},
      {HUGE_VAL, 6, " NaN  "},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(Texts0::WriteLongReal(c.x, c.n), c.text) << c.x;
  }
}

// The fixtures in tests/fixtures/texts are read by the library module Texts0 in
// the library case TextsFixtures, whose expected output says, one line per
// file, what a reader delivers: the name, the length, the characters between
// quotes (CR as "|", LF as "~", an element as "#", other characters outside
// " ".."~" as "\\" and two hexadecimal digits) and the position after each read.
std::string FixtureLine(const std::string &name) {
  Texts0::Text T;
  Texts0::Open(T, name);
  std::string line = name + " " + std::to_string(T.len) + " '";
  Texts0::Reader R;
  Texts0::OpenReader(R, T, 0);
  unsigned char ch;
  // Read comes before the test of eot, so the 0X delivered at the end never gets into the line.
  for (Texts0::Read(R, ch); !R.eot; Texts0::Read(R, ch)) {
    const char *hex = "0123456789ABCDEF";
    if (ch == 0x0D) {
      line += '|';
    } else if (ch == 0x0A) {
      line += '~';
    } else if (ch == 0x1C) {
      line += '#';
    } else if (ch < ' ' || ch > '~') {
      line += std::string("\\") + hex[ch / 16] + hex[ch % 16];
    } else {
      line += static_cast<char>(ch);
    }
  }
  line += "'";
  Texts0::OpenReader(R, T, 0);
  // A second pass from the start; the do loop also notes the position after the read that met the
  // end.
  do {
    Texts0::Read(R, ch);
    line += " " + std::to_string(Texts0::Pos(R));
  } while (!R.eot);
  return line;
}

TEST(Texts0Open, SharedFixturesReadAsTheLibraryReadsThem) {
  // Opened before the change of directory, so a relative FIXTURES_DIR still resolves.
  std::ifstream expected(FIXTURES_DIR "/../lib/TextsFixtures.out");
  ASSERT_TRUE(expected.good());
  std::string fixtures = FIXTURES_DIR "/texts";
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // The expected lines start with bare file names, which are then opened from the fixtures
  // directory.
  ASSERT_EQ(chdir(fixtures.c_str()), 0);
  int lines = 0;
  // The line starting with "exit " ends the list; it names no fixture.
  for (std::string line; std::getline(expected, line) && line.rfind("exit ", 0) != 0; lines++) {
    EXPECT_EQ(FixtureLine(line.substr(0, line.find(' '))), line);
  }
  EXPECT_EQ(chdir(cwd), 0);
  // Without this an empty list would pass, as the loop would compare nothing.
  EXPECT_GT(lines, 0);
}

} // namespace
