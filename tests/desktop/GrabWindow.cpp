// SPDX-License-Identifier: MIT
// Saves the pixels of one X window, as the X server shows them, to a PNG file:
// the screenshots of the window program. Usage: orvik_grab_window WINDOW_ID FILE
// (WINDOW_ID as xdotool prints it). Exit code 0 when the file was written.
#include <cstdio>
#include <cstdlib>

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: orvik_grab_window FENSTER-ID DATEI.png\n");
    return 2;
  }
  QGuiApplication app(argc, argv);
  const WId window = static_cast<WId>(std::strtoull(argv[1], nullptr, 0));
  const QPixmap pixels = QGuiApplication::primaryScreen()->grabWindow(window);
  if (pixels.isNull() || !pixels.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
    std::fprintf(stderr, "orvik_grab_window: Fenster %s nicht gespeichert\n", argv[1]);
    return 1;
  }
  return 0;
}
