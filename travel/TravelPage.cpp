// SPDX-License-Identifier: MIT
// The "Reisegeschwindigkeit" page.
#include "travel/TravelPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/Controls.h"
#include "app/ErrorPresenter.h"
#include "app/Look.h"
#include "app/Settings.h"

namespace orvik::ui {

TravelPage::TravelPage(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("tab_Reisegeschwindigkeit"));

  QLabel* caption1 = AddLabel(this, "Label_re_1", {32, 19, 43, 13}, QStringLiteral("ÜL-Fakor"));
  QLabel* caption2 = AddLabel(this, "Label_re_2", {32, 46, 122, 13}, QStringLiteral("Reisestrecke in Lichtjahre"));
  QLabel* caption3 = AddLabel(this, "Label_re_3", {32, 73, 54, 13}, QStringLiteral("Reisedauer"));
  QLabel* caption4 = AddLabel(this, "Label_re_4", {193, 73, 24, 13}, QStringLiteral("Tage"));
  QLabel* caption5 = AddLabel(this, "Label_re_5", {257, 73, 40, 13}, QStringLiteral("Stunden"));
  QLabel* caption6 = AddLabel(this, "Label_re_6", {339, 73, 38, 13}, QStringLiteral("Minuten"));

  inp_re_uel_ = AddEdit(this, "inp_re_uel", {160, 16, 121, 21}, QStringLiteral("30000"));
  inp_re_rs_ = AddEdit(this, "inp_re_rs", {160, 43, 121, 21}, QStringLiteral("120"));
  inp_re_tage_ = AddEdit(this, "inp_re_tage", {140, 70, 47, 21}, QStringLiteral("1"));
  inp_re_stunden_ = AddEdit(this, "inp_re_stunden", {224, 70, 27, 21}, QStringLiteral("0"));
  inp_re_minuten_ = AddEdit(this, "inp_re_minuten", {306, 70, 27, 21}, QStringLiteral("0"));

  auto* uelfaktor = AddButton(this, "cmd_re_uelfaktor", {383, 14, 123, 25}, QStringLiteral("berechne ÜL-Faktor"));
  auto* berechne = AddButton(this, "cmd_re_berechne", {383, 41, 123, 25}, QStringLiteral("berechne Reisedauer"));
  auto* strecke = AddButton(this, "cmd_re_berechne_tage", {383, 68, 123, 25}, QStringLiteral("berechne Strecke"));
  SetShownToolTip(uelfaktor,
                  QStringLiteral("Aus der Reisestrecke und der Reisedauer wird der entsprechende ÜL-Faktor errechnet"));
  SetShownToolTip(berechne,
                  QStringLiteral("Aus dem ÜL-Faktor und der Reisestrecke wird die benötigte Reisedauer errechnet"));
  SetShownToolTip(strecke, QStringLiteral(
      "Aus der Reisedauer und dem ÜL-Faktor wird die Reisestrecke errechnet die zurück gelegt wird."));

  mem_re_anzeige_ = AddMemo(this, "mem_re_anzeige", {32, 109, 443, 185}, {});
  mem_re_anzeige_->setFont(MemoFont());

  SetAccessibleCaption(inp_re_uel_, caption1);
  SetAccessibleCaption(inp_re_rs_, caption2);
  SetAccessibleCaption(inp_re_tage_, {caption3, caption4});
  SetAccessibleCaption(inp_re_stunden_, {caption3, caption5});
  SetAccessibleCaption(inp_re_minuten_, {caption3, caption6});
  // The output has no caption of its own: it is the page's result.
  SetAccessibleCaption(mem_re_anzeige_, QStringLiteral("Reisegeschwindigkeit"));
  SetTabOrder({inp_re_uel_, inp_re_rs_, inp_re_tage_, inp_re_stunden_, inp_re_minuten_, berechne, strecke,
               mem_re_anzeige_, uelfaktor});

  connect(berechne, &QPushButton::clicked, this, &TravelPage::cmd_re_berechneClick);
  connect(strecke, &QPushButton::clicked, this, &TravelPage::cmd_re_berechne_tageClick);
  connect(uelfaktor, &QPushButton::clicked, this, &TravelPage::cmd_re_uelfaktorClick);
}

TravelFields TravelPage::Fields() const {
  return {FieldText(inp_re_uel_), FieldText(inp_re_rs_), FieldText(inp_re_tage_), FieldText(inp_re_stunden_),
          FieldText(inp_re_minuten_)};
}

void TravelPage::cmd_re_berechneClick() {
  RunHandler(this, [this] {
    MemoSink memo(mem_re_anzeige_);
    ComputeTravelDuration(Fields(), memo, CurrentSettings());
  });
}

void TravelPage::cmd_re_berechne_tageClick() {
  RunHandler(this, [this] {
    MemoSink memo(mem_re_anzeige_);
    ComputeDistance(Fields(), memo, CurrentSettings());
  });
}

void TravelPage::cmd_re_uelfaktorClick() {
  RunHandler(this, [this] {
    MemoSink memo(mem_re_anzeige_);
    ComputeFactor(Fields(), memo, CurrentSettings());
  });
}

}  // namespace orvik::ui
