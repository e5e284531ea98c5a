// SPDX-License-Identifier: MIT
// The window "Chronik" driven through its controls, on the offscreen
// platform: a file opened, entries added, edited and deleted, jetzt moved on
// by a day, a Kridan day, a moment and a journey, each change undone and
// redone, the file saved (and read back), the close prompt's three answers,
// refused files and wrong values with the focus on their field, the filter and
// "Wie die Spieler".
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include "chronik/ChronikWindow.h"
#include "commands/ChronikCommands.h"
#include "commands/ChronikCsv.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/FileText.h"
#include "tests/support/FindControl.h"
#include "tests/support/PrivateSettings.h"
#include "text/Dates.h"

namespace orvik::ui {
namespace {

using test::FileText;
using test::WriteText;

// The window and the command functions get the same regional settings, so a date typed into a
// field and one handed to a command read alike.
const RegionalSettings kGerman = RegionalSettings::German();
// Handed to the functions behind the command line, whose results the journey and the CSV export of
// the window are compared with.
const commands::Environment kEnv{kGerman, Clock(2271)};

// A Chronik at 15.08.2271 00:00 with a ball (the game master's, with a key
// this program does not know) and a market every 7 days.
constexpr char kFile[] = R"({
  "format": "orvik-chronik",
  "version": 1,
  "name": "Die lange Reise",
  "jetzt": "2271-08-15T00:00",
  "eintraege": [
    {"id": "ball", "titel": "Großer Ball", "beginn": "2271-08-15T20:00", "kategorie": "Fest",
     "sichtbar": "spielleitung", "farbe": "rot"},
    {"id": "markt", "titel": "Markt", "beginn": "2271-08-01T08:00", "wiederholung": {"alle_tage": 7},
     "kategorie": "Handel", "notiz": "Gewürze"}
  ]
}
)";

// Whether `state` holds within a minute, events handled meanwhile.
template <class State>
bool Eventually(State&& state) {
  // The wait ends as soon as the state holds, so the long limit costs time only on failure.
  // qWaitFor also delivers deferred deletions, so an object given to deleteLater really goes
  // during the wait.
  return QTest::qWaitFor(std::forward<State>(state), 60000);
}

// Takes an Earth date. Without a time it is midnight, so At(2271, 8, 16) is 16.08.2271 00:00.
Moment At(int y, int m, int d, int hour = 0, int minute = 0) { return MomentOf(DayFromCivil(y, m, d), hour, minute); }

// With ORVIK_CHRONIK_WRITTEN naming a folder, a file the window saved goes
// into its "written" folder, for the check against docs/chronik.schema.json.
void KeepWritten(const std::string& text, const char* name) {
  // Without the variable nothing is written, and an ordinary run leaves no files outside the
  // test's own folder.
  const char* root = std::getenv("ORVIK_CHRONIK_WRITTEN");
  if (!root) return;
  const std::filesystem::path folder = std::filesystem::path(root) / "written";
  std::filesystem::create_directories(folder);
  WriteText((folder / ("window-" + std::string(name) + ".json")).string(), text);
}

// Each test gets a new fixture, so its own folder, window and captured errors; only the settings
// are shared by the suite. SetUp writes kFile and puts functions in place of the file dialogs. The
// tests then act through named controls and compare what the window shows with window_.chronik(),
// the data behind it.
class ChronikWindowTest : public ::testing::Test {
 protected:
  // The recently opened files go into a folder of the test's own.
  static void SetUpTestSuite() { settings_ = std::make_unique<PrivateSettings>(); }
  // Ends the private settings with the suite rather than at program exit.
  static void TearDownTestSuite() { settings_.reset(); }

  void SetUp() override {
    // A fatal failure in SetUp skips the test's body, so no test runs without its folder.
    ASSERT_TRUE(folder_.isValid());
    path_ = folder_.filePath("kampagne.chronik.json");
    WriteText(path_.toStdString(), kFile);
    // Both functions read toOpen_ and toSave_ when they are called, not now. A test therefore sets
    // the path first and triggers the action after that.
    window_.SetOpenFileChooser([this](QWidget*, const QString&, const QString&, const QString&) { return toOpen_; });
    window_.SetSaveFileChooser([this](QWidget*, const QString&, const QString&, const QString&) { return toSave_; });
  }

  // "Öffnen…" choosing `path`.
  void Open(const QString& path) {
    toOpen_ = path;
    Trigger("act_ch_oeffnen");
  }
  void Trigger(const char* action) { FindControl<QAction>(&window_, action)->trigger(); }
  void Click(const char* button) { QTest::mouseClick(FindControl<QPushButton>(&window_, button), Qt::LeftButton); }
  QLineEdit* Field(QWidget* root, const char* name) { return FindControl<QLineEdit>(root, name); }
  void Type(QLineEdit* field, const QString& text) {
    // Emptying the field first makes the typed text replace the old one, and typing "" just clears
    // it. Key events are used because they run the field's signals for user edits, which setText
    // would not.
    field->selectAll();
    field->del();
    QTest::keyClicks(field, text);
  }

  // The open dialog of that form's name, once it shows.
  QDialog* Dialog(const char* name) {
    QDialog* dialog = nullptr;
    // Each round searches again, as the dialog may not exist yet. The lambda assigns to the outer
    // pointer, so the last find is what gets returned. A helper that returns a value can't use
    // ASSERT.
    EXPECT_TRUE(Eventually([&] {
      return (dialog = window_.findChild<QDialog*>(QLatin1String(name))) && dialog->isVisible();
    })) << "no dialog "
        << name;
    return dialog;
  }
  // Presses OK; the dialog closes unless `stays`.
  void Ok(QDialog* dialog, bool stays = false) {
    // The QPointer turns null when the dialog is destroyed, so closing means deleted here, not
    // merely hidden. After this the caller's pointer is dangling, and the next Dialog() of that
    // name can't find the old one.
    const QPointer<QDialog> open(dialog);
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    if (stays) {
      EXPECT_TRUE(dialog->isVisible());
    } else {
      // A failing ASSERT leaves only this helper; the test that called it goes on.
      ASSERT_TRUE(Eventually([&] { return open.isNull(); }));
    }
  }

  QTableView* List() { return FindControl<QTableView>(&window_, "tbl_ch_liste"); }
  // The list's rows as "Titel@Erde".
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    const QAbstractItemModel* model = List()->model();
    for (int r = 0; r < model->rowCount(); ++r) {
      // Column 3 is Titel and column 0 Erde, in the order of the headings that the form gives
      // tbl_ch_liste.
      rows.push_back(
          (model->index(r, 3).data().toString() + "@" + model->index(r, 0).data().toString()).toStdString());
    }
    return rows;
  }
  // Makes the first row titled `title` the list's current one, the focus on the list.
  void Select(const char* title) {
    const QAbstractItemModel* model = List()->model();
    for (int r = 0; r < model->rowCount(); ++r) {
      if (model->index(r, 3).data().toString() == QString::fromUtf8(title)) {
        // The key presses that follow act on the current entry. A repeating entry has a row for
        // each occurrence, and the first of them is enough to name it.
        List()->setCurrentIndex(model->index(r, 0));
        List()->setFocus();
        return;
      }
    }
    ADD_FAILURE() << "no row " << title;
  }
  QString Shown(const char* label) { return FindControl<QLabel>(&window_, label)->text(); }
  std::vector<std::string> Titles() {
    std::vector<std::string> titles;
    // This is the order in which the Chronik holds its entries, not the list's order by time: the
    // ball comes before the market here, though the market's first row stands above it.
    for (const ChronikEntry& e : window_.chronik().entries) titles.push_back(e.title);
    return titles;
  }

  // The close prompt, once it shows, answered with `answer`.
  void Answer(QMessageBox::StandardButton answer) {
    QMessageBox* box = nullptr;
    // Searching repeatedly allows for a prompt that appears only after close() has returned.
    ASSERT_TRUE(Eventually([&] {
      return (box = window_.findChild<QMessageBox*>("msg_ch_ungespeichert")) && box->isVisible();
    })) << "no question";
    box->button(answer)->click();
  }

  // Static, so the recently opened files of one test are still there in the next one of this
  // suite.
  static inline std::unique_ptr<PrivateSettings> settings_;
  QTemporaryDir folder_;
  QString path_, toOpen_, toSave_;
  ErrorCapture errors_;
  // The clock is fixed, so no result depends on the day of the run. The window is declared last
  // and so destroyed first, while the paths its file functions read and the error capture still
  // exist.
  ChronikWindow window_{kGerman, [] { return At(2271, 8, 20, 9, 0); }};
};

TEST_F(ChronikWindowTest, OpensAFileAndShowsItsNameJetztAndAYearsOccurrences) {
  EXPECT_EQ(window_.objectName(), "frm_chronik");
  EXPECT_EQ(window_.windowTitle(), "Unbenannt[*] – Chronik");
  Open(path_);
  EXPECT_EQ(errors_.texts, QStringList());
  EXPECT_EQ(window_.filePath(), path_);
  EXPECT_EQ(Field(&window_, "inp_ch_name")->text(), "Die lange Reise");
  EXPECT_EQ(window_.windowTitle(), "Die lange Reise[*] – Chronik");
  EXPECT_FALSE(window_.isWindowModified());
  EXPECT_EQ(Shown("Label_ch_jetzt_erde"), "15.08.2271 00:00");
  EXPECT_EQ(Shown("Label_ch_jetzt_jebeem"), "2. Deihu'lagga 524 nach der stummen Zeit");
  EXPECT_EQ(Shown("Label_ch_jetzt_kridan"), "17. Tsempir-Dan 11562   15 Uhr 30 Min.");
  const std::vector<std::string> rows = Rows();
  // The market of 01.08. falls on 15.08. after 14 days. The year from there has 366 days, with
  // 29.02.2272 in it, and 52 weeks are 364 days: the first market and 52 more make 53.
  ASSERT_EQ(rows.size(), 1U + 53U);  // the ball, and the market each week of a year from jetzt
  EXPECT_EQ(rows[0], "Markt@15.08.2271 08:00");
  EXPECT_EQ(rows[1], "Großer Ball@15.08.2271 20:00");
  EXPECT_EQ(List()->model()->headerData(1, Qt::Horizontal).toString(), "J'ebeem");
  EXPECT_EQ(List()->model()->index(1, 4).data().toString(), "Fest");

  // Von and Bis narrow the range.
  Type(Field(&window_, "inp_ch_bis"), "22.08.2271 08:00");
  // Return enters the new bound; the filter further down needs no such key.
  QTest::keyClick(Field(&window_, "inp_ch_bis"), Qt::Key_Return);
  // The bound itself belongs to the range: the market that begins exactly at 22.08. 08:00 is
  // listed.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Markt@15.08.2271 08:00", "Großer Ball@15.08.2271 20:00",
                                              "Markt@22.08.2271 08:00"}));
  Type(Field(&window_, "inp_ch_von"), "15.08.2271 09:00");
  QTest::keyClick(Field(&window_, "inp_ch_von"), Qt::Key_Return);
  // The market of 15.08. began at 08:00 and has no end, so it lies wholly before 09:00 and drops
  // out.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Großer Ball@15.08.2271 20:00", "Markt@22.08.2271 08:00"}));
  // The filter over title, category and note, and the players' view.
  Type(Field(&window_, "inp_ch_filter"), "GEWÜRZ");
  // Only the market's note "Gewürze" contains this text. Part of a word is enough, and case is
  // ignored for the Ü as well.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Markt@22.08.2271 08:00"}));
  Type(Field(&window_, "inp_ch_filter"), "fest");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Großer Ball@15.08.2271 20:00"}));
  FindControl<QCheckBox>(&window_, "chk_ch_spieler")->click();
  // The ball, the only entry that matches "fest", is visible to the game master alone, so filter
  // and players' view together leave nothing.
  EXPECT_EQ(Rows(), std::vector<std::string>());
  Type(Field(&window_, "inp_ch_filter"), "");
  // Clearing the filter brings back the market only, as the players' view still hides the ball.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"Markt@22.08.2271 08:00"}));
  // A range that does not read is the moment's message.
  Type(Field(&window_, "inp_ch_bis"), "32.08.2271");
  QTest::keyClick(Field(&window_, "inp_ch_bis"), Qt::Key_Return);
  ASSERT_EQ(errors_.texts.size(), 1);
  EXPECT_TRUE(errors_.texts[0].contains("32.08.2271")) << errors_.texts[0].toStdString();
}

TEST_F(ChronikWindowTest, ARefusedFileIsItsMessageAndKeepsWhatWasOpen) {
  Open(path_);
  // A copy, to compare with after the three refused files.
  const Chronik before = window_.chronik();
  const QString broken = folder_.filePath("kaputt.chronik.json");
  // The stray bracket stands on the third line, which is the line the message has to name.
  WriteText(broken.toStdString(), "{\"format\": \"orvik-chronik\",\n \"version\": 1,\n ]");
  Open(broken);
  const QString later = folder_.filePath("spaeter.chronik.json");
  // Well-formed and complete apart from its version, so the refusal comes from the version check
  // and not from the JSON reader.
  WriteText(later.toStdString(),
            R"({"format": "orvik-chronik", "version": 2, "jetzt": "2271-08-15T00:00", "eintraege": []})");
  Open(later);
  // This file was never written, so reading it fails before there is any content to judge.
  Open(folder_.filePath("fehlt.chronik.json"));
  ASSERT_EQ(errors_.texts.size(), 3);
  EXPECT_TRUE(errors_.texts[0].startsWith("'" + broken + "' ist keine Chronik: kein gültiges JSON (Zeile 3"))
      << errors_.texts[0].toStdString();
  EXPECT_EQ(errors_.texts[1], "Die Chronik '" + later + "' hat das Format 2; dieses Programm kennt Format 1.");
  EXPECT_EQ(errors_.texts[2],
            "Die Datei '" + folder_.filePath("fehlt.chronik.json") + "' kann nicht gelesen werden.");
  EXPECT_EQ(window_.chronik(), before);
  // The path has to stay with the content: a refused file must not become the one the window
  // stands for.
  EXPECT_EQ(window_.filePath(), path_);
}

TEST_F(ChronikWindowTest, AddsEditsAndDeletesEntriesEachUndoneAndRedone) {
  Open(path_);
  // A new entry.
  Trigger("act_ch_eintrag_neu");
  QDialog* dialog = Dialog("frm_ch_eintrag");
  EXPECT_EQ(Field(dialog, "inp_ce_beginn")->text(), "15.08.2271 00:00");  // jetzt
  auto* category = FindControl<QComboBox>(dialog, "cmb_ce_kategorie");
  EXPECT_EQ(category->count(), 2);  // the file's categories, Fest and Handel
  EXPECT_EQ(category->itemText(0), "Fest");
  Type(Field(dialog, "inp_ce_titel"), "Landung");
  Type(Field(dialog, "inp_ce_beginn"), "16.08.2271 10:00");
  Type(Field(dialog, "inp_ce_ende"), "16.08.2271 12:00");
  // Item 7 is the repetition every N days, so the 30 typed next becomes EveryDays(30).
  FindControl<QComboBox>(dialog, "cmb_ce_wiederholung")->setCurrentIndex(7);
  Type(Field(dialog, "inp_ce_tage"), "30");
  // "Reise" is not among the two categories offered, so this works only because the box takes free
  // text.
  category->setCurrentText("Reise");
  FindControl<QCheckBox>(dialog, "chk_ce_spielleitung")->setChecked(true);
  FindControl<QPlainTextEdit>(dialog, "mem_ce_notiz")->setPlainText("Zwei Zeilen\nNotiz");
  Ok(dialog);
  ASSERT_EQ(Titles(), (std::vector<std::string>{"Großer Ball", "Markt", "Landung"}));
  // A copy, because the undo below takes the entry out of the Chronik; the redo must bring back an
  // equal one, id included.
  const ChronikEntry added = window_.chronik().entries[2];
  EXPECT_EQ(added.begin, At(2271, 8, 16, 10, 0));
  EXPECT_EQ(added.end, At(2271, 8, 16, 12, 0));
  EXPECT_EQ(added.repetition, Repetition::EveryDays(30));
  EXPECT_EQ(added.category, "Reise");
  EXPECT_EQ(added.visibility, Visibility::gameMaster);
  EXPECT_EQ(added.note, "Zwei Zeilen\nNotiz");
  EXPECT_TRUE(window_.isWindowModified());
  EXPECT_NE(std::find(Rows().begin(), Rows().end(), "Landung@16.08.2271 10:00"), Rows().end());

  Trigger("act_ch_rueckgaengig");
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Großer Ball", "Markt"}));
  // Undoing the only change leads back to the state as opened, so the window no longer counts as
  // modified.
  EXPECT_FALSE(window_.isWindowModified());
  Trigger("act_ch_wiederholen");
  EXPECT_EQ(window_.chronik().entries.back(), added);

  // Without a current entry there is none to edit or delete.
  EXPECT_FALSE(FindControl<QAction>(&window_, "act_ch_eintrag_bearbeiten")->isEnabled());
  EXPECT_FALSE(FindControl<QAction>(&window_, "act_ch_eintrag_loeschen")->isEnabled());
  // Enter on the list edits the entry: the dialog shows its fields; its
  // beginning carried over into Kridan reads back as the same moment.
  Select("Großer Ball");
  QTest::keyClick(List(), Qt::Key_Return);
  dialog = Dialog("frm_ch_eintrag");
  EXPECT_EQ(Field(dialog, "inp_ce_titel")->text(), "Großer Ball");
  EXPECT_EQ(Field(dialog, "inp_ce_beginn")->text(), "15.08.2271 20:00");
  EXPECT_EQ(FindControl<QComboBox>(dialog, "cmb_ce_kategorie")->currentText(), "Fest");
  EXPECT_TRUE(FindControl<QCheckBox>(dialog, "chk_ce_spielleitung")->isChecked());
  FindControl<QComboBox>(dialog, "cmb_ce_beginn_kalender")->setCurrentIndex(2);
  // 15.08. 00:00 is 15 Uhr 30 on the 17th, and a Kridan day has 18 hours 30 minutes. 20 hours
  // later that makes 35:30, less one day of 18:30 it is 17 Uhr on the 18th.
  EXPECT_EQ(Field(dialog, "inp_ce_beginn")->text(), "18. Tsempir-Dan 11562   17 Uhr");
  Type(Field(dialog, "inp_ce_titel"), "Kleiner Ball");
  FindControl<QCheckBox>(dialog, "chk_ce_spielleitung")->setChecked(false);
  Ok(dialog);
  // A reference into the Chronik, read only until the next undo; after that the entry is fetched
  // anew.
  const ChronikEntry& edited = window_.chronik().entries[0];
  EXPECT_EQ(edited.id, "ball");
  EXPECT_EQ(edited.title, "Kleiner Ball");
  EXPECT_EQ(edited.begin, At(2271, 8, 15, 20, 0));
  EXPECT_EQ(edited.visibility, Visibility::all);
  // The key this program does not know stays in the entry's source, so an edit does not lose it.
  EXPECT_EQ(edited.source.value("farbe", ""), "rot");
  Trigger("act_ch_rueckgaengig");
  EXPECT_EQ(window_.chronik().entries[0].title, "Großer Ball");
  Trigger("act_ch_wiederholen");
  EXPECT_EQ(window_.chronik().entries[0].title, "Kleiner Ball");

  // Delete on the list deletes the current entry.
  window_.show();
  window_.activateWindow();
  // A widget has the keyboard focus only in the active window, so the window must be active before
  // Select gives the focus to the list.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
  Select("Markt");
  QTest::keyClick(List(), Qt::Key_Delete);
  // The whole entry goes with all its occurrences, not just the selected row.
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Kleiner Ball", "Landung"}));
  Trigger("act_ch_rueckgaengig");
  // Undo puts the entry back at its old place between the two others, not at the end.
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Kleiner Ball", "Markt", "Landung"}));
  Trigger("act_ch_wiederholen");
  EXPECT_EQ(Titles(), (std::vector<std::string>{"Kleiner Ball", "Landung"}));

  // Saved, the file reads back as the Chronik shown.
  Trigger("act_ch_speichern");
  EXPECT_FALSE(window_.isWindowModified());
  const std::string text = FileText(path_.toStdString());
  KeepWritten(text, "entries");
  // Both sides come from text: the file on disk, and the window's Chronik written out afresh.
  EXPECT_EQ(ReadChronik(text, "f"), ReadChronik(ChronikText(window_.chronik()), "f"));
  EXPECT_NE(text.find("\"farbe\": \"rot\""), std::string::npos) << text;
  EXPECT_EQ(errors_.texts, QStringList());
}

TEST_F(ChronikWindowTest, WrongValuesAreTheirMessagesWithTheFocusOnTheirField) {
  Open(path_);
  struct Case {
    const char* field;  // typed into, and then holding the focus
    const char* text;
    const char* message;
  };
  // Each row is wrong in one field alone. A title of blanks counts as none, and the end of 14.08.
  // lies before the beginning the dialog offers, 15.08. 00:00.
  const Case cases[] = {
      {"inp_ce_titel", " ", "Ein Eintrag braucht einen Titel."},
      {"inp_ce_ende", "14.08.2271 00:00", "Das Ende liegt vor dem Beginn."},
      {"inp_ce_beginn", "32.08.2271", "'32.08.2271' ist kein gültiges Datum."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    // Messages add up over the test, so the count of one holds for a case only after clearing.
    errors_.texts.clear();
    Trigger("act_ch_eintrag_neu");
    QDialog* dialog = Dialog("frm_ch_eintrag");
    Type(Field(dialog, "inp_ce_titel"), "T");
    Type(Field(dialog, c.field), QString::fromUtf8(c.text));
    // The focus is moved to the title before OK, so that finding it on the wrong field afterwards
    // is the refusal's doing.
    Field(dialog, "inp_ce_titel")->setFocus();
    Ok(dialog, true);
    ASSERT_EQ(errors_.texts.size(), 1);
    EXPECT_EQ(errors_.texts[0], QString::fromUtf8(c.message));
    // focusWidget() gives the dialog's own focus child, even when the dialog is not the active
    // window.
    EXPECT_EQ(dialog->focusWidget(), Field(dialog, c.field));
    dialog->reject();
    // The rejected dialog must be gone before the next round, or Dialog() could find it instead of
    // the new one.
    ASSERT_TRUE(Eventually([&] { return !window_.findChild<QDialog*>("frm_ch_eintrag"); }));
  }
  // Every N days with no number of days: the days field.
  Trigger("act_ch_eintrag_neu");
  QDialog* dialog = Dialog("frm_ch_eintrag");
  Type(Field(dialog, "inp_ce_titel"), "T");
  FindControl<QComboBox>(dialog, "cmb_ce_wiederholung")->setCurrentIndex(7);
  // The smallest repetition is one day, so 0 is refused like a missing number.
  Type(Field(dialog, "inp_ce_tage"), "0");
  Ok(dialog, true);
  EXPECT_EQ(dialog->focusWidget(), Field(dialog, "inp_ce_tage"));
  dialog->reject();

  Click("cmd_ch_vorstellen");
  dialog = Dialog("frm_ch_vorstellen");
  // One more than the greatest number of hours allowed.
  Type(Field(dialog, "inp_cv_stunden"), "1000001");
  Ok(dialog, true);
  EXPECT_EQ(errors_.texts.last(), "'1000001' ist keine Zahl von Stunden: 0 bis 1000000.");
  EXPECT_EQ(dialog->focusWidget(), Field(dialog, "inp_cv_stunden"));
  dialog->reject();

  Click("cmd_ch_reise");
  dialog = Dialog("frm_ch_reise");
  Type(Field(dialog, "inp_cr_strecke"), "x");
  Field(dialog, "inp_cr_faktor")->setFocus();
  Ok(dialog, true);
  EXPECT_EQ(dialog->focusWidget(), Field(dialog, "inp_cr_strecke"));
  dialog->reject();
  // Neither the refused nor the rejected dialogs left anything behind: the file's two entries
  // remain, and nothing is unsaved.
  EXPECT_EQ(window_.chronik().entries.size(), 2U);
  EXPECT_FALSE(window_.isWindowModified());
}

TEST_F(ChronikWindowTest, JetztMovesOnByADayAKridanDayAMomentAndAJourney) {
  Open(path_);
  const Moment start = window_.chronik().now;
  Click("cmd_ch_tag");
  EXPECT_EQ(window_.chronik().now, At(2271, 8, 16));
  EXPECT_EQ(Shown("Label_ch_jetzt_erde"), "16.08.2271 00:00");
  Click("cmd_ch_kridan_tag");
  // A Kridan day is 1110 minutes, 18 hours 30 minutes, so midnight moves on to 18:30 of the same
  // Earth day.
  EXPECT_EQ(window_.chronik().now, At(2271, 8, 16, 18, 30));
  // 15.08. 00:00 was 15:30 on the 17th. The Earth day makes it 39:30, which is two Kridan days and
  // 2:30, so the 19th; the Kridan day then leads to the 20th at the same hour.
  EXPECT_EQ(Shown("Label_ch_jetzt_kridan"), "20. Tsempir-Dan 11562   2 Uhr 30 Min.");

  Click("cmd_ch_vorstellen");
  QDialog* dialog = Dialog("frm_ch_vorstellen");
  // This choice sets jetzt to a given moment. The second dialog leaves it alone, so its 2 days and
  // 30 minutes are added: 01.09. 12:00 becomes 03.09. 12:30.
  FindControl<QRadioButton>(dialog, "rdb_cv_auf")->setChecked(true);
  Type(Field(dialog, "inp_cv_auf"), "01.09.2271 12:00");
  Ok(dialog);
  EXPECT_EQ(window_.chronik().now, At(2271, 9, 1, 12, 0));
  Click("cmd_ch_vorstellen");
  dialog = Dialog("frm_ch_vorstellen");
  Type(Field(dialog, "inp_cv_tage"), "2");
  Type(Field(dialog, "inp_cv_minuten"), "30");
  Ok(dialog);
  EXPECT_EQ(window_.chronik().now, At(2271, 9, 3, 12, 30));

  // The journey: the entry orvik chronik vorstellen --reise writes, and jetzt its arrival.
  Chronik expected = window_.chronik();
  std::mt19937_64 random(7);
  // The command changes `expected` in place: it gains the journey's entry and the new jetzt, to
  // which the window's own journey is then held.
  commands::ChronikVorstellen(expected, {.journey = "", .factor = "30000", .distance = "10", .title = "Nach Vega"},
                              kEnv, random);
  Click("cmd_ch_reise");
  dialog = Dialog("frm_ch_reise");
  Type(Field(dialog, "inp_cr_faktor"), "30000");
  Type(Field(dialog, "inp_cr_strecke"), "10");
  Type(Field(dialog, "inp_cr_titel"), "Nach Vega");
  Ok(dialog);
  ASSERT_EQ(window_.chronik().entries.size(), 3U);
  ChronikEntry journey = window_.chronik().entries[2];
  EXPECT_EQ(window_.chronik().now, expected.now);
  // The ids are drawn separately on each side, so the expected one is taken over and every other
  // field compared.
  journey.id = expected.entries[2].id;
  EXPECT_EQ(journey, expected.entries[2]);

  // The name is a change too; undone step by step back to the file's.
  Type(Field(&window_, "inp_ch_name"), "Die kurze Reise");
  QTest::keyClick(Field(&window_, "inp_ch_name"), Qt::Key_Return);
  EXPECT_EQ(window_.chronik().name, "Die kurze Reise");
  EXPECT_EQ(window_.windowTitle(), "Die kurze Reise[*] – Chronik");
  // One step each for the day, the Kridan day, the moment, the days and minutes, the journey and
  // the name. The journey's entry and its jetzt are a single step.
  EXPECT_EQ(window_.undoStack()->count(), 6);
  for (int i = 0; i < 6; ++i) Trigger("act_ch_rueckgaengig");
  // After six undos the Chronik equals the file read anew, so no step leaves a trace.
  EXPECT_EQ(window_.chronik(), ReadChronik(kFile, "f"));
  EXPECT_EQ(Field(&window_, "inp_ch_name")->text(), "Die lange Reise");
  EXPECT_EQ(window_.chronik().now, start);
  EXPECT_FALSE(window_.isWindowModified());
  for (int i = 0; i < 6; ++i) Trigger("act_ch_wiederholen");
  EXPECT_EQ(window_.chronik().now, expected.now);
  EXPECT_EQ(window_.chronik().name, "Die kurze Reise");
  EXPECT_EQ(errors_.texts, QStringList());
}

TEST_F(ChronikWindowTest, ClosingWithUnsavedChangesAsksSaveDiscardOrCancel) {
  window_.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
  // Unchanged, it closes at once.
  Open(path_);
  // Opening a file is no change, so no question comes up.
  window_.close();
  EXPECT_FALSE(window_.isVisible());

  window_.show();
  Click("cmd_ch_tag");
  window_.close();
  // close() returns while the question is still open, so it can be answered from here.
  Answer(QMessageBox::Cancel);
  // Waits until the box is gone, or the next Answer could press a button of the old one.
  ASSERT_TRUE(Eventually([&] { return !window_.findChild<QMessageBox*>("msg_ch_ungespeichert"); }));
  EXPECT_TRUE(window_.isVisible());
  EXPECT_TRUE(window_.isWindowModified());

  window_.close();
  Answer(QMessageBox::Discard);
  ASSERT_TRUE(Eventually([&] { return !window_.isVisible(); }));
  EXPECT_EQ(FileText(path_.toStdString()), kFile);        // nothing written
  EXPECT_EQ(window_.chronik(), ReadChronik(kFile, "f"));  // opened again, the file as saved
  EXPECT_FALSE(window_.isWindowModified());

  // A new Chronik, saved under the name the file dialog gives.
  window_.show();
  Trigger("act_ch_neu");  // nothing unsaved: no question
  EXPECT_TRUE(window_.filePath().isEmpty());
  EXPECT_EQ(window_.chronik().entries.size(), 0U);
  Click("cmd_ch_tag");
  // The new Chronik has no path yet, so saving asks the replaced file dialog, whose answer must be
  // set before the prompt's Save is pressed.
  toSave_ = folder_.filePath("neu.chronik.json");
  window_.close();
  Answer(QMessageBox::Save);
  ASSERT_TRUE(Eventually([&] { return !window_.isVisible(); }));
  const std::string text = FileText(toSave_.toStdString());
  KeepWritten(text, "new");
  const Chronik saved = ReadChronik(text, "neu");
  // One day was added, so the new Chronik began at 15.08.2271 00:00, not at the window clock's
  // 20.08. 09:00.
  EXPECT_EQ(saved.now, At(2271, 8, 16));
  EXPECT_EQ(window_.filePath(), toSave_);
  EXPECT_EQ(errors_.texts, QStringList());
}

TEST_F(ChronikWindowTest, ExportsTheListsRangeAsICalendarAndCsv) {
  Open(path_);
  Type(Field(&window_, "inp_ch_bis"), "22.08.2271 23:59");
  QTest::keyClick(Field(&window_, "inp_ch_bis"), Qt::Key_Return);
  toSave_ = folder_.filePath("k.csv");
  Trigger("act_ch_csv");
  // Von was left as it was, so the command gets only the end, in the same words as typed into Bis.
  EXPECT_EQ(FileText(toSave_.toStdString()),
            commands::ChronikCsv(window_.chronik(), {.to = "22.08.2271 23:59"}, kEnv));
  toSave_ = folder_.filePath("k.ics");
  Trigger("act_ch_ics");
  const std::string ics = FileText(toSave_.toStdString());
  // rfind with position 0 looks only at the start of the text, so this asks whether the file
  // begins with that line, CR LF included.
  EXPECT_EQ(ics.rfind("BEGIN:VCALENDAR\r\n", 0), 0U) << ics;
  std::size_t events = 0;
  // The search goes on one character after the last find, so each event counts once.
  for (std::size_t at = ics.find("BEGIN:VEVENT"); at != std::string::npos; at = ics.find("BEGIN:VEVENT", at + 1)) {
    ++events;
  }
  EXPECT_EQ(events, 3U);  // the ball and two markets
  EXPECT_EQ(errors_.texts, QStringList());
}

TEST_F(ChronikWindowTest, RemembersTheFilesItOpened) {
  Open(path_);
  // Built after the file was opened, this second window learns of it only through the suite's
  // shared settings. It gets no replaced file dialog, so the menu entry alone has to open the
  // file.
  ChronikWindow other(kGerman, [] { return At(2271, 8, 20); });
  const QList<QAction*> recent = FindControl<QMenu>(&other, "mnu_ch_zuletzt")->actions();
  ASSERT_FALSE(recent.isEmpty());
  // The latest file comes first. Files opened by earlier tests may follow it, so the length of the
  // list is not checked.
  EXPECT_EQ(recent[0]->text(), path_);
  recent[0]->trigger();
  EXPECT_EQ(other.filePath(), path_);
  EXPECT_EQ(other.chronik(), window_.chronik());
}

}  // namespace
}  // namespace orvik::ui
