// SPDX-License-Identifier: MIT
// The Kalenderblatt on paper: one A4 page, printed or written as a PDF, and
// the measures the window shares with it (a row's texts, the columns' widths).
#pragma once

#include <array>
#include <cstddef>

#include <QFont>
#include <QString>

#include "sheet/Sheet.h"
#include "sheet/SheetDialogs.h"
#include "sheet/SheetWindowForm.h"

class QFontMetricsF;
class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace orvik::ui {

inline constexpr std::size_t kSheetColumns = kSheetColumnCaptions.size();

// The four texts of a row, Erde .. Kridan.
std::array<QString, kSheetColumns> RowTexts(const SheetRow& row);

// The font bold.
QFont Bold(QFont font);

// The width of each column's widest text in `font` (the header's captions
// among them), without padding.
std::array<qreal, kSheetColumns> TextWidths(const Sheet& sheet, const QFontMetricsF& metrics);

// Paints `sheet` on one page of `device` (its page layout set): the title in
// `titleFont`, then the table, a header row and a row per day, in `tableFont`
// (pixel sizes taken at 96 dpi), with every column whole. Shrinks everything
// alike where the page would be too narrow or too short.
void PaintSheetPage(const Sheet& sheet, const QFont& titleFont, const QFont& tableFont, QPagedPaintDevice& device,
                    QPainter& painter);

// "Drucken…": the print dialog on an A4 printer, then the page; printed into
// a file, the PDF "Als PDF speichern…" writes. Raises Input where the printer
// cannot be painted on, the write's error for a file.
void PrintSheet(QWidget* owner, const Sheet& sheet, const QFont& titleFont, const QFont& tableFont,
                const PrintDialogRunner& runDialog);

// "Als PDF speichern…": the file chosen (".pdf" added to a name without a
// suffix; the Documents folder's "Kalenderblatt <title>.pdf" suggested),
// written whole or not at all.
void SaveSheetPdf(QWidget* owner, const Sheet& sheet, const QFont& titleFont, const QFont& tableFont,
                  const SaveFileChooser& chooseFile);

}  // namespace orvik::ui
