// SPDX-License-Identifier: MIT
// The window "Kalenderblatt".
#include "sheet/SheetWindow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>

#include "chronik/ChronikWindowForm.h"
#include "sheet/SheetPrint.h"
#include "sheet/SheetWindowForm.h"
#include "ui/Builders.h"
#include "ui/ErrorPresenter.h"
#include "ui/FieldText.h"
#include "ui/TableCopy.h"

namespace orvik::ui {

namespace {

// Shows one calendar sheet as a table, chosen through three rows of controls, one per calendar, of
// which only the chosen row is enabled. When the user changes a list, a year or the calendar,
// ShowChoice reads the row, has ViewOfRow make the view, keeps its sheet in `shown_` and refreshes
// title, table and buttons. Stepping and "today" go the other way: they work out a sheet,
// ShowSheet writes it into the controls while `filling_` mutes their signals, and ShowChoice then
// runs once. Copying, printing and saving work from `shown_` and do nothing while it is empty.
constexpr std::size_t kColumns = kSheetColumns;
constexpr int kMostRows = 31;  // the longest sheet: an Earth month of 31 days, Kridan months of 31

// The window's places at 96 dpi: the sheet area below the choice, the margin
// around it, the row of buttons under the table.
constexpr int kMargin = 16;
constexpr int kTitleTop = 96;
constexpr int kTitleHeight = 24;
// 96 + 24 + 6 = 126, the table's upper edge; PlaceSheetArea and both window sizes count from it.
constexpr int kTableTop = kTitleTop + kTitleHeight + 6;
constexpr int kButtonHeight = 25;
constexpr int kButtonWidth = 123;
constexpr int kButtonGap = 6;
// A year field takes at most as many characters as a line edit does by
// default, so that the title, which names a year text that does not read,
// is laid out at once.
constexpr int kYearFieldLength = 32767;
constexpr int kBelowTable = 8 + kButtonHeight + 8;
constexpr int kTitlePixels = 16;

// The loops over this array wire, enable and read the three rows alike; a calendar left out here
// would have no working row.
constexpr Calendar kCalendars[] = {Calendar::Earth, Calendar::Jebeem, Calendar::Kridan};

// A cell's room beside its text: the style's margin on either side, and a
// pixel more for rounding.
int CellPadding(const QWidget* view) {
  return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 2;
}

QFont TitleFont(QFont font) {
  font.setBold(true);
  font.setPixelSize(kTitlePixels);
  return font;
}

// The marked row's background: a pale yellow, its text black.
const QColor kTodayBackground(0xff, 0xe8, 0x9c);

constexpr Place kOutputButton{0, 0, kButtonWidth, kButtonHeight};  // placed with the window's size

}  // namespace

// `title_` and `table_` are looked up in `controls_`, and members are initialised in the order the
// class declares them, so `controls_` has to be declared ahead of both.
SheetWindow::SheetWindow(const RegionalSettings& settings, Clock clock, QWidget* parent)
    : QWidget(parent, Qt::Window),
      settings_(settings),
      clock_(std::move(clock)),
      chooseFile_(ChooseWithDialog),
      runPrintDialog_(RunSystemPrintDialog),
      controls_(this, WithControlBefore(SheetWindowForm(), "cmd_kb_kopieren", ChronikButton("cmd_kb_chronik")),
                {{"rdb_kb_erde", {16, 14, 75, 17}},
                 {"cmb_kb_erde_monat", {100, 12, 89, 21}},
                 {"inp_kb_erde_jahr", {195, 12, 47, 21}},
                 {"rdb_kb_jebeem", {16, 41, 75, 17}},
                 {"cmb_kb_jb_monat1", {100, 39, 89, 21}},
                 {"cmb_kb_jb_monat2", {195, 39, 89, 21}},
                 {"inp_kb_jb_jahr", {290, 39, 47, 21}},
                 {"rdb_kb_kridan", {16, 68, 75, 17}},
                 {"cmb_kb_kr_monat", {100, 66, 110, 21}},
                 {"inp_kb_kr_jahr", {216, 66, 47, 21}},
                 {"cmd_kb_zurueck", {383, 37, 30, 25}},
                 {"cmd_kb_heute", {417, 37, 55, 25}},
                 {"cmd_kb_vor", {476, 37, 30, 25}},
                 {"Label_kb_titel", {kMargin, kTitleTop, 490, kTitleHeight}},
                 {"tbl_kb_blatt", {kMargin, kTableTop, 490, 300}},
                 {"cmd_kb_chronik", kOutputButton},
                 {"cmd_kb_kopieren", kOutputButton},
                 {"cmd_kb_drucken", kOutputButton},
                 {"cmd_kb_pdf", kOutputButton}}),
      title_(controls_.Get<QLabel>("Label_kb_titel")),
      table_(controls_.Get<QTableWidget>("tbl_kb_blatt")) {
  ArrangeControls();
  controls_.Finish();

  for (const Calendar calendar : kCalendars) {
    const SheetRowNames names = SheetRowNamesOf(calendar);
    // Qt sends this signal for the button switched off as well as for the one switched on; the
    // handler drops the first.
    connect(controls_.Get<QRadioButton>(names.choice), &QRadioButton::toggled, this, &SheetWindow::OnCalendarToggled);
    for (const std::string_view list : {names.month, names.secondName}) {
      // An empty name means that this calendar's row has no second list.
      if (list.empty()) continue;
      connect(List(list), &QComboBox::currentIndexChanged, this, [this] {
        // The signal also comes when code sets the index. Without this check a row would be shown
        // while only half filled.
        if (!filling_) ShowChoice();
      });
    }
    Year(calendar)->setMaxLength(kYearFieldLength);
    connect(Year(calendar), &QLineEdit::textChanged, this, [this] {
      if (!filling_) ShowChoice();
    });
  }
  const auto onClick = [this](const char* name, auto handler) {
    connect(ButtonNamed(name), &QPushButton::clicked, this, handler);
  };
  onClick("cmd_kb_zurueck", [this] { Step(false); });
  onClick("cmd_kb_vor", [this] { Step(true); });
  onClick("cmd_kb_heute", [this] { ShowToday(); });
  onClick("cmd_kb_kopieren", [this] { CopySheet(); });
  onClick("cmd_kb_drucken", [this] { PrintSheet(); });
  onClick("cmd_kb_pdf", [this] { SavePdf(); });
  // The window only passes the request on; whoever is connected to the signal acts on it.
  onClick("cmd_kb_chronik", [this] { emit ChronikRequested(); });

  // Each calendar's row starts at the sheet holding the initial sheet's first day.
  for (const Calendar calendar : {Calendar::Kridan, Calendar::Jebeem}) {
    // SetRow fills these rows silently, so nothing is shown until ShowSheet below, which also
    // fills the row of the initial sheet's own calendar.
    SetRow(SwitchedSheet(kInitialSheet, calendar, settings_));
  }
  ShowSheet(kInitialSheet);

  const QSize controls = ControlsExtent(this);
  // The least height is 126 + 120 + 41 = 287, which leaves the table 120 pixels.
  setMinimumSize(std::max(controls.width(), kMargin + 3 * kButtonWidth + 2 * kButtonGap + kMargin),
                 kTableTop + 120 + kBelowTable);
  // Comes after the minimum is set, because OpeningSize expands its result to minimumSize().
  resize(OpeningSize());
}

// The lists get their widths before the rows are spaced, and the stepping buttons are spaced last,
// once the year field they follow has its place.
void SheetWindow::ArrangeControls() {
  const auto widget = [this](std::string_view name) { return controls_.Get<QWidget>(name); };
  for (const char* list : {"cmb_kb_erde_monat", "cmb_kb_jb_monat1", "cmb_kb_jb_monat2", "cmb_kb_kr_monat"}) {
    WidenToItems(List(list));
  }
  KeepApart({widget("rdb_kb_erde"), widget("cmb_kb_erde_monat"), widget("inp_kb_erde_jahr")});
  KeepApart(
      {widget("rdb_kb_jebeem"), widget("cmb_kb_jb_monat1"), widget("cmb_kb_jb_monat2"), widget("inp_kb_jb_jahr")});
  KeepApart({widget("rdb_kb_kridan"), widget("cmb_kb_kr_monat"), widget("inp_kb_kr_jahr")});
  AlignLeftEdges({widget("cmb_kb_erde_monat"), widget("cmb_kb_jb_monat1"), widget("cmb_kb_kr_monat")});
  KeepApart({widget("inp_kb_jb_jahr"), widget("cmd_kb_zurueck"), widget("cmd_kb_heute"), widget("cmd_kb_vor")});

  title_->setFont(TitleFont(font()));
  title_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // OpeningSize multiplies this height by the longest sheet's rows, so it has to be set before
  // that is called.
  table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  // Tab moves on to the next control instead of walking through the cells.
  table_->setTabKeyNavigation(false);
  table_->setWordWrap(false);
  // Texts are not cut short with dots; FitColumns makes the columns wide enough for them instead.
  table_->setTextElideMode(Qt::ElideNone);
  CopySelectedCellsOnCopyKey(table_);
  WidenToCaptions({ButtonNamed("cmd_kb_chronik"), ButtonNamed("cmd_kb_kopieren"), ButtonNamed("cmd_kb_drucken"),
                   ButtonNamed("cmd_kb_pdf")});
}

QComboBox* SheetWindow::List(std::string_view name) const { return controls_.Get<QComboBox>(name); }

QLineEdit* SheetWindow::Year(Calendar calendar) const {
  return controls_.Get<QLineEdit>(SheetRowNamesOf(calendar).year);
}

QPushButton* SheetWindow::ButtonNamed(std::string_view name) const { return controls_.Get<QPushButton>(name); }

void SheetWindow::PlaceSheetArea() {
  const int inner = width() - 2 * kMargin;
  title_->setGeometry(kMargin, kTitleTop, inner, kTitleHeight);
  table_->setGeometry(kMargin, kTableTop, inner, height() - kTableTop - kBelowTable);
  // Places the output buttons from the right edge leftwards. In a window 600 wide with buttons of
  // 123, the PDF button starts at 584 - 123 = 461, the print button at 332 and the copy button at
  // 203.
  int left = width() - kMargin;
  for (QPushButton* button :
       {ButtonNamed("cmd_kb_pdf"), ButtonNamed("cmd_kb_drucken"), ButtonNamed("cmd_kb_kopieren")}) {
    left -= button->width();
    button->move(left, height() - kBelowTable + 8);
    left -= kButtonGap;
  }
  ButtonNamed("cmd_kb_chronik")->move(kMargin, height() - kBelowTable + 8);
}

void SheetWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Has to precede FitColumns, which shares out the width the table is given here.
  PlaceSheetArea();
  FitColumns();
}

// Each column as wide as its widest text (in bold, as the marked row shows
// it) and an equal share of the room left over.
void SheetWindow::FitColumns() {
  std::array<int, kColumns> needs{};
  const QFontMetricsF bold(Bold(table_->font()));
  // Without a sheet the text widths are zero, and the header's size hints or the bare padding
  // decide.
  const std::array<qreal, kColumns> texts = shown_ ? TextWidths(*shown_, bold) : std::array<qreal, kColumns>{};
  int total = 0;
  for (std::size_t c = 0; c < kColumns; ++c) {
    needs[c] = std::max(table_->horizontalHeader()->sectionSizeHint(static_cast<int>(c)),
                        static_cast<int>(std::ceil(texts[c])) + CellPadding(table_));
    total += needs[c];
  }
  // The room inside the frame, less the vertical scroll bar while it is visible.
  const int room = table_->width() - 2 * table_->frameWidth() -
                   (table_->verticalScrollBar()->isVisible() ? table_->verticalScrollBar()->width() : 0);
  // Never negative: when the columns need more than the room, they keep their needed widths and
  // the table scrolls sideways.
  const int spare = std::max(0, room - total);
  const int share = spare / static_cast<int>(kColumns);
  for (std::size_t c = 0; c < kColumns; ++c) {
    // The last column also takes the remainder of the division: of 10 spare pixels, four columns
    // get 2, 2, 2 and 4, so no gap is left at the right.
    table_->setColumnWidth(static_cast<int>(c),
                           needs[c] + share + (c == kColumns - 1 ? spare - share * static_cast<int>(kColumns) : 0));
  }
}

QSize SheetWindow::OpeningSize() {
  // The widest texts of the three calendars' sheets around the initial one.
  const QFontMetricsF bold(Bold(table_->font()));
  std::array<int, kColumns> needs{};
  for (const Calendar calendar : kCalendars) {
    const Sheet sample = MakeSheet(SwitchedSheet(kInitialSheet, calendar, settings_), settings_);
    const auto widths = TextWidths(sample, bold);
    for (std::size_t c = 0; c < kColumns; ++c) {
      // Keeps the largest need per column over all three samples, so that switching the calendar
      // at the opening size does not call for wider columns than these sheets have.
      needs[c] = std::max({needs[c], table_->horizontalHeader()->sectionSizeHint(static_cast<int>(c)),
                           static_cast<int>(std::ceil(widths[c])) + CellPadding(table_)});
    }
  }
  int tableWidth = 2 * table_->frameWidth();
  for (const int need : needs) tableWidth += need;
  // Tall enough for the header and 31 rows, so a full month opens without vertical scrolling if
  // the screen allows the size.
  const int tableHeight = 2 * table_->frameWidth() + table_->horizontalHeader()->sizeHint().height() +
                          kMostRows * table_->verticalHeader()->defaultSectionSize();
  return QSize(kMargin + tableWidth + kMargin, kTableTop + tableHeight + kBelowTable).expandedTo(minimumSize());
}

Calendar SheetWindow::ChosenCalendar() const {
  for (const Calendar calendar : kCalendars) {
    if (controls_.Get<QRadioButton>(SheetRowNamesOf(calendar).choice)->isChecked()) return calendar;
  }
  // Reached when no radio button is checked; the callers then still get a valid calendar.
  return Calendar::Earth;
}

SheetRowChoice SheetWindow::ChosenRow() const {
  const Calendar calendar = ChosenCalendar();
  const SheetRowNames names = SheetRowNamesOf(calendar);
  // A calendar without a second list passes 0 for it, and the year goes in as typed text, which
  // need not be a readable number.
  return RowOfLists(calendar, List(names.month)->currentIndex(),
                    names.secondName.empty() ? 0 : List(names.secondName)->currentIndex(), FieldText(Year(calendar)));
}

void SheetWindow::SetRow(const SheetId& sheet) {
  // Keeps the former value instead of simply clearing the flag at the end. ShowSheet calls this
  // with `filling_` already set, and clearing it here would let the radio button it checks next
  // run OnCalendarToggled.
  const bool wasFilling = std::exchange(filling_, true);
  const SheetRowChoice row = RowOfSheet(sheet);
  const SheetRowNames names = SheetRowNamesOf(sheet.calendar);
  List(names.month)->setCurrentIndex(FirstListIndex(row));
  if (!names.secondName.empty()) List(names.secondName)->setCurrentIndex(row.secondNameIndex);
  Year(sheet.calendar)->setText(Text(row.year));
  filling_ = wasFilling;
}

// The chooser must hold a function: calling an empty std::function throws std::bad_function_call
// at the next save.
void SheetWindow::SetSaveFileChooser(SaveFileChooser chooser) { chooseFile_ = std::move(chooser); }

void SheetWindow::SetPrintDialogRunner(PrintDialogRunner runner) { runPrintDialog_ = std::move(runner); }

void SheetWindow::ShowSheet(const SheetId& sheet) {
  const bool wasFilling = std::exchange(filling_, true);
  SetRow(sheet);
  controls_.Get<QRadioButton>(SheetRowNamesOf(sheet.calendar).choice)->setChecked(true);
  filling_ = wasFilling;
  // Called explicitly because the signals were muted, and because controls that already held these
  // values send none. The sheet is thus rebuilt once, however many controls changed.
  ShowChoice();
}

void SheetWindow::OnCalendarToggled(bool checked) {
  // Acts only on the button switched on, and not when ShowSheet checks it.
  if (!checked || filling_) return;
  RunHandler(this, [this] {
    // The new calendar's sheet holding the first day of the one shown; after
    // a choice that made no sheet, the new calendar's row as it stands.
    if (shown_) SetRow(SwitchedSheet(shown_->id, ChosenCalendar(), settings_));
    // SetRow is silent, so the new row has to be shown here.
    ShowChoice();
  });
}

void SheetWindow::ShowChoice() {
  RunHandler(this, [this] {
    const Calendar chosen = ChosenCalendar();
    for (const Calendar calendar : kCalendars) {
      const SheetRowNames names = SheetRowNamesOf(calendar);
      for (const std::string_view field : {names.month, names.secondName, names.year}) {
        if (!field.empty()) controls_.Get<QWidget>(field)->setEnabled(calendar == chosen);
      }
    }

    // Emptied before the view is made: if that throws, the output handlers find no sheet instead
    // of giving out the previous one.
    shown_.reset();
    SheetView view = ViewOfRow(ChosenRow(), clock_(), settings_);
    // May stay empty, for instance when the year cannot be read; the title is set all the same and
    // the table is emptied below.
    shown_ = std::move(view.sheet);
    title_->setText(Text(view.title));
    table_->setAccessibleName(title_->text());
    ButtonNamed("cmd_kb_zurueck")->setEnabled(view.hasBefore);
    ButtonNamed("cmd_kb_vor")->setEnabled(view.hasAfter);
    for (const char* output : {"cmd_kb_kopieren", "cmd_kb_drucken", "cmd_kb_pdf"}) {
      ButtonNamed(output)->setEnabled(shown_.has_value());
    }
    FillTable(view.today);
  });
}

void SheetWindow::FillTable(std::optional<std::size_t> todayRow) {
  table_->clearContents();
  // Rows are created before the cells, since setItem needs an existing row; without a sheet the
  // table drops to zero rows.
  table_->setRowCount(shown_ ? static_cast<int>(shown_->rows.size()) : 0);
  if (!shown_) return;
  // -1 equals no row index, so a sheet without today gets no marked row.
  const int today = todayRow ? static_cast<int>(*todayRow) : -1;
  for (int r = 0; r < table_->rowCount(); ++r) {
    const auto texts = RowTexts(shown_->rows[static_cast<std::size_t>(r)]);
    for (std::size_t c = 0; c < kColumns; ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      // Leaves out the editable flag: cells can be selected and copied but not changed.
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      if (r == today) {
        item->setFont(Bold(table_->font()));
        item->setBackground(kTodayBackground);
        item->setForeground(Qt::black);
        // Gives assistive tools in words what the colour and bold type show to the eye.
        item->setData(Qt::AccessibleDescriptionRole, Text(kTodayRowDescription));
      }
      // The table takes ownership of the item and deletes it when it is cleared or replaced, so it
      // must not be deleted here.
      table_->setItem(r, static_cast<int>(c), item);
    }
  }
  // The new texts may need other widths, and no resize event follows a mere change of sheet.
  FitColumns();
}

void SheetWindow::Step(bool forward) {
  // Steps from what the controls hold now, not from `shown_`, and ShowSheet writes the result back
  // into them.
  RunHandler(this, [this, forward] { ShowSheet(SteppedSheet(SheetOfRow(ChosenRow()), forward)); });
}

void SheetWindow::ShowToday() {
  // Stays in the chosen calendar and only moves to its sheet that holds the clock's present
  // moment.
  RunHandler(this, [this] { ShowSheet(SheetHolding(ChosenCalendar(), clock_(), settings_)); });
}

void SheetWindow::CopySheet() {
  if (shown_) QApplication::clipboard()->setText(Text(SheetText(*shown_)));
}

void SheetWindow::PrintSheet() {
  RunHandler(this, [this] {
    // The qualified name is needed: inside the class, the member PrintSheet hides the free
    // function. The fonts are the window's own, so paper and screen use the same ones.
    if (shown_) orvik::ui::PrintSheet(this, *shown_, title_->font(), table_->font(), runPrintDialog_);
  });
}

void SheetWindow::SavePdf() {
  RunHandler(this, [this] {
    if (shown_) SaveSheetPdf(this, *shown_, title_->font(), table_->font(), chooseFile_);
  });
}

}  // namespace orvik::ui
