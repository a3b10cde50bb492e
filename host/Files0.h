// Files0: files found along the search path, new files made visible only by
// registration, riders, and the stored encodings (little-endian on every host).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Files0 {

// A file's contents are held in memory. A file from Old is a snapshot read
// from disk; a file from New reaches the disk only when it is registered.
struct File {
  std::string workName;     // name as opened, or the final name once registered
  std::string registerName; // final name of a new file until it is registered; "" if anonymous
  std::vector<unsigned char> data;
};
using FilePtr = std::shared_ptr<File>;

struct Rider {
  int32_t res = 0;  // bytes left unread by ReadBytes
  bool eof = false; // a read tried to go past the end
  FilePtr file;
  int32_t pos = 0;
};

// The existing file of that name, along the search path unless the name has a
// directory part; nullptr when there is none (or name is "").
FilePtr Old(const std::string &name);
// A new file with final name name; "" gives an anonymous file that is never registered.
FilePtr New(const std::string &name);
// Writes a new file to a temporary file created exclusively in the directory
// of its final name and moves it onto that name with one rename.
void Register(File &f);
int32_t Length(const File &f);
// res 0, or the system error number.
void Delete(const std::string &name, int16_t &res);

// Removes the temporary file of a registration that has not completed; safe
// to call from a signal handler.
void DropUnregistered();

// pos is clamped to 0..Length(f); f == nullptr detaches the rider.
void Set(Rider &r, const FilePtr &f, int32_t pos);
int32_t Pos(const Rider &r);
void Read(Rider &r, unsigned char &x);
void ReadBytes(Rider &r, unsigned char *x, int32_t n);
void Write(Rider &r, unsigned char x);
void WriteBytes(Rider &r, const unsigned char *x, int32_t n);

void ReadInt(Rider &r, int16_t &x);
void ReadLInt(Rider &r, int32_t &x);
void ReadSet(Rider &r, uint32_t &x);
void ReadReal(Rider &r, float &x);
void ReadLReal(Rider &r, double &x);
// Consumes the bytes up to and including 0X and keeps at most maxLen of them.
void ReadString(Rider &r, std::string &x, std::size_t maxLen);
void ReadNum(Rider &r, int32_t &x);

void WriteInt(Rider &r, int16_t x);
void WriteLInt(Rider &r, int32_t x);
void WriteSet(Rider &r, uint32_t x);
void WriteReal(Rider &r, float x);
void WriteLReal(Rider &r, double x);
// The characters before the first 0X, then 0X.
void WriteString(Rider &r, const std::string &x);
void WriteNum(Rider &r, int32_t x);

} // namespace Files0
