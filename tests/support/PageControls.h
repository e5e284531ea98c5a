// SPDX-License-Identifier: MIT
// The controls of each page, found by their objectName (FindControl), each
// member named as the control is.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimeEdit>

#include "jebeem/YearSpinEdit.h"
#include "tests/support/FindControl.h"
#include "ui/DateControls.h"

namespace orvik::ui {

// Declares a member and its lookup in one step: #name turns the member's name into the objectName
// searched for, so ORVIK_CONTROL(QLineEdit, inp_re_uel) becomes QLineEdit* inp_re_uel =
// FindControl<QLineEdit>(page, "inp_re_uel"). Renaming a member therefore changes which control is
// sought. A missing control, or one of another type, records a test failure and leaves the member
// null without ending the test, so a later use of that member would dereference null.
#define ORVIK_CONTROL(type, name) type* name = FindControl<type>(page, #name)

// The lookups run once, during construction, so the controls must already exist below root, which
// must not be null. The search is recursive: root may be the page or a window around it.
struct TravelControls {
  explicit TravelControls(const QWidget* root) : page(root) {}
  // Must stay the first member: members are initialized in declaration order, and each lookup
  // below reads page.
  const QWidget* page;
  ORVIK_CONTROL(QLineEdit, inp_re_uel);
  ORVIK_CONTROL(QLineEdit, inp_re_rs);
  ORVIK_CONTROL(QLineEdit, inp_re_tage);
  ORVIK_CONTROL(QLineEdit, inp_re_stunden);
  ORVIK_CONTROL(QLineEdit, inp_re_minuten);
  ORVIK_CONTROL(QPushButton, cmd_re_uelfaktor);
  ORVIK_CONTROL(QPushButton, cmd_re_berechne);
  ORVIK_CONTROL(QPushButton, cmd_re_berechne_tage);
  ORVIK_CONTROL(QPlainTextEdit, mem_re_anzeige);
};

// The pointers are borrowed from the widget tree, so this struct must not be used after the page
// is destroyed.
struct JebeemControls {
  explicit JebeemControls(const QWidget* root) : page(root) {}
  const QWidget* page;
  ORVIK_CONTROL(MonthCalendar, kal_jb_kalender);
  ORVIK_CONTROL(QPlainTextEdit, Mem_jb_2);
  ORVIK_CONTROL(QPushButton, cmd_jb_umrechnen1);
  ORVIK_CONTROL(QLineEdit, Edit1_jb_);
  ORVIK_CONTROL(QLabel, Label_jb_14);
  ORVIK_CONTROL(QLineEdit, inp_jb_Jbeem);
  ORVIK_CONTROL(QPlainTextEdit, mem_jb_22);
  ORVIK_CONTROL(QComboBox, cmb_jb_tag);
  ORVIK_CONTROL(QComboBox, cmb_jb_monat1);
  ORVIK_CONTROL(QComboBox, cmb_jb_monat2);
  // Puts a year outside 0..1000 to the nearer limit when it loses the focus: 2000 becomes 1000, -5
  // becomes 0.
  ORVIK_CONTROL(YearSpinEdit, spe_jb_jahr);
  ORVIK_CONTROL(QPushButton, cmd_jb_umrechnen2);
  ORVIK_CONTROL(QLabel, Label_jb_13);
  ORVIK_CONTROL(QLineEdit, inp_jb_undwiederzurueck);
};

struct KridanControls {
  explicit KridanControls(const QWidget* root) : page(root) {}
  const QWidget* page;
  ORVIK_CONTROL(QPushButton, cmd_kr_umrechnen);
  ORVIK_CONTROL(QCheckBox, chk_kr_monat_dynamisch);
  // QDateEdit and QTimeEdit derive from QDateTimeEdit, so a control of either type would match
  // here too.
  ORVIK_CONTROL(QDateTimeEdit, dtp_kr_ref);
  ORVIK_CONTROL(QLineEdit, inp_kr_mon);
  ORVIK_CONTROL(QLineEdit, inp_kr_refjahr);
  ORVIK_CONTROL(QLineEdit, inp_kr_refmonat);
  ORVIK_CONTROL(QLineEdit, inp_kr_reftag);
  ORVIK_CONTROL(QLineEdit, inp_kr_std);
  ORVIK_CONTROL(QLineEdit, inp_kr_tag);
  ORVIK_CONTROL(QLineEdit, inp_kr_zieltag);
  ORVIK_CONTROL(MonthCalendar, kal_kr_kalender);
  ORVIK_CONTROL(QPlainTextEdit, mem_kr_monatslaengen);
  ORVIK_CONTROL(QPlainTextEdit, mem_kr_monatslaengen_ungerade);
  ORVIK_CONTROL(QPlainTextEdit, mem_kr_monatsnamen);
};

struct PlannerControls {
  explicit PlannerControls(const QWidget* root) : page(root) {}
  const QWidget* page;
  ORVIK_CONTROL(QRadioButton, rdb_rp_erde);
  ORVIK_CONTROL(QRadioButton, rdb_rp_jebeem);
  ORVIK_CONTROL(QRadioButton, rdb_rp_kridan);
  ORVIK_CONTROL(QDateEdit, dtp_rp_datum);
  ORVIK_CONTROL(QTimeEdit, dtp_rp_zeit);
  ORVIK_CONTROL(QComboBox, cmb_rp_jb_tag);
  ORVIK_CONTROL(QComboBox, cmb_rp_jb_monat1);
  ORVIK_CONTROL(QComboBox, cmb_rp_jb_monat2);
  // A plain line edit, unlike the J'ebeem page's year field: the planner takes year 2000 as typed.
  ORVIK_CONTROL(QLineEdit, inp_rp_jb_jahr);
  ORVIK_CONTROL(QLineEdit, inp_rp_kr_tag);
  ORVIK_CONTROL(QComboBox, cmb_rp_kr_monat);
  ORVIK_CONTROL(QLineEdit, inp_rp_kr_jahr);
  // Holds text rather than a number: "15,5" and "15 Uhr 30 Min." give the same hour under German
  // settings, and an empty field means hour 0.
  ORVIK_CONTROL(QLineEdit, inp_rp_kr_stunde);
  ORVIK_CONTROL(QLineEdit, inp_rp_faktor);
  ORVIK_CONTROL(QLineEdit, inp_rp_strecke);
  ORVIK_CONTROL(QPushButton, cmd_rp_ankunft);
  ORVIK_CONTROL(QPushButton, cmd_rp_kopieren);
  ORVIK_CONTROL(QPlainTextEdit, mem_rp_reisezeit);
  ORVIK_CONTROL(QTableWidget, tbl_rp_ergebnis);
};

// The lookup ignores visibility, so the inputs of all three calendars must exist whichever one is
// chosen.
struct SheetControls {
  explicit SheetControls(const QWidget* root) : page(root) {}
  const QWidget* page;
  ORVIK_CONTROL(QRadioButton, rdb_kb_erde);
  ORVIK_CONTROL(QRadioButton, rdb_kb_jebeem);
  ORVIK_CONTROL(QRadioButton, rdb_kb_kridan);
  ORVIK_CONTROL(QComboBox, cmb_kb_erde_monat);
  ORVIK_CONTROL(QLineEdit, inp_kb_erde_jahr);
  ORVIK_CONTROL(QComboBox, cmb_kb_jb_monat1);
  ORVIK_CONTROL(QComboBox, cmb_kb_jb_monat2);
  ORVIK_CONTROL(QLineEdit, inp_kb_jb_jahr);
  ORVIK_CONTROL(QComboBox, cmb_kb_kr_monat);
  ORVIK_CONTROL(QLineEdit, inp_kb_kr_jahr);
  ORVIK_CONTROL(QPushButton, cmd_kb_zurueck);
  ORVIK_CONTROL(QPushButton, cmd_kb_heute);
  ORVIK_CONTROL(QPushButton, cmd_kb_vor);
  ORVIK_CONTROL(QLabel, Label_kb_titel);
  ORVIK_CONTROL(QTableWidget, tbl_kb_blatt);
  ORVIK_CONTROL(QPushButton, cmd_kb_kopieren);
  ORVIK_CONTROL(QPushButton, cmd_kb_drucken);
  ORVIK_CONTROL(QPushButton, cmd_kb_pdf);
};

#undef ORVIK_CONTROL

}  // namespace orvik::ui
