// SPDX-License-Identifier: MIT
// The settings files a GUI test's windows read and write (QSettings), and the
// Chronik's recovery copy (XDG_STATE_HOME), go into a folder of its own, made
// empty, never the user's:
//   static void SetUpTestSuite() { settings_ = std::make_unique<PrivateSettings>(); }
#pragma once

#include <QTemporaryDir>
#include <QtGlobal>

namespace orvik::ui {

class PrivateSettings {
 public:
  PrivateSettings() {
    qputenv("XDG_CONFIG_HOME", folder_.path().toLocal8Bit());
    qputenv("XDG_STATE_HOME", folder_.filePath("state").toLocal8Bit());
  }

 private:
  QTemporaryDir folder_;
};

}  // namespace orvik::ui
