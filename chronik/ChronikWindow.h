// SPDX-License-Identifier: MIT
// The window "Chronik": a campaign's calendar file opened, its name and jetzt
// in the three calendars, jetzt moved on by a day, a Kridan day, amounts, a
// moment or a journey, the occurrences of a range in a list filtered by a
// text and seen as the players see them, entries added, edited and deleted,
// every change undone and redone, the file saved and exported.
#pragma once

#include <functional>
#include <random>
#include <vector>

#include <QMainWindow>
#include <QString>

#include "chronik/ChronikFile.h"
#include "chronik/ChronikRowModel.h"
#include "commands/ChronikRows.h"
#include "text/Moment.h"
#include "ui/FormControls.h"

class QLabel;
class QLineEdit;
class QMenu;
class QTableView;
class QUndoStack;

namespace orvik::ui {

class ChronikWindow : public QMainWindow {
  Q_OBJECT
 public:
  // Asks for a file: owner window, dialog title, suggested path, name
  // filter; "" when the user cancels. By default the file dialogs; tests give
  // a path instead.
  using FileChooser =
      std::function<QString(QWidget* owner, const QString& title, const QString& suggested, const QString& filter)>;

  // The moment the local clock shows, to the minute.
  using Now = std::function<Moment()>;

  // A new Chronik (ChronikNeu: jetzt 15.08.2271 00:00); settings: the
  // notation of moments; now: the day "heute" in a moment's text names.
  // Reads the recently opened files (QSettings).
  ChronikWindow(const RegionalSettings& settings, Now now, QWidget* parent = nullptr);
  ~ChronikWindow() override;

  // Opens the file `path`, or shows why it cannot (its refusal) and keeps
  // what was open. Asks nothing about unsaved changes: "Öffnen…" does.
  void OpenFile(const QString& path);
  // OpenFile once the unsaved changes are saved or given up, as "Öffnen…" does.
  void OpenFileAsking(const QString& path);

  // When a recovery copy is left from the last session (ChronikRecovery.h),
  // asks whether to restore it ("Wiederherstellen": the Chronik as an unsaved
  // change of its file) or to discard it ("Verwerfen": removed); then runs
  // `then`. Without a copy, runs `then` at once.
  void OfferRecovery(std::function<void()> then);
  // Closes the window without a question, as the program ends: unsaved
  // changes go to the recovery copy first. When that cannot be written, the
  // window asks as its close button does.
  void CloseForExit();

  const Chronik& chronik() const { return chronik_; }
  // The file open; "" for a new Chronik not yet saved.
  const QString& filePath() const { return path_; }
  QUndoStack* undoStack() const { return undo_; }
  ChronikRowModel* rows() const { return model_; }

  void SetOpenFileChooser(FileChooser chooser) { chooseOpen_ = std::move(chooser); }
  void SetSaveFileChooser(FileChooser chooser) { chooseSave_ = std::move(chooser); }

 protected:
  // With unsaved changes, asks "Speichern / Verwerfen / Abbrechen" first;
  // closed, it holds the Chronik as saved, without the steps to undo.
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenus();
  QAction* Action(const char* name) const;
  QLineEdit* FieldNamed(const char* name) const;

  // The Chronik as `chronik` gives it: the name, jetzt, the list, the title.
  void SetChronik(Chronik chronik);
  void ShowRows();
  // The list's range: Von, Bis, "Wie die Spieler".
  commands::ChronikRangeRequest Range() const;
  void ShowTitle();
  // "Eintrag bearbeiten…" and "Eintrag löschen" enabled while the list has a current entry.
  void ShowEntryActions();
  // Applies `change` to a copy of the Chronik and makes the copy the
  // Chronik as one step of the undo stack, named `text`; nothing when it raises.
  void Change(const QString& text, const std::function<void(Chronik&)>& change);

  // Runs `then` once the unsaved changes are saved or given up; not at all
  // when the user cancels or saving fails.
  void AfterAskingToKeep(std::function<void()> then);
  void NewChronik();
  void ChooseAndOpen();
  // Saves to the file open, or asks for one; whether it was saved.
  bool Save();
  bool SaveAs();
  bool SaveTo(const QString& path);
  void Export(const QString& title, const QString& filter, const QString& suffix,
              const std::function<std::string(const Chronik&)>& text);
  // The recently opened files as the settings hold them, in the menu.
  void ReadRecentFilesShown();
  void RememberFile(const QString& path);
  void ShowRecentFiles();

  void RenameChronik();
  void Advance(commands::ChronikAdvanceRequest request);
  void AskAdvance();
  void AskJourney();
  // The entry dialog: a new entry when `entry` is null, else that entry.
  void AskEntry(const ChronikEntry* entry);
  void EditCurrent();
  void DeleteCurrent();
  const ChronikEntry* CurrentEntry() const;

  // The settings, and "heute" as `now_` gives it.
  commands::Environment Env() const;

  RegionalSettings settings_;
  Now now_;
  Chronik chronik_;
  QString path_;
  std::mt19937_64 random_;
  FileChooser chooseOpen_, chooseSave_;
  QStringList recent_;
  bool closing_ = false;  // the question is answered: the window closes
  QWidget* page_;
  FormControls controls_;
  QUndoStack* undo_;
  ChronikRowModel* model_;
  QTableView* view_;
  QMenu* recentMenu_ = nullptr;
};

}  // namespace orvik::ui
