// SPDX-License-Identifier: MIT
// The main window opening the window "Chronik" with a file, as
// orvik-messer DATEI and --chronik DATEI do: a file that cannot be opened
// shows the core's message in a box over the window "Chronik", which is
// already in front.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <QTemporaryDir>
#include <QTest>

#include "app/MainWindow.h"
#include "chronik/ChronikFile.h"
#include "chronik/ChronikWindow.h"
#include "tests/support/FileText.h"
#include "text/Dates.h"
#include "ui/ErrorPresenter.h"

namespace orvik::ui {
namespace {

TEST(ChronikOpeningTest, AFileThatCannotBeOpenedShowsTheCoresMessageOverTheChronikWindow) {
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string missing = folder.filePath("fehlt.chronik.json").toStdString();
  const std::string noJson = folder.filePath("kaputt.chronik.json").toStdString();
  test::WriteText(noJson, "{\"format\": \"orvik-chronik\",\n");
  Chronik unused;
  const std::optional<CalcError> refusal = TryReadChronik("{\"format\": \"orvik-chronik\",\n", noJson, unused);
  ASSERT_TRUE(refusal.has_value());

  struct Case {
    std::string file;
    std::string message;
  };
  const Case cases[] = {
      {missing, "Die Datei '" + missing + "' kann nicht gelesen werden"},
      {noJson, refusal->message()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    MainWindow window{RegionalSettings::German(), [] { return MomentOf(DayFromCivil(2271, 8, 20), 9, 0); }};
    window.show();
    QStringList shown;
    bool overChronik = false;
    const ErrorPresenter previous = SetErrorPresenter([&](QWidget* owner, const QString&, const QString& text) {
      shown.append(text);
      overChronik = owner != nullptr && owner == window.chronikWindow() && owner->isVisible();
    });
    window.OpenChronikWindow(QString::fromStdString(c.file));
    SetErrorPresenter(previous);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.front().toStdString().rfind(c.message, 0), 0u) << shown.front().toStdString();
    EXPECT_TRUE(overChronik) << "the box stands over no visible window Chronik";
    ASSERT_NE(window.chronikWindow(), nullptr);
    EXPECT_TRUE(window.chronikWindow()->isVisible());
  }
}

}  // namespace
}  // namespace orvik::ui
