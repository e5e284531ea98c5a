// SPDX-License-Identifier: MIT
// The page "J'ebeemscher Zeitrechner": Earth date to J'ebeem date and back.
#pragma once

#include <QWidget>

#include "jebeem/JebeemCalendar.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orvik::ui {

class MonthCalendar;
class YearSpinEdit;

class JebeemPage : public QWidget {
  Q_OBJECT
 public:
  // travelDays: the travel page's days field, which the forward conversion
  // writes its step count into.
  explicit JebeemPage(QLineEdit* travelDays, QWidget* parent = nullptr);

  // Fills jb_monatsnamen and the two name lists (as written, lower-cased),
  // leaving both lists without a selection. Run once, first, at window creation.
  void InitJebeemNames();

  // The window's name table; filled by InitJebeemNames.
  JebeemNames jb_monatsnamen;

  MonthCalendar* kal_jb_kalender;
  QPlainTextEdit* Mem_jb_2;
  QPushButton* cmd_jb_umrechnen1;
  QLineEdit* Edit1_jb_;
  QLabel* Label_jb_14;
  QLineEdit* inp_jb_Jbeem;
  QPlainTextEdit* mem_jb_22;
  QComboBox* cmb_jb_tag;
  QComboBox* cmb_jb_monat1;
  QComboBox* cmb_jb_monat2;
  YearSpinEdit* spe_jb_jahr;
  QPushButton* cmd_jb_umrechnen2;
  QLabel* Label_jb_13;
  QLineEdit* inp_jb_undwiederzurueck;

 public slots:
  // Calendar day -> J'ebeem date text, day count into the travel page, lower
  // half set to the same date, reverse result emptied.
  void cmd_jb_umrechnen1Click();
  // Lists and year field -> Earth date text. With no item selected in either
  // name list it reports that and writes nothing.
  void cmd_jb_umrechnen2Click();

 private:
  QLineEdit* travelDays_;
};

// The message of a reverse conversion without a chosen name.
inline constexpr const char* kJebeemNoNameChosenMessage = "Bitte beide j'ebeemschen Monatsnamen auswählen";

}  // namespace orvik::ui
