# Cross build for 64-bit ARM (Debian's aarch64-linux-gnu cross compiler and
# multiarch arm64 libraries); programs and tests run under qemu-aarch64.
# scripts/cross-test.sh aarch64 uses it:
#   cmake -S . -B build/aarch64/build --toolchain cmake/aarch64-linux-gnu.cmake ...
set(CMAKE_SYSTEM_PROCESSOR aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
