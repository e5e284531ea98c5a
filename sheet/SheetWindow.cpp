// SPDX-License-Identifier: MIT
// The window "Kalenderblatt".
#include "sheet/SheetWindow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStyle>
#include <QTableWidget>

#include "jebeem/JebeemCalendar.h"
#include "kridan/KridanCalendar.h"
#include "kridan/KridanOperations.h"
#include "sheet/SafeWrite.h"
#include "text/Display.h"
#include "text/Error.h"
#include "text/Reading.h"
#include "ui/AccessibleNames.h"
#include "ui/Builders.h"
#include "ui/DateControls.h"
#include "ui/ErrorPresenter.h"
#include "ui/FieldText.h"
#include "ui/TableCopy.h"

namespace orvik::ui {

namespace {

constexpr std::size_t kColumns = 4;
constexpr int kMostRows = 31;  // the longest sheet: an Earth month of 31 days, Kridan months of 31
const char* const kColumnCaptions[kColumns] = {"Erde", "Wochentag", "J'ebeem", "Kridan"};

// The window's places at 96 dpi: the sheet area below the choice, the margin
// around it, the row of buttons under the table.
constexpr int kMargin = 16;
constexpr int kTitleTop = 96;
constexpr int kTitleHeight = 24;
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

// A cell's room beside its text: the style's margin on either side, and a
// pixel more for rounding.
int CellPadding(const QWidget* view) {
  return 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1) + 2;
}

// The four texts of a row, Erde .. Kridan.
std::array<QString, kColumns> RowTexts(const SheetRow& row) {
  return {Text(row.earth), Text(row.weekday), Text(row.jebeem), Text(row.kridan)};
}

QFont Bold(QFont font) {
  font.setBold(true);
  return font;
}

QFont TitleFont(QFont font) {
  font.setBold(true);
  font.setPixelSize(kTitlePixels);
  return font;
}

// The width of each column's widest text in `font` (the header's captions
// among them), without padding.
std::array<qreal, kColumns> TextWidths(const Sheet& sheet, const QFontMetricsF& metrics) {
  std::array<qreal, kColumns> widths{};
  for (std::size_t c = 0; c < kColumns; ++c) widths[c] = metrics.horizontalAdvance(QLatin1String(kColumnCaptions[c]));
  for (const SheetRow& row : sheet.rows) {
    const auto texts = RowTexts(row);
    for (std::size_t c = 0; c < kColumns; ++c) widths[c] = std::max(widths[c], metrics.horizontalAdvance(texts[c]));
  }
  return widths;
}

// The marked row's background: a pale yellow, its text black.
const QColor kTodayBackground(0xff, 0xe8, 0x9c);

QString ChooseWithDialog(QWidget* owner, const QString& suggested) {
  return QFileDialog::getSaveFileName(owner, QStringLiteral("Als PDF speichern"), suggested,
                                      QStringLiteral("PDF-Dateien (*.pdf)"));
}

bool RunSystemPrintDialog(QWidget* owner, QPrinter& printer) {
  QPrintDialog dialog(&printer, owner);
  dialog.setWindowTitle(QStringLiteral("Drucken"));
  return dialog.exec() == QDialog::Accepted;
}

// A4 portrait with 15 mm on every side.
QPageLayout SheetPageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                     QPageLayout::Millimeter);
}

// Writes `sheet` as a PDF of one page laid out as `layout` into the file
// `path`, whole or not at all. The PDF is made in memory first (some 16 KiB).
void WriteSheetPdf(const QString& path, const Sheet& sheet, const QFont& titleFont, const QFont& tableFont,
                   const QPageLayout& layout) {
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setPageLayout(layout);
    writer.setTitle(Text(sheet.title));
    writer.setCreator(QStringLiteral("Orvik-Messer"));
    QPainter painter;
    if (!painter.begin(&writer)) RaiseNotWritten(path);
    PaintSheetPage(sheet, titleFont, tableFont, writer, painter);
    painter.end();
  }
  WriteFileSafely(path, pdf.data());
}

}  // namespace

Moment LocalNow() {
  const QDateTime now = QDateTime::currentDateTime();
  return MomentOf(DayNumber(now.date()), now.time().hour(), now.time().minute());
}

void PaintSheetPage(const Sheet& sheet, const QFont& titleFont, const QFont& tableFont, QPagedPaintDevice& device,
                    QPainter& painter) {
  painter.save();
  // Lengths below are pixels at 96 dpi, as the window's fonts are given.
  const qreal toDevice = device.logicalDpiX() / 96.0;
  const QSizeF page(device.width() / toDevice, device.height() / toDevice);
  const QFontMetricsF title(titleFont, &device);
  const QFontMetricsF text(tableFont, &device);
  const QFontMetricsF bold(Bold(tableFont), &device);
  constexpr qreal kPad = 4;
  constexpr qreal kTitleGap = 10;
  const qreal rowHeight = std::ceil(text.height()) + 6;

  std::array<qreal, kColumns> widths = TextWidths(sheet, bold);
  qreal tableWidth = 0;
  for (qreal& w : widths) tableWidth += (w = std::ceil(w) + 2 * kPad);
  const qreal titleWidth = title.horizontalAdvance(Text(sheet.title));
  const qreal height = title.height() + kTitleGap + rowHeight * static_cast<qreal>(sheet.rows.size() + 1);
  // Everything alike smaller where the page is too narrow or too short; the
  // columns share what room is left over.
  const qreal shrink = std::min({1.0, page.width() / std::max(tableWidth, titleWidth), page.height() / height});
  const qreal spare = std::max(0.0, page.width() / shrink - tableWidth) / static_cast<qreal>(kColumns);
  for (qreal& w : widths) w += spare;
  tableWidth += spare * static_cast<qreal>(kColumns);
  painter.scale(toDevice * shrink, toDevice * shrink);

  painter.setPen(Qt::black);
  painter.setFont(titleFont);
  painter.drawText(QRectF(0, 0, tableWidth, title.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                   Text(sheet.title));

  qreal top = title.height() + kTitleGap;
  auto drawRow = [&](const std::array<QString, kColumns>& texts, const QFont& font) {
    painter.setFont(font);
    qreal left = 0;
    for (std::size_t c = 0; c < kColumns; ++c) {
      painter.drawText(QRectF(left + kPad, top, widths[c] - 2 * kPad, rowHeight),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, texts[c]);
      left += widths[c];
    }
    top += rowHeight;
  };
  const qreal tableTop = top;
  painter.fillRect(QRectF(0, top, tableWidth, rowHeight), QColor(0xe8, 0xe8, 0xe8));
  drawRow({QLatin1String(kColumnCaptions[0]), QLatin1String(kColumnCaptions[1]), QLatin1String(kColumnCaptions[2]),
           QLatin1String(kColumnCaptions[3])},
          Bold(tableFont));
  for (const SheetRow& row : sheet.rows) drawRow(RowTexts(row), tableFont);

  // The grid: a line under every row, between the columns and around.
  painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.5));
  for (qreal y = tableTop; y <= top + 0.5; y += rowHeight) painter.drawLine(QPointF(0, y), QPointF(tableWidth, y));
  qreal x = 0;
  for (std::size_t c = 0; c <= kColumns; ++c) {
    painter.drawLine(QPointF(x, tableTop), QPointF(x, top));
    if (c < kColumns) x += widths[c];
  }
  painter.restore();
}

SheetWindow::SheetWindow(const RegionalSettings& settings, Clock clock, QWidget* parent)
    : QWidget(parent, Qt::Window),
      settings_(settings),
      clock_(std::move(clock)),
      chooseFile_(ChooseWithDialog),
      runPrintDialog_(RunSystemPrintDialog) {
  setObjectName(QStringLiteral("frm_kalenderblatt"));
  setWindowTitle(QStringLiteral("Kalenderblatt"));
  AddCalendarRows();
  AddStepButtons();
  AddSheetArea();

  SetTabOrder({earth_, earthMonth_, earthYear_, jebeem_, jebeemFirstName_, jebeemSecondName_, jebeemYear_, kridan_,
               kridanMonth_, kridanYear_, previous_, today_, next_, table_, copy_, print_, pdf_});

  for (QRadioButton* choice : {earth_, jebeem_, kridan_}) {
    connect(choice, &QRadioButton::toggled, this, &SheetWindow::OnCalendarToggled);
  }
  for (QComboBox* list : {earthMonth_, jebeemFirstName_, jebeemSecondName_, kridanMonth_}) {
    connect(list, &QComboBox::currentIndexChanged, this, [this] {
      if (!filling_) ShowChoice();
    });
  }
  for (QLineEdit* year : {earthYear_, jebeemYear_, kridanYear_}) {
    year->setMaxLength(kYearFieldLength);
    connect(year, &QLineEdit::textChanged, this, [this] {
      if (!filling_) ShowChoice();
    });
  }
  connect(previous_, &QPushButton::clicked, this, [this] { Step(false); });
  connect(next_, &QPushButton::clicked, this, [this] { Step(true); });
  connect(today_, &QPushButton::clicked, this, &SheetWindow::ShowToday);
  connect(copy_, &QPushButton::clicked, this, &SheetWindow::CopySheet);
  connect(print_, &QPushButton::clicked, this, &SheetWindow::PrintSheet);
  connect(pdf_, &QPushButton::clicked, this, &SheetWindow::SavePdf);

  // Each calendar's row starts at the sheet holding the initial sheet's first day.
  for (const Calendar calendar : {Calendar::Kridan, Calendar::Jebeem}) {
    SetRow(SwitchedSheet(kInitialSheet, calendar, settings_));
  }
  ShowSheet(kInitialSheet);

  const QSize controls = ControlsExtent(this);
  setMinimumSize(std::max(controls.width(), kMargin + 3 * kButtonWidth + 2 * kButtonGap + kMargin),
                 kTableTop + 120 + kBelowTable);
  resize(OpeningSize());
}

void SheetWindow::AddCalendarRows() {
  earth_ = new QRadioButton(QStringLiteral("Erde"), this);
  PlaceControl(earth_, "rdb_kb_erde", {16, 14, 75, 17});
  QStringList months;
  for (const std::string_view name : kGermanMonthNames) months << Text(name);
  earthMonth_ = AddDropDownList(this, "cmb_kb_erde_monat", {100, 12, 89, 21}, months);
  earthYear_ = AddEdit(this, "inp_kb_erde_jahr", {195, 12, 47, 21}, {});

  jebeem_ = new QRadioButton(QStringLiteral("J'ebeem"), this);
  PlaceControl(jebeem_, "rdb_kb_jebeem", {16, 41, 75, 17});
  jebeemFirstName_ =
      AddDropDownList(this, "cmb_kb_jb_monat1", {100, 39, 89, 21}, Texts(JebeemNameItems(JebeemNamePosition::First)));
  jebeemSecondName_ = AddDropDownList(this, "cmb_kb_jb_monat2", {195, 39, 89, 21},
                                      Texts(JebeemNameItems(JebeemNamePosition::Second)));
  jebeemYear_ = AddEdit(this, "inp_kb_jb_jahr", {290, 39, 47, 21}, {});

  kridan_ = new QRadioButton(QStringLiteral("Kridan"), this);
  PlaceControl(kridan_, "rdb_kb_kridan", {16, 68, 75, 17});
  kridanMonth_ = AddDropDownList(this, "cmb_kb_kr_monat", {100, 66, 110, 21}, Texts(KridanMonthItems()));
  kridanYear_ = AddEdit(this, "inp_kb_kr_jahr", {216, 66, 47, 21}, {});

  for (QComboBox* list : {earthMonth_, jebeemFirstName_, jebeemSecondName_, kridanMonth_}) WidenToItems(list);
  KeepApart({earth_, earthMonth_, earthYear_});
  KeepApart({jebeem_, jebeemFirstName_, jebeemSecondName_, jebeemYear_});
  KeepApart({kridan_, kridanMonth_, kridanYear_});
  AlignLeftEdges({earthMonth_, jebeemFirstName_, kridanMonth_});

  SetAccessibleCaption(earthMonth_, QStringLiteral("Erde Monat"));
  SetAccessibleCaption(earthYear_, QStringLiteral("Erde Jahr"));
  SetAccessibleCaption(jebeemFirstName_, QStringLiteral("J'ebeem Name 1"));
  SetAccessibleCaption(jebeemSecondName_, QStringLiteral("J'ebeem Name 2"));
  SetAccessibleCaption(jebeemYear_, QStringLiteral("J'ebeem Jahr"));
  SetAccessibleCaption(kridanMonth_, QStringLiteral("Kridan Monat"));
  SetAccessibleCaption(kridanYear_, QStringLiteral("Kridan Jahr"));
}

void SheetWindow::AddStepButtons() {
  previous_ = AddButton(this, "cmd_kb_zurueck", {383, 37, 30, 25}, QStringLiteral("◀"));
  today_ = AddButton(this, "cmd_kb_heute", {417, 37, 55, 25}, QStringLiteral("Heute"));
  next_ = AddButton(this, "cmd_kb_vor", {476, 37, 30, 25}, QStringLiteral("▶"));
  KeepApart({jebeemYear_, previous_, today_, next_});
  previous_->setAccessibleName(QStringLiteral("voriges Blatt"));
  next_->setAccessibleName(QStringLiteral("nächstes Blatt"));
  SetShownToolTip(previous_, QStringLiteral("Zeigt den vorigen Monat des gewählten Kalenders"));
  SetShownToolTip(next_, QStringLiteral("Zeigt den nächsten Monat des gewählten Kalenders"));
  SetShownToolTip(today_, QStringLiteral("Zeigt das Blatt des gewählten Kalenders, das heute enthält"));
}

void SheetWindow::AddSheetArea() {
  title_ = AddLabel(this, "Label_kb_titel", {kMargin, kTitleTop, 490, kTitleHeight}, {});
  title_->setFont(TitleFont(font()));
  title_->setTextInteractionFlags(Qt::TextSelectableByMouse);

  table_ = new QTableWidget(0, static_cast<int>(kColumns), this);
  PlaceControl(table_, "tbl_kb_blatt", {kMargin, kTableTop, 490, 300});
  QStringList captions;
  for (const char* caption : kColumnCaptions) captions << QString::fromUtf8(caption);
  table_->setHorizontalHeaderLabels(captions);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->verticalHeader()->setDefaultSectionSize(QFontMetrics(font()).height() + 6);
  table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  table_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  table_->setTabKeyNavigation(false);
  table_->setWordWrap(false);
  table_->setTextElideMode(Qt::ElideNone);
  CopySelectedCellsOnCopyKey(table_);

  copy_ = AddButton(this, "cmd_kb_kopieren", {0, 0, kButtonWidth, kButtonHeight}, QStringLiteral("Kopieren"));
  print_ = AddButton(this, "cmd_kb_drucken", {0, 0, kButtonWidth, kButtonHeight}, QStringLiteral("Drucken…"));
  pdf_ = AddButton(this, "cmd_kb_pdf", {0, 0, kButtonWidth, kButtonHeight}, QStringLiteral("Als PDF speichern…"));
  WidenToCaptions({copy_, print_, pdf_});
  SetShownToolTip(copy_, QStringLiteral("Kopiert das ganze Blatt als Text in die Zwischenablage"));
  SetShownToolTip(print_, QStringLiteral("Druckt das Blatt auf eine A4-Seite"));
  SetShownToolTip(pdf_, QStringLiteral("Speichert das Blatt als PDF-Datei mit einer A4-Seite"));
}

void SheetWindow::PlaceSheetArea() {
  const int inner = width() - 2 * kMargin;
  title_->setGeometry(kMargin, kTitleTop, inner, kTitleHeight);
  table_->setGeometry(kMargin, kTableTop, inner, height() - kTableTop - kBelowTable);
  int left = width() - kMargin;
  for (QPushButton* button : {pdf_, print_, copy_}) {
    left -= button->width();
    button->move(left, height() - kBelowTable + 8);
    left -= kButtonGap;
  }
}

void SheetWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceSheetArea();
  FitColumns();
}

// Each column as wide as its widest text (in bold, as the marked row shows
// it) and an equal share of the room left over.
void SheetWindow::FitColumns() {
  std::array<int, kColumns> needs{};
  const QFontMetricsF bold(Bold(table_->font()));
  const std::array<qreal, kColumns> texts = shown_ ? TextWidths(*shown_, bold) : std::array<qreal, kColumns>{};
  int total = 0;
  for (std::size_t c = 0; c < kColumns; ++c) {
    needs[c] = std::max(table_->horizontalHeader()->sectionSizeHint(static_cast<int>(c)),
                        static_cast<int>(std::ceil(texts[c])) + CellPadding(table_));
    total += needs[c];
  }
  const int room = table_->width() - 2 * table_->frameWidth() -
                   (table_->verticalScrollBar()->isVisible() ? table_->verticalScrollBar()->width() : 0);
  const int spare = std::max(0, room - total);
  const int share = spare / static_cast<int>(kColumns);
  for (std::size_t c = 0; c < kColumns; ++c) {
    table_->setColumnWidth(static_cast<int>(c),
                           needs[c] + share + (c == kColumns - 1 ? spare - share * static_cast<int>(kColumns) : 0));
  }
}

QSize SheetWindow::OpeningSize() {
  // The widest texts of the three calendars' sheets around the initial one.
  const QFontMetricsF bold(Bold(table_->font()));
  std::array<int, kColumns> needs{};
  for (const Calendar calendar : {Calendar::Earth, Calendar::Jebeem, Calendar::Kridan}) {
    const Sheet sample = MakeSheet(SwitchedSheet(kInitialSheet, calendar, settings_), settings_);
    const auto widths = TextWidths(sample, bold);
    for (std::size_t c = 0; c < kColumns; ++c) {
      needs[c] = std::max({needs[c], table_->horizontalHeader()->sectionSizeHint(static_cast<int>(c)),
                           static_cast<int>(std::ceil(widths[c])) + CellPadding(table_)});
    }
  }
  int tableWidth = 2 * table_->frameWidth();
  for (const int need : needs) tableWidth += need;
  const int tableHeight = 2 * table_->frameWidth() + table_->horizontalHeader()->sizeHint().height() +
                          kMostRows * table_->verticalHeader()->defaultSectionSize();
  return QSize(kMargin + tableWidth + kMargin, kTableTop + tableHeight + kBelowTable).expandedTo(minimumSize());
}

Calendar SheetWindow::ChosenCalendar() const {
  if (jebeem_->isChecked()) return Calendar::Jebeem;
  if (kridan_->isChecked()) return Calendar::Kridan;
  return Calendar::Earth;
}

SheetRowChoice SheetWindow::ChosenRow() const {
  const Calendar calendar = ChosenCalendar();
  switch (calendar) {
    case Calendar::Jebeem:
      return {calendar, 0, jebeemFirstName_->currentIndex(), jebeemSecondName_->currentIndex(),
              FieldText(jebeemYear_)};
    case Calendar::Kridan: return {calendar, kridanMonth_->currentIndex(), 0, 0, FieldText(kridanYear_)};
    case Calendar::Earth: break;
  }
  return {calendar, earthMonth_->currentIndex(), 0, 0, FieldText(earthYear_)};
}

void SheetWindow::SetRow(const SheetId& sheet) {
  const bool wasFilling = std::exchange(filling_, true);
  const QString year = QString::number(sheet.year);
  switch (sheet.calendar) {
    case Calendar::Earth:
      earthMonth_->setCurrentIndex(sheet.month - 1);
      earthYear_->setText(year);
      break;
    case Calendar::Jebeem:
      jebeemFirstName_->setCurrentIndex(sheet.firstName);
      jebeemSecondName_->setCurrentIndex(sheet.secondName);
      jebeemYear_->setText(year);
      break;
    case Calendar::Kridan:
      kridanMonth_->setCurrentIndex(sheet.month - 1);
      kridanYear_->setText(year);
      break;
  }
  filling_ = wasFilling;
}

void SheetWindow::SetSaveFileChooser(SaveFileChooser chooser) { chooseFile_ = std::move(chooser); }

void SheetWindow::SetPrintDialogRunner(PrintDialogRunner runner) { runPrintDialog_ = std::move(runner); }

void SheetWindow::ShowSheet(const SheetId& sheet) {
  const bool wasFilling = std::exchange(filling_, true);
  SetRow(sheet);
  QRadioButton* choice = sheet.calendar == Calendar::Jebeem   ? jebeem_
                         : sheet.calendar == Calendar::Kridan ? kridan_
                                                                   : earth_;
  choice->setChecked(true);
  filling_ = wasFilling;
  ShowChoice();
}

void SheetWindow::OnCalendarToggled(bool checked) {
  if (!checked || filling_) return;
  RunHandler(this, [this] {
    // The new calendar's sheet holding the first day of the one shown; after
    // a choice that made no sheet, the new calendar's row as it stands.
    if (shown_) SetRow(SwitchedSheet(shown_->id, ChosenCalendar(), settings_));
    ShowChoice();
  });
}

void SheetWindow::ShowChoice() {
  RunHandler(this, [this] {
    const Calendar calendar = ChosenCalendar();
    earthMonth_->setEnabled(calendar == Calendar::Earth);
    earthYear_->setEnabled(calendar == Calendar::Earth);
    for (QWidget* w : std::initializer_list<QWidget*>{jebeemFirstName_, jebeemSecondName_, jebeemYear_}) {
      w->setEnabled(calendar == Calendar::Jebeem);
    }
    kridanMonth_->setEnabled(calendar == Calendar::Kridan);
    kridanYear_->setEnabled(calendar == Calendar::Kridan);

    shown_.reset();
    SheetView view = ViewOfRow(ChosenRow(), clock_(), settings_);
    shown_ = std::move(view.sheet);
    title_->setText(Text(view.title));
    table_->setAccessibleName(title_->text());
    previous_->setEnabled(view.hasBefore);
    next_->setEnabled(view.hasAfter);
    for (QPushButton* output : {copy_, print_, pdf_}) output->setEnabled(shown_.has_value());
    FillTable(view.today);
  });
}

void SheetWindow::FillTable(std::optional<std::size_t> todayRow) {
  table_->clearContents();
  table_->setRowCount(shown_ ? static_cast<int>(shown_->rows.size()) : 0);
  if (!shown_) return;
  const int today = todayRow ? static_cast<int>(*todayRow) : -1;
  for (int r = 0; r < table_->rowCount(); ++r) {
    const auto texts = RowTexts(shown_->rows[static_cast<std::size_t>(r)]);
    for (std::size_t c = 0; c < kColumns; ++c) {
      auto* item = new QTableWidgetItem(texts[c]);
      item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      if (r == today) {
        item->setFont(Bold(table_->font()));
        item->setBackground(kTodayBackground);
        item->setForeground(Qt::black);
        item->setData(Qt::AccessibleDescriptionRole, QStringLiteral("heute"));
      }
      table_->setItem(r, static_cast<int>(c), item);
    }
  }
  FitColumns();
}

void SheetWindow::Step(bool forward) {
  RunHandler(this, [this, forward] { ShowSheet(SteppedSheet(SheetOfRow(ChosenRow()), forward)); });
}

void SheetWindow::ShowToday() {
  RunHandler(this, [this] { ShowSheet(SheetHolding(ChosenCalendar(), clock_(), settings_)); });
}

void SheetWindow::CopySheet() {
  if (shown_) QApplication::clipboard()->setText(Text(SheetText(*shown_)));
}

void SheetWindow::PrintSheet() {
  RunHandler(this, [this] {
    if (!shown_) return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(SheetPageLayout());
    printer.setDocName(Text(shown_->title));
    if (!runPrintDialog_(this, printer)) return;
    // Printed into a file, the PDF is written as "Als PDF speichern…" writes it.
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
      WriteSheetPdf(printer.outputFileName(), *shown_, title_->font(), table_->font(), printer.pageLayout());
      return;
    }
    QPainter painter;
    if (!painter.begin(&printer)) throw CalcError(ErrorKind::Input, "Das Blatt kann nicht gedruckt werden");
    PaintSheetPage(*shown_, title_->font(), table_->font(), printer, painter);
    painter.end();
  });
}

void SheetWindow::SavePdf() {
  RunHandler(this, [this] {
    if (!shown_) return;
    const QString suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                  .filePath(QStringLiteral("Kalenderblatt %1.pdf").arg(Text(shown_->title)));
    QString path = chooseFile_(this, suggested);
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
    WriteSheetPdf(path, *shown_, title_->font(), table_->font(), SheetPageLayout());
  });
}

}  // namespace orvik::ui
