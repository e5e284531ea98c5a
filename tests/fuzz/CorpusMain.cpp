// SPDX-License-Identifier: MIT
// main() of a fuzz target built without libFuzzer: runs every file of the
// folders (or the files) named on the command line through the target once.
// A failed property aborts; the last "input:" line names the file.
// With -runs=N it then runs N inputs of random bytes (0 to 255 of them, from
// the generator seeded with -seed=S, default 1): a long run of a target in
// an optimised build, repeatable by its seed and count.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// SplitMix64: x -> the next 64 random bits.
std::uint64_t Next(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9e3779b97f4a7c15);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
  z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
  return z ^ (z >> 31);
}

void RunRandom(std::uint64_t runs, std::uint64_t seed) {
  const auto start = std::chrono::steady_clock::now();
  std::uint64_t state = seed;
  std::uint8_t bytes[256];
  for (std::uint64_t run = 0; run < runs; ++run) {
    const std::uint64_t first = Next(state);
    const std::size_t size = first & 0xff;
    for (std::size_t i = 0; i < size; i += 8) {
      const std::uint64_t r = Next(state);
      for (std::size_t j = 0; j < 8 && i + j < size; ++j) bytes[i + j] = static_cast<std::uint8_t>(r >> (8 * j));
    }
    LLVMFuzzerTestOneInput(bytes, size);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%llu random inputs passed (seed %llu) in %.1f s\n", static_cast<unsigned long long>(runs),
              static_cast<unsigned long long>(seed), seconds);
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::uint64_t runs = 0, seed = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a(argv[i]);
    if (a.starts_with("-runs=")) {
      runs = std::strtoull(argv[i] + 6, nullptr, 10);
      continue;
    }
    if (a.starts_with("-seed=")) {
      seed = std::strtoull(argv[i] + 6, nullptr, 10);
      continue;
    }
    const fs::path arg(argv[i]);
    if (fs::is_directory(arg)) {
      for (const fs::directory_entry& e : fs::directory_iterator(arg)) {
        if (e.is_regular_file()) files.push_back(e.path());
      }
    } else {
      files.push_back(arg);
    }
  }
  std::sort(files.begin(), files.end());
  if (files.empty() && runs == 0) {
    std::fprintf(stderr, "no inputs\n");
    return 2;
  }
  for (const fs::path& file : files) {
    std::fprintf(stderr, "input: %s\n", file.c_str());
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  if (!files.empty()) std::printf("%zu inputs passed\n", files.size());
  if (runs > 0) RunRandom(runs, seed);
  return 0;
}
