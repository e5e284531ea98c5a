// SPDX-License-Identifier: MIT
// The page "J'ebeemscher Zeitrechner".
#include "jebeem/JebeemPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include "app/Controls.h"
#include "app/ErrorPresenter.h"
#include "app/Settings.h"
#include "jebeem/YearSpinEdit.h"
#include "text/Arithmetic.h"
#include "text/Display.h"
#include "text/Error.h"
#include "text/Reading.h"

namespace orvik::ui {

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

QStringList DayItems() {
  QStringList items;
  for (int day = 1; day <= kJebeemDaysPerPeriod; ++day) items << QString::number(day);
  return items;
}

}  // namespace

JebeemPage::JebeemPage(QLineEdit* travelDays, QWidget* parent) : QWidget(parent), travelDays_(travelDays) {
  setObjectName(QStringLiteral("tab_jebeemrechner"));

  kal_jb_kalender = new MonthCalendar(this, "kal_jb_kalender", {133, 8, 191, 154}, QDateOf(kJebeemCalendarInitialDay));
  Mem_jb_2 = AddMemo(this, "Mem_jb_2", {348, 8, 109, 153},
                     {QStringLiteral("Einfach ein Datum "), QStringLiteral(">= 01.10.1752 "),
                      QStringLiteral("einstellen und auf "), QStringLiteral("\"umrechnen\" "),
                      QStringLiteral("klicken.")});
  cmd_jb_umrechnen1 = AddButton(this, "cmd_jb_umrechnen1", {133, 168, 191, 25}, QStringLiteral("umrechnen"));
  SetShownToolTip(cmd_jb_umrechnen1, QStringLiteral("Errechnet aus dem angegebenen Erddatum das J'ebeemdatum"));
  Edit1_jb_ = AddEdit(this, "Edit1_jb_", {6, 162, 121, 21}, QStringLiteral("inp_tage"));
  Edit1_jb_->hide();
  Label_jb_14 = AddLabel(this, "Label_jb_14", {133, 199, 193, 13},
                         QStringLiteral("das entspricht dem j'ebeemschen Datum"));
  inp_jb_Jbeem = AddEdit(this, "inp_jb_Jbeem", {19, 218, 429, 21}, QString());
  mem_jb_22 = AddMemo(this, "mem_jb_22", {4, 270, 147, 109},
                      {QStringLiteral("J'ebeemsches Datum "), QStringLiteral("einstellen und \"umrechnen\" "),
                       QStringLiteral("klicken. "), QStringLiteral("Rückwärtsgenauigkeit "),
                       QStringLiteral("unbekannt.")});
  cmb_jb_tag = AddDropDownList(this, "cmb_jb_tag", {165, 273, 37, 21}, DayItems());
  cmb_jb_tag->setCurrentIndex(0);
  cmb_jb_monat1 = AddDropDownList(this, "cmb_jb_monat1", {208, 273, 89, 21}, {});
  cmb_jb_monat2 = AddDropDownList(this, "cmb_jb_monat2", {303, 273, 89, 21}, {});
  spe_jb_jahr = new YearSpinEdit(this, kJebeemYearFieldMinimum, kJebeemYearFieldMaximum, kJebeemEpochYear);
  spe_jb_jahr->setObjectName(QStringLiteral("spe_jb_jahr"));
  spe_jb_jahr->setGeometry(398, 273, 46, 22);
  cmd_jb_umrechnen2 = AddButton(this, "cmd_jb_umrechnen2", {196, 300, 190, 25}, QStringLiteral("umrechnen"));
  SetHiddenToolTip(cmd_jb_umrechnen2,
                   QStringLiteral("Errechnet aus dem angegeben J'ebeemdatum das äquivalente Erddatum"));
  Label_jb_13 = AddLabel(this, "Label_jb_13", {174, 337, 71, 13}, QStringLiteral("entspricht dem"));
  inp_jb_undwiederzurueck = AddEdit(this, "inp_jb_undwiederzurueck", {251, 334, 141, 21}, QString());

  // The upper instructions explain the calendar beside them, the lower ones the
  // row of lists and the year field; each memo is named by its own text.
  const QString upperHelp = Mem_jb_2->toPlainText().simplified();
  const QString lowerHelp = mem_jb_22->toPlainText().simplified();
  const QString jebeemDate = mem_jb_22->document()->firstBlock().text().trimmed();
  SetAccessibleCaption(Mem_jb_2, upperHelp);
  SetAccessibleCaption(kal_jb_kalender, upperHelp);
  SetAccessibleCaption(mem_jb_22, lowerHelp);
  SetAccessibleCaption(cmb_jb_tag, jebeemDate + QStringLiteral(" Tag"));
  SetAccessibleCaption(cmb_jb_monat1, jebeemDate + QStringLiteral(" Monat 1"));
  SetAccessibleCaption(cmb_jb_monat2, jebeemDate + QStringLiteral(" Monat 2"));
  SetAccessibleCaption(spe_jb_jahr, jebeemDate + QStringLiteral(" Jahr"));
  SetAccessibleCaption(inp_jb_Jbeem, Label_jb_14);
  SetAccessibleCaption(inp_jb_undwiederzurueck, Label_jb_13);
  // The hidden field has no caption: it is named by the text it holds.
  SetAccessibleCaption(Edit1_jb_, Edit1_jb_->text());

  // A click gives the button the focus before it runs its handler, so the
  // year field has put a typed year into its limits by then.
  cmd_jb_umrechnen1->setFocusPolicy(Qt::StrongFocus);
  cmd_jb_umrechnen2->setFocusPolicy(Qt::StrongFocus);

  SetTabOrder({spe_jb_jahr, Mem_jb_2, mem_jb_22, kal_jb_kalender, inp_jb_undwiederzurueck, Edit1_jb_, inp_jb_Jbeem,
               cmb_jb_tag, cmb_jb_monat2, cmb_jb_monat1, cmd_jb_umrechnen2, cmd_jb_umrechnen1});

  connect(cmd_jb_umrechnen1, &QPushButton::clicked, this, &JebeemPage::cmd_jb_umrechnen1Click);
  connect(cmd_jb_umrechnen2, &QPushButton::clicked, this, &JebeemPage::cmd_jb_umrechnen2Click);
}

void JebeemPage::InitJebeemNames() {
  jb_monatsnamen = DefaultJebeemNames();
  cmb_jb_monat1->clear();
  cmb_jb_monat2->clear();
  for (const std::string& name : jb_monatsnamen) {
    cmb_jb_monat1->addItem(Text(name));
    cmb_jb_monat2->addItem(Text(LowerCaseAscii(name)));
  }
  // A list takes its first item as current when it is filled; it must show none.
  cmb_jb_monat1->setCurrentIndex(-1);
  cmb_jb_monat2->setCurrentIndex(-1);
}

void JebeemPage::cmd_jb_umrechnen1Click() {
  RunHandler(this, [this] {
    const std::int32_t epoch = ReadJebeemEpoch();
    const std::int32_t day = NarrowToInt32(TruncToInteger(ReadCalendarDate(*kal_jb_kalender)));
    const JebeemConversion result = EarthDayToJebeem(day, epoch, jb_monatsnamen);
    if (result.steps) travelDays_->setText(Text(IntegerText(*result.steps)));
    inp_jb_Jbeem->setText(Text(result.text));
    cmb_jb_tag->setCurrentIndex(CheckedSub(result.date.tag, 1));
    cmb_jb_monat1->setCurrentIndex(result.date.monat1);
    cmb_jb_monat2->setCurrentIndex(result.date.monat2);
    spe_jb_jahr->SetValue(result.date.jahr);
    inp_jb_undwiederzurueck->clear();
  });
}

void JebeemPage::cmd_jb_umrechnen2Click() {
  RunHandler(this, [this] {
    const std::int32_t monat1 = cmb_jb_monat1->currentIndex();
    const std::int32_t monat2 = cmb_jb_monat2->currentIndex();
    if (monat1 < 0 || monat2 < 0) throw CalcError(ErrorKind::Input, kJebeemNoNameChosenMessage);
    const std::int32_t tag = ReadIntegerField(FieldText(cmb_jb_tag));
    const std::int32_t epoch = ReadJebeemEpoch();
    const std::int32_t jahr = spe_jb_jahr->Value();
    const std::int32_t day = JebeemToEarthDay(JebeemDate{tag, monat2, monat1, jahr}, epoch);
    inp_jb_undwiederzurueck->setText(Text(DateText(day, CurrentSettings())));
  });
}

}  // namespace orvik::ui
