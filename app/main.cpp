// SPDX-License-Identifier: MIT
// Start-up of the window program.
#include <csignal>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QSocketNotifier>

#include "app/MainWindow.h"
#include "settings/LocaleSettings.h"
#include "ui/Look.h"

namespace {

// Qt ends the process when no display can be opened; say so in one clear line
// before it tries.
bool DisplayAvailable() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland")) return true;
  return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

// Read end and write end of the pipe through which SIGTERM reaches the event
// loop; -1 until CloseWindowsOnTerminate has made it.
int terminatePipe[2] = {-1, -1};

extern "C" void OnTerminate(int) {
  const char byte = 0;
  // write() is async-signal-safe; when the pipe is full a request is pending.
  [[maybe_unused]] const ssize_t written = ::write(terminatePipe[1], &byte, 1);
}

// SIGTERM (a desktop session logging out, `kill`) closes every window as the
// close button does, so the program ends normally with exit code 0.
void CloseWindowsOnTerminate(QApplication& app) {
  if (::pipe2(terminatePipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(terminatePipe[0], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
    char byte;
    while (::read(terminatePipe[0], &byte, 1) > 0) {
    }
    QApplication::closeAllWindows();
  });
  struct sigaction action = {};
  action.sa_handler = OnTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayAvailable()) {
    std::fprintf(stderr, "orvik-messer: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt).\n");
    return 1;
  }
  QApplication app(argc, argv);
  // The menu entry's name: Wayland compositors match the window to it.
  QGuiApplication::setDesktopFileName(QStringLiteral("de.orvikmesser.OrvikMesser"));
  CloseWindowsOnTerminate(app);
  orvik::ui::ApplyApplicationLook(app);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/orvik-messer.svg")));

  orvik::ui::MainWindow window(orvik::RegionalSettingsFromEnvironment());
  window.show();
  app.exec();
  return 0;
}
