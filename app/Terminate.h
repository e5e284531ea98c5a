// SPDX-License-Identifier: MIT
// SIGTERM into the event loop.
#pragma once

class QApplication;
class QWidget;

namespace orvik::ui {

// SIGTERM (a desktop session logging out, `kill`) closes every window as the
// close button does, so the program ends normally with exit code 0.
void CloseWindowsOnTerminate(QApplication& app);
// SIGTERM closes `window` first, as its close button does, and then every
// window still open: the main window, whose close ends the program without
// a question.
void CloseFirstOnTerminate(QWidget& window);

}  // namespace orvik::ui
