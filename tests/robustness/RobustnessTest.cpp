// SPDX-License-Identifier: MIT
// The whole window under random use: random texts typed and pasted into every
// field a user can edit, random list and calendar choices, random clicks on
// the buttons of all four pages. After every click the window must still
// answer and show what the operations modules compute for what its controls
// held (the travel operations, ConvertEarthToJebeem, ConvertJebeemToEarth,
// KridanPageText with the page's own values and the planner's ComputeArrival),
// with at most the one message of the operation's error; every other text
// keeps what was typed.
//
// A fixed number of seeded rounds, whatever the machine and however long they
// take: 3000, and 1500 in the sanitizer build (ORVIK_ROBUSTNESS_DEFAULT_ROUNDS,
// set in CMakeLists.txt). ORVIK_ROBUSTNESS_ROUNDS and ORVIK_ROBUSTNESS_SEED
// choose others for a longer run. A failure prints the seed, the round and the
// round's actions.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include "app/MainWindow.h"
#include "jebeem/JebeemCalendar.h"
#include "jebeem/JebeemOperations.h"
#include "jebeem/JebeemPage.h"
#include "jebeem/YearSpinEdit.h"
#include "kridan/KridanOperations.h"
#include "kridan/KridanPage.h"
#include "planner/Planner.h"
#include "planner/PlannerPage.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/PageControls.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/RaisedError.h"
#include "text/Arithmetic.h"
#include "text/Dates.h"
#include "text/Display.h"
#include "text/Error.h"
#include "text/LineSink.h"
#include "text/Reading.h"
#include "text/Regional.h"
#include "travel/TravelOperations.h"
#include "travel/TravelPage.h"
#include "ui/DateControls.h"
#include "ui/ErrorPresenter.h"
#include "ui/FieldText.h"

#ifndef ORVIK_ROBUSTNESS_DEFAULT_ROUNDS
#define ORVIK_ROBUSTNESS_DEFAULT_ROUNDS 3000
#endif

namespace orvik::ui {
namespace {

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::strtoull(v, nullptr, 0) : fallback;
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A short description of a text for the failure output.
std::string Shown(const QString& s) {
  std::string u = s.toStdString();
  if (u.size() > 60) u = u.substr(0, 40) + "... (" + std::to_string(s.size()) + " characters)";
  return "\"" + u + "\"";
}

// Types a text key by key into the focused widget. Tab, Enter, Escape and
// Delete act as those keys; every other character comes as a key event
// carrying that character, as a keyboard of any layout sends it.
void TypeText(QWidget* widget, const QString& text) {
  for (const uint c : text.toUcs4()) {
    const QString ch = QString::fromUcs4(reinterpret_cast<const char32_t*>(&c), 1);
    Qt::Key key = Qt::Key_unknown;
    if (c == '\t') key = Qt::Key_Tab;
    else if (c == '\r' || c == '\n') key = Qt::Key_Return;
    else if (c == 0x1b) key = Qt::Key_Escape;
    else if (c == 0x7f) key = Qt::Key_Delete;
    else if (c >= '0' && c <= '9') key = static_cast<Qt::Key>(Qt::Key_0 + (c - '0'));
    else if (c >= 'a' && c <= 'z') key = static_cast<Qt::Key>(Qt::Key_A + (c - 'a'));
    else if (c >= 'A' && c <= 'Z') key = static_cast<Qt::Key>(Qt::Key_A + (c - 'A'));
    else if (c >= 0x20 && c < 0x7f) key = static_cast<Qt::Key>(c);  // punctuation keys share their codes
    QTest::sendKeyEvent(QTest::Click, widget, key, ch, Qt::NoModifier);
  }
}

// Texts users type or paste: numbers of every form, huge ones, empty ones,
// umlauts, control characters, and long texts.
class TextSource {
 public:
  explicit TextSource(std::mt19937_64& rng) : rng_(rng) {}

  std::string Next() {
    switch (Pick(10)) {
      case 0: return "";
      case 1: return Edge();
      case 2: return std::to_string(static_cast<std::int64_t>(rng_()) >> Pick(64));
      case 3: return Digits(1 + Pick(400)) + (Pick(2) ? "" : "e" + std::to_string(Pick(6000)));
      case 4: return Mixed(1 + Pick(12), kUnicode);
      case 5: return Mixed(1 + Pick(12), kControl);
      case 6: return Long();
      default: return Mixed(1 + Pick(16), kNumberish);
    }
  }

  // A short text for typing key by key.
  std::string Typed() { return Pick(2) ? Mixed(1 + Pick(10), kNumberish) : Mixed(1 + Pick(10), kUnicode); }

  int Pick(int n) { return static_cast<int>(rng_() % static_cast<std::uint64_t>(n)); }

 private:
  static constexpr const char* kNumberish[] = {"0", "1", "2", "5", "9",  ",", ".", "-", "+",
                                               "e", "E", "$", "x", "0x", " ", "F", "a"};
  static constexpr const char* kUnicode[] = {"Ä",      "ö", "ü",  "ß",   "€",     "Ω", "日本", "😀",
                                             "\u00A0", "'", "%s", "<b>", "&amp;", "1", ","};
  static constexpr const char* kControl[] = {"\t", "\x01", "\x1b", "\x7f", "\r", "\x0b", "\x0c", "1", " ", ","};

  template <std::size_t N>
  std::string Mixed(int count, const char* const (&alphabet)[N]) {
    std::string s;
    for (int i = 0; i < count; ++i) s += alphabet[Pick(N)];
    return s;
  }
  std::string Digits(int count) {
    std::string s = Pick(2) ? "-" : "";
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + Pick(10));
    return s;
  }
  std::string Edge() {
    static const char* const edges[] = {
        "1,5",       "1.5",      ",",          "1e",         "INF",        "NAN",
        "0x1f",      " -2,5e3 ", "17.12.2270", "2147483647", "2147483648", "-2147483649",
        "$FFFFFFFF", "1e400",    "1e4999",     "1e5000",     "2E299",      "0",
        "-0",        "30.000",   "1491309",    "4,9e-324",   "1e-5000",    "9999999999999999999999",
        "-",         "$",        "1000",       "2000"};
    return edges[Pick(std::size(edges))];
  }
  // A pasted text of up to 40,000 characters (an edit field takes 32,767).
  std::string Long() {
    const int n = 1000 + Pick(39000);
    std::string s;
    s.reserve(static_cast<std::size_t>(n));
    const char* alphabet = Pick(2) ? "0123456789" : "0123456789,.e- xÄ";
    const std::size_t len = std::char_traits<char>::length(alphabet);
    while (static_cast<int>(s.size()) < n) s += alphabet[Pick(static_cast<int>(len))];
    return s;
  }

  std::mt19937_64& rng_;
};

// Types a short text into the field (one time in four, where it takes the
// focus) or pastes any text; notes which in `actions`.
void TypeOrPaste(QLineEdit* field, TextSource& source, std::string& actions) {
  if (source.Pick(4) == 0 && field->isEnabled()) {
    const std::string typed = source.Typed();
    field->setFocus();
    field->selectAll();
    TypeText(field, Q(typed));
    actions += " typed " + Shown(Q(typed)) + " into " + field->objectName().toStdString() + ";";
  } else {
    const std::string pasted = source.Next();
    field->setText(Q(pasted));
    actions += " pasted " + Shown(Q(pasted)) + " into " + field->objectName().toStdString() + ";";
  }
}

class RobustnessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window_.show();
    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
    travel_ = window_.travelPage();

    for (const char* name : {"inp_re_uel", "inp_re_rs", "inp_re_tage", "inp_re_stunden", "inp_re_minuten"}) {
      travelFields_.push_back(FindControl<QLineEdit>(travel_, name));
      ASSERT_NE(travelFields_.back(), nullptr);
    }
    travelMemo_ = FindControl<QPlainTextEdit>(travel_, "mem_re_anzeige");
    ASSERT_NE(travelMemo_, nullptr);
    for (const char* name : {"cmd_re_berechne", "cmd_re_berechne_tage", "cmd_re_uelfaktor"}) {
      travelButtons_.push_back(FindControl<QPushButton>(travel_, name));
      ASSERT_NE(travelButtons_.back(), nullptr);
    }
  }

  // Everything a user can type into, with its text.
  struct Snapshot {
    std::vector<QString> travel;  // the five travel fields
    QString travelMemo, jbJebeem, jbBack, jbYear, jbMemo1, jbMemo2, krResult;
    int jbTag, jbMonat1, jbMonat2;
    // The Kridan page's hidden parameters, picker and tables.
    QStringList krValues;
    bool krVarying;
    // The planner: its fields, lists and pickers, its travel time and the
    // table's cells row by row.
    int rpCalendar;
    QDate rpDate;
    QTime rpTime;
    std::vector<QString> rpFields;
    std::vector<int> rpLists;
    QString rpTravelTime;
    QStringList rpTable;
  };
  Snapshot Take() const {
    Snapshot s;
    for (QLineEdit* f : travelFields_) s.travel.push_back(f->text());
    s.travelMemo = travelMemo_->toPlainText();
    s.jbJebeem = jb_.inp_jb_Jbeem->text();
    s.jbBack = jb_.inp_jb_undwiederzurueck->text();
    s.jbYear = jb_.spe_jb_jahr->text();
    s.jbMemo1 = jb_.Mem_jb_2->toPlainText();
    s.jbMemo2 = jb_.mem_jb_22->toPlainText();
    s.jbTag = jb_.cmb_jb_tag->currentIndex();
    s.jbMonat1 = jb_.cmb_jb_monat1->currentIndex();
    s.jbMonat2 = jb_.cmb_jb_monat2->currentIndex();
    s.krResult = kr_.inp_kr_zieltag->text();
    for (const QLineEdit* f : {kr_.inp_kr_reftag, kr_.inp_kr_refmonat, kr_.inp_kr_refjahr, kr_.inp_kr_std,
                               kr_.inp_kr_mon, kr_.inp_kr_tag}) {
      s.krValues.append(f->text());
    }
    s.krValues.append(kr_.dtp_kr_ref->dateTime().toString(Qt::ISODateWithMs));
    for (const QPlainTextEdit* memo :
         {kr_.mem_kr_monatslaengen, kr_.mem_kr_monatslaengen_ungerade, kr_.mem_kr_monatsnamen}) {
      s.krValues.append(memo->toPlainText());
    }
    s.krVarying = kr_.chk_kr_monat_dynamisch->isChecked();
    s.rpCalendar = rp_.rdb_rp_jebeem->isChecked() ? 1 : rp_.rdb_rp_kridan->isChecked() ? 2 : 0;
    s.rpDate = rp_.dtp_rp_datum->date();
    s.rpTime = rp_.dtp_rp_zeit->time();
    for (QLineEdit* f : PlannerFields()) s.rpFields.push_back(f->text());
    for (QComboBox* l : PlannerLists()) s.rpLists.push_back(l->currentIndex());
    s.rpTravelTime = rp_.mem_rp_reisezeit->toPlainText();
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 2; ++column) {
        const QTableWidgetItem* cell = rp_.tbl_rp_ergebnis->item(row, column);
        s.rpTable.append(cell ? cell->text() : QString());
      }
    }
    return s;
  }

  // What the core writes for a travel button on the same texts, starting from
  // the memo's text; the message of its error, if any.
  void ExpectTravel(int button, const Snapshot& before, Snapshot& expected, QString& message) const {
    const auto text = [&](int i) { return before.travel[static_cast<std::size_t>(i)].toStdString(); };
    const TravelFields fields{text(0), text(1), text(2), text(3), text(4)};
    LineBuffer memo;
    if (!before.travelMemo.isEmpty()) memo.Append(before.travelMemo.toStdString());
    message = BoxText(test::ErrorRaisedBy([&] {
      if (button == 0) ComputeTravelDuration(fields, memo, RegionalSettings::German());
      else if (button == 1) ComputeDistance(fields, memo, RegionalSettings::German());
      else ComputeFactor(fields, memo, RegionalSettings::German());
    }));
    std::string joined;
    for (std::size_t i = 0; i < memo.lines.size(); ++i) joined += (i ? "\n" : "") + memo.lines[i];
    expected.travelMemo = Q(joined);
  }

  // The year field's text once the click has taken the focus from it: an
  // integer the field's value differs from is put to that value (a limit),
  // any other text stays.
  static QString YearAfterClick(const QString& text) {
    std::int32_t typed = 0;
    const std::int32_t value = JebeemYearOfFieldText(text.toStdString());
    if (TryReadIntegerField(text.toStdString(), typed) && typed != value) return Q(IntegerText(value));
    return text;
  }

  void ExpectJebeemForward(Snapshot& expected, QString& message) const {
    message = BoxText(test::ErrorRaisedBy([&] {
      const JebeemForward r = ConvertEarthToJebeem(jb_.kal_jb_kalender->Value(), window_.jebeemPage()->Names());
      if (r.travelDays) expected.travel[2] = Q(*r.travelDays);
      expected.jbJebeem = Q(r.jebeemText);
      expected.jbTag = r.dayIndex;
      expected.jbMonat1 = r.firstName;
      expected.jbMonat2 = r.secondName;
      expected.jbYear = YearAfterClick(Q(IntegerText(r.year)));
      expected.jbBack.clear();
    }));
  }

  void ExpectJebeemBack(const Snapshot& before, Snapshot& expected, QString& message) const {
    message = BoxText(test::ErrorRaisedBy([&] {
      const JebeemBackFields fields{jb_.cmb_jb_tag->currentText().toStdString(), before.jbMonat1, before.jbMonat2,
                                    before.jbYear.toStdString()};
      expected.jbBack = Q(ConvertJebeemToEarth(fields, RegionalSettings::German()));
    }));
  }

  // The Kridan page's conversion of the calendar's value with the page's own
  // values (its hidden controls keep them: see Take()).
  void ExpectKridan(Snapshot& expected, QString& message) const {
    message = BoxText(test::ErrorRaisedBy([&] {
      expected.krResult = Q(KridanPageText(kr_.kal_kr_kalender->Value(), RegionalSettings::German()));
    }));
  }

  // The planner's journey from the departure and journey its controls hold:
  // the travel time and the table, both emptied first.
  void ExpectPlanner(const Snapshot& before, Snapshot& expected, QString& message) const {
    MomentRows d;
    d.calendar = before.rpCalendar == 1   ? Calendar::Jebeem
                 : before.rpCalendar == 2 ? Calendar::Kridan
                                          : Calendar::Earth;
    d.earth = MomentOf(DayNumber(before.rpDate), before.rpTime.hour(), before.rpTime.minute());
    d.jebeem = {FieldText(rp_.cmb_rp_jb_tag), FieldText(rp_.cmb_rp_jb_monat1), FieldText(rp_.cmb_rp_jb_monat2),
                FieldText(rp_.inp_rp_jb_jahr)};
    d.kridan = {FieldText(rp_.inp_rp_kr_tag), FieldText(rp_.cmb_rp_kr_monat), FieldText(rp_.inp_rp_kr_jahr),
                FieldText(rp_.inp_rp_kr_stunde)};
    expected.rpTravelTime.clear();
    expected.rpTable = QStringList(6, QString());
    message = BoxText(test::ErrorRaisedBy([&] {
      const Journey j = orvik::ComputeArrival(d, {FieldText(rp_.inp_rp_faktor), FieldText(rp_.inp_rp_strecke)},
                                              RegionalSettings::German());
      QStringList lines;
      for (const std::string& line : j.travelTime) lines.append(Q(line));
      expected.rpTravelTime = lines.join(QLatin1Char('\n'));
      const CalendarTexts& from = j.departureTexts;
      const CalendarTexts& to = j.arrivalTexts;
      expected.rpTable = {Q(from.earth), Q(to.earth), Q(from.jebeem), Q(to.jebeem), Q(from.kridan), Q(to.kridan)};
    }));
  }

  // The message box's text for an error, "" for none.
  static QString BoxText(const test::RaisedError& error) {
    return error.kind ? Q(MessageBoxText(error.message)) : QString();
  }

  // The planner's fields and lists a user types into or picks from.
  std::vector<QLineEdit*> PlannerFields() const {
    return {rp_.inp_rp_jb_jahr,   rp_.inp_rp_kr_tag, rp_.inp_rp_kr_jahr,
            rp_.inp_rp_kr_stunde, rp_.inp_rp_faktor, rp_.inp_rp_strecke};
  }
  std::vector<QComboBox*> PlannerLists() const {
    return {rp_.cmb_rp_jb_tag, rp_.cmb_rp_jb_monat1, rp_.cmb_rp_jb_monat2, rp_.cmb_rp_kr_monat};
  }

  static QDate RandomDay(TextSource& source) {
    // Mostly near the pages' own dates, sometimes anywhere in 0001..9999.
    if (source.Pick(4) == 0) return QDate(1, 1, 1).addDays(source.Pick(3652059));
    return QDate(2271, 6, 16).addDays(source.Pick(40000) - 20000);
  }

  MainWindow window_{RegionalSettings::German()};
  TravelPage* travel_ = nullptr;
  JebeemControls jb_{window_.jebeemPage()};
  KridanControls kr_{window_.kridanPage()};
  PlannerControls rp_{window_.plannerPage()};
  std::vector<QLineEdit*> travelFields_;
  std::vector<QPushButton*> travelButtons_;
  QPlainTextEdit* travelMemo_ = nullptr;
};

void ExpectSame(const char* what, const QString& actual, const QString& expected) {
  EXPECT_TRUE(actual == expected) << what << ": " << Shown(actual) << ", expected " << Shown(expected);
}

TEST_F(RobustnessTest, SurvivesRandomTextsChoicesAndClicks) {
  const std::uint64_t seed = EnvNumber("ORVIK_ROBUSTNESS_SEED", 20261216);
  const std::uint64_t rounds = EnvNumber("ORVIK_ROBUSTNESS_ROUNDS", ORVIK_ROBUSTNESS_DEFAULT_ROUNDS);
  std::mt19937_64 rng(seed);
  TextSource source(rng);
  ErrorCapture capture;
  std::uint64_t round = 0;
  std::string actions;
  std::uint64_t clicks = 0, messages = 0;

  for (; round < rounds; ++round) {
    actions.clear();
    SCOPED_TRACE("ORVIK_ROBUSTNESS_SEED=" + std::to_string(seed) + " round " + std::to_string(round));
    const int pageIndex = source.Pick(4);
    window_.pages()->setCurrentIndex(pageIndex);
    actions += "page " + std::to_string(pageIndex) + ";";

    // Some typing and choosing, then one click.
    for (int step = source.Pick(4); step > 0; --step) {
      if (pageIndex == 0) {
        const int which = source.Pick(6);
        if (which == 5) {
          travelMemo_->setPlainText(Q(source.Next()));
          actions += " memo pasted;";
          continue;
        }
        TypeOrPaste(travelFields_[static_cast<std::size_t>(which)], source, actions);
      } else if (pageIndex == 1) {
        switch (source.Pick(7)) {
          case 0: {
            const std::string typed = source.Typed();
            jb_.spe_jb_jahr->setFocus();
            jb_.spe_jb_jahr->selectAll();
            TypeText(jb_.spe_jb_jahr, Q(typed));
            actions += " typed " + Shown(Q(typed)) + " into the year;";
            break;
          }
          case 1:
            jb_.cmb_jb_tag->setCurrentIndex(source.Pick(15));
            actions += " day chosen;";
            break;
          case 2:
            jb_.cmb_jb_monat1->setCurrentIndex(source.Pick(10));
            actions += " name 1 chosen;";
            break;
          case 3:
            jb_.cmb_jb_monat2->setCurrentIndex(source.Pick(10));
            actions += " name 2 chosen;";
            break;
          case 4: {
            const QDate day = RandomDay(source);
            jb_.kal_jb_kalender->setSelectedDate(day);
            actions += " calendar " + day.toString(Qt::ISODate).toStdString() + ";";
            break;
          }
          case 5: {
            QLineEdit* out = source.Pick(2) ? jb_.inp_jb_Jbeem : jb_.inp_jb_undwiederzurueck;
            out->setText(Q(source.Next()));
            actions += " pasted into " + out->objectName().toStdString() + ";";
            break;
          }
          default:
            (source.Pick(2) ? jb_.Mem_jb_2 : jb_.mem_jb_22)->setPlainText(Q(source.Next()));
            actions += " memo pasted;";
            break;
        }
      } else if (pageIndex == 3) {
        switch (source.Pick(6)) {
          case 0: {
            QRadioButton* const choices[] = {rp_.rdb_rp_erde, rp_.rdb_rp_jebeem, rp_.rdb_rp_kridan};
            QRadioButton* choice = choices[source.Pick(3)];
            QTest::mouseClick(choice, Qt::LeftButton);
            actions += " calendar " + choice->objectName().toStdString() + " chosen;";
            break;
          }
          case 1: {
            const QDate day = RandomDay(source);
            const QTime time(source.Pick(24), source.Pick(60));
            rp_.dtp_rp_datum->setDate(day);
            rp_.dtp_rp_zeit->setTime(time);
            actions += " departure " + day.toString(Qt::ISODate).toStdString() + " " +
                       time.toString(QStringLiteral("HH:mm")).toStdString() + ";";
            break;
          }
          case 2: {
            QComboBox* list = PlannerLists()[static_cast<std::size_t>(source.Pick(4))];
            list->setCurrentIndex(source.Pick(list->count() + 1) - 1);
            actions += " " + list->objectName().toStdString() + " chosen;";
            break;
          }
          default: TypeOrPaste(PlannerFields()[static_cast<std::size_t>(source.Pick(6))], source, actions); break;
        }
      } else {
        if (source.Pick(3) == 0) {
          // The result field is read-only: typing changes nothing.
          const QString result = kr_.inp_kr_zieltag->text();
          kr_.inp_kr_zieltag->setFocus();
          TypeText(kr_.inp_kr_zieltag, Q(source.Typed()));
          ASSERT_EQ(kr_.inp_kr_zieltag->text(), result) << actions;
          actions += " typed into the result;";
        } else {
          const QDate day = RandomDay(source);
          kr_.kal_kr_kalender->setSelectedDate(day);
          actions += " calendar " + day.toString(Qt::ISODate).toStdString() + ";";
        }
      }
    }

    // The click, and what it must leave.
    const Snapshot before = Take();
    Snapshot expected = before;
    QString message;
    QPushButton* button = nullptr;
    if (pageIndex == 0) {
      const int b = source.Pick(3);
      button = travelButtons_[static_cast<std::size_t>(b)];
      ExpectTravel(b, before, expected, message);
    } else if (pageIndex == 1) {
      expected.jbYear = YearAfterClick(before.jbYear);
      if (source.Pick(2)) {
        button = jb_.cmd_jb_umrechnen1;
        ExpectJebeemForward(expected, message);
      } else {
        button = jb_.cmd_jb_umrechnen2;
        ExpectJebeemBack(before, expected, message);
      }
    } else if (pageIndex == 2) {
      button = kr_.cmd_kr_umrechnen;
      ExpectKridan(expected, message);
    } else {
      button = rp_.cmd_rp_ankunft;
      ExpectPlanner(before, expected, message);
    }
    actions += " click " + button->objectName().toStdString();
    const qsizetype shownBefore = capture.texts.size();
    QTest::mouseClick(button, Qt::LeftButton);
    ++clicks;

    // The window still answers: a queued call runs.
    bool answered = false;
    QTimer::singleShot(0, &window_, [&answered] { answered = true; });
    QCoreApplication::processEvents();
    ASSERT_TRUE(answered && window_.isVisible()) << actions;

    // Exactly the expected message, or none.
    const QStringList shown = capture.texts.mid(shownBefore);
    if (message.isEmpty()) {
      ASSERT_TRUE(shown.isEmpty()) << actions << "\nunexpected message " << Shown(shown.value(0));
    } else {
      ASSERT_EQ(shown.size(), 1) << actions;
      ExpectSame("message", shown[0], message);
      EXPECT_EQ(capture.titles.last(), ApplicationTitle());
      ++messages;
    }

    const Snapshot after = Take();
    for (std::size_t i = 0; i < after.travel.size(); ++i)
      ExpectSame("travel field", after.travel[i], expected.travel[i]);
    ExpectSame("travel memo", after.travelMemo, expected.travelMemo);
    ExpectSame("J'ebeem date", after.jbJebeem, expected.jbJebeem);
    ExpectSame("Earth date", after.jbBack, expected.jbBack);
    ExpectSame("year field", after.jbYear, expected.jbYear);
    ExpectSame("J'ebeem memo", after.jbMemo1, expected.jbMemo1);
    ExpectSame("J'ebeem memo", after.jbMemo2, expected.jbMemo2);
    EXPECT_EQ(after.jbTag, expected.jbTag);
    EXPECT_EQ(after.jbMonat1, expected.jbMonat1);
    EXPECT_EQ(after.jbMonat2, expected.jbMonat2);
    ExpectSame("Kridan result", after.krResult, expected.krResult);
    EXPECT_EQ(after.krValues, expected.krValues);
    EXPECT_EQ(after.krVarying, expected.krVarying);
    EXPECT_EQ(after.rpCalendar, expected.rpCalendar);
    EXPECT_EQ(after.rpDate, expected.rpDate);
    EXPECT_EQ(after.rpTime, expected.rpTime);
    for (std::size_t i = 0; i < after.rpFields.size(); ++i)
      ExpectSame("planner field", after.rpFields[i], expected.rpFields[i]);
    EXPECT_EQ(after.rpLists, expected.rpLists);
    ExpectSame("travel time", after.rpTravelTime, expected.rpTravelTime);
    for (qsizetype i = 0; i < after.rpTable.size(); ++i)
      ExpectSame("planner result", after.rpTable[i], expected.rpTable[i]);
    ASSERT_FALSE(HasFailure()) << actions;
  }
  std::printf("robustness: seed %llu, %llu rounds, %llu clicks, %llu messages\n",
              static_cast<unsigned long long>(seed), static_cast<unsigned long long>(round),
              static_cast<unsigned long long>(clicks), static_cast<unsigned long long>(messages));
}

}  // namespace
}  // namespace orvik::ui
