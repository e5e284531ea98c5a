// SPDX-License-Identifier: MIT
// The window "Chronik": every change through the command layer over the
// Chronik in memory, one step of the undo stack each.
#include "chronik/ChronikWindow.h"

#include <utility>

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QTableView>
#include <QUndoCommand>
#include <QUndoStack>

#include "chronik/ChronikWindowForm.h"
#include "commands/ChronikCsv.h"
#include "commands/ChronikIcs.h"
#include "files/SafeWrite.h"
#include "planner/MomentCalendars.h"
#include "planner/PlannerInputError.h"
#include "ui/Builders.h"
#include "ui/ErrorPresenter.h"
#include "ui/FieldText.h"

namespace orvik::ui {

namespace {

using commands::ChronikAdvanceRequest;
using commands::ChronikEntryRequest;

constexpr int kMargin = 16;
constexpr int kTableTop = 196;
constexpr int kMostRecentFiles = 8;
// Long texts of the list's columns but the last, which takes the room left.
constexpr const char* kColumnSamples[] = {"00.00.0000 00:00", "22. Menkha'menkha 524 nach der stummen Zeit",
                                          "31. Tsempir-Dan 11562   15 Uhr 30 Min.", "Ein Eintrag mit langem Titel"};
// The recently opened files: the program's settings file
// (~/.config/orvik-messer/orvik-messer.conf), key "chronik/zuletzt".
const char kRecentKey[] = "chronik/zuletzt";

QStringList ReadRecentFiles() {
  return QSettings(QStringLiteral("orvik-messer"), QStringLiteral("orvik-messer")).value(kRecentKey).toStringList();
}
void WriteRecentFiles(const QStringList& files) {
  QSettings(QStringLiteral("orvik-messer"), QStringLiteral("orvik-messer")).setValue(kRecentKey, files);
}
const char kChronikFilter[] = "Chronik (*.chronik.json);;JSON (*.json);;Alle Dateien (*)";

QString Qs(std::string_view text) { return Text(text); }
std::string Utf8(const QString& text) { return text.toStdString(); }

// A field's text, none when it is empty.
std::optional<std::string> Given(const QLineEdit* field) {
  std::string text = FieldText(field);
  if (text.empty()) return std::nullopt;
  return text;
}

// One step of the undo stack: the Chronik before and after a change.
class ChronikChange : public QUndoCommand {
 public:
  ChronikChange(std::function<void(const Chronik&)> show, Chronik before, Chronik after, const QString& text)
      : QUndoCommand(text), show_(std::move(show)), before_(std::move(before)), after_(std::move(after)) {}
  void undo() override { show_(before_); }
  void redo() override { show_(after_); }

 private:
  std::function<void(const Chronik&)> show_;
  Chronik before_, after_;
};

// A dialog of a form's controls and "OK" / "Abbrechen"; it stays open while
// its handler raises, the focus on the field the error names.
class FormDialog : public QDialog {
 public:
  FormDialog(QWidget* owner, Form form, std::initializer_list<std::pair<std::string_view, Place>> places, int width,
             int height)
      : QDialog(owner), controls_(this, std::move(form), places) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("btn_dialog");
    buttons->setGeometry(kMargin, height - 41, width - 2 * kMargin, 25);
    setFixedSize(width, height);
    connect(buttons, &QDialogButtonBox::accepted, this, &FormDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setAttribute(Qt::WA_DeleteOnClose);
  }
  FormControls& controls() { return controls_; }
  QLineEdit* Field(std::string_view name) const { return controls_.Get<QLineEdit>(name); }
  // What OK does: raises to keep the dialog open; `fieldOf` names the field
  // of an error of one option's text.
  void OnAccept(std::function<void()> apply, std::function<QWidget*(std::string_view)> fieldOf) {
    apply_ = std::move(apply);
    fieldOf_ = std::move(fieldOf);
  }

  void accept() override {
    QWidget* culprit = nullptr;
    bool done = false;
    RunHandler(this, [&] {
      try {
        apply_();
      } catch (const commands::ChronikFieldError& e) {
        culprit = fieldOf_(e.field());
        throw;
      } catch (const PlannerInputError& e) {
        culprit = fieldOf_(e.field() == PlannerField::Factor ? "faktor" : "strecke");
        throw;
      }
      done = true;
    });
    if (done) {
      QDialog::accept();
    } else if (culprit) {
      culprit->setFocus(Qt::OtherFocusReason);
    }
  }

 private:
  FormControls controls_;
  std::function<void()> apply_;
  std::function<QWidget*(std::string_view)> fieldOf_;
};

QKeySequence::StandardKey ShortcutOf(std::string_view action) {
  const std::pair<std::string_view, QKeySequence::StandardKey> keys[] = {
      {"act_ch_neu", QKeySequence::New},          {"act_ch_oeffnen", QKeySequence::Open},
      {"act_ch_speichern", QKeySequence::Save},   {"act_ch_speichern_unter", QKeySequence::SaveAs},
      {"act_ch_schliessen", QKeySequence::Close}, {"act_ch_rueckgaengig", QKeySequence::Undo},
      {"act_ch_wiederholen", QKeySequence::Redo}};
  for (const auto& [name, key] : keys) {
    if (name == action) return key;
  }
  return QKeySequence::UnknownKey;
}

QString DefaultOpen(QWidget* owner, const QString& title, const QString& suggested, const QString& filter) {
  return QFileDialog::getOpenFileName(owner, title, suggested, filter);
}
QString DefaultSave(QWidget* owner, const QString& title, const QString& suggested, const QString& filter) {
  return QFileDialog::getSaveFileName(owner, title, suggested, filter);
}

}  // namespace

void ChronikRowModel::SetRows(std::vector<commands::ChronikRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int ChronikRowModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ChronikRowModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(kChronikColumnCaptions.size());
}

QVariant ChronikRowModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return Qs(Row(index.row()).cells.at(static_cast<std::size_t>(index.column())));
}

QVariant ChronikRowModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  return Qs(kChronikColumnCaptions.at(static_cast<std::size_t>(section)));
}

ChronikWindow::ChronikWindow(const RegionalSettings& settings, Now now, QWidget* parent)
    : QMainWindow(parent),
      settings_(settings),
      now_(std::move(now)),
      chronik_(commands::ChronikNeu({}, Env())),
      random_(commands::IdRandom()),
      chooseOpen_(DefaultOpen),
      chooseSave_(DefaultSave),
      page_(new QWidget(this)),
      controls_(page_, ChronikWindowForm(),
                {{"Label_ch_name", {kMargin, 14, 60, 17}},
                 {"inp_ch_name", {80, 12, 320, 21}},
                 {"Label_ch_jetzt", {kMargin, 44, 60, 17}},
                 {"Label_ch_jetzt_erde", {80, 44, 400, 17}},
                 {"Label_ch_jetzt_jebeem", {80, 62, 400, 17}},
                 {"Label_ch_jetzt_kridan", {80, 80, 400, 17}},
                 {"cmd_ch_tag", {80, 106, 80, 25}},
                 {"cmd_ch_kridan_tag", {166, 106, 110, 25}},
                 {"cmd_ch_vorstellen", {282, 106, 110, 25}},
                 {"cmd_ch_reise", {398, 106, 130, 25}},
                 {"Label_ch_von", {kMargin, 146, 30, 17}},
                 {"inp_ch_von", {50, 144, 120, 21}},
                 {"Label_ch_bis", {182, 146, 26, 17}},
                 {"inp_ch_bis", {210, 144, 120, 21}},
                 {"Label_ch_filter", {346, 146, 40, 17}},
                 {"inp_ch_filter", {390, 144, 150, 21}},
                 {"chk_ch_spieler", {556, 146, 140, 17}},
                 {"Label_ch_liste", {kMargin, 176, 120, 17}},
                 {"tbl_ch_liste", {kMargin, kTableTop, 680, 320}}}),
      undo_(new QUndoStack(this)),
      model_(new ChronikRowModel(this)) {
  setObjectName(Qs(controls_.form().name));
  setCentralWidget(page_);
  // The form's table is the list's view over the model: no widget per row.
  auto* made = controls_.Get<QTableView>("tbl_ch_liste");
  view_ = new QTableView(page_);
  view_->setObjectName(made->objectName());
  view_->setGeometry(made->geometry());
  delete made;
  controls_.Adopt(view_);
  view_->setModel(model_);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->verticalHeader()->hide();
  view_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  view_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
  view_->setWordWrap(false);
  view_->horizontalHeader()->setStretchLastSection(true);
  // Each column as wide as its long texts, measured once rather than over the rows.
  const QFontMetrics metrics(view_->font());
  for (int column = 0; column < static_cast<int>(std::size(kColumnSamples)); ++column) {
    view_->setColumnWidth(column, metrics.horizontalAdvance(QString::fromUtf8(kColumnSamples[column])) + 16);
  }
  view_->installEventFilter(this);
  page_->installEventFilter(this);
  controls_.Finish();

  const auto onClick = [this](const char* name, auto handler) {
    connect(controls_.Get<QPushButton>(name), &QPushButton::clicked, this, handler);
  };
  onClick("cmd_ch_tag", [this] { Advance({.days = "1"}); });
  onClick("cmd_ch_kridan_tag", [this] { Advance({.kridanDays = "1"}); });
  onClick("cmd_ch_vorstellen", [this] { AskAdvance(); });
  onClick("cmd_ch_reise", [this] { AskJourney(); });
  connect(FieldNamed("inp_ch_name"), &QLineEdit::editingFinished, this, &ChronikWindow::RenameChronik);
  for (const char* range : {"inp_ch_von", "inp_ch_bis"}) {
    connect(FieldNamed(range), &QLineEdit::editingFinished, this, &ChronikWindow::ShowRows);
  }
  connect(FieldNamed("inp_ch_filter"), &QLineEdit::textChanged, this, &ChronikWindow::ShowRows);
  connect(controls_.Get<QCheckBox>("chk_ch_spieler"), &QCheckBox::toggled, this, &ChronikWindow::ShowRows);
  connect(view_, &QTableView::doubleClicked, this, [this] { EditCurrent(); });
  connect(undo_, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });

  BuildMenus();
  connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this, &ChronikWindow::ShowEntryActions);
  recent_ = ReadRecentFiles();
  ShowRecentFiles();
  SetChronik(chronik_);
  // The controls above the list whole, and a few of its rows.
  const int width = ControlsExtent(page_).width() + kMargin;
  setMinimumSize(width, menuBar()->sizeHint().height() + kTableTop + 120);
  resize(std::max(1000, width), 600);
}

ChronikWindow::~ChronikWindow() = default;

commands::Environment ChronikWindow::Env() const {
  return {settings_, Clock::Today(static_cast<std::int32_t>(DayOfMoment(now_())))};
}

void ChronikWindow::BuildMenus() {
  for (const Menu& menu : ChronikMenus()) {
    QMenu* shown = menuBar()->addMenu(Qs(menu.text));
    shown->setObjectName(Qs(menu.name));
    for (const MenuItem& item : menu.items) {
      if (item.name.empty()) {
        shown->addSeparator();
      } else if (item.name == "mnu_ch_zuletzt") {
        recentMenu_ = shown->addMenu(Qs(item.text));
        recentMenu_->setObjectName(Qs(item.name));
      } else {
        QAction* action = shown->addAction(Qs(item.text));
        action->setObjectName(Qs(item.name));
        action->setShortcut(ShortcutOf(item.name));
        if (!item.toolTip.empty()) action->setStatusTip(Qs(item.toolTip));
      }
    }
  }
  const auto on = [this](const char* name, auto handler) {
    connect(Action(name), &QAction::triggered, this, [this, handler] { RunHandler(this, [&] { handler(); }); });
  };
  on("act_ch_neu", [this] { AfterAskingToKeep([this] { NewChronik(); }); });
  on("act_ch_oeffnen", [this] { AfterAskingToKeep([this] { ChooseAndOpen(); }); });
  on("act_ch_speichern", [this] { Save(); });
  on("act_ch_speichern_unter", [this] { SaveAs(); });
  on("act_ch_ics", [this] {
    Export("Exportieren als iCalendar", "iCalendar (*.ics)", ".ics", [this](const Chronik& c) {
      const auto listed = commands::ChronikListe(c, Range(), Env());
      return commands::ChronikIcs(c, listed, settings_, QDateTime::currentSecsSinceEpoch());
    });
  });
  on("act_ch_csv", [this] {
    Export("Exportieren als CSV", "CSV (*.csv)", ".csv",
           [this](const Chronik& c) { return commands::ChronikCsv(c, Range(), Env()); });
  });
  on("act_ch_schliessen", [this] { close(); });
  on("act_ch_rueckgaengig", [this] { undo_->undo(); });
  on("act_ch_wiederholen", [this] { undo_->redo(); });
  on("act_ch_eintrag_neu", [this] { AskEntry(nullptr); });
  on("act_ch_eintrag_bearbeiten", [this] { EditCurrent(); });
  on("act_ch_eintrag_loeschen", [this] { DeleteCurrent(); });
  connect(undo_, &QUndoStack::canUndoChanged, Action("act_ch_rueckgaengig"), &QAction::setEnabled);
  connect(undo_, &QUndoStack::canRedoChanged, Action("act_ch_wiederholen"), &QAction::setEnabled);
  Action("act_ch_rueckgaengig")->setEnabled(false);
  Action("act_ch_wiederholen")->setEnabled(false);
  // Delete deletes the entry only where the list has the focus: a field keeps its key.
  QAction* remove = Action("act_ch_eintrag_loeschen");
  remove->setShortcut(QKeySequence::Delete);
  remove->setShortcutContext(Qt::WidgetShortcut);
  view_->addAction(remove);
}

QAction* ChronikWindow::Action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

QLineEdit* ChronikWindow::FieldNamed(const char* name) const { return controls_.Get<QLineEdit>(name); }

void ChronikWindow::SetChronik(Chronik chronik) {
  chronik_ = std::move(chronik);
  QLineEdit* name = FieldNamed("inp_ch_name");
  if (FieldText(name) != chronik_.name) name->setText(Qs(chronik_.name));
  const CalendarTexts now = TextsOfMoment(chronik_.now, settings_);
  controls_.Get<QLabel>("Label_ch_jetzt_erde")->setText(Qs(now.earth));
  controls_.Get<QLabel>("Label_ch_jetzt_jebeem")->setText(Qs(now.jebeem));
  controls_.Get<QLabel>("Label_ch_jetzt_kridan")->setText(Qs(now.kridan));
  ShowRows();
  ShowTitle();
}

void ChronikWindow::ShowRows() {
  RunHandler(this, [this] {
    const commands::ChronikRangeRequest range = Range();
    // The rows point into the Chronik: none stay while it changes.
    model_->SetRows({});
    model_->SetRows(commands::ChronikRows(chronik_, range, FieldText(FieldNamed("inp_ch_filter")), Env()));
  });
  ShowEntryActions();
}

void ChronikWindow::ShowEntryActions() {
  const bool current = CurrentEntry() != nullptr;
  Action("act_ch_eintrag_bearbeiten")->setEnabled(current);
  Action("act_ch_eintrag_loeschen")->setEnabled(current);
}

commands::ChronikRangeRequest ChronikWindow::Range() const {
  commands::ChronikRangeRequest range{.from = Given(FieldNamed("inp_ch_von")), .to = Given(FieldNamed("inp_ch_bis"))};
  if (controls_.Get<QCheckBox>("chk_ch_spieler")->isChecked()) range.forPlayers = "";
  return range;
}

void ChronikWindow::ShowTitle() {
  setWindowTitle(Qs(ChronikWindowTitle(chronik_.name, Utf8(QFileInfo(path_).fileName()))));
  setWindowModified(!undo_->isClean());
}

void ChronikWindow::Change(const QString& text, const std::function<void(Chronik&)>& change) {
  Chronik after = chronik_;
  change(after);
  undo_->push(new ChronikChange([this](const Chronik& c) { SetChronik(c); }, chronik_, std::move(after), text));
}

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
  connect(box, &QMessageBox::finished, this, [this, box, then = std::move(then)] {
    const QMessageBox::StandardButton answer = box->standardButton(box->clickedButton());
    RunHandler(this, [&] {
      if (answer == QMessageBox::Discard || (answer == QMessageBox::Save && Save())) then();
    });
  });
  box->open();
}

void ChronikWindow::closeEvent(QCloseEvent* event) {
  if (std::exchange(closing_, false) || undo_->isClean()) {
    RememberFile(path_);
    event->accept();
    return;
  }
  event->ignore();
  AfterAskingToKeep([this] {
    // Opened again, the window starts from the file as saved.
    if (undo_->cleanIndex() >= 0) undo_->setIndex(undo_->cleanIndex());
    undo_->clear();
    closing_ = true;
    close();
  });
}

bool ChronikWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      EditCurrent();
      return true;
    }
  }
  if (watched == page_ && event->type() == QEvent::Resize) {
    view_->setGeometry(kMargin, kTableTop, std::max(200, page_->width() - 2 * kMargin),
                       std::max(100, page_->height() - kTableTop - kMargin));
  }
  return QMainWindow::eventFilter(watched, event);
}

void ChronikWindow::NewChronik() {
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
      throw CalcError(ErrorKind::Input, "Die Datei '" + Utf8(path) + "' kann nicht gelesen werden");
    }
    const QByteArray text = file.readAll();
    Chronik read = ReadChronik(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), Utf8(path));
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
  return !path.isEmpty() && SaveTo(path);
}

bool ChronikWindow::SaveTo(const QString& path) {
  WriteFileSafely(Utf8(path), ChronikText(chronik_));
  path_ = path;
  undo_->setClean();
  ShowTitle();
  RememberFile(path);
  return true;
}

void ChronikWindow::Export(const QString& title, const QString& filter, const QString& suffix,
                           const std::function<std::string(const Chronik&)>& text) {
  const QFileInfo open(path_.isEmpty() ? QStringLiteral("Chronik.chronik.json") : path_);
  const QString suggested = open.dir().filePath(open.fileName().section('.', 0, 0) + suffix);
  const QString path = chooseSave_(this, title, suggested, filter);
  if (!path.isEmpty()) WriteFileSafely(Utf8(path), text(chronik_));
}

void ChronikWindow::RememberFile(const QString& path) {
  if (path.isEmpty()) return;
  const QString full = QFileInfo(path).absoluteFilePath();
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

void ChronikWindow::RenameChronik() {
  const std::string name = FieldText(FieldNamed("inp_ch_name"));
  if (name == chronik_.name) return;
  Change(QStringLiteral("Name"), [&name](Chronik& c) { c.name = name; });
}

void ChronikWindow::Advance(ChronikAdvanceRequest request) {
  RunHandler(this, [&] {
    Change(QStringLiteral("Vorstellen"),
           [&](Chronik& c) { commands::ChronikVorstellen(c, request, Env(), random_); });
  });
}

void ChronikWindow::AskAdvance() {
  auto* dialog = new FormDialog(this, ChronikAdvanceForm(),
                                {{"rdb_cv_um", {kMargin, 14, 60, 17}},
                                 {"Label_cv_tage", {40, 40, 90, 17}},
                                 {"inp_cv_tage", {136, 38, 80, 21}},
                                 {"Label_cv_stunden", {40, 66, 90, 17}},
                                 {"inp_cv_stunden", {136, 64, 80, 21}},
                                 {"Label_cv_minuten", {40, 92, 90, 17}},
                                 {"inp_cv_minuten", {136, 90, 80, 21}},
                                 {"Label_cv_kridan_tage", {40, 118, 90, 17}},
                                 {"inp_cv_kridan_tage", {136, 116, 80, 21}},
                                 {"rdb_cv_auf", {kMargin, 150, 60, 17}},
                                 {"inp_cv_auf", {80, 148, 200, 21}}},
                                300, 222);
  dialog->controls().Finish();
  dialog->setWindowTitle(QStringLiteral("Vorstellen"));
  dialog->OnAccept(
      [this, dialog] {
        ChronikAdvanceRequest request;
        if (dialog->controls().Get<QRadioButton>("rdb_cv_auf")->isChecked()) {
          request.to = FieldText(dialog->Field("inp_cv_auf"));
        } else {
          request.days = Given(dialog->Field("inp_cv_tage"));
          request.hours = Given(dialog->Field("inp_cv_stunden"));
          request.minutes = Given(dialog->Field("inp_cv_minuten"));
          request.kridanDays = Given(dialog->Field("inp_cv_kridan_tage"));
          if (!request.days && !request.hours && !request.minutes && !request.kridanDays) request.days = "0";
        }
        Change(QStringLiteral("Vorstellen"),
               [&](Chronik& c) { commands::ChronikVorstellen(c, request, Env(), random_); });
      },
      [dialog](std::string_view field) -> QWidget* {
        return dialog->Field(field == "kridan-tage" ? "inp_cv_kridan_tage" : "inp_cv_" + std::string(field));
      });
  dialog->open();
}

void ChronikWindow::AskJourney() {
  auto* dialog = new FormDialog(this, ChronikJourneyForm(),
                                {{"Label_cr_faktor", {kMargin, 14, 150, 17}},
                                 {"inp_cr_faktor", {170, 12, 150, 21}},
                                 {"Label_cr_strecke", {kMargin, 42, 150, 17}},
                                 {"inp_cr_strecke", {170, 40, 150, 21}},
                                 {"Label_cr_titel", {kMargin, 70, 150, 17}},
                                 {"inp_cr_titel", {170, 68, 150, 21}}},
                                336, 140);
  dialog->controls().Finish();
  dialog->setWindowTitle(QStringLiteral("Reise antreten"));
  const JourneyFields initial;
  dialog->Field("inp_cr_faktor")->setText(Qs(initial.factor));
  dialog->Field("inp_cr_strecke")->setText(Qs(initial.distance));
  dialog->OnAccept(
      [this, dialog] {
        const ChronikAdvanceRequest request{.journey = "",
                                            .factor = FieldText(dialog->Field("inp_cr_faktor")),
                                            .distance = FieldText(dialog->Field("inp_cr_strecke")),
                                            .title = FieldText(dialog->Field("inp_cr_titel"))};
        Change(QStringLiteral("Reise antreten"),
               [&](Chronik& c) { commands::ChronikVorstellen(c, request, Env(), random_); });
      },
      [dialog](std::string_view field) -> QWidget* { return dialog->Field("inp_cr_" + std::string(field)); });
  dialog->open();
}

void ChronikWindow::AskEntry(const ChronikEntry* entry) {
  auto* dialog = new FormDialog(this, ChronikEntryForm(),
                                {{"Label_ce_titel", {kMargin, 14, 90, 17}},
                                 {"inp_ce_titel", {110, 12, 294, 21}},
                                 {"Label_ce_beginn", {kMargin, 42, 90, 17}},
                                 {"cmb_ce_beginn_kalender", {110, 40, 80, 21}},
                                 {"inp_ce_beginn", {196, 40, 208, 21}},
                                 {"Label_ce_ende", {kMargin, 70, 90, 17}},
                                 {"inp_ce_ende", {110, 68, 294, 21}},
                                 {"Label_ce_wiederholung", {kMargin, 98, 90, 17}},
                                 {"cmb_ce_wiederholung", {110, 96, 180, 21}},
                                 {"inp_ce_tage", {296, 96, 108, 21}},
                                 {"Label_ce_kategorie", {kMargin, 126, 90, 17}},
                                 {"cmb_ce_kategorie", {110, 124, 294, 21}},
                                 {"chk_ce_spielleitung", {110, 152, 294, 17}},
                                 {"Label_ce_notiz", {kMargin, 178, 90, 17}},
                                 {"mem_ce_notiz", {110, 176, 294, 90}}},
                                420, 320);
  FormControls& c = dialog->controls();
  auto* calendar = c.Get<QComboBox>("cmb_ce_beginn_kalender");
  auto* repetition = c.Get<QComboBox>("cmb_ce_wiederholung");
  auto* category = c.Get<QComboBox>("cmb_ce_kategorie");
  category->setEditable(true);
  category->addItems(Texts(commands::ChronikCategories(chronik_)));
  c.Finish();
  dialog->setWindowTitle(entry ? QStringLiteral("Eintrag bearbeiten") : QStringLiteral("Neuer Eintrag"));

  // What the dialog shows first: the entry's fields, or jetzt for a new one.
  const ChronikEntryRequest shown = entry ? commands::RequestOfEntry(*entry, settings_)
                                          : ChronikEntryRequest{.at = MomentText(chronik_.now, settings_)};
  dialog->Field("inp_ce_titel")->setText(Qs(shown.title.value_or("")));
  dialog->Field("inp_ce_beginn")->setText(Qs(shown.at.value_or("")));
  dialog->Field("inp_ce_ende")->setText(Qs(shown.until.value_or("")));
  const RepetitionChoice choice = ChronikRepetitionChoice(shown.repetition.value_or(""));
  repetition->setCurrentIndex(static_cast<int>(choice.index));
  dialog->Field("inp_ce_tage")->setText(Qs(choice.days));
  category->setCurrentText(Qs(shown.category.value_or("")));
  c.Get<QCheckBox>("chk_ce_spielleitung")->setChecked(shown.gameMasterOnly.has_value());
  c.Get<QPlainTextEdit>("mem_ce_notiz")->setPlainText(Qs(shown.note.value_or("")));

  const auto showDays = [dialog, repetition] {
    dialog->Field("inp_ce_tage")->setEnabled(repetition->currentIndex() + 1 == repetition->count());
  };
  showDays();
  connect(repetition, &QComboBox::currentIndexChanged, dialog, showDays);
  // Switching the calendar carries the moment over, as far as it reads.
  auto shownCalendar = std::make_shared<int>(0);
  connect(calendar, &QComboBox::currentIndexChanged, dialog, [this, dialog, shownCalendar](int index) {
    QLineEdit* begin = dialog->Field("inp_ce_beginn");
    RunHandler(dialog, [&] {
      begin->setText(Qs(commands::MomentTextIn(static_cast<Calendar>(*shownCalendar), FieldText(begin),
                                               static_cast<Calendar>(index), Env())));
    });
    *shownCalendar = index;
  });

  const std::string id = entry ? entry->id : std::string();
  dialog->OnAccept(
      [this, dialog, calendar, repetition, category, id] {
        FormControls& form = dialog->controls();
        ChronikEntryRequest request{.title = FieldText(dialog->Field("inp_ce_titel"))};
        const std::string begin = FieldText(dialog->Field("inp_ce_beginn"));
        switch (static_cast<Calendar>(calendar->currentIndex())) {
          case Calendar::Earth: request.at = begin; break;
          case Calendar::Jebeem: request.jebeemAt = begin; break;
          case Calendar::Kridan: request.kridanAt = begin; break;
        }
        request.until = Given(dialog->Field("inp_ce_ende"));
        const std::string word = ChronikRepetitionWord(static_cast<std::size_t>(repetition->currentIndex()),
                                                       FieldText(dialog->Field("inp_ce_tage")));
        if (!word.empty()) request.repetition = word;
        if (const std::string text = FieldText(category); !text.empty()) request.category = text;
        if (form.Get<QCheckBox>("chk_ce_spielleitung")->isChecked()) request.gameMasterOnly = "";
        if (const QString note = form.Get<QPlainTextEdit>("mem_ce_notiz")->toPlainText(); !note.isEmpty()) {
          request.note = Utf8(note);
        }
        if (id.empty()) {
          Change(QStringLiteral("Neuer Eintrag"),
                 [&](Chronik& chronik) { commands::ChronikEintrag(chronik, request, Env(), random_); });
        } else {
          Change(QStringLiteral("Eintrag bearbeiten"),
                 [&](Chronik& chronik) { commands::ChronikAendern(chronik, id, request, Env()); });
        }
      },
      [dialog, repetition](std::string_view field) -> QWidget* {
        if (field == "titel") return dialog->Field("inp_ce_titel");
        if (field == "bis") return dialog->Field("inp_ce_ende");
        if (field == "wiederholung") {
          return repetition->currentIndex() + 1 == repetition->count()
                     ? static_cast<QWidget*>(dialog->Field("inp_ce_tage"))
                     : repetition;
        }
        return dialog->Field("inp_ce_beginn");
      });
  dialog->open();
}

const ChronikEntry* ChronikWindow::CurrentEntry() const {
  const QModelIndex current = view_->currentIndex();
  return current.isValid() ? model_->Row(current.row()).entry : nullptr;
}

void ChronikWindow::EditCurrent() {
  if (const ChronikEntry* entry = CurrentEntry()) AskEntry(entry);
}

void ChronikWindow::DeleteCurrent() {
  const ChronikEntry* entry = CurrentEntry();
  if (!entry) return;
  const std::string id = entry->id;
  RunHandler(this, [&] {
    Change(QStringLiteral("Eintrag löschen"), [&id](Chronik& c) { commands::ChronikLoeschen(c, id); });
  });
}

}  // namespace orvik::ui
