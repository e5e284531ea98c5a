// SPDX-License-Identifier: MIT
// The window "Chronik"'s dialogs: "Vorstellen…", "Reise antreten…" and the
// entry dialog, each a form whose OK makes one change of the Chronik.
#include <memory>
#include <utility>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "chronik/ChronikWindow.h"
#include "chronik/ChronikWindowForm.h"
#include "chronik/ChronikWindowParts.h"
#include "planner/MomentCalendars.h"
#include "planner/PlannerInputError.h"
#include "ui/Builders.h"
#include "ui/ErrorPresenter.h"
#include "ui/FieldText.h"

namespace orvik::ui {

namespace {

using commands::ChronikAdvanceRequest;
using commands::ChronikEntryRequest;

// A dialog of a form's controls and "OK" / "Abbrechen"; it stays open while
// its handler raises, the focus on the field the error names.
class FormDialog : public QDialog {
 public:
  // The caller gives the fixed outer size, and `places` has to fit above the button row, as
  // nothing here makes room for it. OnAccept must be called before the dialog is opened: until
  // then both stored functions are empty, and calling an empty std::function raises
  // std::bad_function_call.
  FormDialog(QWidget* owner, Form form, std::initializer_list<std::pair<std::string_view, Place>> places, int width,
             int height)
      : QDialog(owner), controls_(this, std::move(form), places) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("btn_dialog");
    // The row starts 41 above the lower edge and is 25 high, which leaves 16 below it: at height
    // 222 it runs from 181 to 206.
    buttons->setGeometry(kMargin, height - 41, width - 2 * kMargin, 25);
    setFixedSize(width, height);
    // OK goes through the override below, so the change is tried before anything closes;
    // "Abbrechen" goes straight to QDialog::reject and never runs `apply_`.
    connect(buttons, &QDialogButtonBox::accepted, this, &FormDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The dialogs are made with new and opened without waiting for them, so each one deletes
    // itself once it is closed. No pointer to it may be kept beyond that.
    setAttribute(Qt::WA_DeleteOnClose);
  }
  FormControls& controls() { return controls_; }
  QLineEdit* Field(std::string_view name) const { return controls_.Get<QLineEdit>(name); }
  // What OK does: raises to keep the dialog open; `fieldOf` names the field
  // of an error of one option's text.
  void OnAccept(std::function<void()> apply, std::function<QWidget*(std::string_view)> fieldOf) {
    // The functions may hold the dialog's own pointer, since they are its members and go when it
    // goes.
    apply_ = std::move(apply);
    fieldOf_ = std::move(fieldOf);
  }

  // Runs `apply_` under RunHandler and closes only if it came back without raising. The catch
  // blocks merely note the field at fault and raise again, so that RunHandler still gets the
  // error. An error of another type leaves `culprit` null: the dialog stays open and the focus is
  // not moved.
  void accept() override {
    QWidget* culprit = nullptr;
    bool done = false;
    RunHandler(this, [&] {
      try {
        apply_();
      } catch (const commands::ChronikFieldError& e) {
        culprit = fieldOf_(e.field());
        throw;
      } catch (const PlannerInputError& e) {
        // This error names its field by an enumerator and not by an option's name, so it is
        // translated into the words that `fieldOf_` understands. Every field other than Factor
        // counts as "strecke".
        culprit = fieldOf_(e.field() == PlannerField::Factor ? "faktor" : "strecke");
        throw;
      }
      // Reached only when `apply_` returned normally, so this flag is what tells success from an
      // error that RunHandler has dealt with.
      done = true;
    });
    if (done) {
      // The base class's version is named explicitly; a plain accept() would call this override
      // again and apply the change a second time.
      QDialog::accept();
    } else if (culprit) {
      // Set after RunHandler has returned, so that nothing it does about the error can take the
      // focus away again.
      culprit->setFocus(Qt::OtherFocusReason);
    }
  }

 private:
  FormControls controls_;
  std::function<void()> apply_;
  std::function<QWidget*(std::string_view)> fieldOf_;
};

}  // namespace

void ChronikWindow::AskAdvance() {
  auto* dialog = new FormDialog(this, ChronikAdvanceForm(),
                                {{"rdb_cv_um", {kMargin, 14, 60, 17}},
                                 {"Label_cv_tage", {40, 40, 90, 17}},
                                 {"inp_cv_tage", {136, 38, 80, 21}},
                                 {"Label_cv_stunden", {40, 66, 90, 17}},
                                 {"inp_cv_stunden", {136, 64, 80, 21}},
                                 {"Label_cv_minuten", {40, 92, 90, 17}},
                                 {"inp_cv_minuten", {136, 90, 80, 21}},
                                 {"Label_cv_kridan_tage", {40, 118, 90, 17}},
                                 {"inp_cv_kridan_tage", {136, 116, 80, 21}},
                                 {"rdb_cv_auf", {kMargin, 150, 60, 17}},
                                 {"inp_cv_auf", {80, 148, 200, 21}}},
                                300, 222);
  dialog->controls().Finish();
  dialog->setWindowTitle(QStringLiteral("Vorstellen"));
  dialog->OnAccept(
      [this, dialog] {
        ChronikAdvanceRequest request;
        // The chosen radio button alone decides: what stands in the other choice's fields is
        // ignored, even if they are filled in.
        if (dialog->controls().Get<QRadioButton>("rdb_cv_auf")->isChecked()) {
          request.to = FieldText(dialog->Field("inp_cv_auf"));
        } else {
          request.days = Given(dialog->Field("inp_cv_tage"));
          request.hours = Given(dialog->Field("inp_cv_stunden"));
          request.minutes = Given(dialog->Field("inp_cv_minuten"));
          request.kridanDays = Given(dialog->Field("inp_cv_kridan_tage"));
          // With all four amounts unset the request becomes an advance of "0" days, so it always
          // carries an amount. A single amount is enough: hours "5" alone leaves the days unset.
          if (!request.days && !request.hours && !request.minutes && !request.kridanDays) request.days = "0";
        }
        // The inner function holds `request` by reference, so Change has to run it before
        // returning and must not keep it.
        Change(QStringLiteral("Vorstellen"),
               [&](Chronik& c) { commands::ChronikVorstellen(c, request, Env(), random_); });
      },
      [dialog](std::string_view field) -> QWidget* {
        // An option's name is the end of its control's name, as "stunden" gives "inp_cv_stunden".
        // Only "kridan-tage" needs a case of its own, as the control is spelled with an
        // underscore.
        return dialog->Field(field == "kridan-tage" ? "inp_cv_kridan_tage" : "inp_cv_" + std::string(field));
      });
  // open() returns at once and OK comes later from the event loop. The handlers therefore capture
  // pointers by value and no local of this function by reference; `this` outlives them as the
  // dialog's parent.
  dialog->open();
}

void ChronikWindow::AskJourney() {
  auto* dialog = new FormDialog(this, ChronikJourneyForm(),
                                {{"Label_cr_faktor", {kMargin, 14, 150, 17}},
                                 {"inp_cr_faktor", {170, 12, 150, 21}},
                                 {"Label_cr_strecke", {kMargin, 42, 150, 17}},
                                 {"inp_cr_strecke", {170, 40, 150, 21}},
                                 {"Label_cr_titel", {kMargin, 70, 150, 17}},
                                 {"inp_cr_titel", {170, 68, 150, 21}}},
                                336, 140);
  dialog->controls().Finish();
  dialog->setWindowTitle(QStringLiteral("Reise antreten"));
  const JourneyFields initial;
  dialog->Field("inp_cr_faktor")->setText(Qs(initial.factor));
  dialog->Field("inp_cr_strecke")->setText(Qs(initial.distance));
  dialog->OnAccept(
      [this, dialog] {
        // A journey is an advance whose `journey` is set; the same command as in AskAdvance
        // carries it out. Factor and distance are passed on as they stand, even when empty.
        const ChronikAdvanceRequest request{.journey = "",
                                            .factor = FieldText(dialog->Field("inp_cr_faktor")),
                                            .distance = FieldText(dialog->Field("inp_cr_strecke")),
                                            .title = FieldText(dialog->Field("inp_cr_titel"))};
        Change(QStringLiteral("Reise antreten"),
               [&](Chronik& c) { commands::ChronikVorstellen(c, request, Env(), random_); });
      },
      [dialog](std::string_view field) -> QWidget* { return dialog->Field("inp_cr_" + std::string(field)); });
  dialog->open();
}

// `entry` is null for a new entry. It is read only while this function runs, never from the OK
// handler.
void ChronikWindow::AskEntry(const ChronikEntry* entry) {
  auto* dialog = new FormDialog(this, ChronikEntryForm(),
                                {{"Label_ce_titel", {kMargin, 14, 90, 17}},
                                 {"inp_ce_titel", {110, 12, 294, 21}},
                                 {"Label_ce_beginn", {kMargin, 42, 90, 17}},
                                 {"cmb_ce_beginn_kalender", {110, 40, 80, 21}},
                                 {"inp_ce_beginn", {196, 40, 208, 21}},
                                 {"Label_ce_ende", {kMargin, 70, 90, 17}},
                                 {"inp_ce_ende", {110, 68, 294, 21}},
                                 {"Label_ce_wiederholung", {kMargin, 98, 90, 17}},
                                 {"cmb_ce_wiederholung", {110, 96, 180, 21}},
                                 {"inp_ce_tage", {296, 96, 108, 21}},
                                 {"Label_ce_kategorie", {kMargin, 126, 90, 17}},
                                 {"cmb_ce_kategorie", {110, 124, 294, 21}},
                                 {"chk_ce_spielleitung", {110, 152, 294, 17}},
                                 {"Label_ce_notiz", {kMargin, 178, 90, 17}},
                                 {"mem_ce_notiz", {110, 176, 294, 90}}},
                                420, 320);
  FormControls& c = dialog->controls();
  auto* calendar = c.Get<QComboBox>("cmb_ce_beginn_kalender");
  auto* repetition = c.Get<QComboBox>("cmb_ce_wiederholung");
  auto* category = c.Get<QComboBox>("cmb_ce_kategorie");
  category->setEditable(true);
  // The categories are read once, as the dialog opens. The box is editable, so a category that is
  // not in the list can be typed as well.
  category->addItems(Texts(commands::ChronikCategories(chronik_)));
  c.Finish();
  dialog->setWindowTitle(entry ? QStringLiteral("Eintrag bearbeiten") : QStringLiteral("Neuer Eintrag"));

  // What the dialog shows first: the entry's fields, or jetzt for a new one.
  const ChronikEntryRequest shown = entry ? commands::RequestOfEntry(*entry, settings_)
                                          : ChronikEntryRequest{.at = MomentText(chronik_.now, settings_)};
  dialog->Field("inp_ce_titel")->setText(Qs(shown.title.value_or("")));
  dialog->Field("inp_ce_beginn")->setText(Qs(shown.at.value_or("")));
  dialog->Field("inp_ce_ende")->setText(Qs(shown.until.value_or("")));
  // Splits the repetition's word into a line of the list and a text for the days;
  // ChronikRepetitionWord puts the two together again on OK.
  const RepetitionChoice choice = ChronikRepetitionChoice(shown.repetition.value_or(""));
  repetition->setCurrentIndex(static_cast<int>(choice.index));
  dialog->Field("inp_ce_tage")->setText(Qs(choice.days));
  category->setCurrentText(Qs(shown.category.value_or("")));
  // Being set is what counts for this option, not its text; the OK handler accordingly sets it to
  // an empty text or leaves it unset.
  c.Get<QCheckBox>("chk_ce_spielleitung")->setChecked(shown.gameMasterOnly.has_value());
  c.Get<QPlainTextEdit>("mem_ce_notiz")->setPlainText(Qs(shown.note.value_or("")));

  // The days belong to the last line of the list: with n lines, only index n - 1 enables the
  // field. A line added behind it would break this and the same test in the error lookup below.
  const auto showDays = [dialog, repetition] {
    dialog->Field("inp_ce_tage")->setEnabled(repetition->currentIndex() + 1 == repetition->count());
  };
  // Called once by hand, because the index was set before the connection exists and the signal
  // comes only with a change.
  showDays();
  connect(repetition, &QComboBox::currentIndexChanged, dialog, showDays);
  // Switching the calendar carries the moment over, as far as it reads.
  auto shownCalendar = std::make_shared<int>(0);
  // The signal tells only the new index, so `shownCalendar` remembers the calendar the text was
  // written in. It is shared because the function outlives AskEntry. It starts at 0, which must be
  // the Earth line, as the field was filled from `at`; the list's lines must follow the order of
  // Calendar's values, since indices are cast to it.
  connect(calendar, &QComboBox::currentIndexChanged, dialog, [this, dialog, shownCalendar](int index) {
    QLineEdit* begin = dialog->Field("inp_ce_beginn");
    RunHandler(dialog, [&] {
      begin->setText(Qs(commands::MomentTextIn(static_cast<Calendar>(*shownCalendar), FieldText(begin),
                                               static_cast<Calendar>(index), Env())));
    });
    *shownCalendar = index;
  });

  // The id is copied, as the entry behind the pointer may have moved or gone by the time OK is
  // pressed. An empty id stands for a new entry.
  const std::string id = entry ? entry->id : std::string();
  dialog->OnAccept(
      [this, dialog, calendar, repetition, category, id] {
        FormControls& form = dialog->controls();
        ChronikEntryRequest request{.title = FieldText(dialog->Field("inp_ce_titel"))};
        const std::string begin = FieldText(dialog->Field("inp_ce_beginn"));
        // Exactly one of the three begin options gets the text, so the command knows which
        // calendar to read it in.
        switch (static_cast<Calendar>(calendar->currentIndex())) {
          case Calendar::Earth: request.at = begin; break;
          case Calendar::Jebeem: request.jebeemAt = begin; break;
          case Calendar::Kridan: request.kridanAt = begin; break;
        }
        request.until = Given(dialog->Field("inp_ce_ende"));
        const std::string word = ChronikRepetitionWord(static_cast<std::size_t>(repetition->currentIndex()),
                                                       FieldText(dialog->Field("inp_ce_tage")));
        // No word means no repetition option at all, rather than one with an empty text; category
        // and note are treated alike.
        if (!word.empty()) request.repetition = word;
        if (const std::string text = FieldText(category); !text.empty()) request.category = text;
        if (form.Get<QCheckBox>("chk_ce_spielleitung")->isChecked()) request.gameMasterOnly = "";
        if (const QString note = form.Get<QPlainTextEdit>("mem_ce_notiz")->toPlainText(); !note.isEmpty()) {
          request.note = Utf8(note);
        }
        if (id.empty()) {
          Change(QStringLiteral("Neuer Eintrag"),
                 [&](Chronik& chronik) { commands::ChronikEintrag(chronik, request, Env(), random_); });
        } else {
          Change(QStringLiteral("Eintrag bearbeiten"),
                 [&](Chronik& chronik) { commands::ChronikAendern(chronik, id, request, Env()); });
        }
      },
      [dialog, repetition](std::string_view field) -> QWidget* {
        if (field == "titel") return dialog->Field("inp_ce_titel");
        if (field == "bis") return dialog->Field("inp_ce_ende");
        if (field == "wiederholung") {
          // The days field is named only while the last line is chosen, since otherwise it is
          // disabled and could not take the focus. The cast gives both branches one type, as
          // QLineEdit* and QComboBox* have none in common.
          return repetition->currentIndex() + 1 == repetition->count()
                     ? static_cast<QWidget*>(dialog->Field("inp_ce_tage"))
                     : repetition;
        }
        // Any other name leads to the begin field, which serves all three calendars' options.
        return dialog->Field("inp_ce_beginn");
      });
  dialog->open();
}

}  // namespace orvik::ui
