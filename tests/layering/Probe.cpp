// SPDX-License-Identifier: MIT
// One include, ORVIK_PROBE_HEADER: compiles where the target links that
// header's library and fails where it does not (tests/layering).
#include ORVIK_PROBE_HEADER
