// SPDX-License-Identifier: MIT
#include "sheet/SheetPrint.h"

#include <algorithm>
#include <cmath>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QStandardPaths>

#include "files/SafeWrite.h"
#include "sheet/SheetWindowForm.h"
#include "text/Error.h"
#include "ui/FieldText.h"

namespace orvik::ui {

namespace {

// A4 portrait with 15 mm on every side.
QPageLayout SheetPageLayout() {
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                     QPageLayout::Millimeter);
}

// Writes `sheet` as a PDF of one page laid out as `layout` into the file
// `path`, whole or not at all. The PDF is made in memory first (some 16 KiB).
void WriteSheetPdf(const QString& path, const Sheet& sheet, const QFont& titleFont, const QFont& tableFont,
                   const QPageLayout& layout) {
  // Declared outside the block below, because the writer streams into this buffer until it is
  // destroyed and the bytes are read afterwards.
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    writer.setPageLayout(layout);
    writer.setTitle(Text(sheet.title));
    writer.setCreator(QStringLiteral("Orvik-Messer"));
    QPainter painter;
    // A failure to start leaves here while only memory has been written, so the target path is
    // still untouched.
    if (!painter.begin(&writer)) RaiseNotWritten(path.toStdString());
    PaintSheetPage(sheet, titleFont, tableFont, writer, painter);
    painter.end();
  }
  // The view borrows the buffer's own bytes, so `pdf` has to live until the write returns. The
  // size is passed explicitly because a PDF may contain zero bytes.
  WriteFileSafely(path.toStdString(), std::string_view(pdf.data().constData(), static_cast<std::size_t>(pdf.size())));
}

std::array<QString, kSheetColumns> ColumnCaptions() {
  std::array<QString, kSheetColumns> captions;
  for (std::size_t c = 0; c < kSheetColumns; ++c) captions[c] = Text(kSheetColumnCaptions[c]);
  return captions;
}

}  // namespace

// The window's table, the printed table and TextWidths all take their cell texts from here, so
// that measured and shown texts agree.
std::array<QString, kSheetColumns> RowTexts(const SheetRow& row) {
  std::array<QString, kSheetColumns> texts;
  const auto cells = SheetRowTexts(row);
  for (std::size_t c = 0; c < kSheetColumns; ++c) texts[c] = Text(cells[c]);
  return texts;
}

// Works on its own copy, so the caller's font stays as it was.
QFont Bold(QFont font) {
  font.setBold(true);
  return font;
}

// Starts from the captions and lets each row only widen a column, so a sheet without rows still
// gets the captions' widths. `metrics` must belong to the widest font the texts are drawn in.
std::array<qreal, kSheetColumns> TextWidths(const Sheet& sheet, const QFontMetricsF& metrics) {
  std::array<qreal, kSheetColumns> widths{};
  const auto captions = ColumnCaptions();
  for (std::size_t c = 0; c < kSheetColumns; ++c) widths[c] = metrics.horizontalAdvance(captions[c]);
  for (const SheetRow& row : sheet.rows) {
    const auto texts = RowTexts(row);
    for (std::size_t c = 0; c < kSheetColumns; ++c)
      widths[c] = std::max(widths[c], metrics.horizontalAdvance(texts[c]));
  }
  return widths;
}

void PaintSheetPage(const Sheet& sheet, const QFont& titleFont, const QFont& tableFont, QPagedPaintDevice& device,
                    QPainter& painter) {
  // Paired with the restore at the end: the scale, pen and font set here do not leak to the
  // caller's painter.
  painter.save();
  // Lengths below are pixels at 96 dpi, as the window's fonts are given.
  const qreal toDevice = device.logicalDpiX() / 96.0;
  // The page in layout units: the 180 mm left between A4's margins come to about 680, whatever the
  // device's resolution.
  const QSizeF page(device.width() / toDevice, device.height() / toDevice);
  const QFontMetricsF title(titleFont, &device);
  const QFontMetricsF text(tableFont, &device);
  const QFontMetricsF bold(Bold(tableFont), &device);
  constexpr qreal kPad = 4;
  constexpr qreal kTitleGap = 10;
  const qreal rowHeight = std::ceil(text.height()) + 6;

  // Measured in bold because the header row is drawn in bold; the day rows use the plain font in
  // the same columns.
  std::array<qreal, kSheetColumns> widths = TextWidths(sheet, bold);
  qreal tableWidth = 0;
  // Rounds each width up, pads it on both sides and adds the stored result to the sum: 50.3
  // becomes 51 + 8 = 59.
  for (qreal& w : widths) tableWidth += (w = std::ceil(w) + 2 * kPad);
  const qreal titleWidth = title.horizontalAdvance(Text(sheet.title));
  // The extra row is the header: 31 days take 32 row heights.
  const qreal height = title.height() + kTitleGap + rowHeight * static_cast<qreal>(sheet.rows.size() + 1);
  // Everything alike smaller where the page is too narrow or too short; the
  // columns share what room is left over.
  const qreal shrink = std::min({1.0, page.width() / std::max(tableWidth, titleWidth), page.height() / height});
  // Dividing by `shrink` gives the page width in units before shrinking. With a width of 680, a
  // shrink of 0.8 and a table of 650, 850 - 650 = 200 are left, 50 for each of four columns. Where
  // the table's own width set the shrink, nothing is left, and the maximum catches a rounding
  // error below zero.
  const qreal spare = std::max(0.0, page.width() / shrink - tableWidth) / static_cast<qreal>(kSheetColumns);
  for (qreal& w : widths) w += spare;
  tableWidth += spare * static_cast<qreal>(kSheetColumns);
  // From here on everything is drawn in layout units; the painter turns them into device pixels.
  painter.scale(toDevice * shrink, toDevice * shrink);

  painter.setPen(Qt::black);
  painter.setFont(titleFont);
  painter.drawText(QRectF(0, 0, tableWidth, title.height()), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                   Text(sheet.title));

  qreal top = title.height() + kTitleGap;
  // Captures `top` by reference and moves it down one row per call, so after the last row it is
  // the table's lower edge, which the grid below relies on.
  auto drawRow = [&](const std::array<QString, kSheetColumns>& texts, const QFont& font) {
    painter.setFont(font);
    qreal left = 0;
    for (std::size_t c = 0; c < kSheetColumns; ++c) {
      painter.drawText(QRectF(left + kPad, top, widths[c] - 2 * kPad, rowHeight),
                       Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip, texts[c]);
      left += widths[c];
    }
    top += rowHeight;
  };
  const qreal tableTop = top;
  // The header's background goes first, since filling it later would cover the captions.
  painter.fillRect(QRectF(0, top, tableWidth, rowHeight), QColor(0xe8, 0xe8, 0xe8));
  drawRow(ColumnCaptions(), Bold(tableFont));
  for (const SheetRow& row : sheet.rows) drawRow(RowTexts(row), tableFont);

  // The grid: a line under every row, between the columns and around.
  painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.5));
  // The half unit of tolerance keeps the bottom line from being lost to rounding in the repeated
  // addition. A sheet of 31 days gets 33 lines: 32 rows and the closing edge.
  for (qreal y = tableTop; y <= top + 0.5; y += rowHeight) painter.drawLine(QPointF(0, y), QPointF(tableWidth, y));
  qreal x = 0;
  // Runs once more than there are columns to draw the right edge; the check inside keeps that last
  // pass from reading past `widths`.
  for (std::size_t c = 0; c <= kSheetColumns; ++c) {
    painter.drawLine(QPointF(x, tableTop), QPointF(x, top));
    if (c < kSheetColumns) x += widths[c];
  }
  painter.restore();
}

void PrintSheet(QWidget* owner, const Sheet& sheet, const QFont& titleFont, const QFont& tableFont,
                const PrintDialogRunner& runDialog) {
  QPrinter printer(QPrinter::HighResolution);
  // Set before the dialog runs, so the dialog starts from this layout and the user's changes to it
  // are kept.
  printer.setPageLayout(SheetPageLayout());
  printer.setDocName(Text(sheet.title));
  if (!runDialog(owner, printer)) return;
  // Printed into a file, the PDF is written as "Als PDF speichern…" writes it.
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) {
    // Takes the printer's layout, not the default one, so that paper or margins changed in the
    // dialog apply to the file too.
    WriteSheetPdf(printer.outputFileName(), sheet, titleFont, tableFont, printer.pageLayout());
    return;
  }
  QPainter painter;
  if (!painter.begin(&printer)) throw CalcError(ErrorKind::Input, "Das Blatt kann nicht gedruckt werden");
  PaintSheetPage(sheet, titleFont, tableFont, printer, painter);
  painter.end();
}

void SaveSheetPdf(QWidget* owner, const Sheet& sheet, const QFont& titleFont, const QFont& tableFont,
                  const SaveFileChooser& chooseFile) {
  const QString suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                .filePath(QStringLiteral("Kalenderblatt %1.pdf").arg(Text(sheet.title)));
  QString path = chooseFile(owner, suggested);
  if (path.isEmpty()) return;
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  WriteSheetPdf(path, sheet, titleFont, tableFont, SheetPageLayout());
}

}  // namespace orvik::ui
