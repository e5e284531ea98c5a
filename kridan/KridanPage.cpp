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

#include "app/Controls.h"
#include "app/ErrorPresenter.h"
#include "app/Settings.h"
#include "kridan/KridanPageValues.h"

namespace orvik::ui {

namespace {

QPlainTextEdit* AddTable(QWidget* page, const char* name, Place place,
                         const std::array<std::string_view, 17>& table) {
  QStringList lines;
  for (std::string_view line : table) lines.append(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
  QPlainTextEdit* memo = AddMemo(page, name, place, lines);
  memo->setReadOnly(true);
  return memo;
}

KridanTableLine MemoTable(const QPlainTextEdit* memo) {
  return [memo](std::int32_t n) { return MemoLine(memo, n); };
}

}  // namespace

KridanPage::KridanPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Tab_kridan"));

  Label_kr_1 = AddLabel(this, "Label_kr_1", {150, 6, 42, 13}, QStringLiteral("0:00 Uhr"));
  Label_kr_10 = AddLabel(this, "Label_kr_10", {21, 299, 64, 13}, QStringLiteral("gerade Jahre"));
  Label_kr_11 = AddLabel(this, "Label_kr_11", {67, 286, 67, 13}, QStringLiteral("Monatslängen"));
  Label_kr_12 = AddLabel(this, "Label_kr_12", {116, 299, 76, 13}, QStringLiteral("ungerade Jahre"));
  Label_kr_13 = AddLabel(this, "Label_kr_13", {310, 299, 67, 13}, QStringLiteral("Monatsnamen"));
  Label_kr_2 = AddLabel(this, "Label_kr_2", {84, 235, 112, 13}, QStringLiteral("Ergibt folgendes Datum"));
  Label_kr_3 = AddLabel(this, "Label_kr_3", {240, 79, 124, 13}, QStringLiteral("Tageslänge in Erdstunden"));
  Label_kr_4 = AddLabel(this, "Label_kr_4", {265, 106, 99, 13}, QStringLiteral("Monatslänge in Tage"));
  Label_kr_5 = AddLabel(this, "Label_kr_5", {250, 164, 114, 13}, QStringLiteral("Anzahl Monate pro Jahr"));
  Label_kr_6 = AddLabel(this, "Label_kr_6", {269, 191, 95, 13}, QStringLiteral("Referenzdatum Tag"));
  Label_kr_7 = AddLabel(this, "Label_kr_7", {266, 245, 98, 13}, QStringLiteral("Referenzdatum Jahr"));
  Label_kr_8 = AddLabel(this, "Label_kr_8", {257, 218, 107, 13}, QStringLiteral("Referenzdatum Monat"));
  Label_kr_9 = AddLabel(this, "Label_kr_9", {84, 6, 46, 13}, QStringLiteral("Zieldatum"));
  lbl_kr_Referenzdatum =
      AddLabel(this, "lbl_kr_Referenzdatum", {256, 28, 99, 13}, QStringLiteral("Referenzdatum Erde"));
  cmd_kr_umrechnen = AddButton(this, "cmd_kr_umrechnen", {71, 200, 125, 25}, QStringLiteral("umrechnen"));
  chk_kr_monat_dynamisch = AddCheckBox(this, "chk_kr_monat_dynamisch", {294, 130, 131, 17},
                                       QStringLiteral("verschiedene Längen"),
                                       KridanInitialParameters().varyingMonthLengths);
  const auto [h, m, s, ms] = kKridanReferenceTime;
  dtp_kr_ref = AddDateTimePicker(this, "dtp_kr_ref", {366, 25, 85, 21},
                                 QDateTime(QDateOf(kKridanReferenceDay), QTime(h, m, s, ms)));
  const KridanParameterTexts initial = KridanInitialParameters();
  inp_kr_mon = AddEdit(this, "inp_kr_mon", {378, 161, 47, 21}, QString::fromStdString(initial.monthsPerYear));
  inp_kr_refjahr = AddEdit(this, "inp_kr_refjahr", {378, 242, 47, 21}, QString::fromStdString(initial.referenceYear));
  inp_kr_refmonat =
      AddEdit(this, "inp_kr_refmonat", {378, 215, 47, 21}, QString::fromStdString(initial.referenceMonth));
  inp_kr_reftag = AddEdit(this, "inp_kr_reftag", {378, 188, 47, 21}, QString::fromStdString(initial.referenceDay));
  inp_kr_std = AddEdit(this, "inp_kr_std", {378, 76, 47, 21}, QString::fromStdString(initial.dayLength));
  inp_kr_tag = AddEdit(this, "inp_kr_tag", {378, 103, 47, 21}, QString::fromStdString(initial.fixedMonthLength));
  inp_kr_zieltag = AddEdit(this, "inp_kr_zieltag", {12, 255, 250, 21}, QString());
  inp_kr_zieltag->setReadOnly(true);
  kal_kr_kalender = new MonthCalendar(this, "kal_kr_kalender", {48, 25, 191, 161}, QDateOf(kKridanCalendarInitialDay));
  mem_kr_monatslaengen = AddTable(this, "mem_kr_monatslaengen", {36, 318, 35, 231}, kKridanEvenYearLengths);
  mem_kr_monatslaengen_ungerade =
      AddTable(this, "mem_kr_monatslaengen_ungerade", {133, 318, 39, 231}, kKridanOddYearLengths);
  mem_kr_monatsnamen = AddTable(this, "mem_kr_monatsnamen", {266, 318, 159, 231}, kKridanMonthNames);

  SetAccessibleCaption(kal_kr_kalender, {Label_kr_9, Label_kr_1});
  SetAccessibleCaption(inp_kr_zieltag, Label_kr_2);
  SetAccessibleCaption(mem_kr_monatslaengen, {Label_kr_11, Label_kr_10});
  SetAccessibleCaption(mem_kr_monatslaengen_ungerade, {Label_kr_11, Label_kr_12});
  SetAccessibleCaption(mem_kr_monatsnamen, Label_kr_13);
  SetAccessibleCaption(dtp_kr_ref, lbl_kr_Referenzdatum);
  SetAccessibleCaption(inp_kr_std, Label_kr_3);
  SetAccessibleCaption(inp_kr_tag, Label_kr_4);
  SetAccessibleCaption(inp_kr_mon, Label_kr_5);
  SetAccessibleCaption(inp_kr_reftag, Label_kr_6);
  SetAccessibleCaption(inp_kr_refjahr, Label_kr_7);
  SetAccessibleCaption(inp_kr_refmonat, Label_kr_8);

  // The calendar's parameters: never shown, never changed.
  for (QWidget* hidden : std::initializer_list<QWidget*>{
           Label_kr_3, Label_kr_4, Label_kr_5, Label_kr_6, Label_kr_7, Label_kr_8, lbl_kr_Referenzdatum,
           chk_kr_monat_dynamisch, dtp_kr_ref, inp_kr_mon, inp_kr_refjahr, inp_kr_refmonat, inp_kr_reftag,
           inp_kr_std, inp_kr_tag}) {
    hidden->hide();
  }

  SetTabOrder({cmd_kr_umrechnen, chk_kr_monat_dynamisch, dtp_kr_ref, inp_kr_mon, inp_kr_refjahr, inp_kr_refmonat,
               inp_kr_reftag, inp_kr_std, inp_kr_tag, inp_kr_zieltag, kal_kr_kalender, mem_kr_monatslaengen,
               mem_kr_monatslaengen_ungerade, mem_kr_monatsnamen});

  connect(cmd_kr_umrechnen, &QPushButton::clicked, this, &KridanPage::cmd_kr_umrechnenClick);
}

void KridanPage::cmd_kr_umrechnenClick() {
  RunHandler(this, [this] {
    const TDateTime reference = ReadCalendarDate(*dtp_kr_ref);
    const TDateTime target = ReadCalendarDate(*kal_kr_kalender);
    KridanPageState state;
    state.parameters = {FieldText(inp_kr_reftag), FieldText(inp_kr_refmonat), FieldText(inp_kr_refjahr),
                        FieldText(inp_kr_std),    FieldText(inp_kr_mon),      FieldText(inp_kr_tag),
                        chk_kr_monat_dynamisch->isChecked()};
    state.evenYearLengths = MemoTable(mem_kr_monatslaengen);
    state.oddYearLengths = MemoTable(mem_kr_monatslaengen_ungerade);
    state.monthNames = MemoTable(mem_kr_monatsnamen);
    inp_kr_zieltag->setText(QString::fromStdString(KridanPageText(target, reference, state, CurrentSettings())));
  });
}

}  // namespace orvik::ui
