# What both Windows toolchains share: Debian's mingw-w64 cross compilers for
# QUORVELT_MINGW_TRIPLET, included by the toolchain file of each target.
#
# The -posix compilers: their C++ library has std::thread and std::mutex
# (on winpthreads), which GoogleTest needs; the default -win32 ones have not.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER ${QUORVELT_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QUORVELT_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QUORVELT_MINGW_TRIPLET}-windres)

# Headers, libraries and packages come from the target's own tree only;
# programs (Python, iconv, icotool, Wine) are the host's.
set(CMAKE_FIND_ROOT_PATH /usr/${QUORVELT_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every executable links the compiler's runtime (libgcc, libstdc++,
# winpthreads) in, so that it needs no DLL beyond those of Windows itself
# and the C runtime msvcrt. The GUI subsystem (-mwindows) is for the program
# alone: CMake adds it to targets marked WIN32_EXECUTABLE, and the test
# programs stay console programs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
