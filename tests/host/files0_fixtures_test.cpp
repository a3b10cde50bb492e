// The stored encodings against the byte fixtures that the library's Oberon
// tests check as well: writing gives the fixture's bytes, reading gives the values.
#include "Files0.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string Fixture(const std::string &name) {
  return std::string(FIXTURES_DIR) + "/files0/" + name;
}

// The string takes its length from the data, so zero bytes are kept and compared too.
std::string Bytes(const Files0::File &f) { return std::string(f.data.begin(), f.data.end()); }

// Writes with write into a new file and compares with the fixture; then reads
// the fixture with check, which must consume it exactly.
void Check(const std::string &name, const std::function<void(Files0::Rider &)> &write,
           const std::function<void(Files0::Rider &)> &check) {
  // A missing fixture gives a null pointer. The ASSERT then leaves only Check; the calling test
  // goes on with its next fixture.
  auto fixture = Files0::Old(Fixture(name));
  ASSERT_NE(fixture, nullptr) << name;
  // The empty name makes an anonymous file, used here only through its data in memory.
  auto f = Files0::New("");
  Files0::Rider r;
  Files0::Set(r, f, 0);
  write(r);
  EXPECT_EQ(Bytes(*f), Bytes(*fixture)) << name;
  // Reading starts from the fixture and not from f, so a mistake made alike in writing and reading
  // cannot cancel itself out.
  Files0::Set(r, fixture, 0);
  check(r);
  // Both conditions are needed: eof would show a read beyond the end, and the position shows that
  // no bytes are left over.
  EXPECT_FALSE(r.eof) << name;
  EXPECT_EQ(Files0::Pos(r), Files0::Length(*fixture)) << name;
}

// Each value is exact in a float (0.15625 is 5/32), so the tests can compare for equality, also
// after widening to double.
const std::vector<float> reals = {0.0f, 1.0f, -2.5f, 0.15625f, 1.0e10f};

TEST(Files0Fixtures, Integers) {
  // Besides the 16-bit limits, 255 and 256 show the byte order: low byte first, they are FF 00 and
  // 00 01.
  const std::vector<int16_t> ints = {0, 1, -2, 255, 256, 32767, -32768};
  Check(
      "int.bin",
      [&](Files0::Rider &r) {
        for (auto v : ints)
          Files0::WriteInt(r, v);
      },
      [&](Files0::Rider &r) {
        for (auto v : ints) {
          int16_t x;
          Files0::ReadInt(r, x);
          EXPECT_EQ(x, v);
        }
      });
  // 16909060 is 01020304 in hexadecimal: four different bytes, so any exchange of them shows.
  const std::vector<int32_t> lints = {0, 1, -1, 16909060, INT32_MAX, INT32_MIN};
  Check(
      "lint.bin",
      [&](Files0::Rider &r) {
        for (auto v : lints)
          Files0::WriteLInt(r, v);
      },
      [&](Files0::Rider &r) {
        for (auto v : lints) {
          int32_t x;
          Files0::ReadLInt(r, x);
          EXPECT_EQ(x, v);
        }
      });
  // The values lie around the points where the encoding grows: 63 and -64 still fit one byte, 64
  // and -65 take two, 8192 takes three, and the 32-bit limits take five.
  const std::vector<int32_t> nums = {0,   63,  64,   -1,   -64,       -65,
                                     127, 128, -129, 8192, INT32_MAX, INT32_MIN};
  Check(
      "num.bin",
      [&](Files0::Rider &r) {
        for (auto v : nums)
          Files0::WriteNum(r, v);
      },
      [&](Files0::Rider &r) {
        for (auto v : nums) {
          int32_t x;
          Files0::ReadNum(r, x);
          EXPECT_EQ(x, v);
        }
      });
}

TEST(Files0Fixtures, Sets) {
  // 80000001 has only the lowest and the highest bit set; 01010102 has a lowest byte unlike the
  // others, so a reversed byte order is noticed.
  const std::vector<uint32_t> sets = {0, 0x80000001u, 0xFFFFFFFFu, 0x01010102u};
  Check(
      "set.bin",
      [&](Files0::Rider &r) {
        for (auto v : sets)
          Files0::WriteSet(r, v);
      },
      [&](Files0::Rider &r) {
        for (auto v : sets) {
          uint32_t x;
          Files0::ReadSet(r, x);
          EXPECT_EQ(x, v);
        }
      });
}

TEST(Files0Fixtures, Reals) {
  Check(
      "real.bin",
      [&](Files0::Rider &r) {
        for (auto v : reals)
          Files0::WriteReal(r, v);
      },
      [&](Files0::Rider &r) {
        for (auto v : reals) {
          float x;
          Files0::ReadReal(r, x);
          EXPECT_EQ(x, v);
        }
      });
  Check(
      "lreal.bin",
      [&](Files0::Rider &r) {
        // The float is widened to double here, which changes no value; the reader below therefore
        // compares with the same widened value.
        for (auto v : reals)
          Files0::WriteLReal(r, v);
      },
      [&](Files0::Rider &r) {
        for (auto v : reals) {
          double x;
          Files0::ReadLReal(r, x);
          EXPECT_EQ(x, static_cast<double>(v));
        }
      });
}

TEST(Files0Fixtures, Strings) {
  // The empty string is stored as its terminating zero byte alone, so the reader must consume one
  // byte for it to stay in step with the next string.
  const std::vector<std::string> strings = {"", "ab", "Oberon-2 text"};
  Check(
      "string.bin",
      [&](Files0::Rider &r) {
        for (const auto &v : strings)
          Files0::WriteString(r, v);
      },
      [&](Files0::Rider &r) {
        for (const auto &v : strings) {
          std::string x;
          // The limit of 255 is above the length of all three strings, so none is cut.
          Files0::ReadString(r, x, 255);
          EXPECT_EQ(x, v);
        }
      });
}

} // namespace
