// SPDX-License-Identifier: MIT
// orvik: the calculators of the window for scripts and batch work.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <string>
#include <vector>

#include "cli/FileDescriptors.h"
#include "cli/Orvik.h"
#include "settings/LocaleSettings.h"
#include "text/Dates.h"
#include "text/Moment.h"

namespace {

// The descriptor orvik uses for the standard one `fd`: itself when open; -1
// when it was closed at start, so its reads and writes fail with EBADF. The
// closed slot gets /dev/null, so no file opened later takes its place. Called
// for 0, 1, 2 in order: open(2) takes the lowest free number.
int StandardDescriptor(int fd) {
  if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) return fd;
  static_cast<void>(open("/dev/null", O_RDWR));
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const int in = StandardDescriptor(STDIN_FILENO);
  const int out = StandardDescriptor(STDOUT_FILENO);
  const int err = StandardDescriptor(STDERR_FILENO);

  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const orvik::cli::Environment env{
      orvik::RegionalSettingsFromEnvironment(),
      orvik::Clock::Today(orvik::DayFromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday))};

  orvik::cli::DescriptorLineReader input(in, "Standardeingabe");
  orvik::cli::DescriptorWriter output(out, "Standardausgabe", isatty(out) != 0);
  orvik::cli::DescriptorWriter errors(err, "Standardfehlerausgabe", isatty(err) != 0);
  const std::vector<std::string> args(argv + 1, argv + argc);
  return orvik::cli::Run(args, env, {input, isatty(in) != 0, output, errors});
}
