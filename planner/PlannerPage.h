// SPDX-License-Identifier: MIT
// The page "Reiseplaner": a departure in any of the three calendars, a factor
// and a distance give the travel time and the arrival in all three.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <QWidget>

#include "planner/Planner.h"
#include "text/Regional.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QTimeEdit;

namespace orvik::ui {

class PlannerPage : public QWidget {
  Q_OBJECT
 public:
  explicit PlannerPage(const RegionalSettings& settings, QWidget* parent = nullptr);

  // The whole result as text, as `orvik plan` writes it; "" before the first
  // result and after an error.
  QString ResultText() const;

 signals:
  // "Kalenderblatt…": the chosen calendar and the moment its row reads; none
  // when the row does not read.
  void CalendarSheetRequested(orvik::Departure::Calendar calendar, std::optional<orvik::Moment> moment);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The travel time into mem_rp_reisezeit, departure and arrival in the three
  // calendars into tbl_rp_ergebnis. An error empties both first.
  void ComputeArrival();
  // ResultText() to the clipboard.
  void CopyResult();
  // The page's rows, top to bottom; each places its controls and names them
  // for screen readers.
  void AddEarthRow(Moment start);
  void AddJebeemRow(const JebeemDepartureFields& date);
  void AddKridanRow(const KridanDepartureFields& date);
  void AddJourneyRows();     // factor, distance, "berechne Ankunft"
  QPushButton* AddResult();  // travel time, table; the copy button
  // Emits CalendarSheetRequested for the departure as it stands.
  void RequestCalendarSheet();

  Departure CurrentDeparture() const;
  void ShowCalendarRow();
  void ClearResult();

  RegionalSettings settings_;
  std::vector<std::string> resultLines_;

  QRadioButton* earth_;
  QRadioButton* jebeem_;
  QRadioButton* kridan_;
  QDateEdit* earthDate_;
  QTimeEdit* earthTime_;
  QComboBox* jebeemDay_;
  QComboBox* jebeemFirstName_;
  QComboBox* jebeemSecondName_;
  QLineEdit* jebeemYear_;
  QLineEdit* kridanDay_;
  QComboBox* kridanMonth_;
  QLineEdit* kridanYear_;
  QLineEdit* kridanHour_;
  QLineEdit* factor_;
  QLineEdit* distance_;
  QPushButton* arrive_;
  QPlainTextEdit* travelTime_;
  QTableWidget* result_;
};

}  // namespace orvik::ui
