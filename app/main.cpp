// SPDX-License-Identifier: MIT
// Start-up of the window program.
#include <cstdio>

#include <QApplication>
#include <QIcon>

#include "app/Look.h"
#include "app/MainWindow.h"
#include "app/Settings.h"

namespace {

// Qt ends the process when no display can be opened; say so in one clear line
// before it tries.
bool DisplayAvailable() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland")) return true;
  return !qgetenv("DISPLAY").isEmpty() || !qgetenv("WAYLAND_DISPLAY").isEmpty();
}

}  // namespace

int main(int argc, char** argv) {
  if (!DisplayAvailable()) {
    std::fprintf(stderr, "orvik-messer: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt).\n");
    return 1;
  }
  QApplication app(argc, argv);
  orvik::ui::SetCurrentSettings(orvik::ui::RegionalSettingsFromEnvironment());
  orvik::ui::ApplyApplicationLook(app);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/orvik-messer.svg")));

  orvik::ui::Tfrm_main window;
  window.show();
  app.exec();
  return 0;
}
