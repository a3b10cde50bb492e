# The PowerPC deliverable made with clang: clang and clang++ for 32-bit
# big-endian PowerPC with the GNU cross toolchain's C library and linker, the
# translator linked statically, everything run under qemu-ppc. -msecure-plt
# keeps the PLT out of writable, executable memory, as gcc does by default.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR powerpc)
set(CMAKE_C_COMPILER clang)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_C_COMPILER_TARGET powerpc-linux-gnu)
set(CMAKE_CXX_COMPILER_TARGET powerpc-linux-gnu)
set(CMAKE_C_FLAGS_INIT "-B/usr/powerpc-linux-gnu/lib -msecure-plt")
set(CMAKE_CXX_FLAGS_INIT "-B/usr/powerpc-linux-gnu/lib -msecure-plt")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-L/usr/powerpc-linux-gnu/lib -static")
# the archiver of the GNU cross toolchain, present wherever its compiler is
find_program(CMAKE_AR powerpc-linux-gnu-ar REQUIRED)
find_program(CMAKE_RANLIB powerpc-linux-gnu-ranlib REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc -L /usr/powerpc-linux-gnu)
# The C compiler behind the compiler word: runtime, library and generated programs.
# The same command compiles and links, so the library directory must not be
# reported as unused when it only compiles.
set(BRENZ_CROSS_CC clang --target=powerpc-linux-gnu -B/usr/powerpc-linux-gnu/lib
  -L/usr/powerpc-linux-gnu/lib -msecure-plt -Qunused-arguments)
