# The PowerPC deliverable made with gcc: built with the GNU cross toolchain
# for 32-bit big-endian PowerPC, the translator linked statically, everything
# run under qemu-ppc.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR powerpc)
set(CMAKE_C_COMPILER powerpc-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER powerpc-linux-gnu-g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc -L /usr/powerpc-linux-gnu)
# The C compiler behind the compiler word: runtime, library and generated programs.
set(BRENZ_CROSS_CC powerpc-linux-gnu-gcc)
