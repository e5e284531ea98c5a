// SPDX-License-Identifier: MIT
// orvik: the calculators of the window for scripts and batch work.
#include <unistd.h>

#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Orvik.h"
#include "settings/LocaleSettings.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);

  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const orvik::cli::Environment env{orvik::RegionalSettingsFromEnvironment(), local.tm_year + 1900};

  const std::vector<std::string> args(argv + 1, argv + argc);
  const int status =
      orvik::cli::Run(args, env, {std::cin, isatty(STDIN_FILENO) != 0, std::cout, std::cerr});
  std::cout.flush();
  return status;
}
