// SPDX-License-Identifier: MIT
// The form of Extended's four operations a build of the text library has.
// The program's build does them in software, on every CPU. Built with
// ORVIK_X87_ARITHMETIC=1 (only where long double is the x87 format) the x87
// unit does addition, subtraction, multiplication and division instead: a
// second build of the library, orvik_text_x87, that tests and benchmarks
// compare with the first; the results are the same bit for bit.
//
// Everything of the library lives in an inline namespace named after its
// form, orvik::software_arithmetic or orvik::x87_arithmetic: code names it as
// orvik::..., and a program may link both builds without one definition
// standing for two.
#pragma once

#ifndef ORVIK_X87_ARITHMETIC
#define ORVIK_X87_ARITHMETIC 0
#endif

#if ORVIK_X87_ARITHMETIC
#define ORVIK_ARITHMETIC x87_arithmetic
#else
#define ORVIK_ARITHMETIC software_arithmetic
#endif
