// SPDX-License-Identifier: MIT
// The window "Chronik"'s file: opened, saved, exported, the recently opened
// files, and the question about unsaved changes.
#include <utility>

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QUndoStack>

#include "chronik/ChronikRecovery.h"
#include "chronik/ChronikWindow.h"
#include "chronik/ChronikWindowParts.h"
#include "files/ReadFile.h"
#include "files/SafeWrite.h"
#include "ui/ErrorPresenter.h"

namespace orvik::ui {

namespace {

// Moves the Chronik between the window and its files and guards unsaved changes. The undo stack's
// clean mark stands for "as saved": SaveTo sets it, and AfterAskingToKeep and closeEvent read it
// to decide whether to ask. The questions are boxes that do not block; what follows is handed on
// as a function and runs once the user has answered. Files are read or written first, and only
// then do path_, the stack and the recent list change.
constexpr int kMostRecentFiles = 8;
const char kChronikFilter[] = "Chronik (*.chronik.json);;JSON (*.json);;Alle Dateien (*)";
// The recently opened files: the program's settings file
// (~/.config/orvik-messer/orvik-messer.conf), key "chronik/zuletzt".
const char kRecentKey[] = "chronik/zuletzt";

QStringList ReadRecentFiles() {
  // Without the key the value is invalid and its list empty, so a first start shows no files.
  return QSettings(QStringLiteral("orvik-messer"), QStringLiteral("orvik-messer")).value(kRecentKey).toStringList();
}
void WriteRecentFiles(const QStringList& files) {
  QSettings(QStringLiteral("orvik-messer"), QStringLiteral("orvik-messer")).setValue(kRecentKey, files);
}

}  // namespace

// Returns before the answer when there is something to ask, so code that needs the answer belongs
// in `then`, not after the call.
void ChronikWindow::AfterAskingToKeep(std::function<void()> then) {
  if (undo_->isClean()) {
    then();
    return;
  }
  auto* box =
      new QMessageBox(QMessageBox::Question, windowTitle().remove(QStringLiteral("[*]")),
                      QStringLiteral("Die Chronik hat ungespeicherte Änderungen. Sollen sie gespeichert werden?"),
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
  box->setObjectName("msg_ch_ungespeichert");
  box->setDefaultButton(QMessageBox::Save);
  box->setAttribute(Qt::WA_DeleteOnClose);
  // Cancel matches neither branch, and a save dialog given up makes Save() false: in both cases
  // `then` is dropped and the Chronik stays open.
  connect(box, &QMessageBox::finished, this, [this, box, then = std::move(then)] {
    const QMessageBox::StandardButton answer = box->standardButton(box->clickedButton());
    RunHandler(this, [&] {
      if (answer == QMessageBox::Discard) {
        RemoveRecovery();
        then();
      } else if (answer == QMessageBox::Save && Save()) {
        then();
      }
    });
  });
  box->open();
}

void ChronikWindow::closeEvent(QCloseEvent* event) {
  // The exchange uses up the flag: it lets one close pass, and a window opened again asks anew.
  if (std::exchange(closing_, false) || undo_->isClean()) {
    RememberFile(path_);
    event->accept();
    return;
  }
  // This close is refused because the answer comes later; the function below then calls close() a
  // second time.
  event->ignore();
  AfterAskingToKeep([this] {
    // Opened again, the window starts from the file as saved.
    if (undo_->cleanIndex() >= 0) undo_->setIndex(undo_->cleanIndex());
    undo_->clear();
    closing_ = true;
    close();
  });
}

void ChronikWindow::CloseForExit() {
  if (!undo_->isClean()) {
    RunHandler(this, [this] {
      WriteRecovery(chronik_, path_);
      // Reached only once WriteRecovery has returned. If it raises, closing_ stays false and
      // close() below leads to the question.
      closing_ = true;
    });
  }
  close();
}

void ChronikWindow::OfferRecovery(std::function<void()> then) {
  std::optional<ChronikRecovery> recovery;
  // When reading raises, `recovery` stays empty and the start goes on as without a copy.
  RunHandler(this, [&] { recovery = ReadRecovery(); });
  if (!recovery) {
    then();
    return;
  }
  // A Chronik never saved has no file, so the question names it by its own name.
  const std::string of =
      recovery->file.isEmpty() ? recovery->chronik.name : Utf8(QFileInfo(recovery->file).fileName());
  auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Chronik"),
                              QStringLiteral("Es gibt ungespeicherte Änderungen an der Chronik '%1' von der letzten "
                                             "Sitzung. Wiederherstellen?")
                                  .arg(Qs(of)),
                              QMessageBox::NoButton, this);
  box->setObjectName("msg_ch_wiederherstellen");
  QPushButton* restore = box->addButton(QStringLiteral("Wiederherstellen"), QMessageBox::AcceptRole);
  restore->setObjectName("btn_ch_wiederherstellen");
  box->addButton(QStringLiteral("Verwerfen"), QMessageBox::DestructiveRole)->setObjectName("btn_ch_verwerfen");
  box->setDefaultButton(restore);
  box->setAttribute(Qt::WA_DeleteOnClose);
  connect(box, &QMessageBox::finished, this,
          [this, box, restore, kept = std::move(*recovery), then = std::move(then)]() mutable {
            if (box->clickedButton() == restore) {
              path_ = kept.file;
              undo_->clear();
              SetChronik(std::move(kept.chronik));
              // An unsaved change of its file: no state of the stack is the file as saved.
              undo_->resetClean();
              ShowTitle();
            } else {
              RemoveRecovery();
            }
            then();
          });
  box->open();
}

void ChronikWindow::NewChronik() {
  // Path and stack are emptied first, because SetChronik reads both for the title.
  path_.clear();
  undo_->clear();
  SetChronik(commands::ChronikNeu({}, Env()));
}

void ChronikWindow::ChooseAndOpen() {
  const QString path = chooseOpen_(this, QStringLiteral("Chronik öffnen"), QFileInfo(path_).path(), kChronikFilter);
  if (!path.isEmpty()) OpenFile(path);
}

void ChronikWindow::OpenFile(const QString& path) {
  RunHandler(this, [&] {
    // Reading and parsing come before any member changes: when either raises, path, steps and
    // Chronik stay as they were.
    Chronik read = ReadChronik(ReadFileWhole(Utf8(path)), Utf8(path));
    path_ = path;
    undo_->clear();
    SetChronik(std::move(read));
    RememberFile(path);
  });
}

void ChronikWindow::OpenFileAsking(const QString& path) {
  AfterAskingToKeep([this, path] { OpenFile(path); });
}

bool ChronikWindow::Save() { return path_.isEmpty() ? SaveAs() : SaveTo(path_); }

bool ChronikWindow::SaveAs() {
  QString path = chooseSave_(this, QStringLiteral("Chronik speichern unter"),
                             path_.isEmpty() ? QStringLiteral("Chronik.chronik.json") : path_, kChronikFilter);
  // A cancelled dialog gives an empty path and so false, which AfterAskingToKeep takes as not
  // saved.
  return !path.isEmpty() && SaveTo(path);
}

bool ChronikWindow::SaveTo(const QString& path) {
  // Written first: if this raises, the clean mark and the recovery copy stay. Failure leaves as an
  // exception, so a return is always true.
  WriteFileSafely(Utf8(path), ChronikText(chronik_));
  path_ = path;
  undo_->setClean();
  RemoveRecovery();
  ShowTitle();
  RememberFile(path);
  return true;
}

void ChronikWindow::Export(const QString& title, const QString& filter, const QString& suffix,
                           const std::function<std::string(const Chronik&)>& text) {
  const QFileInfo open(path_.isEmpty() ? QStringLiteral("Chronik.chronik.json") : path_);
  // Keeps the name up to its first dot: "Chronik.chronik.json" with ".ics" gives "Chronik.ics" in
  // the same folder.
  const QString suggested = open.dir().filePath(open.fileName().section('.', 0, 0) + suffix);
  const QString path = chooseSave_(this, title, suggested, filter);
  // The text is made only after a path is chosen. path_ and the clean mark stay, as an export is
  // not a save.
  if (!path.isEmpty()) WriteFileSafely(Utf8(path), text(chronik_));
}

void ChronikWindow::ReadRecentFilesShown() {
  recent_ = ReadRecentFiles();
  ShowRecentFiles();
}

void ChronikWindow::RememberFile(const QString& path) {
  if (path.isEmpty()) return;
  const QString full = QFileInfo(path).absoluteFilePath();
  // The absolute path makes one file one entry: opened again, it moves to the front, and a ninth
  // file pushes out the oldest.
  recent_.removeAll(full);
  recent_.prepend(full);
  while (recent_.size() > kMostRecentFiles) recent_.removeLast();
  WriteRecentFiles(recent_);
  ShowRecentFiles();
}

void ChronikWindow::ShowRecentFiles() {
  recentMenu_->clear();
  for (const QString& path : recent_) {
    connect(recentMenu_->addAction(path), &QAction::triggered, this, [this, path] { OpenFileAsking(path); });
  }
  recentMenu_->setEnabled(!recent_.isEmpty());
}

}  // namespace orvik::ui
