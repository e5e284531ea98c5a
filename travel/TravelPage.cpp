// SPDX-License-Identifier: MIT
// The "Reisegeschwindigkeit" page.
#include "travel/TravelPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "travel/TravelPageForm.h"
#include "ui/Builders.h"
#include "ui/ErrorPresenter.h"
#include "ui/FieldText.h"
#include "ui/FormControls.h"
#include "ui/Look.h"

namespace orvik::ui {

// Builds the travel page from its form description and a table of positions, spreads the controls
// so that none overlap, and ties each button to one calculation. A click collects the five field
// texts, runs the operation and lets it write into the memo. The controls are looked up by name,
// so the names here must match those in TravelPageForm. Spacing runs before Finish and follows an
// order, because later moves depend on earlier ones.
TravelPage::TravelPage(const RegionalSettings& settings, QWidget* parent) : QWidget(parent), settings_(settings) {
  FormControls controls(this, TravelPageForm(),
                        {{"Label_re_1", {32, 19, 43, 13}},
                         {"Label_re_2", {32, 46, 122, 13}},
                         {"Label_re_3", {32, 73, 54, 13}},
                         {"Label_re_4", {193, 73, 24, 13}},
                         {"Label_re_5", {257, 73, 40, 13}},
                         {"Label_re_6", {339, 73, 38, 13}},
                         {"inp_re_uel", {160, 16, 121, 21}},
                         {"inp_re_rs", {160, 43, 121, 21}},
                         {"inp_re_tage", {140, 70, 47, 21}},
                         {"inp_re_stunden", {224, 70, 27, 21}},
                         {"inp_re_minuten", {306, 70, 27, 21}},
                         {"cmd_re_uelfaktor", {383, 14, 123, 25}},
                         {"cmd_re_berechne", {383, 41, 123, 25}},
                         {"cmd_re_berechne_tage", {383, 68, 123, 25}},
                         {"mem_re_anzeige", {32, 109, 443, 185}}});
  const auto caption = [&](const char* name) { return controls.Get<QLabel>(name); };
  const auto button = [&](const char* name) { return controls.Get<QPushButton>(name); };
  factor_ = controls.Get<QLineEdit>("inp_re_uel");
  distance_ = controls.Get<QLineEdit>("inp_re_rs");
  days_ = controls.Get<QLineEdit>("inp_re_tage");
  hours_ = controls.Get<QLineEdit>("inp_re_stunden");
  minutes_ = controls.Get<QLineEdit>("inp_re_minuten");
  memo_ = controls.Get<QPlainTextEdit>("mem_re_anzeige");
  memo_->setFont(MemoFont());
  QPushButton* uelfaktor = button("cmd_re_uelfaktor");
  QPushButton* berechne = button("cmd_re_berechne");
  QPushButton* strecke = button("cmd_re_berechne_tage");

  // Fields right of the longest caption, buttons right of "Minuten".
  KeepApart({caption("Label_re_1"), factor_});
  KeepApart({caption("Label_re_2"), distance_});
  // Both fields take the larger left edge, and this must precede placing the buttons, which are
  // measured from the fields' right edges.
  AlignLeftEdges({factor_, distance_});
  // Works left to right, so one shift carries on along the row: if "Tage" at 193 were 30 wide, the
  // hours field would move from 224 to 193 + 30 + 4 = 227.
  KeepApart({caption("Label_re_3"), days_, caption("Label_re_4"), hours_, caption("Label_re_5"), minutes_,
             caption("Label_re_6")});
  WidenToCaptions({uelfaktor, berechne, strecke});
  KeepApart({factor_, uelfaktor});
  KeepApart({distance_, berechne});
  KeepApart({caption("Label_re_6"), strecke});
  // The rightmost button sets the common edge, so the column clears all three rows.
  AlignLeftEdges({uelfaktor, berechne, strecke});
  controls.Finish();

  // Compute is a template defined further down; that suffices because its instantiations are
  // requested only in this source file.
  connect(berechne, &QPushButton::clicked, this, &TravelPage::Compute<&ComputeTravelDuration>);
  connect(strecke, &QPushButton::clicked, this, &TravelPage::Compute<&ComputeDistance>);
  connect(uelfaktor, &QPushButton::clicked, this, &TravelPage::Compute<&ComputeFactor>);
}

TravelFields TravelPage::Fields() const {
  // The order must follow the members of TravelFields. All five are strings, so a swap would
  // compile unnoticed.
  return {FieldText(factor_), FieldText(distance_), FieldText(days_), FieldText(hours_), FieldText(minutes_)};
}

template <auto Operation>
void TravelPage::Compute() {
  // The fields are read inside the handler, so each click uses their current text. The operation's
  // return value is dropped; its visible result is what it writes to the sink.
  RunHandler(this, [this] {
    MemoSink memo(memo_);
    Operation(Fields(), memo, settings_);
  });
}

}  // namespace orvik::ui
