// SPDX-License-Identifier: MIT
// SIGTERM into the event loop.
#pragma once

class QApplication;

namespace orvik::ui {

// SIGTERM (a desktop session logging out, `kill`) closes every window as the
// close button does, so the program ends normally with exit code 0.
void CloseWindowsOnTerminate(QApplication& app);

}  // namespace orvik::ui
