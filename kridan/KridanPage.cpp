// SPDX-License-Identifier: MIT
// The page "Kridanscher Datumsrechner".
#include "kridan/KridanPage.h"

#include <string>

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "kridan/KridanOperations.h"
#include "ui/AccessibleNames.h"
#include "ui/Builders.h"
#include "ui/DateControls.h"
#include "ui/ErrorPresenter.h"
#include "ui/FieldText.h"

namespace orvik::ui {

namespace {

QPlainTextEdit* AddTable(QWidget* page, const char* name, Place place,
                         const std::array<std::string_view, 17>& table) {
  QStringList lines;
  for (std::string_view line : table) lines.append(Text(line));
  QPlainTextEdit* memo = AddMemo(page, name, place, lines);
  memo->setReadOnly(true);
  return memo;
}

}  // namespace

KridanPage::KridanPage(const RegionalSettings& settings, QWidget* parent) : QWidget(parent), settings_(settings) {
  setObjectName(QStringLiteral("Tab_kridan"));
  const KridanParameterTexts initial = KridanInitialParameters();

  QLabel* targetTime = AddLabel(this, "Label_kr_1", {150, 6, 42, 13}, QStringLiteral("0:00 Uhr"));
  QLabel* evenYears = AddLabel(this, "Label_kr_10", {21, 299, 64, 13}, QStringLiteral("gerade Jahre"));
  QLabel* monthLengths = AddLabel(this, "Label_kr_11", {67, 286, 67, 13}, QStringLiteral("Monatslängen"));
  QLabel* oddYears = AddLabel(this, "Label_kr_12", {116, 299, 76, 13}, QStringLiteral("ungerade Jahre"));
  QLabel* names = AddLabel(this, "Label_kr_13", {310, 299, 67, 13}, QStringLiteral("Monatsnamen"));
  QLabel* resultCaption = AddLabel(this, "Label_kr_2", {84, 235, 112, 13}, QStringLiteral("Ergibt folgendes Datum"));
  QLabel* dayLength = AddLabel(this, "Label_kr_3", {240, 79, 124, 13}, QStringLiteral("Tageslänge in Erdstunden"));
  QLabel* monthLength = AddLabel(this, "Label_kr_4", {265, 106, 99, 13}, QStringLiteral("Monatslänge in Tage"));
  QLabel* months = AddLabel(this, "Label_kr_5", {250, 164, 114, 13}, QStringLiteral("Anzahl Monate pro Jahr"));
  QLabel* refDay = AddLabel(this, "Label_kr_6", {269, 191, 95, 13}, QStringLiteral("Referenzdatum Tag"));
  QLabel* refYear = AddLabel(this, "Label_kr_7", {266, 245, 98, 13}, QStringLiteral("Referenzdatum Jahr"));
  QLabel* refMonth = AddLabel(this, "Label_kr_8", {257, 218, 107, 13}, QStringLiteral("Referenzdatum Monat"));
  QLabel* target = AddLabel(this, "Label_kr_9", {84, 6, 46, 13}, QStringLiteral("Zieldatum"));
  QLabel* refEarth = AddLabel(this, "lbl_kr_Referenzdatum", {256, 28, 99, 13}, QStringLiteral("Referenzdatum Erde"));
  QPushButton* convert = AddButton(this, "cmd_kr_umrechnen", {71, 200, 125, 25}, QStringLiteral("umrechnen"));
  QCheckBox* varyingLengths = AddCheckBox(this, "chk_kr_monat_dynamisch", {294, 130, 131, 17},
                                          QStringLiteral("verschiedene Längen"), initial.varyingMonthLengths);
  const auto [h, m, s, ms] = kKridanReferenceTime;
  QDateTimeEdit* referencePicker = AddDateTimePicker(this, "dtp_kr_ref", {366, 25, 85, 21},
                                                     QDateTime(QDateOf(kKridanReferenceDay), QTime(h, m, s, ms)));
  QLineEdit* monthsPerYear = AddEdit(this, "inp_kr_mon", {378, 161, 47, 21}, Text(initial.monthsPerYear));
  QLineEdit* referenceYear = AddEdit(this, "inp_kr_refjahr", {378, 242, 47, 21}, Text(initial.referenceYear));
  QLineEdit* referenceMonth = AddEdit(this, "inp_kr_refmonat", {378, 215, 47, 21}, Text(initial.referenceMonth));
  QLineEdit* referenceDay = AddEdit(this, "inp_kr_reftag", {378, 188, 47, 21}, Text(initial.referenceDay));
  QLineEdit* dayLengthField = AddEdit(this, "inp_kr_std", {378, 76, 47, 21}, Text(initial.dayLength));
  QLineEdit* fixedMonthLength = AddEdit(this, "inp_kr_tag", {378, 103, 47, 21}, Text(initial.fixedMonthLength));
  result_ = AddEdit(this, "inp_kr_zieltag", {12, 255, 250, 21}, QString());
  result_->setReadOnly(true);
  calendar_ = new MonthCalendar(this, "kal_kr_kalender", {48, 25, 191, 161}, QDateOf(kKridanCalendarInitialDay));
  QPlainTextEdit* evenYearLengths =
      AddTable(this, "mem_kr_monatslaengen", {36, 318, 35, 231}, kKridanEvenYearLengths);
  QPlainTextEdit* oddYearLengths =
      AddTable(this, "mem_kr_monatslaengen_ungerade", {133, 318, 39, 231}, kKridanOddYearLengths);
  QPlainTextEdit* monthNames = AddTable(this, "mem_kr_monatsnamen", {266, 318, 159, 231}, kKridanMonthNames);

  SetAccessibleCaption(calendar_, {target, targetTime});
  SetAccessibleCaption(result_, resultCaption);
  SetAccessibleCaption(evenYearLengths, {monthLengths, evenYears});
  SetAccessibleCaption(oddYearLengths, {monthLengths, oddYears});
  SetAccessibleCaption(monthNames, names);
  SetAccessibleCaption(referencePicker, refEarth);
  SetAccessibleCaption(dayLengthField, dayLength);
  SetAccessibleCaption(fixedMonthLength, monthLength);
  SetAccessibleCaption(monthsPerYear, months);
  SetAccessibleCaption(referenceDay, refDay);
  SetAccessibleCaption(referenceYear, refYear);
  SetAccessibleCaption(referenceMonth, refMonth);

  // The calendar's parameters: never shown, never changed.
  for (QWidget* hidden : std::initializer_list<QWidget*>{
           dayLength, monthLength, months, refDay, refYear, refMonth, refEarth, varyingLengths, referencePicker,
           monthsPerYear, referenceYear, referenceMonth, referenceDay, dayLengthField, fixedMonthLength}) {
    hidden->hide();
  }

  SetTabOrder({convert, varyingLengths, referencePicker, monthsPerYear, referenceYear, referenceMonth, referenceDay,
               dayLengthField, fixedMonthLength, result_, calendar_, evenYearLengths, oddYearLengths, monthNames});

  connect(convert, &QPushButton::clicked, this, &KridanPage::ConvertToKridan);
}

void KridanPage::ConvertToKridan() {
  RunHandler(this, [this] { result_->setText(Text(KridanPageText(ReadCalendarDate(*calendar_), settings_))); });
}

}  // namespace orvik::ui
