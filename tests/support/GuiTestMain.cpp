// SPDX-License-Identifier: MIT
// main() of the GUI tests: a QApplication on the offscreen platform (unless the
// environment names another one), under a German locale whatever the
// caller's, so every run sees the same texts (the windows and pages under test
// are given their regional settings). Listing the tests needs no
// application, so CTest can discover them without a display.
#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  for (const char* category : {"LC_ALL", "LC_NUMERIC", "LC_TIME"}) qunsetenv(category);
  qputenv("LANG", "de_DE.UTF-8");
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
