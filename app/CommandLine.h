// SPDX-License-Identifier: MIT
// The window program's command line, read before Qt reads it.
#pragma once

#include <string>

namespace orvik::ui {

// What the command line asks for, in order of precedence: of two options
// given, the later one here wins.
enum class Request { Window, SheetWindow, ChronikWindow, Version, Help };

// "Aufruf: orvik-messer [OPTION] [DATEI] [QT-OPTIONEN]\n"
extern const char kUsage[];

struct CommandLine {
  Request request = Request::Window;
  std::string mistake;      // what is wrong with it, empty when nothing is
  std::string platform;     // the value of -platform, empty without one
  bool display = false;     // -display names the X display
  std::string chronikFile;  // the file after --chronik or alone, empty without one
};

// Reads the arguments before Qt does, so --help, --version and mistakes need
// no display; Qt's options and their values are left for QApplication.
//   {"-platform", "offscreen", "--version"}  -> Version
//   {"-style=Fusion", "--help"}              -> Help
//   {"--chronik", "a.chronik.json"}         -> ChronikWindow, chronikFile "a.chronik.json"
//   {"a.chronik.json"}                      -> the same
//   {"a.chronik.json", "b.chronik.json"}    -> "unerwartetes Argument 'b.chronik.json'"
//   {"--fenster"}                            -> "unbekannte Option '--fenster'"
//   {"-platform"}                            -> "-platform braucht einen Wert"
CommandLine ReadCommandLine(int argc, char** argv);

// The text of --help: what the program does, its options and exit statuses.
std::string HelpText();

}  // namespace orvik::ui
