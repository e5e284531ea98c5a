// SPDX-License-Identifier: MIT
// Start-up of the window program.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include <QApplication>
#include <QIcon>
#include <QSocketNotifier>

#include "app/MainWindow.h"
#include "app/QtTranslation.h"
#include "settings/LocaleSettings.h"
#include "text/ShownText.h"
#include "ui/Look.h"

namespace {

// What the command line asks for, in order of precedence: of two options
// given, the later one here wins.
enum class Request { Window, SheetWindow, Version, Help };

// The program's own options, one line each; the help lists them in this order.
struct OwnOption {
  std::string_view name;
  std::string_view alias;  // a second spelling, or empty
  Request request;
  std::string_view purpose;
};
constexpr OwnOption kOwnOptions[] = {
    {"--kalenderblatt", "", Request::SheetWindow, "öffnet dazu das Kalenderblatt (August 2271) im Vordergrund"},
    {"--help", "-h", Request::Help, "zeigt diese Hilfe"},
    {"--version", "", Request::Version, "zeigt die Version"},
};

// Qt's own options, which QApplication takes from the command line, with one
// dash or two (as documented for QGuiApplication and QApplication, and those
// of the X11 platform): those followed by a value, and those that stand alone.
struct QtOption {
  std::string_view name;
  bool glued;  // the value may also follow a "=" ("-style=Fusion")
};
constexpr QtOption kQtOptionsWithValue[] = {
    {"platform", false},
    {"platformpluginpath", false},
    {"platformtheme", false},
    {"plugin", false},
    {"qwindowgeometry", false},
    {"qwindowicon", false},
    {"qwindowtitle", false},
    {"session", false},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    // X11 only
    {"display", false},
    {"geometry", false},
    {"title", false},
    {"icon", false},
    {"name", false},
    {"visual", false},
};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount"};

constexpr char kUsage[] = "Aufruf: orvik-messer [OPTION] [QT-OPTIONEN]\n";

struct CommandLine {
  Request request = Request::Window;
  std::string mistake;   // what is wrong with it, empty when nothing is
  std::string platform;  // the value of -platform, empty without one
  bool display = false;  // -display names the X display
};

// Reads the arguments before Qt does, so --help, --version and mistakes need
// no display; Qt's options and their values are left for QApplication.
//   {"-platform", "offscreen", "--version"}  -> Version
//   {"-style=Fusion", "--help"}              -> Help
//   {"--fenster"}                            -> "unbekannte Option '--fenster'"
//   {"-platform"}                            -> "-platform braucht einen Wert"
CommandLine ReadCommandLine(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc && line.mistake.empty(); ++i) {
    const std::string_view arg = argv[i];
    if (arg.size() < 2 || arg[0] != '-') {
      line.mistake = "unerwartetes Argument '" + orvik::ShownText(arg) + "'";
      continue;
    }
    const auto own = std::find_if(std::begin(kOwnOptions), std::end(kOwnOptions),
                                  [arg](const OwnOption& o) { return arg == o.name || arg == o.alias; });
    if (own != std::end(kOwnOptions)) {
      line.request = std::max(line.request, own->request);
      continue;
    }
    const std::string_view name = arg.substr(arg[1] == '-' ? 2 : 1);
    const std::string_view key = name.substr(0, name.find('='));
    const auto withValue = std::find_if(std::begin(kQtOptionsWithValue), std::end(kQtOptionsWithValue),
                                        [key](const QtOption& o) { return o.name == key; });
    if (withValue != std::end(kQtOptionsWithValue) && key.size() < name.size() && withValue->glued) continue;
    if (withValue != std::end(kQtOptionsWithValue) && key.size() == name.size()) {
      if (i + 1 == argc) {
        line.mistake = orvik::ShownText(arg) + " braucht einen Wert";
        continue;
      }
      if (key == "platform") line.platform = argv[i + 1];
      if (key == "display") line.display = true;
      ++i;
      continue;
    }
    if (std::find(std::begin(kQtFlags), std::end(kQtFlags), name) != std::end(kQtFlags)) continue;
    line.mistake = "unbekannte Option '" + orvik::ShownText(arg) + "'";
  }
  return line;
}

std::string HelpText() {
  std::string help = "orvik-messer – Raumfahrt- und Kalenderrechner mit deutschem Fenster\n\n";
  help += kUsage;
  help +=
      "\n"
      "Ohne OPTION öffnet orvik-messer das Fenster mit den drei Rechnern und dem\n"
      "Reiseplaner. Qts eigene Optionen gelten wie gewohnt, etwa -platform NAME,\n"
      "-style NAME, -geometry BxH+X+Y oder -reverse.\n"
      "\n"
      "Optionen:\n";
  // The purposes line up two blanks after the longest names.
  auto names = [](const OwnOption& o) {
    std::string text = "  ";
    if (!o.alias.empty()) text.append(o.alias).append(", ");
    return text.append(o.name);
  };
  std::size_t column = 0;
  for (const OwnOption& o : kOwnOptions) column = std::max(column, names(o).size() + 2);
  for (const OwnOption& o : kOwnOptions) {
    std::string line = names(o);
    line.resize(column, ' ');
    help.append(line).append(o.purpose).append("\n");
  }
  help +=
      "\n"
      "Die Rechner ohne Fenster: orvik --help.\n"
      "Exit-Status: 0 fehlerfrei, 1 keine grafische Anzeige, 2 Aufruffehler.\n";
  return help;
}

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
  const CommandLine line = ReadCommandLine(argc, argv);
  if (!line.mistake.empty()) {
    std::fprintf(stderr, "orvik-messer: %s\n%s'orvik-messer --help' zeigt die Optionen.\n", line.mistake.c_str(),
                 kUsage);
    return 2;
  }
  switch (line.request) {
    case Request::Help: return WriteOut(HelpText());
    case Request::Version: return WriteOut("orvik-messer " ORVIK_VERSION "\n");
    case Request::Window:
    case Request::SheetWindow: break;
  }
  if (!DisplayAvailable(line)) {
    std::fprintf(stderr, "orvik-messer: keine grafische Anzeige gefunden (DISPLAY ist nicht gesetzt).\n");
    return 1;
  }
  QApplication app(argc, argv);
  // The menu entry's name: Wayland compositors match the window to it.
  QGuiApplication::setDesktopFileName(QStringLiteral("de.orvikmesser.OrvikMesser"));
  CloseWindowsOnTerminate(app);
  orvik::ui::InstallQtTranslation(app);
  orvik::ui::ApplyApplicationLook(app);
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/orvik-messer.svg")));

  orvik::ui::MainWindow window(orvik::RegionalSettingsFromEnvironment());
  window.show();
  if (line.request == Request::SheetWindow) window.OpenSheetWindow(orvik::kInitialSheet);
  app.exec();
  return 0;
}
