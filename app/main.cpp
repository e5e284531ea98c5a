// SPDX-License-Identifier: MIT
// Start-up of the window program.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/QtTranslation.h"
#include "app/Terminate.h"
#include "settings/LocaleSettings.h"
#include "ui/Look.h"

namespace {

using orvik::ui::CommandLine;
using orvik::ui::Request;

// Writes `text` to standard output; 0, or 1 with a message when it fails.
int WriteOut(const std::string& text) {
  if (std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0) return 0;
  std::fprintf(stderr, "orvik-messer: Schreibfehler auf der Standardausgabe: %s\n", std::strerror(errno));
  return 1;
}

// Qt ends the process when no display can be opened; say so in one clear line
// before it tries. A platform or X display on the command line counts as Qt
// counts it.
bool DisplayAvailable(const CommandLine& line) {
  const QByteArray platform = line.platform.empty() ? qgetenv("QT_QPA_PLATFORM") : QByteArray(line.platform.c_str());
  if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland")) return true;
  return line.display || !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = orvik::ui::ReadCommandLine(argc, argv);
  if (!line.mistake.empty()) {
    std::fprintf(stderr, "orvik-messer: %s\n%s'orvik-messer --help' zeigt die Optionen.\n", line.mistake.c_str(),
                 orvik::ui::kUsage);
    return 2;
  }
  switch (line.request) {
    case Request::Help: return WriteOut(orvik::ui::HelpText());
    case Request::Version: return WriteOut("orvik-messer " ORVIK_VERSION "\n");
    case Request::Window:
    case Request::SheetWindow:
    case Request::ChronikWindow: break;
  }
  if (!DisplayAvailable(line)) {
    std::fprintf(stderr, "orvik-messer: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt).\n");
    return 1;
  }
  QApplication app(argc, argv);
  // The menu entry's name: Wayland compositors match the window to it.
  QGuiApplication::setDesktopFileName(QStringLiteral("de.orvikmesser.OrvikMesser"));
  orvik::ui::CloseWindowsOnTerminate(app);
  orvik::ui::InstallQtTranslation(app);
  orvik::ui::ApplyApplicationLook(app);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/orvik-messer.svg")));

  orvik::ui::MainWindow window(orvik::RegionalSettingsFromEnvironment());
  orvik::ui::CloseFirstOnTerminate(window);
  window.show();
  if (line.request == Request::SheetWindow) window.OpenSheetWindow(orvik::kInitialSheet);
  // From the event loop: a message about the file is a box of its own, which
  // SIGTERM closes with the windows, and the program ends as it always does.
  if (line.request == Request::ChronikWindow) {
    QTimer::singleShot(0, &window, [&window, file = QString::fromLocal8Bit(line.chronikFile.c_str())] {
      window.OpenChronikWindow(file);
    });
  }
  app.exec();
  return 0;
}
