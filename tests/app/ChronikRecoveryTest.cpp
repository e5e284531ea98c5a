// SPDX-License-Identifier: MIT
// The Chronik's recovery copy: the main window closed, or SIGTERM, ends the
// program without a question and keeps the unsaved Chronik; the Chronik
// window opened again offers it, restores or discards it; saving removes it;
// a copy that does not read is reported and moved aside.
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <optional>

#include <QAction>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "app/MainWindow.h"
#include "app/Terminate.h"
#include "chronik/ChronikRecovery.h"
#include "chronik/ChronikWindow.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/FileText.h"
#include "tests/support/FindControl.h"
#include "tests/support/PrivateSettings.h"
#include "text/Dates.h"

namespace orvik::ui {
namespace {

constexpr char kFile[] =
    R"({"format": "orvik-chronik", "version": 1, "name": "Die Probe", "jetzt": "2271-08-15T00:00", "eintraege": []})";

template <class State>
bool Eventually(State&& state) {
  return QTest::qWaitFor(std::forward<State>(state), 60000);
}

Moment Now() { return MomentOf(DayFromCivil(2271, 8, 20), 9, 0); }

class ChronikRecoveryTest : public ::testing::Test {
 protected:
  // Settings and the recovery folder of each test's own.
  void SetUp() override {
    settings_.emplace();
    path_ = folder_.filePath("probe.chronik.json");
    test::WriteText(path_.toStdString(), kFile);
  }
  void TearDown() override { settings_.reset(); }

  // A main window whose Chronik window holds `path_` with the entry "Landung"
  // added, unsaved.
  std::unique_ptr<MainWindow> WithUnsavedEntry() {
    auto window = std::make_unique<MainWindow>(RegionalSettings::German(), Now);
    window->show();
    window->OpenChronikWindow(path_);
    ChronikWindow* chronik = window->chronikWindow();
    FindControl<QAction>(chronik, "act_ch_eintrag_neu")->trigger();
    QDialog* dialog = nullptr;
    EXPECT_TRUE(Eventually([&] { return (dialog = chronik->findChild<QDialog*>("frm_ch_eintrag")) != nullptr; }));
    if (!dialog) return window;
    QTest::keyClicks(FindControl<QLineEdit>(dialog, "inp_ce_titel"), "Landung");
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_TRUE(chronik->isWindowModified());
    return window;
  }

  // The recovery question, once it shows, `window` shown and its Chronik
  // window opened with `file`.
  static QMessageBox* Offer(MainWindow& window, const QString& file) {
    window.show();
    window.OpenChronikWindow(file);
    QMessageBox* box = nullptr;
    EXPECT_TRUE(Eventually([&] {
      return (box = window.chronikWindow()->findChild<QMessageBox*>("msg_ch_wiederherstellen")) && box->isVisible();
    }));
    return box;
  }

  // The recovery copy's Chronik and file, as the files hold them.
  static std::pair<Chronik, QString> Copy() {
    const QJsonObject info =
        QJsonDocument::fromJson(QByteArray::fromStdString(test::FileText(RecoveryInfoPath().toStdString()))).object();
    return {ReadChronik(test::FileText(RecoveryChronikPath().toStdString()), "copy"), info.value("datei").toString()};
  }

  static std::vector<std::string> Titles(const Chronik& chronik) {
    std::vector<std::string> titles;
    for (const ChronikEntry& e : chronik.entries) titles.push_back(e.title);
    return titles;
  }

  QTemporaryDir folder_;
  QString path_;
  std::optional<PrivateSettings> settings_;
  ErrorCapture errors_;
};

// No question keeps the closing window open: the question's box would be a
// child of the Chronik window, and the program would still run.
void ExpectEndedWithoutQuestion(MainWindow& window) {
  ChronikWindow* chronik = window.chronikWindow();
  EXPECT_FALSE(window.isVisible());
  EXPECT_FALSE(chronik->isVisible());
  EXPECT_EQ(chronik->findChild<QMessageBox*>("msg_ch_ungespeichert"), nullptr);
}

TEST_F(ChronikRecoveryTest, ClosingTheMainWindowKeepsTheUnsavedChronikWithoutAQuestion) {
  auto window = WithUnsavedEntry();
  EXPECT_FALSE(QFile::exists(RecoveryChronikPath()));
  window->close();
  ExpectEndedWithoutQuestion(*window);
  const auto [copy, file] = Copy();
  EXPECT_EQ(Titles(copy), std::vector<std::string>{"Landung"});
  EXPECT_EQ(file, path_);
  EXPECT_EQ(test::FileText(path_.toStdString()), kFile);  // the file itself untouched
  EXPECT_EQ(errors_.texts, QStringList());

  // Nothing unsaved: no copy.
  QFile::remove(RecoveryChronikPath());
  MainWindow clean(RegionalSettings::German(), Now);
  clean.show();
  clean.OpenChronikWindow(path_);
  clean.close();
  EXPECT_FALSE(QFile::exists(RecoveryChronikPath()));
}

TEST_F(ChronikRecoveryTest, SigtermKeepsTheUnsavedChronikWithoutAQuestion) {
  auto window = WithUnsavedEntry();
  // The program's own path: SIGTERM through the event loop.
  CloseWindowsOnTerminate(*qApp);
  CloseFirstOnTerminate(*window);
  ASSERT_EQ(::raise(SIGTERM), 0);
  ASSERT_TRUE(Eventually([&] { return !window->isVisible(); }));
  ExpectEndedWithoutQuestion(*window);
  EXPECT_EQ(Titles(Copy().first), std::vector<std::string>{"Landung"});
  EXPECT_EQ(Copy().second, path_);
}

TEST_F(ChronikRecoveryTest, OpenedAgainItOffersTheCopyAndRestoresItAsAnUnsavedChange) {
  WithUnsavedEntry()->close();
  MainWindow window(RegionalSettings::German(), Now);
  QMessageBox* box = Offer(window, {});
  ChronikWindow* chronik = window.chronikWindow();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(),
            "Es gibt ungespeicherte Änderungen an der Chronik 'probe.chronik.json' von der letzten Sitzung. "
            "Wiederherstellen?");
  FindControl<QPushButton>(box, "btn_ch_wiederherstellen")->click();
  ASSERT_TRUE(Eventually([&] { return Titles(chronik->chronik()) == std::vector<std::string>{"Landung"}; }));
  EXPECT_EQ(chronik->filePath(), path_);
  EXPECT_TRUE(chronik->isWindowModified());
  EXPECT_EQ(chronik->windowTitle(), "Die Probe[*] – Chronik");
  EXPECT_EQ(chronik->rows()->rowCount(), 1);
  EXPECT_TRUE(QFile::exists(RecoveryChronikPath()));  // until it is saved or discarded

  // Saving writes it to its file and removes the copy.
  FindControl<QAction>(chronik, "act_ch_speichern")->trigger();
  EXPECT_FALSE(chronik->isWindowModified());
  EXPECT_EQ(Titles(ReadChronik(test::FileText(path_.toStdString()), "f")), std::vector<std::string>{"Landung"});
  EXPECT_FALSE(QFile::exists(RecoveryChronikPath()));
  EXPECT_FALSE(QFile::exists(RecoveryInfoPath()));
  EXPECT_EQ(errors_.texts, QStringList());
}

TEST_F(ChronikRecoveryTest, DiscardingTheOfferOrTheCloseQuestionRemovesTheCopy) {
  WithUnsavedEntry()->close();
  {
    MainWindow window(RegionalSettings::German(), Now);
    QMessageBox* box = Offer(window, path_);
    ChronikWindow* chronik = window.chronikWindow();
    ASSERT_NE(box, nullptr);
    FindControl<QPushButton>(box, "btn_ch_verwerfen")->click();
    ASSERT_TRUE(Eventually([&] { return !QFile::exists(RecoveryChronikPath()); }));
    // Then the file asked for opens, as it was saved.
    EXPECT_EQ(chronik->filePath(), path_);
    EXPECT_TRUE(chronik->chronik().entries.empty());
    EXPECT_FALSE(chronik->isWindowModified());
  }

  // A copy restored, then discarded when the Chronik window's own close asks.
  WithUnsavedEntry()->close();
  MainWindow window(RegionalSettings::German(), Now);
  QMessageBox* offer = Offer(window, {});
  ChronikWindow* chronik = window.chronikWindow();
  ASSERT_NE(offer, nullptr);
  FindControl<QPushButton>(offer, "btn_ch_wiederherstellen")->click();
  ASSERT_TRUE(Eventually([&] { return chronik->isWindowModified(); }));
  chronik->close();
  QMessageBox* question = nullptr;
  ASSERT_TRUE(Eventually([&] {
    return (question = chronik->findChild<QMessageBox*>("msg_ch_ungespeichert")) && question->isVisible();
  }));
  question->button(QMessageBox::Discard)->click();
  ASSERT_TRUE(Eventually([&] { return !chronik->isVisible(); }));
  EXPECT_FALSE(QFile::exists(RecoveryChronikPath()));
  EXPECT_EQ(test::FileText(path_.toStdString()), kFile);
  EXPECT_EQ(errors_.texts, QStringList());
}

TEST_F(ChronikRecoveryTest, ACopyThatDoesNotReadIsReportedAndMovedAside) {
  WithUnsavedEntry()->close();
  test::WriteText(RecoveryChronikPath().toStdString(), "{\"format\": \"orvik-chronik\",");
  MainWindow window(RegionalSettings::German(), Now);
  window.show();
  window.OpenChronikWindow({});
  ASSERT_EQ(errors_.texts.size(), 1);
  EXPECT_TRUE(errors_.texts[0].startsWith("'" + RecoveryAsidePath() + "' ist keine Chronik: kein gültiges JSON"))
      << errors_.texts[0].toStdString();
  EXPECT_EQ(test::FileText(RecoveryAsidePath().toStdString()), "{\"format\": \"orvik-chronik\",");
  EXPECT_FALSE(QFile::exists(RecoveryChronikPath()));
  EXPECT_EQ(window.chronikWindow()->findChild<QMessageBox*>("msg_ch_wiederherstellen"), nullptr);
  EXPECT_TRUE(window.chronikWindow()->isVisible());
}

TEST_F(ChronikRecoveryTest, TheFolderIsXdgStateHomeOrItsDefault) {
  const QByteArray home = qgetenv("HOME");
  qputenv("HOME", folder_.path().toLocal8Bit());
  const struct {
    const char* state;
    QString folder;
  } cases[] = {{"/var/lib/spiel", "/var/lib/spiel/orvik-messer"},
               {"", folder_.path() + "/.local/state/orvik-messer"},
               {"relativ/zustand", folder_.path() + "/.local/state/orvik-messer"}};
  for (const auto& c : cases) {
    qputenv("XDG_STATE_HOME", c.state);
    EXPECT_EQ(RecoveryFolder(), c.folder) << c.state;
  }
  qputenv("HOME", home);
}

TEST_F(ChronikRecoveryTest, ACopyThatCannotBeWrittenLeavesTheQuestion) {
  // The state folder a file: the copy's folder cannot be made.
  const QString blocked = folder_.filePath("kein-ordner");
  test::WriteText(blocked.toStdString(), "");
  qputenv("XDG_STATE_HOME", blocked.toLocal8Bit());
  auto window = WithUnsavedEntry();
  window->close();
  ASSERT_EQ(errors_.texts.size(), 1);
  EXPECT_EQ(errors_.texts[0], "Die Datei '" + blocked +
                                  "/orvik-messer/wiederherstellung.chronik.json' kann nicht "
                                  "geschrieben werden.");
  ChronikWindow* chronik = window->chronikWindow();
  ASSERT_TRUE(Eventually([&] {
    const auto* question = chronik->findChild<QMessageBox*>("msg_ch_ungespeichert");
    return question && question->isVisible();
  }));
  EXPECT_TRUE(chronik->isVisible());
  EXPECT_TRUE(chronik->isWindowModified());
}

}  // namespace
}  // namespace orvik::ui
