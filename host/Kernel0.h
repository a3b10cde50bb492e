// Kernel0: halts and ends of the translator process, and its exit statuses.
#pragma once

#include <cstdint>

namespace Kernel0 {

constexpr int ExitStatusOk = 0;
constexpr int ExitStatusErrors = 1;
constexpr int ExitStatusTrap = 2;

extern int32_t halt; // code of the last halt; -128 before any

// Records the code and sends SIGILL to the own process.
[[noreturn]] void Halt(int32_t code);

// Ends the process with status after removing the temporary files of
// unregistered outputs and writing out pending console output.
[[noreturn]] void Exit(int status);

constexpr int32_t TrapIndex = -2;
constexpr int32_t TrapLibrary = 99;

} // namespace Kernel0
