// SPDX-License-Identifier: MIT
// The "Reisegeschwindigkeit" page: FTL factor, distance and travel duration.
#pragma once

#include <QWidget>

#include "text/Regional.h"
#include "travel/TravelOperations.h"

class QLineEdit;
class QPlainTextEdit;

namespace orvik::ui {

class TravelPage : public QWidget {
  Q_OBJECT
 public:
  explicit TravelPage(const RegionalSettings& settings, QWidget* parent = nullptr);

  // The days field, which the J'ebeem page also writes.
  QLineEdit* DaysField() const { return days_; }

 private:
  // The buttons: each writes its operation's lines into the memo.
  // `Operation` is the core's: ComputeTravelDuration ("berechne Reisedauer"),
  // ComputeDistance ("berechne Strecke") or ComputeFactor ("berechne ÜL-Faktor").
  template <auto Operation>
  void Compute();
  TravelFields Fields() const;

  RegionalSettings settings_;
  QLineEdit* factor_;
  QLineEdit* distance_;
  QLineEdit* days_;
  QLineEdit* hours_;
  QLineEdit* minutes_;
  QPlainTextEdit* memo_;
};

}  // namespace orvik::ui
