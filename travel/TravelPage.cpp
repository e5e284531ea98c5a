// SPDX-License-Identifier: MIT
// The "Reisegeschwindigkeit" page.
#include "travel/TravelPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/AccessibleNames.h"
#include "ui/Builders.h"
#include "ui/ErrorPresenter.h"
#include "ui/FieldText.h"
#include "ui/Look.h"

namespace orvik::ui {

// Lets the user work out factor, distance or travel duration from the other quantities and shows
// the result in a memo. A button's click enters one of the three Compute methods, which takes the
// five edits' texts through Fields() and hands them, with the stored settings, to the operation of
// the same name; a MemoSink on the memo receives the output. The constructor first puts the
// controls at their drawn places and then corrects them. Those corrections read the current
// geometry, so they work from left to right: captions push fields, and fields push buttons.
TravelPage::TravelPage(const RegionalSettings& settings, QWidget* parent) : QWidget(parent), settings_(settings) {
  setObjectName(QStringLiteral("tab_Reisegeschwindigkeit"));
  // A default-constructed TravelFields supplies the start texts, so the defaults are kept in that
  // type and not on the page.
  const TravelFields initial;

  QLabel* caption1 = AddLabel(this, "Label_re_1", {32, 19, 43, 13}, QStringLiteral("ÜL-Fakor"));
  QLabel* caption2 = AddLabel(this, "Label_re_2", {32, 46, 122, 13}, QStringLiteral("Reisestrecke in Lichtjahre"));
  QLabel* caption3 = AddLabel(this, "Label_re_3", {32, 73, 54, 13}, QStringLiteral("Reisedauer"));
  QLabel* caption4 = AddLabel(this, "Label_re_4", {193, 73, 24, 13}, QStringLiteral("Tage"));
  QLabel* caption5 = AddLabel(this, "Label_re_5", {257, 73, 40, 13}, QStringLiteral("Stunden"));
  QLabel* caption6 = AddLabel(this, "Label_re_6", {339, 73, 38, 13}, QStringLiteral("Minuten"));

  factor_ = AddEdit(this, "inp_re_uel", {160, 16, 121, 21}, Text(initial.factor));
  distance_ = AddEdit(this, "inp_re_rs", {160, 43, 121, 21}, Text(initial.distance));
  days_ = AddEdit(this, "inp_re_tage", {140, 70, 47, 21}, Text(initial.days));
  hours_ = AddEdit(this, "inp_re_stunden", {224, 70, 27, 21}, Text(initial.hours));
  minutes_ = AddEdit(this, "inp_re_minuten", {306, 70, 27, 21}, Text(initial.minutes));

  auto* uelfaktor = AddButton(this, "cmd_re_uelfaktor", {383, 14, 123, 25}, QStringLiteral("berechne ÜL-Faktor"));
  auto* berechne = AddButton(this, "cmd_re_berechne", {383, 41, 123, 25}, QStringLiteral("berechne Reisedauer"));
  auto* strecke = AddButton(this, "cmd_re_berechne_tage", {383, 68, 123, 25}, QStringLiteral("berechne Strecke"));
  SetShownToolTip(
      uelfaktor,
      QStringLiteral("Aus der Reisestrecke und der Reisedauer wird der entsprechende ÜL-Faktor errechnet"));
  SetShownToolTip(berechne,
                  QStringLiteral("Aus dem ÜL-Faktor und der Reisestrecke wird die benötigte Reisedauer errechnet"));
  SetShownToolTip(
      strecke,
      QStringLiteral("Aus der Reisedauer und dem ÜL-Faktor wird die Reisestrecke errechnet die zurück gelegt wird."));

  // Fields right of the longest caption, buttons right of "Minuten".
  KeepApart({caption1, factor_});
  KeepApart({caption2, distance_});
  AlignLeftEdges({factor_, distance_});
  // One chain, because a shift carries on to the right: if "Stunden" grew to 50 wide, the minutes
  // field would move from 306 to 257 + 50 + 4 = 311 and "Minuten" from 339 to 311 + 27 + 4 = 342.
  KeepApart({caption3, days_, caption4, hours_, caption5, minutes_, caption6});
  WidenToCaptions({uelfaktor, berechne, strecke});
  KeepApart({factor_, uelfaktor});
  KeepApart({distance_, berechne});
  KeepApart({caption6, strecke});
  // Has to follow the KeepApart calls, which may push a single button: with "Minuten" 45 wide, the
  // lowest one moves to 339 + 45 + 4 = 388 and the other two follow it here.
  AlignLeftEdges({uelfaktor, berechne, strecke});

  memo_ = AddMemo(this, "mem_re_anzeige", {32, 109, 443, 185}, {});
  memo_->setFont(MemoFont());

  SetAccessibleCaption(factor_, caption1);
  SetAccessibleCaption(distance_, caption2);
  // The days field must come before hours and minutes: the shared caption "Reisedauer" becomes the
  // buddy of the first control that claims it.
  SetAccessibleCaption(days_, {caption3, caption4});
  SetAccessibleCaption(hours_, {caption3, caption5});
  SetAccessibleCaption(minutes_, {caption3, caption6});
  // The output has no caption of its own: it is the page's result.
  SetAccessibleCaption(memo_, QStringLiteral("Reisegeschwindigkeit"));
  SetTabOrder({factor_, distance_, days_, hours_, minutes_, berechne, strecke, memo_, uelfaktor});

  connect(berechne, &QPushButton::clicked, this, &TravelPage::ComputeTravelDuration);
  connect(strecke, &QPushButton::clicked, this, &TravelPage::ComputeDistance);
  connect(uelfaktor, &QPushButton::clicked, this, &TravelPage::ComputeFactor);
}

// The initializer is positional, so its order must match the member order of TravelFields. The
// texts go on unparsed.
TravelFields TravelPage::Fields() const {
  return {FieldText(factor_), FieldText(distance_), FieldText(days_), FieldText(hours_), FieldText(minutes_)};
}

void TravelPage::ComputeTravelDuration() {
  RunHandler(this, [this] {
    MemoSink memo(memo_);
    // The namespace is needed: inside the class the bare name finds the member function, which
    // takes no arguments.
    orvik::ComputeTravelDuration(Fields(), memo, settings_);
  });
}

void TravelPage::ComputeDistance() {
  RunHandler(this, [this] {
    MemoSink memo(memo_);
    orvik::ComputeDistance(Fields(), memo, settings_);
  });
}

void TravelPage::ComputeFactor() {
  RunHandler(this, [this] {
    MemoSink memo(memo_);
    orvik::ComputeFactor(Fields(), memo, settings_);
  });
}

}  // namespace orvik::ui
