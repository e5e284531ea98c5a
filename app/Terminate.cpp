// SPDX-License-Identifier: MIT
// SIGTERM into the event loop: the handler writes a byte into a pipe, whose
// read end the event loop watches.
#include "app/Terminate.h"

#include <fcntl.h>
#include <unistd.h>

#include <csignal>

#include <QApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

namespace orvik::ui {

namespace {

// Read end and write end of the pipe through which SIGTERM reaches the event
// loop; -1 until CloseWindowsOnTerminate has made it.
int terminatePipe[2] = {-1, -1};
// The window SIGTERM closes first, if any.
QPointer<QWidget> firstWindow;

extern "C" void OnTerminate(int) {
  const char byte = 0;
  // write() is async-signal-safe; when the pipe is full a request is pending.
  [[maybe_unused]] const ssize_t written = ::write(terminatePipe[1], &byte, 1);
}

}  // namespace

void CloseWindowsOnTerminate(QApplication& app) {
  if (::pipe2(terminatePipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* notifier = new QSocketNotifier(terminatePipe[0], QSocketNotifier::Read, &app);
  QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
    char byte;
    while (::read(terminatePipe[0], &byte, 1) > 0) {
    }
    if (firstWindow) firstWindow->close();
    QApplication::closeAllWindows();
  });
  struct sigaction action = {};
  action.sa_handler = OnTerminate;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(SIGTERM, &action, nullptr);
}

void CloseFirstOnTerminate(QWidget& window) { firstWindow = &window; }

}  // namespace orvik::ui
