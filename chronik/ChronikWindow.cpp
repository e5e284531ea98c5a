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
#include "chronik/ChronikWindowParts.h"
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

// Builds the window's controls and menus and turns clicks, field edits and menu commands into
// changes of chronik_. Change alters a copy and pushes it onto the undo stack as one step; the
// stack runs the step at once, which calls SetChronik to replace chronik_ and refresh the name,
// jetzt, the list and the title. Undo and redo come back through the same SetChronik. The list's
// rows hold pointers into chronik_, so an entry taken from them must not be used after the next
// change.
constexpr int kTableTop = 196;
// Long texts of the list's columns but the last, which takes the room left.
constexpr const char* kColumnSamples[] = {"00.00.0000 00:00", "22. Menkha'menkha 524 nach der stummen Zeit",
                                          "31. Tsempir-Dan 11562   15 Uhr 30 Min.", "Ein Eintrag mit langem Titel"};

// One step of the undo stack: the Chronik before and after a change.
class ChronikChange : public QUndoCommand {
 public:
  // Both states are kept whole, so a change needs no inverse of its own: undo shows the one, redo
  // the other.
  ChronikChange(std::function<void(const Chronik&)> show, Chronik before, Chronik after, const QString& text)
      : QUndoCommand(text), show_(std::move(show)), before_(std::move(before)), after_(std::move(after)) {}
  void undo() override { show_(before_); }
  // QUndoStack::push calls redo at once, so this is also what first brings a change into the
  // window.
  void redo() override { show_(after_); }

 private:
  std::function<void(const Chronik&)> show_;
  Chronik before_, after_;
};

// An action missing from the table, such as "act_ch_ics", gets UnknownKey, which makes an empty
// key sequence and so no shortcut.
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

// Members are made in the order the header declares them: settings_ and now_ must come before
// chronik_, whose Env() reads both, and page_ before controls_, which is built on it.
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
  // The new view takes over the name and the place of the form's table; both are read before that
  // table is deleted.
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
  // One fixed height for the rows, from the font, spares the view measuring their contents.
  view_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
  view_->setWordWrap(false);
  view_->horizontalHeader()->setStretchLastSection(true);
  // Each column as wide as its long texts, measured once rather than over the rows.
  const QFontMetrics metrics(view_->font());
  // The sample's width plus 16 pixels: a text 140 pixels wide gives a column of 156.
  for (int column = 0; column < static_cast<int>(std::size(kColumnSamples)); ++column) {
    view_->setColumnWidth(column, metrics.horizontalAdvance(QString::fromUtf8(kColumnSamples[column])) + 16);
  }
  // Both filters end in eventFilter: the view's for the Enter keys, the page's for its size.
  view_->installEventFilter(this);
  page_->installEventFilter(this);
  controls_.Finish();

  const auto onClick = [this](const char* name, auto handler) {
    connect(controls_.Get<QPushButton>(name), &QPushButton::clicked, this, handler);
  };
  // Amounts go in as texts, so the buttons pass "1" rather than a number.
  onClick("cmd_ch_tag", [this] { Advance({.days = "1"}); });
  onClick("cmd_ch_kridan_tag", [this] { Advance({.kridanDays = "1"}); });
  onClick("cmd_ch_vorstellen", [this] { AskAdvance(); });
  onClick("cmd_ch_reise", [this] { AskJourney(); });
  // Taken when editing ends and not at each keystroke, so a new name is one step to undo rather
  // than one per letter.
  connect(FieldNamed("inp_ch_name"), &QLineEdit::editingFinished, this, &ChronikWindow::RenameChronik);
  for (const char* range : {"inp_ch_von", "inp_ch_bis"}) {
    connect(FieldNamed(range), &QLineEdit::editingFinished, this, &ChronikWindow::ShowRows);
  }
  // Unlike Von and Bis, the filter acts while it is typed: the list is computed anew at each
  // change of the text.
  connect(FieldNamed("inp_ch_filter"), &QLineEdit::textChanged, this, &ChronikWindow::ShowRows);
  connect(controls_.Get<QCheckBox>("chk_ch_spieler"), &QCheckBox::toggled, this, &ChronikWindow::ShowRows);
  connect(view_, &QTableView::doubleClicked, this, [this] { EditCurrent(); });
  connect(undo_, &QUndoStack::cleanChanged, this, [this](bool clean) { setWindowModified(!clean); });

  BuildMenus();
  // Only possible here: setModel gave the view its selection model, and ShowEntryActions looks up
  // actions that BuildMenus has just made.
  connect(view_->selectionModel(), &QItemSelectionModel::currentChanged, this, &ChronikWindow::ShowEntryActions);
  ReadRecentFilesShown();
  // Shows the Chronik made in the initializer list. No step is pushed, so the stack stays clean
  // and there is nothing to undo.
  SetChronik(chronik_);
  // The controls above the list whole, and a few of its rows.
  const int width = ControlsExtent(page_).width() + kMargin;
  setMinimumSize(width, menuBar()->sizeHint().height() + kTableTop + 120);
  resize(std::max(1000, width), 600);
}

ChronikWindow::~ChronikWindow() = default;

commands::Environment ChronikWindow::Env() const {
  // The clock is asked at each call, so "heute" moves on when the window stays open past midnight.
  return {settings_, Clock::Today(static_cast<std::int32_t>(DayOfMoment(now_())))};
}

// Makes the menus from ChronikMenus: an item without a name becomes a separator, "mnu_ch_zuletzt"
// a submenu filled later by ShowRecentFiles, the others actions. The object names set here are
// what Action finds them by.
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
  // The handler is copied into the connection and run inside RunHandler, so that what a command
  // raises ends there and not in Qt's event loop.
  const auto on = [this](const char* name, auto handler) {
    connect(Action(name), &QAction::triggered, this, [this, handler] { RunHandler(this, [&] { handler(); }); });
  };
  on("act_ch_neu", [this] { AfterAskingToKeep([this] { NewChronik(); }); });
  on("act_ch_oeffnen", [this] { AfterAskingToKeep([this] { ChooseAndOpen(); }); });
  on("act_ch_speichern", [this] { Save(); });
  on("act_ch_speichern_unter", [this] { SaveAs(); });
  on("act_ch_ics", [this] {
    // Both exports take Von, Bis and "Wie die Spieler" from Range(); the Filter text is not part
    // of it, so entries hidden by the filter are exported too.
    Export("Exportieren als iCalendar", "iCalendar (*.ics)", ".ics", [this](const Chronik& c) {
      const auto listed = commands::ChronikListe(c, Range(), Env());
      return commands::ChronikIcs(c, listed, settings_, QDateTime::currentSecsSinceEpoch());
    });
  });
  on("act_ch_csv", [this] {
    Export("Exportieren als CSV", "CSV (*.csv)", ".csv",
           [this](const Chronik& c) { return commands::ChronikCsv(c, Range(), Env()); });
  });
  // Goes through closeEvent, so the question about unsaved changes comes here as with the window's
  // close button.
  on("act_ch_schliessen", [this] { close(); });
  on("act_ch_rueckgaengig", [this] { undo_->undo(); });
  on("act_ch_wiederholen", [this] { undo_->redo(); });
  on("act_ch_eintrag_neu", [this] { AskEntry(nullptr); });
  on("act_ch_eintrag_bearbeiten", [this] { EditCurrent(); });
  on("act_ch_eintrag_loeschen", [this] { DeleteCurrent(); });
  connect(undo_, &QUndoStack::canUndoChanged, Action("act_ch_rueckgaengig"), &QAction::setEnabled);
  connect(undo_, &QUndoStack::canRedoChanged, Action("act_ch_wiederholen"), &QAction::setEnabled);
  // The two signals above come only when the state changes; the empty stack at the start sends
  // none, so the actions are greyed by hand.
  Action("act_ch_rueckgaengig")->setEnabled(false);
  Action("act_ch_wiederholen")->setEnabled(false);
  // Delete deletes the entry only where the list has the focus: a field keeps its key.
  QAction* remove = Action("act_ch_eintrag_loeschen");
  remove->setShortcut(QKeySequence::Delete);
  remove->setShortcutContext(Qt::WidgetShortcut);
  // With WidgetShortcut the key counts in widgets the action was added to; without this line
  // Delete would do nothing in the list.
  view_->addAction(remove);
}

// Searches all levels of children, as the actions belong to menus and not to the window itself. A
// name that no menu item has gives null.
QAction* ChronikWindow::Action(const char* name) const { return findChild<QAction*>(QString::fromLatin1(name)); }

QLineEdit* ChronikWindow::FieldNamed(const char* name) const { return controls_.Get<QLineEdit>(name); }

// Every way to another Chronik ends here: a step of the stack, a new file, an opened or a restored
// one. path_ and the stack should be set before the call, because ShowTitle reads them.
void ChronikWindow::SetChronik(Chronik chronik) {
  chronik_ = std::move(chronik);
  QLineEdit* name = FieldNamed("inp_ch_name");
  // setText moves the cursor to the end and drops the field's own undo history, so an unchanged
  // name is left alone.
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
    // The range is read first, then the list is emptied and filled. When ChronikRows raises, the
    // list stays empty.
    const commands::ChronikRangeRequest range = Range();
    // The rows point into the Chronik: none stay while it changes.
    model_->SetRows({});
    model_->SetRows(commands::ChronikRows(chronik_, range, FieldText(FieldNamed("inp_ch_filter")), Env()));
  });
  // Resetting the model drops the current row without a currentChanged signal, so the entry
  // actions have to be set here as well.
  ShowEntryActions();
}

void ChronikWindow::ShowEntryActions() {
  const bool current = CurrentEntry() != nullptr;
  Action("act_ch_eintrag_bearbeiten")->setEnabled(current);
  Action("act_ch_eintrag_loeschen")->setEnabled(current);
}

commands::ChronikRangeRequest ChronikWindow::Range() const {
  commands::ChronikRangeRequest range{.from = Given(FieldNamed("inp_ch_von")), .to = Given(FieldNamed("inp_ch_bis"))};
  // Set only with the box checked; otherwise forPlayers keeps the request's default.
  if (controls_.Get<QCheckBox>("chk_ch_spieler")->isChecked()) range.forPlayers = "";
  return range;
}

void ChronikWindow::ShowTitle() {
  setWindowTitle(Qs(ChronikWindowTitle(chronik_.name, Utf8(QFileInfo(path_).fileName()))));
  // While a step runs, the stack has not yet moved its index, so this still sees the state before
  // the step; cleanChanged corrects the mark afterwards. Where no step runs, as for a file just
  // opened, this line sets it.
  setWindowModified(!undo_->isClean());
}

// When `change` raises, only the copy is lost: chronik_ and the stack are untouched. Otherwise
// push runs redo, and chronik_ is already the new state when this returns. The stack owns the
// step.
void ChronikWindow::Change(const QString& text, const std::function<void(Chronik&)>& change) {
  Chronik after = chronik_;
  change(after);
  undo_->push(new ChronikChange([this](const Chronik& c) { SetChronik(c); }, chronik_, std::move(after), text));
}

bool ChronikWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      EditCurrent();
      // True keeps the key from the view; other keys go on to it and move the current row as
      // usual.
      return true;
    }
  }
  if (watched == page_ && event->type() == QEvent::Resize) {
    // The list fills the page below the controls, but never less than 200 by 100: a page 250 high
    // leaves at most 54 below kTableTop, so the list stays 100 high and is cut off.
    view_->setGeometry(kMargin, kTableTop, std::max(200, page_->width() - 2 * kMargin),
                       std::max(100, page_->height() - kTableTop - kMargin));
  }
  return QMainWindow::eventFilter(watched, event);
}

void ChronikWindow::RenameChronik() {
  const std::string name = FieldText(FieldNamed("inp_ch_name"));
  // editingFinished also comes when the field is left unchanged; without this check that would
  // push a step that changes nothing.
  if (name == chronik_.name) return;
  Change(QStringLiteral("Name"), [&name](Chronik& c) { c.name = name; });
}

// ChronikVorstellen runs once per step. Redo shows the stored result instead of running it again,
// so what was drawn from random_ stays the same.
void ChronikWindow::Advance(ChronikAdvanceRequest request) {
  RunHandler(this, [&] {
    Change(QStringLiteral("Vorstellen"),
           [&](Chronik& c) { commands::ChronikVorstellen(c, request, Env(), random_); });
  });
}

// Null without a current row. The pointer leads into chronik_ and ends with the next SetChronik.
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
  // The change works on a copy of the Chronik, to which `entry` does not belong, so the entry is
  // named there by its id. The id is copied because replacing chronik_ ends `entry`.
  const std::string id = entry->id;
  RunHandler(this, [&] {
    Change(QStringLiteral("Eintrag löschen"), [&id](Chronik& c) { commands::ChronikLoeschen(c, id); });
  });
}

}  // namespace orvik::ui
