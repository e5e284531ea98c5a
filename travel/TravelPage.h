// SPDX-License-Identifier: MIT
// The "Reisegeschwindigkeit" page: FTL factor, distance and travel duration.
#pragma once

#include <QWidget>

#include "travel/TravelCalc.h"

class QLineEdit;
class QPlainTextEdit;

namespace orvik::ui {

class TravelPage : public QWidget {
  Q_OBJECT
 public:
  explicit TravelPage(QWidget* parent = nullptr);

  // The days field, which the J'ebeem page also writes.
  QLineEdit* DaysField() const { return inp_re_tage_; }

 public slots:
  void cmd_re_berechneClick();       // "berechne Reisedauer"
  void cmd_re_berechne_tageClick();  // "berechne Strecke"
  void cmd_re_uelfaktorClick();      // "berechne ÜL-Faktor"

 private:
  TravelFields Fields() const;

  QLineEdit* inp_re_uel_;
  QLineEdit* inp_re_rs_;
  QLineEdit* inp_re_tage_;
  QLineEdit* inp_re_stunden_;
  QLineEdit* inp_re_minuten_;
  QPlainTextEdit* mem_re_anzeige_;
};

}  // namespace orvik::ui
