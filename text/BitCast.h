// SPDX-License-Identifier: MIT
// BitCast: std::bit_cast where the standard library has it, else the
// compiler's builtin it is made of (constexpr as well); some standard
// libraries that the cores are compiled with lack <bit>'s bit_cast.
#pragma once

#include <bit>
#include <type_traits>

#include "text/ArithmeticForm.h"

namespace orvik {
inline namespace ORVIK_ARITHMETIC {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
         std::is_trivially_copyable_v<From>) constexpr To BitCast(const From& from) noexcept {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  return __builtin_bit_cast(To, from);
#endif
}

}  // namespace ORVIK_ARITHMETIC
}  // namespace orvik
