// SPDX-License-Identifier: MIT
// The page "Reiseplaner": a departure in any of the three calendars, a factor
// and a distance give the travel time and the arrival in all three.
#pragma once

#include <optional>
#include <string>

#include <QWidget>

#include "planner/Planner.h"
#include "text/Regional.h"
#include "ui/FormControls.h"

class QDateEdit;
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
  // "Chronik…" was clicked.
  void ChronikRequested();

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
  // Sizes and looks beyond the controls' places; the Earth row's date and time.
  void ArrangeControls();
  // Emits CalendarSheetRequested for the rows' moment as it stands.
  void RequestCalendarSheet();

  GivenMoment Given() const;
  Calendar ChosenCalendar() const;
  MomentRows CurrentDeparture() const;
  // The chosen calendar's row enabled, the others not; the row of the
  // calendar chosen before passes its moment on to it.
  void ShowCalendarRow();
  // The fields of `calendar`'s row as `rows` holds them.
  void ShowRow(const MomentRows& rows, Calendar calendar);
  // Captions, accessible names and the button follow "Abreise" or "Ankunft".
  void ShowGivenMoment();
  void ClearResult();
  // The result as text (JourneyText); "" for none.
  void SetResult(std::string text);
  QWidget* FieldOf(PlannerField field) const;

  RegionalSettings settings_;
  std::string resultText_;
  Calendar shownCalendar_ = Calendar::Earth;

  QDateEdit* earthDate_;
  QTimeEdit* earthTime_;
  FormControls controls_;
};

}  // namespace orvik::ui
