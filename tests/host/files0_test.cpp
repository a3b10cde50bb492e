// Stored encodings, riders, the search path, and new files made visible
// only by registration.
#include "Files0.h"
#include "scratch.h"

#include <gtest/gtest.h>

#include <climits>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

std::string Bytes(const Files0::File &f) { return std::string(f.data.begin(), f.data.end()); }

// Fills the data directly, without a rider, so that tests can also read bytes that the Write
// procedures would not produce.
Files0::FilePtr FileOf(const std::string &bytes) {
  auto f = Files0::New("");
  f->data.assign(bytes.begin(), bytes.end());
  return f;
}

TEST(Files0Encoding, FixedSizeValuesAreLittleEndian) {
  auto f = Files0::New("");
  Files0::Rider r;
  Files0::Set(r, f, 0);
  Files0::WriteInt(r, -2);
  Files0::WriteLInt(r, 1);
  Files0::WriteSet(r, 0x80000001u);
  Files0::WriteReal(r, 1.0f);
  Files0::WriteLReal(r, 1.0);
  Files0::WriteString(r, "ab");
  // The length 25 is 2 + 4 + 4 + 4 + 8 + 3 and is given because the bytes contain zeros. The
  // literals are split by value; joined into one, the escape 3F would swallow the letters "ab" as
  // further hexadecimal digits.
  EXPECT_EQ(Bytes(*f), std::string("\xFE\xFF"
                                   "\x01\x00\x00\x00"
                                   "\x01\x00\x00\x80"
                                   "\x00\x00\x80\x3F"
                                   "\x00\x00\x00\x00\x00\x00\xF0\x3F"
                                   "ab\x00",
                                   25));

  int16_t i;
  int32_t l;
  uint32_t s;
  float x;
  double y;
  std::string str;
  Files0::Set(r, f, 0);
  Files0::ReadInt(r, i);
  Files0::ReadLInt(r, l);
  Files0::ReadSet(r, s);
  Files0::ReadReal(r, x);
  Files0::ReadLReal(r, y);
  Files0::ReadString(r, str, 31);
  EXPECT_EQ(i, -2);
  EXPECT_EQ(l, 1);
  EXPECT_EQ(s, 0x80000001u);
  EXPECT_EQ(x, 1.0f);
  EXPECT_EQ(y, 1.0);
  EXPECT_EQ(str, "ab");
  EXPECT_FALSE(r.eof);

  // FF 7F is 7FFF, the largest 16-bit value; 00 80 is 8000, which must come out negative although
  // it was assembled from unsigned bytes.
  Files0::Set(r, FileOf(std::string("\xFF\x7F\x00\x80", 4)), 0);
  Files0::ReadInt(r, i);
  EXPECT_EQ(i, 32767);
  Files0::ReadInt(r, i);
  EXPECT_EQ(i, -32768);
}

TEST(Files0Encoding, CompactNumbers) {
  // Each byte carries seven bits, lowest first; its top bit announces another byte, and bit 6 of
  // the last one is the sign. 64 therefore needs C0 00, since 40 alone reads as -64. For -65 the
  // low seven bits are 3F, stored as BF, and the remaining -1 is stored as 7F.
  const struct {
    int32_t value;
    std::string bytes;
  } cases[] = {
      {0, std::string("\x00", 1)},
      {63, "\x3F"},
      {64, std::string("\xC0\x00", 2)},
      {-1, "\x7F"},
      {-64, "\x40"},
      {-65, "\xBF\x7F"},
      {127, std::string("\xFF\x00", 2)},
      {128, "\x80\x01"},
      {-129, "\xFF\x7E"},
      {8192, std::string("\x80\xC0\x00", 3)},
      {INT32_MAX, "\xFF\xFF\xFF\xFF\x07"},
      {INT32_MIN, "\x80\x80\x80\x80\x78"},
  };
  for (const auto &c : cases) {
    auto f = Files0::New("");
    Files0::Rider r;
    // Writing has moved the rider, and reading back below needs a new Set to 0 as well.
    Files0::Set(r, f, 0);
    Files0::WriteNum(r, c.value);
    EXPECT_EQ(Bytes(*f), c.bytes) << c.value;
    int32_t back;
    Files0::Set(r, f, 0);
    Files0::ReadNum(r, back);
    EXPECT_EQ(back, c.value);
    EXPECT_FALSE(r.eof);
  }
}

TEST(Files0Encoding, MalformedCompactNumbersStayDefined) {
  // Four bytes supply 28 bits, so only the low four bits of the fifth count: after four FF bytes,
  // 7F and 3F both give -1, and 40 after four 80 bytes gives 0. In 81 81 the bytes give 1 + 128 =
  // 129 before the end of the file stops the number.
  const struct {
    std::string bytes;
    int32_t value;
    int32_t pos;
    bool eof;
  } cases[] = {
      // At most five bytes: the fifth gives the top bits; one that announces a
      // sixth is a read failure and the rest is not consumed.
      {"\xFF\xFF\xFF\xFF\x7F", -1, 5, false},
      {"\xFF\xFF\xFF\xFF\x3F", -1, 5, false},
      {"\x80\x80\x80\x80\x40", 0, 5, false},
      {"\x80\x80\x80\x80\x80\x01", 0, 5, true},
      {"\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\xFF\x01", 0, 5, true},
      // The end of the file reads as 0X and ends the number.
      {"\x81\x81", 129, 2, true},
      {"", 0, 0, true},
  };
  for (const auto &c : cases) {
    Files0::Rider r;
    Files0::Set(r, FileOf(c.bytes), 0);
    // A preset value that no case expects shows up if ReadNum leaves x unassigned.
    int32_t x = 12345;
    Files0::ReadNum(r, x);
    EXPECT_EQ(x, c.value) << Files0::Pos(r);
    EXPECT_EQ(Files0::Pos(r), c.pos) << c.value;
    EXPECT_EQ(r.eof, c.eof) << c.value;
  }
}

TEST(Files0Encoding, ReadStringKeepsAtMostItsLimitButConsumesTheWholeString) {
  Files0::Rider r;
  // Of the 40 characters 31 are kept; the other nine and the zero byte are skipped, so the next
  // Read must deliver the y.
  Files0::Set(r, FileOf(std::string(40, 'x') + '\0' + "y"), 0);
  std::string s;
  Files0::ReadString(r, s, 31);
  EXPECT_EQ(s, std::string(31, 'x'));
  unsigned char ch;
  Files0::Read(r, ch);
  EXPECT_EQ(ch, 'y');
}

TEST(Files0Rider, PositionsAreClampedAndTheEndReadsAsZero) {
  auto f = FileOf("abcd");
  Files0::Rider r;
  // Positions outside the file are moved to the nearest end: -5 to 0, and 14 to the length 4.
  Files0::Set(r, f, -5);
  EXPECT_EQ(Files0::Pos(r), 0);
  Files0::Set(r, f, 14);
  EXPECT_EQ(Files0::Pos(r), 4);
  unsigned char ch = 'z';
  Files0::Read(r, ch);
  EXPECT_EQ(ch, 0);
  EXPECT_TRUE(r.eof);
  // Reading again at the end changes nothing: ch is 0 once more and the position stays at 4.
  Files0::Read(r, ch);
  EXPECT_EQ(ch, 0);
  EXPECT_EQ(Files0::Pos(r), 4);

  unsigned char buf[10];
  Files0::Set(r, f, 1);
  // From position 1 only three of the ten bytes exist; res counts the seven that were not
  // delivered, and only the first three of buf are compared.
  Files0::ReadBytes(r, buf, 10);
  EXPECT_EQ(r.res, 7);
  EXPECT_TRUE(r.eof);
  EXPECT_EQ(std::string(buf, buf + 3), "bcd");
  Files0::Set(r, f, 0);
  Files0::ReadBytes(r, buf, 2);
  EXPECT_EQ(r.res, 0);
  EXPECT_FALSE(r.eof);

  // Writing 5 bytes at position 2 of a 4-byte file makes it 7 bytes long.
  Files0::Set(r, f, 2);
  Files0::WriteBytes(r, reinterpret_cast<const unsigned char *>("12345"), 5);
  EXPECT_EQ(Bytes(*f), "ab12345");
  Files0::Set(r, f, 0);
  // Writing inside the file replaces a byte and leaves the length at 7.
  Files0::Write(r, 'A');
  EXPECT_EQ(Bytes(*f), "Ab12345");
}

TEST(Files0Old, FindsFilesAlongTheSearchPath) {
  scratch::Dir dir;
  ASSERT_EQ(mkdir("a", 0775), 0);
  ASSERT_EQ(mkdir("home", 0775), 0);
  ASSERT_EQ(mkdir("lib", 0775), 0);
  scratch::Put("a/A.sym", "in a");
  scratch::Put("lib/L.sym", "in home lib");
  scratch::Put("H.sym", "here");
  // HOME is the subdirectory home, so ~/../lib leads to the lib beside it. The blanks around the
  // entries of OBERON are there on purpose: they must not become part of a directory name.
  setenv("HOME", (dir.path + "/home").c_str(), 1);
  setenv("OBERON", (" " + dir.path + "/a : ~/../lib ").c_str(), 1);
  EXPECT_EQ(Bytes(*Files0::Old("A.sym")), "in a");
  EXPECT_EQ(Bytes(*Files0::Old("L.sym")), "in home lib");
  EXPECT_EQ(Bytes(*Files0::Old("H.sym")), "here"); // "." follows OBERON
  EXPECT_EQ(Files0::Old("a/L.sym"), nullptr);      // a name with a directory is only that path
  EXPECT_EQ(Files0::Old("Missing.sym"), nullptr);
  // An empty name finds nothing, even though the directories on the path themselves exist.
  EXPECT_EQ(Files0::Old(""), nullptr);
  // ~name stands for a sibling of HOME.
  setenv("OBERON", "~a", 1);
  EXPECT_EQ(Bytes(*Files0::Old("A.sym")), "in a");
  // The environment belongs to the whole process; left set, these values would steer the searches
  // of later tests.
  unsetenv("OBERON");
  unsetenv("HOME");
}

TEST(Files0Old, WarnsAboutEachDirectoryThatHoldsTheNameButCannotOpenIt) {
  scratch::Dir dir;
  // Without these two variables the search falls back on the default path, on which the expected
  // number of warnings depends.
  unsetenv("OBERON");
  unsetenv("MODULES");
  // A directory of that name exists but cannot be opened as a file; 21 is EISDIR on Linux.
  ASSERT_EQ(mkdir("X.sym", 0775), 0);
  scratch::Stdout out;
  EXPECT_EQ(Files0::Old("X.sym"), nullptr);
  // The default path holds "." twice.
  EXPECT_EQ(out.Text(), "warning Files0.Old X.sym errno = 21\n"
                        "warning Files0.Old X.sym errno = 21\n");
}

TEST(Files0Register, OldFileStaysIntactUntilTheNewOneIsRegistered) {
  scratch::Dir dir;
  scratch::Put("M.c", "old");
  auto f = Files0::New("M.c");
  Files0::Rider r;
  Files0::Set(r, f, 0);
  for (int i = 0; i < 20000; i++) {
    Files0::Write(r, static_cast<unsigned char>('a' + i % 26));
  }
  // Neither the old content nor the list of names has changed, so the 20000 characters are not yet
  // visible on disk under any name.
  EXPECT_EQ(scratch::Get("M.c"), "old");
  EXPECT_EQ(dir.List(), "M.c ");
  Files0::Register(*f);
  EXPECT_EQ(scratch::Get("M.c").size(), 20000u);
  EXPECT_EQ(dir.List(), "M.c ");
  // After registration the file works under its final name, and the cleared registerName marks
  // that nothing is left to register.
  EXPECT_EQ(f->workName, "M.c");
  EXPECT_EQ(f->registerName, "");
}

TEST(Files0Register, NeverRegisteredAndAnonymousFilesLeaveNothing) {
  scratch::Dir dir;
  {
    // The file goes out of scope at the end of the block without Register, and its character must
    // leave no trace in the directory.
    auto f = Files0::New("N.c");
    Files0::Rider r;
    Files0::Set(r, f, 0);
    Files0::Write(r, 'x');
  }
  auto anon = Files0::New("");
  // Without a name there is nothing to register it under; the call must return without creating a
  // file.
  Files0::Register(*anon);
  EXPECT_EQ(dir.List(), "");
}

// Gives the decimal digits with the lowest first, as the temporary names have them: 120 becomes
// "021". For 0 the loop does not run and the result is empty.
std::string Reversed(long n) {
  std::string digits;
  for (; n > 0; n /= 10) {
    digits += static_cast<char>('0' + n % 10);
  }
  return digits;
}

TEST(Files0Register, TemporaryNameClashIsRetriedAndTheOtherFileKept) {
  scratch::Dir dir;
  ASSERT_EQ(mkdir("sub", 0775), 0);
  // Other files hold the temporary names of the first 1000 counter values of
  // this process (this test binary registers far fewer files before).
  std::string pid = Reversed(getpid());
  // With n = 12 and process number 345 the name is .tmp.21.543. The files lie in sub because the
  // temporary file is made in the directory of its target.
  for (int n = 0; n < 1000; n++) {
    scratch::Put("sub/.tmp." + Reversed(n) + "." + pid, "foreign");
  }
  auto f = Files0::New("sub/M.h");
  Files0::Rider r;
  Files0::Set(r, f, 0);
  Files0::Write(r, 'h');
  Files0::Register(*f);
  EXPECT_EQ(scratch::Get("sub/M.h"), "h");
  // Success alone is not enough: Register must have passed over the occupied names without
  // overwriting or removing one.
  for (int n = 0; n < 1000; n++) {
    ASSERT_EQ(scratch::Get("sub/.tmp." + Reversed(n) + "." + pid), "foreign") << n;
  }
}

TEST(Files0Register, MissingDirectoryIsAFatalErrorWithTheFinalName) {
  scratch::Dir dir;
  // The fatal error ends the process with SIGILL, so it is provoked in a child whose output and
  // status are then examined.
  auto r = scratch::InChild([] {
    auto f = Files0::New("out/M.sym");
    Files0::Register(*f);
  });
  ASSERT_TRUE(WIFSIGNALED(r.status));
  EXPECT_EQ(WTERMSIG(r.status), SIGILL);
  // The message names out/M.sym, which the user knows, and not the temporary name; 2 is ENOENT.
  EXPECT_EQ(r.output, "\n-- no such directory: out/M.sym errno = 2\n");
  EXPECT_EQ(dir.List(), "");
}

TEST(Files0Register, FailedRenameIsAFatalErrorNamingBothFiles) {
  scratch::Dir dir;
  // A plain file cannot be renamed onto a directory, so the temporary file can be written but the
  // last step fails, with EISDIR (21).
  ASSERT_EQ(mkdir("D", 0775), 0);
  scratch::Put("D/inside", "");
  auto r = scratch::InChild([] {
    auto f = Files0::New("D");
    Files0::Register(*f);
  });
  ASSERT_TRUE(WIFSIGNALED(r.status));
  EXPECT_EQ(WTERMSIG(r.status), SIGILL);
  // Between head and tail stand the counter and the process number, which differ from run to run;
  // only the fixed parts are compared.
  std::string head = "\n-- file not registered: .tmp.";
  std::string tail = " to D errno = 21\n";
  // Stops here on a shorter output; the subtraction below would otherwise wrap around and substr
  // would throw.
  ASSERT_GE(r.output.size(), head.size() + tail.size());
  EXPECT_EQ(r.output.substr(0, head.size()), head);
  EXPECT_EQ(r.output.substr(r.output.size() - tail.size()), tail);
}

TEST(Files0Register, WorkingDirectoryOfAlmostPathMaxCharacters) {
  scratch::Dir dir;
  // Levels of 99 characters, then one that leaves the working directory 10 characters short of
  // PATH_MAX: too long for its absolute path and a temporary name together.
  std::string cwd = dir.path;
  // Each round adds 100 characters, the slash and 99 letters, and runs only while the result stays
  // below PATH_MAX - 10. Entering each level by its relative name keeps the arguments of mkdir and
  // chdir short.
  while (cwd.size() + 100 < PATH_MAX - 10) {
    std::string level(99, 'd');
    ASSERT_EQ(mkdir(level.c_str(), 0775), 0);
    ASSERT_EQ(chdir(level.c_str()), 0);
    cwd += "/" + level;
  }
  // The further 1 is for the slash. With PATH_MAX 4096 and a cwd of 4000 characters, last gets 85,
  // and 4000 + 1 + 85 is 4086.
  std::string last(PATH_MAX - 10 - cwd.size() - 1, 'e');
  ASSERT_EQ(mkdir(last.c_str(), 0775), 0);
  ASSERT_EQ(chdir(last.c_str()), 0);
  auto f = Files0::New("M.c");
  Files0::Rider r;
  Files0::Set(r, f, 0);
  Files0::Write(r, 'c');
  Files0::Register(*f);
  EXPECT_EQ(scratch::Get("M.c"), "c");
  // ls -A also lists names that begin with a dot, so a temporary file left behind would make the
  // comparison fail.
  EXPECT_EQ(system("test \"$(ls -A)\" = M.c"), 0);
}

TEST(Files0Register, InterruptedRegistrationLeavesTheOldFileAndNoTemporaryFile) {
  scratch::Dir dir;
  scratch::Put("Big.c", "old");
  // The file size limit stops the child with SIGXFSZ in the middle of
  // writing; its handler does what the translator's trap handler does.
  auto r = scratch::InChild([] {
    // Installed before the limit is set: the default action of SIGXFSZ would end the child at
    // once, with no chance to remove the temporary file.
    signal(SIGXFSZ, [](int) {
      Files0::DropUnregistered();
      _exit(2);
    });
    // The limit holds for the child alone. The file of 1048576 bytes is far above its 4096, so the
    // signal must come while Register is writing.
    struct rlimit limit = {4096, 4096};
    setrlimit(RLIMIT_FSIZE, &limit);
    auto f = Files0::New("Big.c");
    f->data.assign(1 << 20, 'x');
    Files0::Register(*f);
  });
  ASSERT_TRUE(WIFEXITED(r.status));
  // Status 2 comes only from the handler, so it proves that the writing was really interrupted.
  EXPECT_EQ(WEXITSTATUS(r.status), 2);
  EXPECT_EQ(dir.List(), "Big.c ");
  EXPECT_EQ(scratch::Get("Big.c"), "old");
}

TEST(Files0, Delete) {
  scratch::Dir dir;
  int16_t res;
  scratch::Put("b", "B");
  Files0::Delete("b", res);
  EXPECT_EQ(res, 0);
  // The second call finds no file: the failure is reported in res as the errno value, and the
  // process goes on.
  Files0::Delete("b", res);
  EXPECT_EQ(res, ENOENT);
  EXPECT_EQ(dir.List(), "");
}

} // namespace
