// SPDX-License-Identifier: MIT
// main() of the GUI tests: a QApplication on the platform the environment names
// (offscreen under CTest), the settings of the environment's locale.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/Settings.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  orvik::ui::SetCurrentSettings(orvik::ui::RegionalSettingsFromEnvironment());
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
