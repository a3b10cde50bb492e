// Console: standard output through a 128-character line buffer, written
// out at every line feed, when full, before every read and at exit.
#pragma once

#include <cstdint>
#include <string>

namespace Console {

void Char(unsigned char ch);
void String(const std::string &s); // up to the first 0X
void Int(int32_t i, int32_t n);    // right-aligned in n characters
void Ln();
void Hex(int32_t i); // exactly 8 digits, upper case
void Flush();        // retries short writes

} // namespace Console
