// SPDX-License-Identifier: MIT
// The page "J'ebeemscher Zeitrechner": Earth date to J'ebeem date and back.
#pragma once

#include <QWidget>

#include "jebeem/JebeemCalendar.h"
#include "text/Regional.h"

class QComboBox;
class QLineEdit;

namespace orvik::ui {

class MonthCalendar;
class YearSpinEdit;

class JebeemPage : public QWidget {
  Q_OBJECT
 public:
  // travelDays: the travel page's days field, which the forward conversion
  // writes its step count into. The page starts with its name table and name
  // lists filled, both lists without a selection.
  JebeemPage(const RegionalSettings& settings, QLineEdit* travelDays, QWidget* parent = nullptr);

  // The window's name table, whose names the conversions write.
  const JebeemNames& Names() const { return names_; }

 private:
  // Calendar day -> J'ebeem date text, day count into the travel page, lower
  // half set to the same date, reverse result emptied.
  void ConvertEarthToJebeem();
  // Lists and year field -> Earth date text. With no item selected in either
  // name list it reports that and writes nothing.
  void ConvertJebeemToEarth();
  RegionalSettings settings_;
  QLineEdit* travelDays_;
  // The window's name table, whose names the name lists show.
  JebeemNames names_;

  MonthCalendar* calendar_;
  QLineEdit* jebeemResult_;
  QComboBox* dayList_;
  QComboBox* firstNameList_;
  QComboBox* secondNameList_;
  YearSpinEdit* yearField_;
  QLineEdit* earthResult_;
};

}  // namespace orvik::ui
