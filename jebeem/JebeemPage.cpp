// SPDX-License-Identifier: MIT
// The page "J'ebeemscher Zeitrechner".
#include "jebeem/JebeemPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "jebeem/JebeemOperations.h"
#include "jebeem/JebeemPageForm.h"
#include "jebeem/YearSpinEdit.h"
#include "ui/Builders.h"
#include "ui/DateControls.h"
#include "ui/ErrorPresenter.h"
#include "ui/FieldText.h"
#include "ui/FormControls.h"

namespace orvik::ui {

// Builds the two-way converter page from a shared form description and wires its two buttons. The
// constructor swaps in its own calendar and year widgets, looks up the remaining controls by name
// and connects each button to one conversion. The upper conversion reads the calendar and fills
// both the result line and the lower input fields; the lower one reads those fields and writes an
// Earth date. Both use the regional settings or name table held by the page.
JebeemPage::JebeemPage(const RegionalSettings& settings, QLineEdit* travelDays, QWidget* parent)
    : QWidget(parent), settings_(settings), travelDays_(travelDays), names_(DefaultJebeemNames()) {
  // Each entry is x, y, width, height under a name from the form: the calendar spans 133 to 324,
  // clear of the memo at 348.
  FormControls controls(this, JebeemPageForm(),
                        {{"kal_jb_kalender", {133, 8, 191, 154}},
                         {"Mem_jb_2", {348, 8, 109, 153}},
                         {"cmd_jb_umrechnen1", {133, 168, 191, 25}},
                         {"Edit1_jb_", {6, 162, 121, 21}},
                         {"Label_jb_14", {133, 199, 193, 13}},
                         {"inp_jb_Jbeem", {19, 218, 429, 21}},
                         {"mem_jb_22", {4, 270, 147, 109}},
                         {"cmb_jb_tag", {165, 273, 37, 21}},
                         {"cmb_jb_monat1", {208, 273, 89, 21}},
                         {"cmb_jb_monat2", {303, 273, 89, 21}},
                         {"spe_jb_jahr", {398, 273, 46, 22}},
                         {"cmd_jb_umrechnen2", {196, 300, 190, 25}},
                         {"Label_jb_13", {174, 337, 71, 13}},
                         {"inp_jb_undwiederzurueck", {251, 334, 141, 21}}});
  calendar_ = new MonthCalendar(this, "kal_jb_kalender", controls.PlaceOf("kal_jb_kalender"),
                                QDateOf(kJebeemCalendarInitialDay));
  controls.Adopt(calendar_);
  // The separator only decides which typed characters pass; the field still holds whole numbers,
  // and "1,5" reads as the minimum.
  yearField_ = new YearSpinEdit(this, kJebeemYearFieldMinimum, kJebeemYearFieldMaximum, kJebeemEpochYear,
                                Text(settings_.decimalSeparator));
  PlaceControl(yearField_, "spe_jb_jahr", controls.PlaceOf("spe_jb_jahr"));
  controls.Adopt(yearField_);
  jebeemResult_ = controls.Get<QLineEdit>("inp_jb_Jbeem");
  dayList_ = controls.Get<QComboBox>("cmb_jb_tag");
  firstNameList_ = controls.Get<QComboBox>("cmb_jb_monat1");
  secondNameList_ = controls.Get<QComboBox>("cmb_jb_monat2");
  earthResult_ = controls.Get<QLineEdit>("inp_jb_undwiederzurueck");
  auto* forward = controls.Get<QPushButton>("cmd_jb_umrechnen1");
  auto* back = controls.Get<QPushButton>("cmd_jb_umrechnen2");
  // A list takes its first item as current when it is filled; a name list must show none.
  firstNameList_->setCurrentIndex(-1);
  secondNameList_->setCurrentIndex(-1);

  // A click gives the button the focus before it runs its handler, so the
  // year field has put a typed year into its limits by then.
  forward->setFocusPolicy(Qt::StrongFocus);
  back->setFocusPolicy(Qt::StrongFocus);
  controls.Finish();
  // Made in the tab order, the lower button came first; among the page's
  // children the upper one goes before it, as the page reads.
  back->raise();

  connect(forward, &QPushButton::clicked, this, &JebeemPage::ConvertEarthToJebeem);
  connect(back, &QPushButton::clicked, this, &JebeemPage::ConvertJebeemToEarth);

  KeepApart({controls.Get<QLabel>("Label_jb_13"), earthResult_});
  // Only 6 pixels separate neighbours in this row (165 + 37 = 202, next list at 208), so widening
  // comes before the spacing step.
  for (QComboBox* list : {dayList_, firstNameList_, secondNameList_}) WidenToItems(list);
  KeepApart({dayList_, firstNameList_, secondNameList_, yearField_});
}

void JebeemPage::ConvertEarthToJebeem() {
  RunHandler(this, [this] {
    // Computed completely before any widget changes, so an exception here leaves the page as it
    // was.
    const JebeemForward result = orvik::ConvertEarthToJebeem(calendar_->Value(), names_);
    // Without a day count the travel page keeps its text, while the fields below are still
    // written.
    if (result.travelDays) travelDays_->setText(Text(*result.travelDays));
    jebeemResult_->setText(Text(result.jebeemText));
    dayList_->setCurrentIndex(result.dayIndex);
    firstNameList_->setCurrentIndex(result.firstName);
    secondNameList_->setCurrentIndex(result.secondName);
    // SetValue clamps, so a year beyond the limits shows here as the nearest limit.
    yearField_->SetValue(result.year);
    earthResult_->clear();
  });
}

void JebeemPage::ConvertJebeemToEarth() {
  RunHandler(this, [this] {
    // The year goes in as text because Value() would turn an empty field into the minimum; an
    // unselected name list gives index -1.
    const JebeemBackFields fields{FieldText(dayList_), firstNameList_->currentIndex(),
                                  secondNameList_->currentIndex(), yearField_->text().toStdString()};
    earthResult_->setText(Text(orvik::ConvertJebeemToEarth(fields, settings_)));
  });
}

}  // namespace orvik::ui
