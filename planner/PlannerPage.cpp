// SPDX-License-Identifier: MIT
// The page "Reiseplaner".
#include "planner/PlannerPage.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimeEdit>

#include "chronik/ChronikWindowForm.h"
#include "planner/PlannerPageForm.h"
#include "text/DateField.h"
#include "text/Error.h"
#include "ui/Builders.h"
#include "ui/DateControls.h"
#include "ui/ErrorPresenter.h"
#include "ui/FieldText.h"
#include "ui/Look.h"
#include "ui/TableCopy.h"

namespace orvik::ui {

namespace {

// Lays out the planner page and ties its fields to the planner's rows. The widgets hold the input:
// CurrentDeparture reads them afresh whenever a moment is needed, and ShowRow writes rows back
// into them. The radio buttons lead to ShowCalendarRow and ShowGivenMoment; the compute button, or
// Enter in a field, leads to ComputeJourney, which fills the memo and the table and stores the
// text that copying uses. `shownCalendar_` remembers which row was active last, so that a change
// of calendar converts from the right one.
constexpr Calendar kCalendars[] = {Calendar::Earth, Calendar::Jebeem, Calendar::Kridan};

// The rows below the choice of the given moment stand this much lower than
// the page drew them before it had that choice.
constexpr int kChoiceRow = 27;

// A list shows the item `text`, a field holds it.
void ShowText(QWidget* field, const std::string& text) {
  // findText gives -1 for a text that is not in the list, and the list then shows no selection
  // instead of a wrong item.
  if (auto* list = qobject_cast<QComboBox*>(field)) {
    list->setCurrentIndex(list->findText(Text(text)));
  } else {
    // A field that is no list has to be a QLineEdit. The Earth editors are neither, so ShowRow
    // sets them itself and does not come here.
    qobject_cast<QLineEdit*>(field)->setText(Text(text));
  }
}

std::string TextOf(const QWidget* field) {
  if (const auto* list = qobject_cast<const QComboBox*>(field)) return FieldText(list);
  return FieldText(qobject_cast<const QLineEdit*>(field));
}

}  // namespace

// Creates the date and time editors itself and places the remaining controls from the table of
// left, top, width and height. A row drawn at 28 stands at 28 + 27 = 55 once `kChoiceRow` is
// added. The members are initialised in the order the class declares them, so both editors exist
// before `controls_`. Filling the rows comes before connecting the radio buttons, and the two Show
// calls then bring the page into the state that a click would.
PlannerPage::PlannerPage(const RegionalSettings& settings, QWidget* parent)
    : QWidget(parent),
      settings_(settings),
      earthDate_(new DateField(this)),
      earthTime_(new QTimeEdit(this)),
      controls_(this, WithControlBefore(PlannerPageForm(), "cmd_rp_kalenderblatt", ChronikButton("cmd_rp_chronik")),
                {{"Label_rp_8", {16, 12, 105, 13}},
                 {"rdb_rp_abreise", {140, 10, 75, 17}},
                 {"rdb_rp_ankunft", {221, 10, 75, 17}},
                 {"Label_rp_1", {16, 10 + kChoiceRow, 40, 13}},
                 {"rdb_rp_erde", {16, 30 + kChoiceRow, 75, 17}},
                 {"dtp_rp_datum", {100, 28 + kChoiceRow, 100, 21}},
                 {"dtp_rp_zeit", {206, 28 + kChoiceRow, 55, 21}},
                 {"Label_rp_2", {267, 31 + kChoiceRow, 20, 13}},
                 {"rdb_rp_jebeem", {16, 57 + kChoiceRow, 75, 17}},
                 {"cmb_rp_jb_tag", {100, 55 + kChoiceRow, 37, 21}},
                 {"cmb_rp_jb_monat1", {143, 55 + kChoiceRow, 89, 21}},
                 {"cmb_rp_jb_monat2", {238, 55 + kChoiceRow, 89, 21}},
                 {"inp_rp_jb_jahr", {333, 55 + kChoiceRow, 47, 21}},
                 {"rdb_rp_kridan", {16, 84 + kChoiceRow, 75, 17}},
                 {"inp_rp_kr_tag", {100, 82 + kChoiceRow, 37, 21}},
                 {"cmb_rp_kr_monat", {143, 82 + kChoiceRow, 110, 21}},
                 {"inp_rp_kr_jahr", {259, 82 + kChoiceRow, 47, 21}},
                 {"inp_rp_kr_stunde", {312, 82 + kChoiceRow, 37, 21}},
                 {"Label_rp_3", {355, 85 + kChoiceRow, 20, 13}},
                 {"Label_rp_4", {16, 121 + kChoiceRow, 45, 13}},
                 {"inp_rp_faktor", {140, 118 + kChoiceRow, 121, 21}},
                 {"Label_rp_5", {16, 148 + kChoiceRow, 110, 13}},
                 {"inp_rp_strecke", {140, 145 + kChoiceRow, 121, 21}},
                 {"cmd_rp_ankunft", {383, 116 + kChoiceRow, 123, 25}},
                 {"Label_rp_6", {16, 178 + kChoiceRow, 50, 13}},
                 // The result area as drawn, before it grows with the window.
                 {"mem_rp_reisezeit", {16, 194 + kChoiceRow, 490, 86}},
                 {"Label_rp_7", {16, 290 + kChoiceRow, 50, 13}},
                 {"tbl_rp_ergebnis", {16, 306 + kChoiceRow, 490, 95}},
                 {"cmd_rp_chronik", {125, 411 + kChoiceRow, 123, 25}},
                 {"cmd_rp_kalenderblatt", {254, 411 + kChoiceRow, 123, 25}},
                 {"cmd_rp_kopieren", {383, 411 + kChoiceRow, 123, 25}}}) {
  ArrangeControls();
  controls_.Finish();
  // The J'ebeem and Kridan rows start at the same moment as the Earth row.
  const MomentRows initial = InitialRows(settings_);
  // Set before the first ShowCalendarRow, which compares it with the checked button and converts
  // only when they differ.
  shownCalendar_ = initial.calendar;
  for (const Calendar calendar : kCalendars) ShowRow(initial, calendar);

  // Return or keypad Enter in any field or choice of the page computes.
  for (const Control& c : controls_.form().controls) {
    // Buttons are left out so that Enter on a focused one is not turned into a computation; the
    // memo and the table keep their own keys too.
    if (c.kind != ControlKind::kCaption && c.kind != ControlKind::kButton && c.kind != ControlKind::kMemo &&
        c.kind != ControlKind::kTable) {
      controls_.Get<QWidget>(c.name)->installEventFilter(this);
    }
  }
  for (const Calendar calendar : kCalendars) {
    // A change of choice toggles two buttons, the one left and the one picked. Reacting only to
    // the checked one converts the row once.
    connect(controls_.Get<QRadioButton>(PlannerCalendarChoice(calendar)), &QRadioButton::toggled, this,
            [this](bool checked) {
              if (checked) ShowCalendarRow();
            });
  }
  // No signal has fired yet, so the call by hand enables the chosen row and disables the others.
  ShowCalendarRow();
  for (const char* choice : {"rdb_rp_abreise", "rdb_rp_ankunft"}) {
    connect(controls_.Get<QRadioButton>(choice), &QRadioButton::toggled, this, [this](bool checked) {
      if (checked) ShowGivenMoment();
    });
  }
  ShowGivenMoment();
  const auto button = [this](const char* name) { return controls_.Get<QPushButton>(name); };
  connect(button("cmd_rp_ankunft"), &QPushButton::clicked, this, &PlannerPage::ComputeJourney);
  connect(button("cmd_rp_kopieren"), &QPushButton::clicked, this, &PlannerPage::CopyResult);
  connect(button("cmd_rp_kalenderblatt"), &QPushButton::clicked, this, &PlannerPage::RequestCalendarSheet);
  connect(button("cmd_rp_chronik"), &QPushButton::clicked, this, &PlannerPage::ChronikRequested);
  // Leaves the copy button disabled until there is a result.
  ClearResult();
}

void PlannerPage::ArrangeControls() {
  const auto widget = [this](const char* name) { return controls_.Get<QWidget>(name); };
  KeepApart({widget("Label_rp_8"), widget("rdb_rp_abreise"), widget("rdb_rp_ankunft")});
  PlaceControl(earthDate_, "dtp_rp_datum", controls_.PlaceOf("dtp_rp_datum"));
  // CurrentDeparture reads the date's text with the same DateFieldFormat; a different format here
  // would make it misread what the field shows.
  earthDate_->setDisplayFormat(Text(DateFieldFormat(settings_)));
  earthDate_->setCalendarPopup(true);
  PlaceControl(earthTime_, "dtp_rp_zeit", controls_.PlaceOf("dtp_rp_zeit"));
  earthTime_->setDisplayFormat(QStringLiteral("HH:mm"));
  controls_.Adopt(earthDate_);
  controls_.Adopt(earthTime_);
  controls_.Get<QPlainTextEdit>("mem_rp_reisezeit")->setFont(MemoFont());

  auto* result = controls_.Get<QTableWidget>("tbl_rp_ergebnis");
  // The sections stretch to fill the table exactly, so there is nothing to scroll to.
  result->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  result->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The columns share the table's width, the rows its height, however large.
  result->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  result->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  // Tab moves on to the next control instead of going through the cells.
  result->setTabKeyNavigation(false);
  CopySelectedCellsOnCopyKey(result);
}

// Works from the places as drawn, not from the current geometry, so repeated calls do not add up.
// With 100 more pixels of height the travel time gets 100 / 3 = 33 and the table the remaining 67;
// the caption and the table move down by 33, the buttons by the full 100.
void PlannerPage::GrowResult(QSize extra) {
  // A window smaller than its initial size gives a negative extra, which counts as none.
  const int wider = std::max(extra.width(), 0);
  const int taller = std::max(extra.height(), 0);
  const int travelTaller = taller / 3;
  // Each control's place as drawn, moved and grown.
  const auto place = [this](const char* name, int right, int down, int width, int height) {
    const Place p = controls_.PlaceOf(name);
    controls_.Get<QWidget>(name)->setGeometry(p.left + right, p.top + down, p.width + width, p.height + height);
  };
  place("mem_rp_reisezeit", 0, 0, wider, travelTaller);
  place("Label_rp_7", 0, travelTaller, 0, 0);
  place("tbl_rp_ergebnis", 0, travelTaller, wider, taller - travelTaller);
  place("cmd_rp_chronik", wider, taller, 0, 0);
  place("cmd_rp_kalenderblatt", wider, taller, 0, 0);
  place("cmd_rp_kopieren", wider, taller, 0, 0);
}

bool PlannerPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // Keypad Enter carries the keypad modifier.
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    // Enter with Shift, Ctrl or Alt is not taken and goes on to the field; only the keypad
    // modifier is ignored.
    if (enter && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      // Clicking the button takes the same path as the mouse, and does nothing while the button is
      // disabled.
      controls_.Get<QPushButton>("cmd_rp_ankunft")->click();
      // The key ends here, so the field does not act on it as well.
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

GivenMoment PlannerPage::Given() const {
  return controls_.Get<QRadioButton>("rdb_rp_ankunft")->isChecked() ? GivenMoment::Arrival : GivenMoment::Departure;
}

Calendar PlannerPage::ChosenCalendar() const {
  for (const Calendar calendar : kCalendars) {
    if (controls_.Get<QRadioButton>(PlannerCalendarChoice(calendar))->isChecked()) return calendar;
  }
  // Reached only when no calendar button is checked.
  return Calendar::Earth;
}

void PlannerPage::ShowCalendarRow() {
  const Calendar chosen = ChosenCalendar();
  if (chosen != shownCalendar_) {
    // The fields must be read before ShowRow overwrites the new row. CurrentDeparture already
    // reports the newly checked calendar, so it is set back to the one shown before; otherwise the
    // moment would come from the row about to be replaced.
    MomentRows before = CurrentDeparture();
    before.calendar = shownCalendar_;
    ShowRow(WithCalendar(before, chosen, settings_), chosen);
    // Moved on only after the conversion, which still needs the former calendar.
    shownCalendar_ = chosen;
  }
  for (const Calendar calendar : kCalendars) {
    for (const PlannerField field : PlannerRowFields(calendar)) FieldOf(field)->setEnabled(calendar == chosen);
  }
}

void PlannerPage::ShowRow(const MomentRows& rows, Calendar calendar) {
  if (calendar == Calendar::Earth) {
    // The minute of the day is split for QTime: 430 gives 7 and 10, shown as "07:10".
    const std::int64_t minute = MinuteOfDay(rows.earth);
    earthDate_->setDate(QDateOfDay(DayOfMoment(rows.earth)));
    earthTime_->setTime(QTime(static_cast<int>(minute / 60), static_cast<int>(minute % 60)));
    return;
  }
  // RowFieldText points at the field's text inside the rows: read through here, written through in
  // CurrentDeparture.
  for (const PlannerField field : PlannerRowFields(calendar)) ShowText(FieldOf(field), *RowFieldText(rows, field));
}

void PlannerPage::ShowGivenMoment() {
  for (const Control& texts : GivenMomentForm(Given()).controls) controls_.ShowTexts(texts);
  auto* rowsCaption = controls_.Get<QLabel>("Label_rp_1");
  // The caption's text changes with the choice, so its width follows the size hint but never drops
  // below the 40 by 13 drawn.
  rowsCaption->resize(rowsCaption->sizeHint().expandedTo(QSize(40, 13)));
}

// Reads all three rows, not just the chosen one, because ShowCalendarRow needs the row chosen
// before. An unreadable Earth row raises nothing here: its error waits in the rows and counts only
// if Earth is the calendar read.
MomentRows PlannerPage::CurrentDeparture() const {
  MomentRows d;
  d.calendar = ChosenCalendar();
  // What the fields show, typed or not, never a value they no longer show.
  ReadEarthRow(d, FieldText(earthDate_), FieldText(earthTime_), DateFieldFormat(settings_));
  for (const Calendar calendar : {Calendar::Jebeem, Calendar::Kridan}) {
    for (const PlannerField field : PlannerRowFields(calendar)) *RowFieldText(d, field) = TextOf(FieldOf(field));
  }
  return d;
}

void PlannerPage::ClearResult() { SetResult({}); }

// Keeps the stored text, the display and the copy button in step. An empty text also empties the
// memo and the table; any other text leaves them alone, so the caller fills them. clearContents
// keeps the table's headers.
void PlannerPage::SetResult(std::string text) {
  resultText_ = std::move(text);
  if (resultText_.empty()) {
    controls_.Get<QPlainTextEdit>("mem_rp_reisezeit")->clear();
    controls_.Get<QTableWidget>("tbl_rp_ergebnis")->clearContents();
  }
  // Nothing to copy: the clipboard stays as it is.
  controls_.Get<QPushButton>("cmd_rp_kopieren")->setEnabled(!resultText_.empty());
}

QWidget* PlannerPage::FieldOf(PlannerField field) const { return controls_.Get<QWidget>(PlannerFieldName(field)); }

void PlannerPage::ComputeJourney() {
  // Declared outside the handler so that it is still known after the error has been presented; it
  // stays null when no single field is to blame.
  QWidget* culprit = nullptr;
  RunHandler(this, [this, &culprit] {
    // No stale result stands beside new inputs, not even after an error.
    ClearResult();
    Journey journey;
    try {
      // The qualified name is needed: inside the class, the member function of the same name hides
      // the free one.
      journey = orvik::ComputeJourney(
          Given(), CurrentDeparture(),
          {TextOf(FieldOf(PlannerField::Factor)), TextOf(FieldOf(PlannerField::Distance))}, settings_);
    } catch (const PlannerInputError& e) {
      culprit = FieldOf(e.field());
      // Rethrown unchanged for RunHandler; the catch is there only to note the field. Other errors
      // pass by it and leave the focus alone.
      throw;
    }
    // Appending is enough, as ClearResult has already emptied the memo.
    MemoSink memo(controls_.Get<QPlainTextEdit>("mem_rp_reisezeit"));
    for (const std::string& line : journey.travelTime) memo.Append(line);
    auto* result = controls_.Get<QTableWidget>("tbl_rp_ergebnis");
    int row = 0;
    for (const auto& cells : ResultCells(journey)) {
      int column = 0;
      // The table takes ownership of each new item and deletes the one it replaces.
      for (const std::string& text : cells) result->setItem(row, column++, new QTableWidgetItem(Text(text)));
      ++row;
    }
    // Comes last, so copying is enabled only once the whole result is on display.
    SetResult(JourneyText(journey));
  });
  // The error box has closed.
  if (culprit) culprit->setFocus(Qt::OtherFocusReason);
}

QString PlannerPage::ResultText() const { return Text(resultText_); }

void PlannerPage::RequestCalendarSheet() {
  const MomentRows departure = CurrentDeparture();
  // Inputs that do not read send an empty moment along with the calendar instead of raising an
  // error.
  emit CalendarSheetRequested(departure.calendar, MomentOfRows(departure, settings_));
}

// Copies the stored text, not the table's cells, so a selection in the table makes no difference.
void PlannerPage::CopyResult() { QApplication::clipboard()->setText(ResultText()); }

}  // namespace orvik::ui
