# The ARMv6 hard-float deliverable: built with the GNU cross toolchain for
# armhf, the translator linked statically, everything run under qemu-arm.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR arm)
set(CMAKE_C_COMPILER arm-linux-gnueabihf-gcc)
set(CMAKE_CXX_COMPILER arm-linux-gnueabihf-g++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-arm -L /usr/arm-linux-gnueabihf)
# The C compiler behind the compiler word: runtime, library and generated programs.
set(BRENZ_CROSS_CC arm-linux-gnueabihf-gcc)
