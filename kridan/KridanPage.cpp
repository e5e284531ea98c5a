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
#include "kridan/KridanCalendar.h"
#include "text/Reading.h"
#include "text/Regional.h"

namespace orvik::ui {

namespace {

QPlainTextEdit* AddTable(QWidget* page, const char* name, Place place, const QStringList& lines) {
  QPlainTextEdit* memo = AddMemo(page, name, place, lines);
  memo->setReadOnly(true);
  return memo;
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
                                       QStringLiteral("verschiedene Längen"), true);
  dtp_kr_ref = AddDateTimePicker(this, "dtp_kr_ref", {366, 25, 85, 21},
                                 QDateTime(QDate(2271, 6, 16), QTime(14, 39, 20, 765)));
  inp_kr_mon = AddEdit(this, "inp_kr_mon", {378, 161, 47, 21}, QStringLiteral("17"));
  inp_kr_refjahr = AddEdit(this, "inp_kr_refjahr", {378, 242, 47, 21}, QStringLiteral("11562"));
  inp_kr_refmonat = AddEdit(this, "inp_kr_refmonat", {378, 215, 47, 21}, QStringLiteral("7"));
  inp_kr_reftag = AddEdit(this, "inp_kr_reftag", {378, 188, 47, 21}, QStringLiteral("24"));
  inp_kr_std = AddEdit(this, "inp_kr_std", {378, 76, 47, 21}, QStringLiteral("18,5"));
  inp_kr_tag = AddEdit(this, "inp_kr_tag", {378, 103, 47, 21}, QStringLiteral("30"));
  inp_kr_zieltag = AddEdit(this, "inp_kr_zieltag", {12, 255, 250, 21}, QString());
  inp_kr_zieltag->setReadOnly(true);
  kal_kr_kalender = new MonthCalendar(this, "kal_kr_kalender", {48, 25, 191, 161}, QDate(2271, 8, 15));
  mem_kr_monatslaengen = AddTable(this, "mem_kr_monatslaengen", {36, 318, 35, 231},
                                  {"29", "31", "29", "31", "17", "31", "31", "23", "29", "1", "31", "29",
                                   "31", "29", "31", "29", "31"});
  mem_kr_monatslaengen_ungerade = AddTable(this, "mem_kr_monatslaengen_ungerade", {133, 318, 39, 231},
                                           {"29", "31", "29", "31", "17", "31", "31", "23", "29", "11", "31",
                                            "29", "31", "29", "31", "29", "31"});
  mem_kr_monatsnamen = AddTable(this, "mem_kr_monatsnamen", {266, 318, 159, 231},
                                {"Sil-Diran", "Darkek-Lin", "Warun-Kar", "Mar-Tiran", "Kuran-Tir", "Tunan-Rin",
                                 "Sampan-Dor", "Bal-Ten", "Kartim-Nur", "Janun-Din", "Tsempir-Dan",
                                 "Selif-Anin ", "Hamask-Kir", "Karun-Hel", "Heres-Sun", "Lanir-Dun",
                                 "Kar-Merin"});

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

std::int32_t KridanPage::KridanMonthLength(std::int32_t monat, std::int32_t jahr) const {
  if (!chk_kr_monat_dynamisch->isChecked()) return ReadIntegerField(FieldText(inp_kr_tag));
  const QPlainTextEdit* table = jahr % 2 != 0 ? mem_kr_monatslaengen_ungerade : mem_kr_monatslaengen;
  return ReadIntegerField(MemoLine(table, monat));
}

void KridanPage::cmd_kr_umrechnenClick() {
  RunHandler(this, [this] {
    KridanInputs in{};
    in.reference = ReadCalendarDate(*dtp_kr_ref);
    in.target = ReadCalendarDate(*kal_kr_kalender);
    in.referenceDay = ReadIntegerField(FieldText(inp_kr_reftag));
    in.referenceMonth = ReadIntegerField(FieldText(inp_kr_refmonat));
    in.referenceYear = ReadIntegerField(FieldText(inp_kr_refjahr));
    // "18,5" is the program's own text in German notation: read it as such
    // under any regional settings.
    in.dayLength = ReadFixedPointField(FieldText(inp_kr_std), RegionalSettings::German());
    in.monthsPerYear = ReadIntegerField(FieldText(inp_kr_mon));
    in.varyingMonthLengths = chk_kr_monat_dynamisch->isChecked();
    const std::int32_t referenceMonth = in.referenceMonth;
    const KridanMonthLengths lengths{
        // Before the first step forward: the reference month's line of the
        // even-year table, whatever the reference year.
        [this, referenceMonth] {
          return chk_kr_monat_dynamisch->isChecked()
                     ? ReadIntegerField(MemoLine(mem_kr_monatslaengen, referenceMonth))
                     : ReadIntegerField(FieldText(inp_kr_tag));
        },
        [this](std::int32_t monat, std::int32_t jahr) { return KridanMonthLength(monat, jahr); }};
    const KridanDate date = EarthDateToKridan(in, lengths);
    const std::string text = KridanDateText(
        date, [this](std::int32_t monat) { return MemoLine(mem_kr_monatsnamen, monat); }, CurrentSettings());
    inp_kr_zieltag->setText(QString::fromStdString(text));
  });
}

}  // namespace orvik::ui
