// SPDX-License-Identifier: MIT
// The page "Kridanscher Datumsrechner": an Earth date as Kridan date and hour.
#pragma once

#include <QWidget>

#include "text/Regional.h"

class QLineEdit;

namespace orvik::ui {

class MonthCalendar;

// The calendar's parameters sit in hidden fields and its tables in read-only
// memos, which show the texts of the page's calendar (KridanPageRules); the
// button converts with that calendar and writes only inp_kr_zieltag.
class KridanPage : public QWidget {
  Q_OBJECT
 public:
  explicit KridanPage(const RegionalSettings& settings, QWidget* parent = nullptr);

 private:
  // The calendar's date -> "17. Tsempir-Dan 11562   15 Uhr 30 Min." in
  // inp_kr_zieltag. On an error the field keeps its text.
  void ConvertToKridan();

  RegionalSettings settings_;

  MonthCalendar* calendar_;
  QLineEdit* result_;
};

}  // namespace orvik::ui
