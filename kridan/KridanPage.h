// SPDX-License-Identifier: MIT
// The page "Kridanscher Datumsrechner": an Earth date as Kridan date and hour.
#pragma once

#include <cstdint>

#include <QWidget>

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace orvik::ui {

class MonthCalendar;

// The calendar's parameters sit in hidden fields and its tables in read-only
// memos; the click handler reads them anew every time and writes only
// inp_kr_zieltag.
class KridanPage : public QWidget {
  Q_OBJECT
 public:
  explicit KridanPage(QWidget* parent = nullptr);

  QLabel* Label_kr_1;
  QLabel* Label_kr_10;
  QLabel* Label_kr_11;
  QLabel* Label_kr_12;
  QLabel* Label_kr_13;
  QLabel* Label_kr_2;
  QLabel* Label_kr_3;
  QLabel* Label_kr_4;
  QLabel* Label_kr_5;
  QLabel* Label_kr_6;
  QLabel* Label_kr_7;
  QLabel* Label_kr_8;
  QLabel* Label_kr_9;
  QLabel* lbl_kr_Referenzdatum;
  QPushButton* cmd_kr_umrechnen;
  QCheckBox* chk_kr_monat_dynamisch;
  QDateTimeEdit* dtp_kr_ref;
  QLineEdit* inp_kr_mon;
  QLineEdit* inp_kr_refjahr;
  QLineEdit* inp_kr_refmonat;
  QLineEdit* inp_kr_reftag;
  QLineEdit* inp_kr_std;
  QLineEdit* inp_kr_tag;
  QLineEdit* inp_kr_zieltag;
  MonthCalendar* kal_kr_kalender;
  QPlainTextEdit* mem_kr_monatslaengen;
  QPlainTextEdit* mem_kr_monatslaengen_ungerade;
  QPlainTextEdit* mem_kr_monatsnamen;

 public slots:
  // The calendar's date -> "17. Tsempir-Dan 11562   15 Uhr 30 Min." in
  // inp_kr_zieltag. On an error the field keeps its text.
  void cmd_kr_umrechnenClick();
};

}  // namespace orvik::ui
