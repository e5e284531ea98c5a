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
class QLabel;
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

  // The result area (travel time, table and the buttons below it) as
  // drawn, grown by `extra` (none where negative): the travel time and the
  // table wider by all of its width, taller by a third and two thirds of its
  // height. The window calls it with the room it has gained over its
  // initial size.
  void GrowResult(QSize extra);

 signals:
  // "Kalenderblatt…": the chosen calendar and the moment its rows read; none
  // when they do not read.
  void CalendarSheetRequested(orvik::Calendar calendar, std::optional<orvik::Moment> moment);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The travel time into mem_rp_reisezeit, departure and arrival in the three
  // calendars into tbl_rp_ergebnis, from the rows' moment as departure or as
  // arrival. An error empties both first; after its box the focus is on the
  // field whose text caused it, if one did.
  void ComputeJourney();
  // ResultText() to the clipboard.
  void CopyResult();
  // The page's rows, top to bottom; each places its controls and names them
  // for screen readers.
  void AddGivenMomentRow();  // "Der Zeitpunkt ist die" Abreise / Ankunft
  void AddEarthRow(Moment start);
  void AddJebeemRow(const JebeemDateFields& date);
  void AddKridanRow(const KridanDateFields& date);
  void AddJourneyRows();  // factor, distance, "berechne Ankunft"
  void AddResult();       // travel time, table; the copy button
  // Emits CalendarSheetRequested for the rows' moment as it stands.
  void RequestCalendarSheet();

  GivenMoment Given() const;
  Calendar ChosenCalendar() const;
  MomentRows CurrentDeparture() const;
  // The chosen calendar's row enabled, the others not; the row of the
  // calendar chosen before passes its moment on to it.
  void ShowCalendarRow();
  void ShowRows(const MomentRows& rows);
  // Captions, accessible names and the button follow "Abreise" or "Ankunft".
  void ShowGivenMoment();
  void ClearResult();
  // The result as text (JourneyText); "" for none.
  void SetResult(std::string text);
  QWidget* FieldOf(PlannerField field) const;

  RegionalSettings settings_;
  std::string resultText_;
  Calendar shownCalendar_ = Calendar::Earth;

  QRadioButton* departureGiven_;
  QRadioButton* arrivalGiven_;
  QLabel* rowsCaption_;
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
  QPushButton* compute_;
  QLabel* resultCaption_;
  QPlainTextEdit* travelTime_;
  QTableWidget* result_;
  QPushButton* sheet_;
  QPushButton* copy_;
};

}  // namespace orvik::ui
