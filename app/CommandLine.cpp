// SPDX-License-Identifier: MIT
// The window program's command line.
#include "app/CommandLine.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "text/ShownText.h"

namespace orvik::ui {

namespace {

// The program's own options, one line each; the help lists them in this order.
struct OwnOption {
  std::string_view name;
  std::string_view alias;  // a second spelling, or empty
  std::string_view value;  // the optional value's name in the help, or empty for none
  Request request;
  std::string_view purpose;
};
constexpr OwnOption kOwnOptions[] = {
    {"--kalenderblatt", "", "", Request::SheetWindow, "öffnet dazu das Kalenderblatt (August 2271) im Vordergrund"},
    {"--chronik", "", "DATEI", Request::ChronikWindow, "öffnet dazu das Fenster Chronik, mit DATEI diese Chronik"},
    {"--help", "-h", "", Request::Help, "zeigt diese Hilfe"},
    {"--version", "", "", Request::Version, "zeigt die Version"},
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

}  // namespace

const char kUsage[] = "Aufruf: orvik-messer [OPTION] [DATEI] [QT-OPTIONEN]\n";

CommandLine ReadCommandLine(int argc, char** argv) {
  CommandLine line;
  for (int i = 1; i < argc && line.mistake.empty(); ++i) {
    const std::string_view arg = argv[i];
    // A lone file, as a file manager hands one over (%f): as --chronik DATEI.
    // "-" is no file here, and a second one is a mistake.
    if (arg.size() < 2 || arg[0] != '-') {
      if (arg.empty() || arg == "-" || !line.chronikFile.empty()) {
        line.mistake = "unerwartetes Argument '" + ShownText(arg) + "'";
      } else {
        line.request = std::max(line.request, Request::ChronikWindow);
        line.chronikFile = arg;
      }
      continue;
    }
    const auto own = std::find_if(std::begin(kOwnOptions), std::end(kOwnOptions),
                                  [arg](const OwnOption& o) { return arg == o.name || arg == o.alias; });
    if (own != std::end(kOwnOptions)) {
      line.request = std::max(line.request, own->request);
      // The optional value: the next argument, unless it is an option.
      if (!own->value.empty() && line.chronikFile.empty() && i + 1 < argc && argv[i + 1][0] != '-' &&
          argv[i + 1][0] != '\0') {
        line.chronikFile = argv[++i];
      }
      continue;
    }
    const std::string_view name = arg.substr(arg[1] == '-' ? 2 : 1);
    const std::string_view key = name.substr(0, name.find('='));
    const auto withValue = std::find_if(std::begin(kQtOptionsWithValue), std::end(kQtOptionsWithValue),
                                        [key](const QtOption& o) { return o.name == key; });
    if (withValue != std::end(kQtOptionsWithValue) && key.size() < name.size() && withValue->glued) continue;
    if (withValue != std::end(kQtOptionsWithValue) && key.size() == name.size()) {
      if (i + 1 == argc) {
        line.mistake = ShownText(arg) + " braucht einen Wert";
        continue;
      }
      if (key == "platform") line.platform = argv[i + 1];
      if (key == "display") line.display = true;
      ++i;
      continue;
    }
    if (std::find(std::begin(kQtFlags), std::end(kQtFlags), name) != std::end(kQtFlags)) continue;
    line.mistake = "unbekannte Option '" + ShownText(arg) + "'";
  }
  return line;
}

std::string HelpText() {
  std::string help = "orvik-messer – Raumfahrt- und Kalenderrechner mit deutschem Fenster\n\n";
  help += kUsage;
  help +=
      "\n"
      "Ohne OPTION öffnet orvik-messer das Fenster mit den drei Rechnern und dem\n"
      "Reiseplaner. Mit DATEI, einer Chronik (*.chronik.json), öffnet es dazu das\n"
      "Fenster Chronik mit dieser Datei, wie --chronik DATEI. Qts eigene Optionen\n"
      "gelten wie gewohnt, etwa -platform NAME, -style NAME, -geometry BxH+X+Y\n"
      "oder -reverse.\n"
      "\n"
      "Optionen:\n";
  // The purposes line up two blanks after the longest names.
  auto names = [](const OwnOption& o) {
    std::string text = "  ";
    if (!o.alias.empty()) text.append(o.alias).append(", ");
    text.append(o.name);
    if (!o.value.empty()) text.append(" [").append(o.value).append("]");
    return text;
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

}  // namespace orvik::ui
