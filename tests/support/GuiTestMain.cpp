// SPDX-License-Identifier: MIT
// main() of the GUI tests: a QApplication on the platform the environment names
// (offscreen under CTest), the settings of the environment's locale. Listing
// the tests needs no application, so CTest can discover them without a display.
#include <gtest/gtest.h>

#include <QApplication>

#include "app/Settings.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QApplication app(argc, argv);
  orvik::ui::SetCurrentSettings(orvik::ui::RegionalSettingsFromEnvironment());
  return RUN_ALL_TESTS();
}
