// SPDX-License-Identifier: MIT
// The page "Kridanscher Datumsrechner".
#include "kridan/KridanPage.h"

#include <QDateTime>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>

#include "kridan/KridanOperations.h"
#include "kridan/KridanPageForm.h"
#include "ui/DateControls.h"
#include "ui/ErrorPresenter.h"
#include "ui/FieldText.h"
#include "ui/FormControls.h"

namespace orvik::ui {

// Builds the page's widgets from the control list of KridanPageForm and a table of places, and
// wires the button to the conversion. FormControls receives both; the two date controls are
// created here and handed over with Adopt before Finish. The constructor keeps pointers to the
// calendar and the result field, because each click reads the one and writes the other. The
// regional settings are copied, so the caller's object may go away.
KridanPage::KridanPage(const RegionalSettings& settings, QWidget* parent) : QWidget(parent), settings_(settings) {
  // Each entry is a control's name with its left, top, width and height. The names must match
  // those in KridanPageForm, the only link between a control's content there and its place here.
  FormControls controls(this, KridanPageForm(),
                        {{"Label_kr_1", {150, 6, 42, 13}},
                         {"Label_kr_10", {21, 299, 64, 13}},
                         {"Label_kr_11", {67, 286, 67, 13}},
                         {"Label_kr_12", {116, 299, 76, 13}},
                         {"Label_kr_13", {310, 299, 67, 13}},
                         {"Label_kr_2", {84, 235, 112, 13}},
                         {"Label_kr_3", {240, 79, 124, 13}},
                         {"Label_kr_4", {265, 106, 99, 13}},
                         {"Label_kr_5", {250, 164, 114, 13}},
                         {"Label_kr_6", {269, 191, 95, 13}},
                         {"Label_kr_7", {266, 245, 98, 13}},
                         {"Label_kr_8", {257, 218, 107, 13}},
                         {"Label_kr_9", {84, 6, 46, 13}},
                         {"lbl_kr_Referenzdatum", {256, 28, 99, 13}},
                         {"cmd_kr_umrechnen", {71, 200, 125, 25}},
                         {"chk_kr_monat_dynamisch", {294, 130, 131, 17}},
                         {"dtp_kr_ref", {366, 25, 85, 21}},
                         {"inp_kr_mon", {378, 161, 47, 21}},
                         {"inp_kr_refjahr", {378, 242, 47, 21}},
                         {"inp_kr_refmonat", {378, 215, 47, 21}},
                         {"inp_kr_reftag", {378, 188, 47, 21}},
                         {"inp_kr_std", {378, 76, 47, 21}},
                         {"inp_kr_tag", {378, 103, 47, 21}},
                         {"inp_kr_zieltag", {12, 255, 250, 21}},
                         {"kal_kr_kalender", {48, 25, 191, 161}},
                         {"mem_kr_monatslaengen", {36, 318, 35, 231}},
                         {"mem_kr_monatslaengen_ungerade", {133, 318, 39, 231}},
                         {"mem_kr_monatsnamen", {266, 318, 159, 231}}});
  const auto [h, m, s, ms] = kKridanReferenceTime;
  // Set from the same constants as KridanReferenceDate, so the picker agrees with the conversion,
  // which does not read it.
  controls.Adopt(AddDateTimePicker(this, "dtp_kr_ref", controls.PlaceOf("dtp_kr_ref"),
                                   QDateTime(QDateOf(kKridanReferenceDay), QTime(h, m, s, ms))));
  // Starts 60 days after the reference day, so a click before any choice already gives a full
  // result, 17. Tsempir-Dan 11562.
  calendar_ = new MonthCalendar(this, "kal_kr_kalender", controls.PlaceOf("kal_kr_kalender"),
                                QDateOf(kKridanCalendarInitialDay));
  controls.Adopt(calendar_);
  // Looked up by name and widget class; both must fit the Field entry in KridanPageForm.
  result_ = controls.Get<QLineEdit>("inp_kr_zieltag");
  controls.Finish();

  // With the page as receiver, Qt drops the connection when the page is destroyed.
  connect(controls.Get<QPushButton>("cmd_kr_umrechnen"), &QPushButton::clicked, this, &KridanPage::ConvertToKridan);
}

void KridanPage::ConvertToKridan() {
  // The whole text is computed before setText is called, so an exception from the conversion skips
  // the write and the previous result stays.
  RunHandler(this, [this] { result_->setText(Text(KridanPageText(calendar_->Value(), settings_))); });
}

}  // namespace orvik::ui
