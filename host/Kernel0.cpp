// Kernel0: halts and ends of the translator process.
#include "Kernel0.h"

#include "Console.h"
#include "Files0.h"

#include <csignal>
#include <cstdlib>
#include <unistd.h>

namespace Kernel0 {

int32_t halt = -128;

void Halt(int32_t code) {
  halt = code;
  kill(getpid(), SIGILL);
  // Reached only while SIGILL is blocked, as inside the trap handler.
  std::_Exit(ExitStatusTrap);
}

void Exit(int status) {
  Files0::DropUnregistered();
  Console::Flush();
  std::exit(status);
}

} // namespace Kernel0
