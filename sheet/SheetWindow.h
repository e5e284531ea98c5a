// SPDX-License-Identifier: MIT
// The window "Kalenderblatt": one month of any of the three calendars, each
// of its days in all three, chosen with lists and year fields, stepped with
// "◀" and "▶", copied as text, printed or saved as PDF on one A4 page.
#pragma once

#include <optional>
#include <string_view>

#include <QWidget>

#include "sheet/Sheet.h"
#include "sheet/SheetClock.h"
#include "sheet/SheetDialogs.h"
#include "text/Regional.h"
#include "ui/FormControls.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace orvik::ui {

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

 signals:
  // "Chronik…" was clicked.
  void ChronikRequested();

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The controls' sizes beyond their places: lists as wide as their items,
  // rows kept apart, the sheet's title, table and output buttons.
  void ArrangeControls();
  QComboBox* List(std::string_view name) const;
  QLineEdit* Year(Calendar calendar) const;
  QPushButton* ButtonNamed(std::string_view name) const;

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
  bool filling_ = false;  // the fields are being set: no change shows

  FormControls controls_;
  QLabel* title_;
  QTableWidget* table_;
};

}  // namespace orvik::ui
