// SPDX-License-Identifier: MIT
// The page "J'ebeemscher Zeitrechner".
#include "jebeem/JebeemPage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include "jebeem/JebeemOperations.h"
#include "jebeem/YearSpinEdit.h"
#include "text/Display.h"
#include "ui/AccessibleNames.h"
#include "ui/Builders.h"
#include "ui/DateControls.h"
#include "ui/ErrorPresenter.h"
#include "ui/FieldText.h"

namespace orvik::ui {

// Builds the page and links its two buttons to the conversion functions, with the controls
// themselves holding the current input and results. The constructor creates the controls, gives
// them accessible names and a tab order, connects the buttons, and fills the name lists before
// widths are adjusted. A forward click also sets the lower half to the date found, so a backward
// click can start from there. Both handlers run inside RunHandler. The travel page's field is only
// borrowed by pointer and must still exist when a forward click writes to it.
JebeemPage::JebeemPage(const RegionalSettings& settings, QLineEdit* travelDays, QWidget* parent)
    : QWidget(parent), settings_(settings), travelDays_(travelDays) {
  setObjectName(QStringLiteral("tab_jebeemrechner"));

  calendar_ = new MonthCalendar(this, "kal_jb_kalender", {133, 8, 191, 154}, QDateOf(kJebeemCalendarInitialDay));
  QPlainTextEdit* upperHelp =
      AddMemo(this, "Mem_jb_2", {348, 8, 109, 153},
              {QStringLiteral("Einfach ein Datum "), QStringLiteral(">= 01.10.1752 "),
               QStringLiteral("einstellen und auf "), QStringLiteral("\"umrechnen\" "), QStringLiteral("klicken.")});
  QPushButton* forward = AddButton(this, "cmd_jb_umrechnen1", {133, 168, 191, 25}, QStringLiteral("umrechnen"));
  SetShownToolTip(forward, QStringLiteral("Errechnet aus dem angegebenen Erddatum das J'ebeemdatum"));
  QLineEdit* unused = AddEdit(this, "Edit1_jb_", {6, 162, 121, 21}, QStringLiteral("inp_tage"));
  // Qt passes over hidden widgets when tabbing, so this field has a place in the tab order below
  // without taking the focus while hidden.
  unused->hide();
  QLabel* jebeemCaption =
      AddLabel(this, "Label_jb_14", {133, 199, 193, 13}, QStringLiteral("das entspricht dem j'ebeemschen Datum"));
  jebeemResult_ = AddEdit(this, "inp_jb_Jbeem", {19, 218, 429, 21}, QString());
  QPlainTextEdit* lowerHelp =
      AddMemo(this, "mem_jb_22", {4, 270, 147, 109},
              {QStringLiteral("J'ebeemsches Datum "), QStringLiteral("einstellen und \"umrechnen\" "),
               QStringLiteral("klicken. "), QStringLiteral("Rückwärtsgenauigkeit "), QStringLiteral("unbekannt.")});
  dayList_ = AddDropDownList(this, "cmb_jb_tag", {165, 273, 37, 21}, Texts(JebeemDayItems()));
  // Index 0 is day 1. The day list starts with a selection, unlike the two name lists.
  dayList_->setCurrentIndex(0);
  // Both name lists are created empty; FillNames supplies their items further down, once both
  // exist.
  firstNameList_ = AddDropDownList(this, "cmb_jb_monat1", {208, 273, 89, 21}, {});
  secondNameList_ = AddDropDownList(this, "cmb_jb_monat2", {303, 273, 89, 21}, {});
  yearField_ = new YearSpinEdit(this, kJebeemYearFieldMinimum, kJebeemYearFieldMaximum, kJebeemEpochYear,
                                Text(settings_.decimalSeparator));
  PlaceControl(yearField_, "spe_jb_jahr", {398, 273, 46, 22});
  QPushButton* back = AddButton(this, "cmd_jb_umrechnen2", {196, 300, 190, 25}, QStringLiteral("umrechnen"));
  SetHiddenToolTip(back, QStringLiteral("Errechnet aus dem angegeben J'ebeemdatum das äquivalente Erddatum"));
  QLabel* earthCaption = AddLabel(this, "Label_jb_13", {174, 337, 71, 13}, QStringLiteral("entspricht dem"));
  earthResult_ = AddEdit(this, "inp_jb_undwiederzurueck", {251, 334, 141, 21}, QString());
  KeepApart({earthCaption, earthResult_});

  // The upper instructions explain the calendar beside them, the lower ones the
  // row of lists and the year field; each memo is named by its own text.
  const QString upperText = upperHelp->toPlainText().simplified();
  // simplified() turns the memo's line ends and repeated blanks into single blanks, so the caption
  // is one continuous line.
  const QString lowerText = lowerHelp->toPlainText().simplified();
  // The lower memo's first line, "J'ebeemsches Datum", becomes the prefix of four captions, such
  // as "J'ebeemsches Datum Tag". Rewording that line renames those controls too.
  const QString jebeemDate = lowerHelp->document()->firstBlock().text().trimmed();
  SetAccessibleCaption(upperHelp, upperText);
  SetAccessibleCaption(calendar_, upperText);
  SetAccessibleCaption(lowerHelp, lowerText);
  SetAccessibleCaption(dayList_, jebeemDate + QStringLiteral(" Tag"));
  SetAccessibleCaption(firstNameList_, jebeemDate + QStringLiteral(" Monat 1"));
  SetAccessibleCaption(secondNameList_, jebeemDate + QStringLiteral(" Monat 2"));
  SetAccessibleCaption(yearField_, jebeemDate + QStringLiteral(" Jahr"));
  SetAccessibleCaption(jebeemResult_, jebeemCaption);
  SetAccessibleCaption(earthResult_, earthCaption);
  // The hidden field has no caption: it is named by the text it holds.
  SetAccessibleCaption(unused, unused->text());

  // A click gives the button the focus before it runs its handler, so the
  // year field has put a typed year into its limits by then.
  forward->setFocusPolicy(Qt::StrongFocus);
  back->setFocusPolicy(Qt::StrongFocus);

  // The order is spelled out because it follows neither creation nor position: it starts at the
  // year field, and the second name list comes before the first.
  SetTabOrder({yearField_, upperHelp, lowerHelp, calendar_, earthResult_, unused, jebeemResult_, dayList_,
               secondNameList_, firstNameList_, back, forward});

  connect(forward, &QPushButton::clicked, this, &JebeemPage::ConvertEarthToJebeem);
  connect(back, &QPushButton::clicked, this, &JebeemPage::ConvertJebeemToEarth);

  // The names must be in the lists before WidenToItems looks at them, and the controls are kept
  // apart only after the widths may have changed.
  FillNames();
  for (QComboBox* list : {dayList_, firstNameList_, secondNameList_}) WidenToItems(list);
  KeepApart({dayList_, firstNameList_, secondNameList_, yearField_});
}

void JebeemPage::FillNames() {
  // The table is set first because both lists are built from it. Clearing them keeps a repeated
  // call from adding the names twice, which would break the match between list index and table
  // index.
  names_ = DefaultJebeemNames();
  firstNameList_->clear();
  secondNameList_->clear();
  firstNameList_->addItems(Texts(JebeemNameItems(JebeemNamePosition::First, names_)));
  secondNameList_->addItems(Texts(JebeemNameItems(JebeemNamePosition::Second, names_)));
  // A list takes its first item as current when it is filled; it must show none.
  firstNameList_->setCurrentIndex(-1);
  secondNameList_->setCurrentIndex(-1);
}

void JebeemPage::ConvertEarthToJebeem() {
  RunHandler(this, [this] {
    // The orvik:: prefix is needed, since the plain name would find this member function. The
    // conversion finishes before the first control is written, so an error raised in it leaves the
    // page as it was.
    const JebeemForward result = orvik::ConvertEarthToJebeem(ReadCalendarDate(*calendar_), names_);
    // On the epoch day there is no count, and the travel field keeps its earlier text.
    if (result.travelDays) travelDays_->setText(Text(*result.travelDays));
    jebeemResult_->setText(Text(result.jebeemText));
    dayList_->setCurrentIndex(result.dayIndex);
    firstNameList_->setCurrentIndex(result.firstName);
    secondNameList_->setCurrentIndex(result.secondName);
    // SetValue limits the year to the field's range, while the result text above keeps the full
    // year.
    yearField_->SetValue(result.year);
    // An Earth date from an earlier backward click would no longer belong to the lower half just
    // set.
    earthResult_->clear();
  });
}

void JebeemPage::ConvertJebeemToEarth() {
  RunHandler(this, [this] {
    // currentIndex() is -1 for a list without a selection, which the conversion tests for. The
    // year goes over as raw text because the conversion reads and limits it itself.
    const JebeemBackFields fields{FieldText(dayList_), firstNameList_->currentIndex(),
                                  secondNameList_->currentIndex(), yearField_->text().toStdString()};
    // If the conversion raises, setText is not reached and the previous result stays.
    earthResult_->setText(Text(orvik::ConvertJebeemToEarth(fields, settings_)));
  });
}

}  // namespace orvik::ui
