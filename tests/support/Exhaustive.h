// SPDX-License-Identifier: MIT
// Exhaustive loops that can be cut down: by default a loop visits every case
// of its range; with the environment variable ORVIK_EXHAUSTIVE_SAMPLE=N (a
// slow emulator, say) it visits the two ends of the range and N cases drawn
// between them by a seeded generator, the same on every run, in increasing
// order.
//   for (const std::int32_t day : exhaustive::Cases(kFirstDay, kLastDay)) ...
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace orvik::exhaustive {

// N from ORVIK_EXHAUSTIVE_SAMPLE; none when it is unset or not a count.
inline std::optional<std::uint64_t> SampleSize() {
  const char* text = std::getenv("ORVIK_EXHAUSTIVE_SAMPLE");
  if (text == nullptr || *text == '\0') return std::nullopt;
  char* end = nullptr;
  const unsigned long long n = std::strtoull(text, &end, 10);
  if (*end != '\0' || std::string(text).find('-') != std::string::npos) return std::nullopt;
  return n;
}

// The cases [first, last] to visit, ascending.
inline std::vector<std::int64_t> Cases(std::int64_t first, std::int64_t last) {
  std::vector<std::int64_t> cases;
  if (first > last) return cases;
  const auto span = static_cast<std::uint64_t>(last) - static_cast<std::uint64_t>(first);  // cases - 1
  const std::optional<std::uint64_t> sample = SampleSize();
  if (!sample || *sample >= span - 1 || span < 2) {
    cases.reserve(span + 1);
    for (std::int64_t c = first;; ++c) {
      cases.push_back(c);
      if (c == last) break;
    }
    return cases;
  }
  std::mt19937_64 random(20271);
  cases = {first, last};
  for (std::uint64_t i = 0; i < *sample; ++i) {
    cases.push_back(static_cast<std::int64_t>(static_cast<std::uint64_t>(first) + random() % (span + 1)));
  }
  std::sort(cases.begin(), cases.end());
  cases.erase(std::unique(cases.begin(), cases.end()), cases.end());
  return cases;
}

// Of `count` costly cases that are already a sample, how many to visit: all,
// or at most N with ORVIK_EXHAUSTIVE_SAMPLE=N.
inline int CostlyCount(int count) {
  const std::optional<std::uint64_t> sample = SampleSize();
  return sample && *sample < static_cast<std::uint64_t>(std::max(count, 0)) ? static_cast<int>(*sample) : count;
}

}  // namespace orvik::exhaustive
