# What the cross builds for Linux share: Debian's <cpu>-linux-gnu cross
# compiler (its C and C++ libraries under /usr/<cpu>-linux-gnu); programs and
# tests run under qemu-<cpu>. Each toolchain file beside this one names its
# CPU and includes it:
#   set(CMAKE_SYSTEM_PROCESSOR s390x)
#   include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
# The target's other libraries (QtCore, GoogleTest) are either installed
# through multiarch under /usr/lib/<cpu>-linux-gnu, or unpacked from the
# target's Debian packages, the C library with them, into the folder that
# -DORVIK_CROSS_SYSROOT=... names (scripts/cross-test.sh does that): then the
# linker and CMake's searches look there too, and the emulator takes it as
# the programs' root.
set(CMAKE_SYSTEM_NAME Linux)
set(triplet ${CMAKE_SYSTEM_PROCESSOR}-linux-gnu)
set(CMAKE_LIBRARY_ARCHITECTURE ${triplet})
set(CMAKE_C_COMPILER ${triplet}-gcc)
set(CMAKE_CXX_COMPILER ${triplet}-g++)

# Headers and libraries of the target only (the sysroot, the cross
# compiler's own folder, its multiarch packages and what -D..._DIR names);
# programs of the host.
set(CMAKE_FIND_ROOT_PATH ${ORVIK_CROSS_SYSROOT} /usr/${triplet} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

if(ORVIK_CROSS_SYSROOT)
  # try_compile's projects read this file too.
  list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES ORVIK_CROSS_SYSROOT)
  # The libraries that QtCore needs in turn are found where it is.
  set(CMAKE_EXE_LINKER_FLAGS_INIT
      "-Wl,-rpath-link,${ORVIK_CROSS_SYSROOT}/usr/lib/${triplet}:${ORVIK_CROSS_SYSROOT}/lib/${triplet}")
  set(CMAKE_SHARED_LINKER_FLAGS_INIT "${CMAKE_EXE_LINKER_FLAGS_INIT}")
  set(programRoot ${ORVIK_CROSS_SYSROOT})
else()
  set(programRoot /usr/${triplet})
endif()

# Test programs (and gtest_discover_tests) run through the emulator.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-${CMAKE_SYSTEM_PROCESSOR} -L ${programRoot})
unset(programRoot)
unset(triplet)
