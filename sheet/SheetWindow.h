// SPDX-License-Identifier: MIT
// The window "Kalenderblatt": one month of any of the three calendars, each
// of its days in all three, chosen with lists and year fields, stepped with
// "◀" and "▶", copied as text, printed or saved as PDF on one A4 page.
#pragma once

#include <functional>
#include <optional>

#include <QString>
#include <QWidget>

#include "sheet/Sheet.h"
#include "text/Regional.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace orvik::ui {

// The clock the window reads "now" from; the cores read none.
using Clock = std::function<Moment()>;
// The moment the computer's local clock shows, to the minute.
Moment LocalNow();

// Asks for the file a PDF is written to: owner window, suggested path; "" when
// the user cancels. By default the file dialog; tests give a path instead.
using SaveFileChooser = std::function<QString(QWidget* owner, const QString& suggested)>;

// Lets the user set up the printer: true to print. By default the system's
// print dialog; tests print into a PDF file without it.
using PrintDialogRunner = std::function<bool(QWidget* owner, QPrinter& printer)>;

// Paints `sheet` on one page of `device` (its page layout set): the title in
// `titleFont`, then the table, a header row and a row per day, in `tableFont`
// (pixel sizes taken at 96 dpi), with every column whole. Shrinks everything
// alike where the page would be too narrow or too short.
void PaintSheetPage(const Sheet& sheet, const QFont& titleFont, const QFont& tableFont, QPagedPaintDevice& device,
                    QPainter& painter);

class SheetWindow : public QWidget {
  Q_OBJECT
 public:
  // settings: the notation of dates and moments; clock: where "Heute" and the
  // marked row take "now" from.
  SheetWindow(const RegionalSettings& settings, Clock clock, QWidget* parent = nullptr);

  // Chooses `sheet`: its calendar, its month and year in that calendar's row.
  void ShowSheet(const SheetId& sheet);

  // The sheet shown; none while the choice is no whole sheet in range.
  const std::optional<Sheet>& ShownSheet() const { return shown_; }

  // Replace what "Als PDF speichern…" and "Drucken…" ask the user with (by
  // default the file dialog and the print dialog).
  void SetSaveFileChooser(SaveFileChooser chooser);
  void SetPrintDialogRunner(PrintDialogRunner runner);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void AddCalendarRows();
  void AddStepButtons();
  void AddSheetArea();

  Calendar ChosenCalendar() const;
  // The chosen calendar's row as its controls hold it.
  SheetRowChoice ChosenRow() const;
  // Puts `sheet` into its calendar's row, without showing it yet.
  void SetRow(const SheetId& sheet);
  // The sheet of the chosen row, or the error in place of the title.
  void ShowChoice();
  void OnCalendarToggled(bool checked);
  void Step(bool forward);
  void ShowToday();
  void CopySheet();
  void PrintSheet();
  void SavePdf();
  // The shown sheet's rows, `today` marked.
  void FillTable(std::optional<std::size_t> today);
  void FitColumns();
  void PlaceSheetArea();
  // The size that shows a 31-row sheet whole in every calendar.
  QSize OpeningSize();

  RegionalSettings settings_;
  Clock clock_;
  SaveFileChooser chooseFile_;
  PrintDialogRunner runPrintDialog_;
  std::optional<Sheet> shown_;
  std::optional<SheetId> chosen_;  // the last choice that made a sheet in range
  bool filling_ = false;           // the fields are being set: no change shows

  QRadioButton* earth_;
  QRadioButton* jebeem_;
  QRadioButton* kridan_;
  QComboBox* earthMonth_;
  QLineEdit* earthYear_;
  QComboBox* jebeemFirstName_;
  QComboBox* jebeemSecondName_;
  QLineEdit* jebeemYear_;
  QComboBox* kridanMonth_;
  QLineEdit* kridanYear_;
  QPushButton* previous_;
  QPushButton* today_;
  QPushButton* next_;
  QLabel* title_;
  QTableWidget* table_;
  QPushButton* copy_;
  QPushButton* print_;
  QPushButton* pdf_;
};

}  // namespace orvik::ui
