# Cross build for 64-bit IBM Z, a big-endian CPU (Debian's s390x-linux-gnu
# cross compiler and multiarch s390x libraries); programs and tests run under
# qemu-s390x. scripts/cross-test.sh s390x uses it:
#   cmake -S . -B build/s390x/build --toolchain cmake/s390x-linux-gnu.cmake ...
set(CMAKE_SYSTEM_PROCESSOR s390x)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
